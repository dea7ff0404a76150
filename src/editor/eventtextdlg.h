// CEventTextDlg: shows one event as read-only text (dialog 139) that the user can select and copy,
// titled with the day it is displayed for.
#pragma once

#include "model/oledatetime.h"

#include <QDialog>

class CCommandRouter;
class CEventItem;
class QPlainTextEdit;
class QPushButton;

class CEventTextDlg : public QDialog {
    Q_OBJECT

public:
    // The event is not owned and only read while the dialog is constructed.
    CEventTextDlg(const CEventItem& event, const COleDateTime& date, QWidget* parent = nullptr);

    // Runs until "&Close" (kIdOk), Escape or the close box (kIdCancel).
    int DoModal();
    // The Display Event text: the event's lines joined with CR LF.
    const QString& Text() const { return m_text; }
    CCommandRouter* Router() const { return m_router; }

    // Select All (kCmdTextSelectAll): the whole text selected, the caret scrolled into view.
    void SelectAll();
    // Copy (kCmdTextCopy): the selection to the system clipboard.
    void Copy();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_text;
    QPlainTextEdit* m_edit = nullptr;
    QPushButton* m_close = nullptr;
    CCommandRouter* m_router;
    bool m_shown = false;
};

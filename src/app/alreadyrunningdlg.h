// CAlreadyRunningDlg: dialog 159, shown when other sessions run: lists their titles sorted and offers
// to go to one of them, to start one more session, or to cancel.
#pragma once

#include "platform/widgets/sessions.h"
#include "res/ids_app.h"

#include <QDialog>

class QListWidget;

class CAlreadyRunningDlg : public QDialog {
    Q_OBJECT

public:
    // Results besides Cancel (2): a session was chosen, or a new session is wanted (QDialog::Accepted).
    static constexpr int kGoToExisting = AlreadyRunningIds::kGoToExisting;
    static constexpr int kGoToNew = 1;
    static constexpr int kCancel = AlreadyRunningIds::kCancel;

    explicit CAlreadyRunningDlg(const QList<SSessionInfo>& sessions, QWidget* parent = nullptr);
    // The chosen session's id after kGoToExisting; empty otherwise.
    const QString& GetChosenSession() const { return m_chosen; }

    // Esc and the close box end with Cancel (2), not 0.
    void reject() override;

private:
    void OnGoToExisting();

    QListWidget* m_list = nullptr;
    QString m_chosen;
};

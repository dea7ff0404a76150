// CImportReportDlg: the report of an iCalendar import (dialog 170): the four counts, the read-only lines
// of the components that were changed or skipped, Copy (counts and lines to the clipboard) and Close.
#pragma once

#include "interchange/icalimport.h"

#include <QDialog>

class QPlainTextEdit;

class CImportReportDlg : public QDialog {
    Q_OBJECT

public:
    // Keeps the texts of the report, not the result.
    explicit CImportReportDlg(const SImportResult& result, QWidget* parent = nullptr);

    // Runs until Close, Escape or the close box.
    int DoModal();
    // What Copy puts on the clipboard: the lines, a blank line, then the counts.
    const QString& GetReportText() const { return m_text; }
    QPlainTextEdit* GetReportEdit() const { return m_edit; }

    void OnCopy();

private:
    QString m_text;
    QPlainTextEdit* m_edit = nullptr;
};

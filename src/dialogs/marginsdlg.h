// CMarginsDlg: the page margins (dialog 164): four numbers from 0 to 100 and their unit, read from and
// written to the profile's "Margins" section.
#pragma once

#include "print/printsettings.h"

#include <QDialog>

class CMarginsDlg : public QDialog {
    Q_OBJECT

public:
    // Reads the stored margins (read rule applied) and unit.
    explicit CMarginsDlg(QWidget* parent = nullptr);

    // kIdOk or kIdCancel.
    int DoModal();
    // The margins as the edits held them at OK (or as read, before).
    const SMargins& GetMargins() const { return m_margins; }
    // Each edit must hold a number from 0 to 100; then the unit and the numbers are written and the
    // dialog closes. A wrong field shows its message, takes the focus and keeps the dialog open.
    void accept() override;

private:
    SMargins m_margins;
};

// A decimal number as the margins dialog takes it: optional blanks, a sign, digits with a point, an
// exponent, blanks; nothing else. False for any other text.
bool ParseDecimalField(const QString& text, double& value);

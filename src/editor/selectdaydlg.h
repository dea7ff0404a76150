// CSelectDayDlg: asks for a day of the week (dialog 141), Monday to Sunday or Monday to Friday only;
// AskDay runs it and answers a day-of-week number.
#pragma once

#include <QDialog>

class QButtonGroup;

class CSelectDayDlg : public QDialog {
    Q_OBJECT

public:
    // prompt is a string number; without sevenDays Saturday and Sunday are not offered.
    CSelectDayDlg(int promptId, bool sevenDays, QWidget* parent = nullptr);

    // kIdOk or kIdCancel.
    int DoModal();
    // 0 = Monday .. 5 = Saturday, 6 = Sunday; set by OK.
    int ChosenIndex() const { return m_chosen; }
    void accept() override;

private:
    QButtonGroup* m_days;
    int m_chosen = 0;
};

// Runs the Select Day dialog; true with the chosen day-of-week number (1 = Sunday .. 7 = Saturday) on
// OK, false on Cancel, Escape or the close box.
bool AskDay(int promptId, bool sevenDays, int& dayOfWeek, QWidget* parent = nullptr);

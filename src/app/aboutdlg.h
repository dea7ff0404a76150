// CAboutDlg: the About box (dialog 100): version, the program icon and the maker's notice.
#pragma once

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

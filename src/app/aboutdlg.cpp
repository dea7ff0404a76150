// The About box.
#include "app/aboutdlg.h"

#include "ui/dialogbuilder.h"

#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlg_100"));
    BuildDialog(this, 100);
    if (auto* ok = GetDlgItemAs<QPushButton>(this, 1))
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

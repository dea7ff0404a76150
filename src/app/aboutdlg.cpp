// The About box.
#include "app/aboutdlg.h"

#include "res/ids_app.h"
#include "ui/dialogbuilder.h"

#include <QPushButton>

// Builds the dialog from its template and makes the OK button, if the template has one, close it
// as accepted.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlg_%1").arg(AboutIds::kTemplateId));
    BuildDialog(this, AboutIds::kTemplateId);
    if (auto* ok = GetDlgItemAs<QPushButton>(this, AboutIds::kOk))
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

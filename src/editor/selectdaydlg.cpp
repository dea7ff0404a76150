// The Select Day dialog and AskDay.
#include "editor/selectdaydlg.h"

#include "ui/dialogbuilder.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"
#include "model/calendar.h"
#include "platform/widgets/services.h"
#include "res/strings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>

namespace {

constexpr int kDialog = 141;
constexpr int kPrompt = 1207;
constexpr int kSunday = 1133;
constexpr int kSaturday = 1139;
// The radio buttons in the order of the chosen index.
constexpr int kOrder[7] = {1134, 1135, 1136, 1137, 1138, 1139, 1133};

} // namespace

CSelectDayDlg::CSelectDayDlg(int promptId, bool sevenDays, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dialog_%1").arg(kDialog));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const SDialogTemplate* tmpl = FindDialogTemplate(kDialog);
    BuildDialog(this, *tmpl);
    PolishTemplateControls(this, *tmpl);
    m_days = MakeRadioGroup(this, {1134, 1135, 1136, 1137, 1138, 1139, 1133});
    SetChecked(this, kOrder[m_chosen], true);
    // Ids 1133 to 1139 are Sunday to Saturday.
    for (int id : kOrder)
        SetControlText(this, id, GetDayName(id - 1132, false));
    if (!sevenDays) {
        EnableControls(this, {kSunday, kSaturday}, false);
        ShowControls(this, {kSunday, kSaturday}, false);
    }
    SetControlText(this, kPrompt, LoadString(promptId));
    // A focused button takes Enter itself; otherwise OK does.
    for (int id : {1, 2})
        GetDlgItemAs<QPushButton>(this, id)->setAutoDefault(true);
    connect(GetDlgItemAs<QPushButton>(this, 1), &QPushButton::clicked, this, &CSelectDayDlg::accept);
    connect(GetDlgItemAs<QPushButton>(this, 2), &QPushButton::clicked, this, &CSelectDayDlg::reject);
}

int CSelectDayDlg::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void CSelectDayDlg::accept() {
    for (int i = 0; i < 7; ++i)
        if (IsChecked(this, kOrder[i]))
            m_chosen = i;
    QDialog::accept();
}

bool AskDay(int promptId, bool sevenDays, int& dayOfWeek, QWidget* parent) {
    CSelectDayDlg dialog(promptId, sevenDays, parent);
    if (dialog.DoModal() != kIdOk)
        return false;
    const int index = dialog.ChosenIndex();
    dayOfWeek = index == 6 ? 1 : index + 2;
    return true;
}

// The Select Day dialog and AskDay.
#include "editor/selectdaydlg.h"

#include "model/calendar.h"
#include "platform/widgets/services.h"
#include "res/ids_editor.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>

namespace {

using namespace SelectDayIds;

// The radio buttons in the order of the chosen index.
constexpr int kOrder[7] = {kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday};

} // namespace

CSelectDayDlg::CSelectDayDlg(int promptId, bool sevenDays, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    BuildDialog(this, *tmpl);
    PolishTemplateControls(this, *tmpl);
    m_days = MakeRadioGroup(this, {kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday});
    // m_chosen starts at 0, so Monday is checked first; it is offered with and without sevenDays.
    SetChecked(this, kOrder[m_chosen], true);
    // The captions are set from GetStandaloneDayName. One day number from 1 to 7 picks both the
    // button and its name; it is not the index into kOrder.
    for (int day = 1; day <= 7; ++day)
        SetControlText(this, DayButtonId(day), GetStandaloneDayName(day, false));
    if (!sevenDays) {
        // Disabled as well as hidden, so that neither mouse nor keyboard can choose the two days.
        EnableControls(this, {kSunday, kSaturday}, false);
        ShowControls(this, {kSunday, kSaturday}, false);
    }
    SetControlText(this, kPrompt, LoadString(promptId));
    // A focused button takes Enter itself; otherwise OK does.
    for (int id : {kOk, kCancel})
        GetDlgItemAs<QPushButton>(this, id)->setAutoDefault(true);
    connect(GetDlgItemAs<QPushButton>(this, kOk), &QPushButton::clicked, this, &CSelectDayDlg::accept);
    connect(GetDlgItemAs<QPushButton>(this, kCancel), &QPushButton::clicked, this, &CSelectDayDlg::reject);
}

int CSelectDayDlg::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

// The choice is read before QDialog::accept ends the dialog, so ChosenIndex is ready when DoModal
// returns. Cancel does not come through here and leaves m_chosen alone.
void CSelectDayDlg::accept() {
    for (int i = 0; i < 7; ++i)
        if (IsChecked(this, kOrder[i]))
            m_chosen = i;
    QDialog::accept();
}

bool AskDay(int promptId, bool sevenDays, int& dayOfWeek, QWidget* parent) {
    CSelectDayDlg dialog(promptId, sevenDays, parent);
    // On any result but OK the caller's dayOfWeek keeps its value.
    if (dialog.DoModal() != kIdOk)
        return false;
    const int index = dialog.ChosenIndex();
    // Turns the Monday-first index into the Sunday-first day number: 0 (Monday) gives 2, 5
    // (Saturday) gives 7, and 6 (Sunday) wraps to 1.
    dayOfWeek = index == 6 ? 1 : index + 2;
    return true;
}

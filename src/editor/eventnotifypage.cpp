// The Remind page: filling dialog 133, its enabling rules and the store-and-validate step.
#include "editor/eventnotifypage.h"

#include "model/calendar.h"
#include "platform/widgets/updown.h"
#include "res/ids_editor.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

namespace {

using namespace RemindPageIds;

// The controls and limits of each unit: 0 minutes, 1 hours, 2 days.
struct SUnit {
    int radio;
    int edit;
    int spin;
    int label;
    // The limits serve twice: as the range of the arrows and for checking typed text in
    // OnKillActive.
    int min;
    int max;
    int blankMessage;
    int rangeMessage;
};
// The row index is the unit number that GetReminder and SetReminder exchange, so the order of the
// rows must not change. Minutes may be 0, while hours and days start at 1. An amount of 60 minutes
// is refused and has to be entered as 1 hour.
constexpr SUnit kUnits[3] = {
    {kMinutes, kMinutesAmount, kMinutesSpin, kMinutesLabel, 0, 59, kStrMinutesBlank, kStrMinutesRange},
    {kHours, kHoursAmount, kHoursSpin, kHoursLabel, 1, 23, kStrHoursBlank, kStrHoursRange},
    {kDays, kDaysAmount, kDaysSpin, kDaysLabel, 1, 99, kStrDaysBlank, kStrDaysRange},
};

} // namespace

CEventNotifyPage::CEventNotifyPage(CEventItem& work) : CPropertyPage(kTemplateId), m_work(work) {}

// Falls back to minutes when no radio button is checked, so the result is a valid index into
// kUnits.
int CEventNotifyPage::ChosenUnit() const {
    for (int unit = 0; unit < 3; ++unit)
        if (IsChecked(this, kUnits[unit].radio))
            return unit;
    return 0;
}

void CEventNotifyPage::OnInitDialog() {
    const CEventNotify& notify = m_work.m_notify;
    m_units = MakeRadioGroup(this, {kUnits[0].radio, kUnits[1].radio, kUnits[2].radio});
    // All three units get a starting amount, so switching to another unit later finds a number
    // there.
    for (const SUnit& u : kUnits) {
        auto* spin = GetDlgItemAs<CUpDown>(this, u.spin);
        spin->SetRange(u.min, u.max);
        spin->SetPos(u.min);
    }
    SetChecked(this, kUnits[0].radio, true);

    const bool on = notify.IsOn();
    SetChecked(this, kRemind, on);
    ApplyEnabling();
    if (on) {
        int unit = 0;
        int amount = 0;
        notify.GetReminder(unit, amount);
        // A stored unit outside the table leaves minutes chosen with the amount 0, instead of
        // reading past kUnits.
        if (unit >= 0 && unit < 3) {
            SetChecked(this, kUnits[unit].radio, true);
            ApplyUnitRule();
            SetIntText(this, kUnits[unit].edit, amount);
        }
    }

    const bool showAck = on && !notify.GetAcknowledged().IsNull();
    if (showAck)
        SetControlText(this, kAckDate, FormatLongDate(notify.GetAcknowledged()));
    ShowControls(this, {kAckGroup, kAckLabel, kAckDate, kUnacknowledge}, showAck);
    // The hidden box must be disabled as well, because OnKillActive goes by its enabled state.
    EnableControls(this, {kAckGroup, kAckLabel, kAckDate, kUnacknowledge}, showAck);

    connect(GetDlgItemAs<QCheckBox>(this, kRemind), &QCheckBox::toggled, this,
            &CEventNotifyPage::ApplyEnabling);
    connect(m_units, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A change of unit signals twice, once for the button going off and once for the one going
        // on. The second is enough.
        if (checked)
            ApplyUnitRule();
    });
    // Each amount and its arrows are named after the unit's radio button.
    for (const SUnit& u : kUnits)
        NameAfter(this, u.radio, {u.edit, u.spin});
}

void CEventNotifyPage::ApplyEnabling() {
    const bool on = IsChecked(this, kRemind);
    // Enables the controls of all units first; ApplyUnitRule then disables the amounts of the two
    // units not chosen. The other order would leave all three amounts open.
    for (const SUnit& u : kUnits)
        EnableControls(this, {u.radio, u.edit, u.spin, u.label}, on);
    if (on) {
        if (!m_units->checkedButton())
            SetChecked(this, kUnits[0].radio, true);
        ApplyUnitRule();
    }
    // The acknowledgement group follows the box only where it is shown.
    for (int id : {kAckGroup, kAckLabel, kAckDate, kUnacknowledge})
        if (QWidget* w = GetDlgItem(this, id); w && w->isVisibleTo(this))
            w->setEnabled(on);
}

void CEventNotifyPage::ApplyUnitRule() {
    const int chosen = ChosenUnit();
    for (int unit = 0; unit < 3; ++unit)
        EnableControls(this, {kUnits[unit].edit, kUnits[unit].spin}, unit == chosen);
}

bool CEventNotifyPage::OnKillActive() {
    CEventNotify& notify = m_work.m_notify;
    // With the box off the amount is not checked, so a blank or wrong number does not keep the
    // user on the page.
    if (!IsChecked(this, kRemind)) {
        notify.SetOn(false);
        return true;
    }
    const int unit = ChosenUnit();
    const SUnit& u = kUnits[unit];
    int amount = 0;
    if (!ValidateIntField(GetDlgItemAs<QLineEdit>(this, u.edit), u.min, u.max, u.blankMessage, u.rangeMessage,
                          amount))
        return false;
    notify.SetReminder(unit, amount);
    const QWidget* unack = GetDlgItem(this, kUnacknowledge);
    // A check mark in a disabled box does not count as a request.
    m_unacknowledge = unack->isEnabled() && IsChecked(this, kUnacknowledge);
    return true;
}

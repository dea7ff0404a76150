// The Repeat page: the kind groups placed in one frame, defaults from the start date, the stored rule
// loaded over them, the enabling rules and the store-and-validate order.
#include "editor/eventrepeatpage.h"

#include "model/calendar.h"
#include "platform/widgets/services.h"
#include "platform/widgets/updown.h"
#include "res/helpids.h"
#include "res/ids_editor.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace RepeatPageIds;

// The controls of each kind group, its group box first.
const std::vector<int> kDailyControls = {kDailyGroup, kDailyEveryLabel, kDays, kDaysSpin, kDaysLabel};
// PlaceGroups measures the shift of a whole group from its first entry, and ApplyEnabling shows
// and hides by these lists. A control missing from its list would stay where the template put it,
// whatever kind is chosen.
const std::vector<int> kWeeklyControls = {kWeeklyGroup, kWeeklyEveryLabel, kWeeks,  kWeeksSpin,
                                          kWeeksLabel,  kSunday,           kMonday, kTuesday,
                                          kWednesday,   kThursday,         kFriday, kSaturday};
const std::vector<int> kMonthlyControls = {kMonthlyGroup,     kMonthlyDay,           kMonthDay,
                                           kMonthDaySpin,     kMonthsByDayOfEvery,   kMonthsByDay,
                                           kMonthsByDaySpin,  kMonthsByDayLabel,     kMonthlyThe,
                                           kMonthlyOrdinal,   kMonthlyDayKind,       kMonthsByPositionOfEvery,
                                           kMonthsByPosition, kMonthsByPositionSpin, kMonthsByPositionLabel};
const std::vector<int> kYearlyControls = {kYearlyGroup,   kYearlyOn,   kYearMonth,     kYearDay,
                                          kYearDaySpin,   kYearlyThe,  kYearlyOrdinal, kYearlyDayKind,
                                          kYearlyOfLabel, kYearlyMonth};

// The last case takes any other id, so callers must pass one of the four kind buttons.
const std::vector<int>& GroupOf(int kindRadio) {
    switch (kindRadio) {
    case kDaily:
        return kDailyControls;
    case kWeekly:
        return kWeeklyControls;
    case kMonthly:
        return kMonthlyControls;
    default:
        return kYearlyControls;
    }
}

// Spins: edit, spin, range.
struct SSpin {
    int edit;
    int spin;
    int min;
    int max;
};
// The limits bind the arrows; typed text is checked in StoreKind and StoreEffective against the
// same numbers written out there. A change to a limit has to be made in both places.
constexpr SSpin kSpins[] = {
    {kDays, kDaysSpin, 1, 999},
    {kWeeks, kWeeksSpin, 1, 99},
    {kMonthDay, kMonthDaySpin, 1, 31},
    {kMonthsByDay, kMonthsByDaySpin, 1, 99},
    {kMonthsByPosition, kMonthsByPositionSpin, 1, 99},
    {kYearDay, kYearDaySpin, 1, 31},
    {kToDay, kToDaySpin, 1, 31},
    {kToYear, kToYearSpin, kFirstTrackedYear, kLastTrackedYear},
};

QComboBox* Combo(const QWidget* host, int id) {
    return GetDlgItemAs<QComboBox>(host, id);
}
QLineEdit* Edit(const QWidget* host, int id) {
    return GetDlgItemAs<QLineEdit>(host, id);
}

// Selects an item; an index the list does not have (a damaged rule) keeps the current selection.
void Select(const QWidget* host, int id, int index) {
    QComboBox* combo = Combo(host, id);
    if (combo && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

void SetSpinPos(const QWidget* host, int spinId, int pos) {
    if (auto* spin = GetDlgItemAs<CUpDown>(host, spinId))
        spin->SetPos(pos);
}

} // namespace

CEventRepeatPage::CEventRepeatPage(CEventItem& work) : CPropertyPage(kTemplateId), m_work(work) {}

// The order matters: ranges and list items first, then defaults from the start date, then the
// stored rule over them, then the enabling. The signals are connected last, so loading does not
// set off OnKindChosen or UpdateDuration, and both ApplyEnabling and UpdateDuration are called by
// hand.
void CEventRepeatPage::OnInitDialog() {
    m_kinds = MakeRadioGroup(this, {kDaily, kWeekly, kMonthly, kYearly});
    m_monthly = MakeRadioGroup(this, {kMonthlyDay, kMonthlyThe});
    m_yearly = MakeRadioGroup(this, {kYearlyOn, kYearlyThe});
    m_effective = MakeRadioGroup(this, {kTo, kIndefinitely});
    for (const SSpin& s : kSpins)
        if (auto* spin = GetDlgItemAs<CUpDown>(this, s.spin))
            spin->SetRange(s.min, s.max);

    for (int day = 1; day <= 7; ++day)
        SetControlText(this, WeekdayBoxId(day), GetStandaloneDayName(day, true));
    FillLists();
    SetControlText(this, kFrom, FormatLongDate(m_work.m_startDate));
    SetDefaults();
    // The default "To" date is the start date itself, so this first text counts one day.
    UpdateDuration();
    PlaceGroups();

    const COleDateTime& start = m_work.m_startDate;
    // Weekly is the kind offered for an event without a rule, with just the weekday of the start
    // date checked. LoadRule relies on this button being checked already.
    SetChecked(this, kWeekly, true);
    for (int day = 1; day <= 7; ++day)
        SetChecked(this, WeekdayBoxId(day), day == start.GetDayOfWeek());
    // Overwrites the fields of the stored kind alone; the other kinds keep the defaults, ready if
    // the user switches to them.
    LoadRule();
    ApplyEnabling();

    connect(GetDlgItemAs<QCheckBox>(this, kRepeating), &QCheckBox::toggled, this,
            &CEventRepeatPage::ApplyEnabling);
    connect(m_kinds, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            OnKindChosen(id);
    });
    for (QButtonGroup* group : {m_monthly, m_yearly, m_effective})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                ApplyEnabling();
        });
    connect(GetDlgItemAs<QAbstractButton>(this, kTo), &QAbstractButton::clicked, this,
            &CEventRepeatPage::UpdateDuration);
    connect(Combo(this, kToMonth), &QComboBox::currentIndexChanged, this, &CEventRepeatPage::UpdateDuration);
    for (int id : {kToDay, kToYear})
        connect(Edit(this, id), &QLineEdit::textChanged, this, &CEventRepeatPage::UpdateDuration);

    // Fields that follow a radio button or a list rather than a label of their own, named for screen
    // readers; an edit's arrows take its name.
    NameAfter(this, kMonthlyDay, {kMonthDay, kMonthDaySpin});
    SetAccessibleNames(this, {kYearDay, kYearDaySpin}, LoadString(kStrYearDayName));
    SetAccessibleNames(this, {kToMonth}, LoadString(kStrToMonthName));
    SetAccessibleNames(this, {kToDay, kToDaySpin}, LoadString(kStrToDayName));
    SetAccessibleNames(this, {kToYear, kToYearSpin}, LoadString(kStrToYearName));
}

// The position of an item is what the rule stores, directly for the ordinals and plus 1 for day
// kinds and months. Items must therefore keep their order.
void CEventRepeatPage::FillLists() {
    for (int id : {kMonthlyOrdinal, kYearlyOrdinal}) {
        QComboBox* list = Combo(this, id);
        // A list that already has items is left as it is, so a second fill cannot double them.
        if (list->count() == 0)
            for (int ordinal = 0; ordinal <= kOrdinalLast; ++ordinal)
                list->addItem(LoadString(OrdinalStringId(ordinal)));
    }
    for (int id : {kMonthlyDayKind, kYearlyDayKind}) {
        QComboBox* list = Combo(this, id);
        if (list->count() == 0) {
            // Items 0 to 6 are the weekdays from Sunday, and 7 to 9 are day, weekday and weekend
            // day. With the 1 added in StoreKind, the rule holds 1 to 7 and 8 to 10.
            for (int day = 1; day <= 7; ++day)
                list->addItem(GetStandaloneDayName(day, false));
            for (int text : {kStrDayKindDay, kStrDayKindWeekday, kStrDayKindWeekendDay})
                list->addItem(LoadString(text));
        }
    }
    for (int id : {kYearMonth, kYearlyMonth, kToMonth}) {
        QComboBox* list = Combo(this, id);
        if (list->count() == 0)
            for (int month = 1; month <= 12; ++month)
                list->addItem(GetStandaloneMonthName(month));
    }
    // Gives every list a selection, which stays when Select later refuses an index. StoreKind then
    // reads 0 and not -1.
    for (int id : {kMonthlyOrdinal, kYearlyOrdinal, kMonthlyDayKind, kYearlyDayKind, kYearMonth, kYearlyMonth,
                   kToMonth})
        Combo(this, id)->setCurrentIndex(0);
}

// Derives a sensible entry for every kind from the start date, so that whichever kind the user
// picks describes that day.
void CEventRepeatPage::SetDefaults() {
    const SDateFields s = m_work.m_startDate.GetFields();
    Select(this, kToMonth, s.month - 1);
    SetSpinPos(this, kToDaySpin, s.day);
    SetSpinPos(this, kToYearSpin, s.year);
    // Intervals start at 1: every day, every week, every month.
    for (int spin : {kDaysSpin, kWeeksSpin, kMonthsByDaySpin, kMonthsByPositionSpin})
        SetSpinPos(this, spin, 1);
    SetSpinPos(this, kMonthDaySpin, s.day);
    SetSpinPos(this, kYearDaySpin, s.day);
    // Days 1 to 7 give "first", ..., 29 to 31 "last".
    const int ordinal = (s.day + 6) / 7 - 1;
    // Day 17 gives 23 / 7 - 1 = 2, the third, and day 31 gives 37 / 7 - 1 = 4, the last.
    Select(this, kMonthlyOrdinal, ordinal);
    Select(this, kYearlyOrdinal, ordinal);
    Select(this, kMonthlyDayKind, s.dayOfWeek - 1);
    Select(this, kYearlyDayKind, s.dayOfWeek - 1);
    Select(this, kYearMonth, s.month - 1);
    Select(this, kYearlyMonth, s.month - 1);
}

// Shifts each kind group sideways until its group box stands at the x of kKindPlace, so the four
// groups share one frame. It must run once only, because the move is relative and a second call
// would shift the controls again.
void CEventRepeatPage::PlaceGroups() {
    const SDialogTemplate* tmpl = FindDialogTemplate(TemplateId());
    const CDialogUnits du(this);
    const auto controlTemplate = [tmpl](int id) -> const SControlTemplate* {
        for (const SControlTemplate& c : tmpl->controls)
            if (c.id == id)
                return &c;
        // The calls below use the result without a check, so kKindPlace and every id in the group
        // lists must be in the dialog template.
        return nullptr;
    };
    const SControlTemplate* place = controlTemplate(kKindPlace);
    for (int kind : {kDaily, kWeekly, kMonthly, kYearly}) {
        const std::vector<int>& group = GroupOf(kind);
        // In dialog units, and the same for the whole group, which keeps its inner layout.
        const int dx = controlTemplate(group.front())->x - place->x;
        for (int id : group) {
            QWidget* w = GetDlgItem(this, id);
            // By the pixels the template's move gives, from where fitting left the control.
            const int x = controlTemplate(id)->x;
            // The difference of two converted positions is used instead of converting dx alone,
            // since rounding can make them differ. Suppose 1.5 pixels to a unit, rounded down: x 4
            // and dx 1 give 4 - 6 = -2, while dx alone would give 1 pixel.
            w->move(w->x() + du.X(x - dx) - du.X(x), w->y());
            // All four groups start hidden and disabled; ApplyEnabling then shows the chosen one.
            w->hide();
            w->setEnabled(false);
        }
    }
}

// The reverse of StoreKind and StoreEffective. What first, second and third mean depends on the
// kind, so a change to one kind has to be made in both directions.
void CEventRepeatPage::LoadRule() {
    const CEventRepeat& rule = m_work.m_repeat;
    if (rule.IsOn()) {
        SetChecked(this, kRepeating, true);
        int kind = 0, first = 0, second = 0, third = 0;
        WeekdayFlags flags{};
        rule.GetRule(kind, first, second, third, flags);
        // A kind that matches no case changes nothing, and the page keeps the weekly default.
        switch (RepeatKind(kind)) {
        case RepeatKind::Daily:
            SetChecked(this, kDaily, true);
            SetIntText(this, kDays, first);
            break;
        case RepeatKind::Weekly:
            // The Weekly button needs no check here, as OnInitDialog has set it before this call.
            SetIntText(this, kWeeks, first);
            // Every box is written, on or off, so the default mark on the start date's weekday
            // goes unless the rule has that day.
            for (int day = 1; day <= 7; ++day)
                SetChecked(this, WeekdayBoxId(day), flags[size_t(day - 1)] != 0);
            break;
        case RepeatKind::MonthlyByDay:
            SetChecked(this, kMonthly, true);
            SetChecked(this, kMonthlyDay, true);
            SetIntText(this, kMonthDay, first);
            SetIntText(this, kMonthsByDay, second);
            break;
        case RepeatKind::MonthlyByPosition:
            SetChecked(this, kMonthly, true);
            SetChecked(this, kMonthlyThe, true);
            // The ordinal counts from 0 like the list, but the day kind counts from 1: a stored 8
            // selects item 7, "day".
            Select(this, kMonthlyOrdinal, first);
            Select(this, kMonthlyDayKind, second - 1);
            SetIntText(this, kMonthsByPosition, third);
            break;
        case RepeatKind::YearlyByDate:
            SetChecked(this, kYearly, true);
            SetChecked(this, kYearlyOn, true);
            Select(this, kYearMonth, first - 1);
            SetIntText(this, kYearDay, second);
            break;
        case RepeatKind::YearlyByPosition:
            SetChecked(this, kYearly, true);
            SetChecked(this, kYearlyThe, true);
            Select(this, kYearlyOrdinal, first);
            Select(this, kYearlyDayKind, second - 1);
            Select(this, kYearlyMonth, third - 1);
            break;
        }
    }
    // The end date is loaded even when the rule is off, so one of the two effective buttons is
    // checked in either case.
    const COleDateTime& to = rule.GetEndDate();
    if (to.IsValid()) {
        const SDateFields f = to.GetFields();
        SetChecked(this, kTo, true);
        Select(this, kToMonth, f.month - 1);
        SetIntText(this, kToDay, f.day);
        SetIntText(this, kToYear, f.year);
        // Needed because the edits are not connected yet, and the text still shows the duration of
        // the default date.
        UpdateDuration();
    } else {
        SetChecked(this, kIndefinitely, true);
    }
}

// Until a rule or a choice has set them, neither button of the monthly and yearly pairs is
// checked. The first visit to such a kind picks the date form, so that its fields open and
// StoreKind finds a choice.
void CEventRepeatPage::OnKindChosen(int radioId) {
    if (radioId == kMonthly && !m_monthly->checkedButton())
        SetChecked(this, kMonthlyDay, true);
    if (radioId == kYearly && !m_yearly->checkedButton())
        SetChecked(this, kYearlyOn, true);
    ApplyEnabling();
}

// Works out every state afresh from the buttons, so it can run at any time and more than once. The
// group of the chosen kind stays visible but disabled while "Repeating" is off.
void CEventRepeatPage::ApplyEnabling() {
    const bool on = IsChecked(this, kRepeating);
    if (on && !m_effective->checkedButton())
        SetChecked(this, kIndefinitely, true);
    const int kind = m_kinds->checkedId();
    for (int k : {kDaily, kWeekly, kMonthly, kYearly}) {
        const bool chosen = k == kind;
        for (int id : GroupOf(k)) {
            QWidget* w = GetDlgItem(this, id);
            w->setVisible(chosen);
            // This opens the whole group. The monthly and yearly rules below then close the half
            // not chosen, so they must come after the loop.
            w->setEnabled(on && chosen);
        }
    }
    if (on && kind == kMonthly) {
        const bool byDay = IsChecked(this, kMonthlyDay);
        const bool byPosition = IsChecked(this, kMonthlyThe);
        EnableControls(this, {kMonthDay, kMonthDaySpin, kMonthsByDay, kMonthsByDaySpin}, byDay);
        EnableControls(this, {kMonthlyOrdinal, kMonthlyDayKind, kMonthsByPosition, kMonthsByPositionSpin},
                       byPosition);
    }
    if (on && kind == kYearly) {
        const bool onDate = IsChecked(this, kYearlyOn);
        const bool byPosition = IsChecked(this, kYearlyThe);
        EnableControls(this, {kYearMonth, kYearDay, kYearDaySpin}, onDate);
        EnableControls(this, {kYearlyOrdinal, kYearlyDayKind, kYearlyMonth}, byPosition);
    }
    EnableControls(
        this, {kDaily, kWeekly, kMonthly, kYearly, kEffectiveGroup, kFromLabel, kFrom, kTo, kIndefinitely},
        on);
    // These need both the box and the "To" button. With "Indefinitely" the date stays visible but
    // cannot be edited.
    EnableControls(this, {kToMonth, kToDay, kToDaySpin, kToYear, kToYearSpin, kDuration},
                   on && IsChecked(this, kTo));
}

// Runs on each keystroke, so a half-typed or impossible date is normal here and just empties the
// text.
void CEventRepeatPage::UpdateDuration() {
    const COleDateTime& start = m_work.m_startDate;
    const int year = ParseLeadingInt(ControlText(this, kToYear));
    const int month = Combo(this, kToMonth)->currentIndex() + 1;
    const int day = ParseLeadingInt(ControlText(this, kToDay));
    QString text;
    if (IsValidDate(year, month, day)) {
        // Both ends count: from 1 March to 3 March is 2 days apart, plus 1 gives 3. A "To" date on
        // the start day gives 1, and an earlier one gives no text.
        const long n = (COleDateTime(year, month, day, 0, 0, 0) - start).GetDays() + 1;
        if (n >= 1)
            text = FormatPlural(kStrRepeatsForDays, int(n), {qint64(n)});
    }
    SetControlText(this, kDuration, text);
}

// Gathers the rule in locals and writes it once all fields of the kind have passed, so a failure
// leaves the stored rule alone. lastField receives the control that OnKillActive uses if the
// finished rule turns out to have no occurrence.
bool CEventRepeatPage::StoreKind(QWidget*& lastField) {
    int kind = 0, first = 0, second = 0, third = 0;
    WeekdayFlags flags{};
    lastField = nullptr;
    switch (m_kinds->checkedId()) {
    case kDaily:
        // The daily interval has a text of its own: the Remind page's says 1 to 99, but 999 days are
        // accepted.
        if (!ValidateIntField(Edit(this, kDays), 1, 999, kStrDaysBlank, kStrDailyDaysRange, first))
            return false;
        kind = int(RepeatKind::Daily);
        lastField = Edit(this, kDays);
        break;
    case kWeekly: {
        if (!ValidateIntField(Edit(this, kWeeks), 1, 99, kStrWeeksBlank, kStrWeeksRange, first))
            return false;
        bool any = false;
        for (int day = 1; day <= 7; ++day) {
            // Slot 0 is Sunday and slot 6 Saturday, the layout LoadRule reads back.
            flags[size_t(day - 1)] = IsChecked(this, WeekdayBoxId(day)) ? 1 : 0;
            any = any || flags[size_t(day - 1)];
        }
        // A weekly rule without a weekday would have no day to fall on.
        if (!any) {
            ShowValidationMessage(GetDlgItem(this, kSunday), LoadString(kStrNoDaySelected),
                                  kHelpNoDaySelected);
            return false;
        }
        kind = int(RepeatKind::Weekly);
        // The weekday boxes decide the rule as much as the interval does, so a later message
        // points to the first of them.
        lastField = GetDlgItem(this, kSunday);
        break;
    }
    case kMonthly:
        if (IsChecked(this, kMonthlyDay)) {
            // The second field is not checked when the first fails, so the user gets one message
            // at a time.
            if (!ValidateIntField(Edit(this, kMonthDay), 1, 31, kStrDayBlank, kStrDayRange, first) ||
                !ValidateIntField(Edit(this, kMonthsByDay), 1, 99, kStrMonthsBlank, kStrMonthsRange, second))
                return false;
            kind = int(RepeatKind::MonthlyByDay);
            lastField = Edit(this, kMonthsByDay);
        } else {
            // Stored as the list index, counted from 0, unlike the day kind on the next line,
            // which is stored from 1.
            first = Combo(this, kMonthlyOrdinal)->currentIndex();
            second = Combo(this, kMonthlyDayKind)->currentIndex() + 1;
            if (!ValidateIntField(Edit(this, kMonthsByPosition), 1, 99, kStrMonthsBlank, kStrMonthsRange,
                                  third))
                return false;
            kind = int(RepeatKind::MonthlyByPosition);
            lastField = Edit(this, kMonthsByPosition);
        }
        break;
    case kYearly:
        if (IsChecked(this, kYearlyOn)) {
            first = Combo(this, kYearMonth)->currentIndex() + 1;
            if (!ValidateIntField(Edit(this, kYearDay), 1, 31, kStrDayBlank, kStrDayRange, second))
                return false;
            // The range check above knows nothing of the month: 31 with April passes it and is
            // caught here.
            if (!IsValidMonthDay(first, second)) {
                ShowValidationMessage(Edit(this, kYearDay), LoadString(kStrDateInvalid), kHelpInvalidDate);
                return false;
            }
            kind = int(RepeatKind::YearlyByDate);
            lastField = Edit(this, kYearDay);
        } else {
            // This form consists of three lists and has no number to check. lastField stays null,
            // and OnKillActive then shows its message without a field.
            first = Combo(this, kYearlyOrdinal)->currentIndex();
            second = Combo(this, kYearlyDayKind)->currentIndex() + 1;
            third = Combo(this, kYearlyMonth)->currentIndex() + 1;
            kind = int(RepeatKind::YearlyByPosition);
        }
        break;
    default:
        // With no kind checked the stored rule stays as it is. OnInitDialog checks Weekly, so the
        // buttons normally give one of the four cases.
        return true;
    }
    m_work.m_repeat.SetRule(kind, first, second, third, flags);
    return true;
}

// Takes the next occurrence found by OnKillActive, so that the search is not repeated for the "To"
// check.
bool CEventRepeatPage::StoreEffective(const COleDateTime& next) {
    CEventItem& ev = m_work;
    if (!IsChecked(this, kTo)) {
        // A null end date stands for "Indefinitely", and LoadRule turns it back into that button.
        ev.m_repeat.SetEndDate(COleDateTime::Null());
        return true;
    }
    const int month = Combo(this, kToMonth)->currentIndex() + 1;
    int day = 0;
    int year = 0;
    if (!ValidateIntField(Edit(this, kToDay), 1, 31, kStrDayBlank, kStrDayRange, day) ||
        !ValidateIntField(Edit(this, kToYear), kFirstTrackedYear, kLastTrackedYear, kStrYearBlank,
                          kStrYearRange, year))
        return false;
    // Day and year may each be in range and still make no date, as 30 February does.
    if (!IsValidDate(year, month, day)) {
        ShowValidationMessage(Edit(this, kToDay), LoadString(kStrDateInvalid), kHelpInvalidDate);
        return false;
    }
    const COleDateTime to(year, month, day, 0, 0, 0);
    // A "To" date equal to the start date passes this test.
    if (to < ev.m_startDate) {
        ShowValidationMessage(Edit(this, kToDay),
                              FormatString(kStrToBeforeStart, {FormatLongDate(ev.m_startDate)}),
                              kHelpToBeforeStart);
        return false;
    }
    ev.m_repeat.SetEndDate(to);
    // The rule is unchanged since the first search, so its next occurrence is too.
    if (next > to) {
        ShowValidationMessage(
            GetDlgItem(this, kTo),
            FormatString(kStrToBeforeNextOccurrence, {FormatLongDate(next), FormatLongDate(next)}),
            kHelpToBeforeNext);
        return false;
    }
    return true;
}

// The kind must be stored before the search, which works on the stored rule, and the "To" date
// comes last because its check needs the result.
bool CEventRepeatPage::OnKillActive() {
    CEventItem& ev = m_work;
    if (!IsChecked(this, kRepeating)) {
        // With the box off nothing on the page is validated, and the rule is just switched off.
        ev.m_repeat.SetOn(false);
        return true;
    }
    QWidget* lastField = nullptr;
    if (!StoreKind(lastField))
        return false;
    COleDateTime next;
    {
        // The block restores the normal cursor before any message below.
        const CWaitCursor wait;
        next = ev.m_repeat.GetNextOccurrence(ev.m_startDate);
    }
    // The search found no occurrence at all, so there is nothing to compare a "To" date with.
    if (!next.IsValid()) {
        const QString text =
            FormatString(kStrNextAfterLastYear, {kLastTrackedYear, kFirstTrackedYear, kLastTrackedYear});
        if (lastField)
            ShowValidationMessage(lastField, text, kHelpAfter2100);
        else
            AfxMessageBox(window(), text, MsgIcon::Warning, MsgButtons::Ok, kHelpAfter2100);
        return false;
    }
    return StoreEffective(next);
}

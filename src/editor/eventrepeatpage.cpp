// The Repeat page: the kind groups placed in one frame, defaults from the start date, the stored rule
// loaded over them, the enabling rules and the store-and-validate order.
#include "editor/eventrepeatpage.h"

#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "editor/eventsheet.h"
#include "ui/pagecontrols.h"
#include "model/calendar.h"
#include "platform/widgets/services.h"
#include "platform/widgets/updown.h"
#include "res/strings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int kRepeating = 1092;
constexpr int kDaily = 1116;
constexpr int kWeekly = 1117;
constexpr int kMonthly = 1118;
constexpr int kYearly = 1119;
constexpr int kPlace = 1124; // where the chosen kind's group is shown

constexpr int kDays = 1126;
constexpr int kWeeks = 1130;
constexpr int kSunday = 1133; // the day boxes run 1133 (Sunday) to 1139 (Saturday)
constexpr int kMonthlyDay = 1140;
constexpr int kMonthDay = 1141;
constexpr int kMonthsByDay = 1144;
constexpr int kMonthlyThe = 1147;
constexpr int kMonthlyOrdinal = 1148;
constexpr int kMonthlyDayKind = 1149;
constexpr int kMonthsByPosition = 1151;
constexpr int kYearlyOn = 1154;
constexpr int kYearlyThe = 1155;
constexpr int kYearMonth = 1156;
constexpr int kYearDay = 1157;
constexpr int kYearlyOrdinal = 1159;
constexpr int kYearlyDayKind = 1160;
constexpr int kYearlyMonth = 1162;

constexpr int kFrom = 1060;
constexpr int kTo = 1177;
constexpr int kIndefinitely = 1178;
constexpr int kToMonth = 1164;
constexpr int kToDay = 1165;
constexpr int kToYear = 1167;
constexpr int kDuration = 1205;

constexpr int kHelpNoDay = 136;
constexpr int kHelpInvalidDate = 137;
constexpr int kHelpAfter2100 = 132;
constexpr int kHelpToBeforeStart = 138;
constexpr int kHelpToBeforeNext = 139;

// The controls of each kind group, its group box first.
const std::vector<int> kDailyGroup = {1120, 1125, 1126, 1127, 1128};
const std::vector<int> kWeeklyGroup = {1121, 1129, 1130, 1132, 1131, 1133,
                                       1134, 1135, 1136, 1137, 1138, 1139};
const std::vector<int> kMonthlyGroup = {1122, 1140, 1141, 1142, 1143, 1144, 1145, 1146,
                                        1147, 1148, 1149, 1150, 1151, 1152, 1153};
const std::vector<int> kYearlyGroup = {1123, 1154, 1156, 1157, 1158, 1155, 1159, 1160, 1161, 1162};

const std::vector<int>& GroupOf(int kindRadio) {
    switch (kindRadio) {
    case kDaily:
        return kDailyGroup;
    case kWeekly:
        return kWeeklyGroup;
    case kMonthly:
        return kMonthlyGroup;
    default:
        return kYearlyGroup;
    }
}

// Spins: edit, spin, range.
struct SSpin {
    int edit;
    int spin;
    int min;
    int max;
};
constexpr SSpin kSpins[] = {
    {1126, 1127, 1, 999}, {1130, 1132, 1, 99}, {1141, 1142, 1, 31}, {1144, 1145, 1, 99},
    {1151, 1152, 1, 99},  {1157, 1158, 1, 31}, {1165, 1166, 1, 31}, {1167, 1171, 1900, 2100},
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

CEventRepeatPage::CEventRepeatPage(CEventSheet* sheet) : CPropertyPage(134), m_sheet(sheet) {}

void CEventRepeatPage::OnInitDialog() {
    m_kinds = MakeRadioGroup(this, {kDaily, kWeekly, kMonthly, kYearly});
    m_monthly = MakeRadioGroup(this, {kMonthlyDay, kMonthlyThe});
    m_yearly = MakeRadioGroup(this, {kYearlyOn, kYearlyThe});
    m_effective = MakeRadioGroup(this, {kTo, kIndefinitely});
    for (const SSpin& s : kSpins)
        if (auto* spin = GetDlgItemAs<CUpDown>(this, s.spin))
            spin->SetRange(s.min, s.max);

    for (int day = 1; day <= 7; ++day)
        SetControlText(this, kSunday + day - 1, GetDayName(day, true));
    FillLists();
    SetControlText(this, kFrom, FormatLongDate(m_sheet->WorkingCopy().m_startDate));
    SetDefaults();
    UpdateDuration();
    PlaceGroups();

    const COleDateTime& start = m_sheet->WorkingCopy().m_startDate;
    SetChecked(this, kWeekly, true);
    for (int i = 0; i < 7; ++i)
        SetChecked(this, kSunday + i, i + 1 == start.GetDayOfWeek());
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
}

void CEventRepeatPage::FillLists() {
    for (int id : {kMonthlyOrdinal, kYearlyOrdinal}) {
        QComboBox* list = Combo(this, id);
        if (list->count() == 0)
            for (int ordinal = 0; ordinal <= kOrdinalLast; ++ordinal)
                list->addItem(LoadString(300 + ordinal));
    }
    for (int id : {kMonthlyDayKind, kYearlyDayKind}) {
        QComboBox* list = Combo(this, id);
        if (list->count() == 0) {
            for (int day = 1; day <= 7; ++day)
                list->addItem(GetDayName(day, false));
            for (int text : {402, 403, 404})
                list->addItem(LoadString(text));
        }
    }
    for (int id : {kYearMonth, kYearlyMonth, kToMonth}) {
        QComboBox* list = Combo(this, id);
        if (list->count() == 0)
            for (int month = 1; month <= 12; ++month)
                list->addItem(GetMonthName(month));
    }
    for (int id : {kMonthlyOrdinal, kYearlyOrdinal, kMonthlyDayKind, kYearlyDayKind, kYearMonth, kYearlyMonth,
                   kToMonth})
        Combo(this, id)->setCurrentIndex(0);
}

void CEventRepeatPage::SetDefaults() {
    const SDateFields s = m_sheet->WorkingCopy().m_startDate.GetFields();
    Select(this, kToMonth, s.month - 1);
    SetSpinPos(this, 1166, s.day);
    SetSpinPos(this, 1171, s.year);
    for (int spin : {1127, 1132, 1145, 1152})
        SetSpinPos(this, spin, 1);
    SetSpinPos(this, 1142, s.day);
    SetSpinPos(this, 1158, s.day);
    // Days 1 to 7 give "first", ..., 29 to 31 "last".
    const int ordinal = (s.day + 6) / 7 - 1;
    Select(this, kMonthlyOrdinal, ordinal);
    Select(this, kYearlyOrdinal, ordinal);
    Select(this, kMonthlyDayKind, s.dayOfWeek - 1);
    Select(this, kYearlyDayKind, s.dayOfWeek - 1);
    Select(this, kYearMonth, s.month - 1);
    Select(this, kYearlyMonth, s.month - 1);
}

void CEventRepeatPage::PlaceGroups() {
    const SDialogTemplate* tmpl = FindDialogTemplate(TemplateId());
    const CDialogUnits du(this);
    const auto controlTemplate = [tmpl](int id) -> const SControlTemplate* {
        for (const SControlTemplate& c : tmpl->controls)
            if (c.id == id)
                return &c;
        return nullptr;
    };
    const SControlTemplate* place = controlTemplate(kPlace);
    for (int kind : {kDaily, kWeekly, kMonthly, kYearly}) {
        const std::vector<int>& group = GroupOf(kind);
        const int dx = controlTemplate(group.front())->x - place->x;
        for (int id : group) {
            QWidget* w = GetDlgItem(this, id);
            w->move(du.X(controlTemplate(id)->x - dx), w->y());
            w->hide();
            w->setEnabled(false);
        }
    }
}

void CEventRepeatPage::LoadRule() {
    const CEventRepeat& rule = m_sheet->WorkingCopy().m_repeat;
    if (rule.IsOn()) {
        SetChecked(this, kRepeating, true);
        int kind = 0, first = 0, second = 0, third = 0;
        WeekdayFlags flags{};
        rule.GetRule(kind, first, second, third, flags);
        switch (RepeatKind(kind)) {
        case RepeatKind::Daily:
            SetChecked(this, kDaily, true);
            SetIntText(this, kDays, first);
            break;
        case RepeatKind::Weekly:
            SetIntText(this, kWeeks, first);
            for (int i = 0; i < 7; ++i)
                SetChecked(this, kSunday + i, flags[size_t(i)] != 0);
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
    const COleDateTime& to = rule.GetEndDate();
    if (to.IsValid()) {
        const SDateFields f = to.GetFields();
        SetChecked(this, kTo, true);
        Select(this, kToMonth, f.month - 1);
        SetIntText(this, kToDay, f.day);
        SetIntText(this, kToYear, f.year);
        UpdateDuration();
    } else {
        SetChecked(this, kIndefinitely, true);
    }
}

void CEventRepeatPage::OnKindChosen(int radioId) {
    if (radioId == kMonthly && !m_monthly->checkedButton())
        SetChecked(this, kMonthlyDay, true);
    if (radioId == kYearly && !m_yearly->checkedButton())
        SetChecked(this, kYearlyOn, true);
    ApplyEnabling();
}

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
            w->setEnabled(on && chosen);
        }
    }
    if (on && kind == kMonthly) {
        const bool byDay = IsChecked(this, kMonthlyDay);
        const bool byPosition = IsChecked(this, kMonthlyThe);
        EnableControls(this, {kMonthDay, 1142, kMonthsByDay, 1145}, byDay);
        EnableControls(this, {kMonthlyOrdinal, kMonthlyDayKind, kMonthsByPosition, 1152}, byPosition);
    }
    if (on && kind == kYearly) {
        const bool onDate = IsChecked(this, kYearlyOn);
        const bool byPosition = IsChecked(this, kYearlyThe);
        EnableControls(this, {kYearMonth, kYearDay, 1158}, onDate);
        EnableControls(this, {kYearlyOrdinal, kYearlyDayKind, kYearlyMonth}, byPosition);
    }
    EnableControls(this, {kDaily, kWeekly, kMonthly, kYearly, 1173, 1174, kFrom, kTo, kIndefinitely}, on);
    EnableControls(this, {kToMonth, kToDay, 1166, kToYear, 1171, kDuration}, on && IsChecked(this, kTo));
}

void CEventRepeatPage::UpdateDuration() {
    const COleDateTime& start = m_sheet->WorkingCopy().m_startDate;
    const int year = ParseLeadingInt(ControlText(this, kToYear));
    const int month = Combo(this, kToMonth)->currentIndex() + 1;
    const int day = ParseLeadingInt(ControlText(this, kToDay));
    QString text;
    if (IsValidDate(year, month, day)) {
        const long n = (COleDateTime(year, month, day, 0, 0, 0) - start).GetDays() + 1;
        if (n >= 1)
            text = FormatString(509, {qint64(n)});
    }
    SetControlText(this, kDuration, text);
}

bool CEventRepeatPage::StoreKind(QWidget*& lastField) {
    int kind = 0, first = 0, second = 0, third = 0;
    WeekdayFlags flags{};
    lastField = nullptr;
    switch (m_kinds->checkedId()) {
    case kDaily:
        // The daily interval has a text of its own: 325 says 1 to 99, but 999 days are accepted.
        if (!ValidateIntField(Edit(this, kDays), 1, 999, 322, 332, first))
            return false;
        kind = int(RepeatKind::Daily);
        lastField = Edit(this, kDays);
        break;
    case kWeekly: {
        if (!ValidateIntField(Edit(this, kWeeks), 1, 99, 326, 327, first))
            return false;
        bool any = false;
        for (int i = 0; i < 7; ++i) {
            flags[size_t(i)] = IsChecked(this, kSunday + i) ? 1 : 0;
            any = any || flags[size_t(i)];
        }
        if (!any) {
            ShowValidationMessage(GetDlgItem(this, kSunday), LoadString(310), kHelpNoDay);
            return false;
        }
        kind = int(RepeatKind::Weekly);
        lastField = GetDlgItem(this, kSunday);
        break;
    }
    case kMonthly:
        if (IsChecked(this, kMonthlyDay)) {
            if (!ValidateIntField(Edit(this, kMonthDay), 1, 31, 328, 329, first) ||
                !ValidateIntField(Edit(this, kMonthsByDay), 1, 99, 330, 331, second))
                return false;
            kind = int(RepeatKind::MonthlyByDay);
            lastField = Edit(this, kMonthsByDay);
        } else {
            first = Combo(this, kMonthlyOrdinal)->currentIndex();
            second = Combo(this, kMonthlyDayKind)->currentIndex() + 1;
            if (!ValidateIntField(Edit(this, kMonthsByPosition), 1, 99, 330, 331, third))
                return false;
            kind = int(RepeatKind::MonthlyByPosition);
            lastField = Edit(this, kMonthsByPosition);
        }
        break;
    case kYearly:
        if (IsChecked(this, kYearlyOn)) {
            first = Combo(this, kYearMonth)->currentIndex() + 1;
            if (!ValidateIntField(Edit(this, kYearDay), 1, 31, 328, 329, second))
                return false;
            if (!IsValidMonthDay(first, second)) {
                ShowValidationMessage(Edit(this, kYearDay), LoadString(237), kHelpInvalidDate);
                return false;
            }
            kind = int(RepeatKind::YearlyByDate);
            lastField = Edit(this, kYearDay);
        } else {
            first = Combo(this, kYearlyOrdinal)->currentIndex();
            second = Combo(this, kYearlyDayKind)->currentIndex() + 1;
            third = Combo(this, kYearlyMonth)->currentIndex() + 1;
            kind = int(RepeatKind::YearlyByPosition);
        }
        break;
    default:
        return true;
    }
    m_sheet->WorkingCopy().m_repeat.SetRule(kind, first, second, third, flags);
    return true;
}

bool CEventRepeatPage::StoreEffective(const COleDateTime& next) {
    CEventItem& ev = m_sheet->WorkingCopy();
    if (!IsChecked(this, kTo)) {
        ev.m_repeat.SetEndDate(COleDateTime::Null());
        return true;
    }
    const int month = Combo(this, kToMonth)->currentIndex() + 1;
    int day = 0;
    int year = 0;
    if (!ValidateIntField(Edit(this, kToDay), 1, 31, 328, 329, day) ||
        !ValidateIntField(Edit(this, kToYear), kFirstTrackedYear, kLastTrackedYear, 238, 239, year))
        return false;
    if (!IsValidDate(year, month, day)) {
        ShowValidationMessage(Edit(this, kToDay), LoadString(237), kHelpInvalidDate);
        return false;
    }
    const COleDateTime to(year, month, day, 0, 0, 0);
    if (to < ev.m_startDate) {
        ShowValidationMessage(Edit(this, kToDay), FormatString(401, {FormatLongDate(ev.m_startDate)}),
                              kHelpToBeforeStart);
        return false;
    }
    ev.m_repeat.SetEndDate(to);
    // The rule is unchanged since the first search, so its next occurrence is too.
    if (next > to) {
        ShowValidationMessage(GetDlgItem(this, kTo),
                              FormatString(557, {FormatLongDate(next), FormatLongDate(next)}),
                              kHelpToBeforeNext);
        return false;
    }
    return true;
}

bool CEventRepeatPage::OnKillActive() {
    CEventItem& ev = m_sheet->WorkingCopy();
    if (!IsChecked(this, kRepeating)) {
        ev.m_repeat.SetOn(false);
        return true;
    }
    QWidget* lastField = nullptr;
    if (!StoreKind(lastField))
        return false;
    COleDateTime next;
    {
        const CWaitCursor wait;
        next = ev.m_repeat.GetNextOccurrence(ev.m_startDate);
    }
    if (!next.IsValid()) {
        const QString text = FormatString(558, {kLastTrackedYear, kFirstTrackedYear, kLastTrackedYear});
        if (lastField)
            ShowValidationMessage(lastField, text, kHelpAfter2100);
        else
            AfxMessageBox(window(), text, MsgIcon::Warning, MsgButtons::Ok, kHelpAfter2100);
        return false;
    }
    return StoreEffective(next);
}

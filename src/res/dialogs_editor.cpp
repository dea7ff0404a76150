// Dialog templates of the editor windows: the Event, Remind and Repeat pages (132, 133, 134), the event
// text dialog (139) and the Select Day dialog (141).
#include "res/dialogtemplate.h"
#include "res/ids_editor.h"
#include "res/languagetable.h"

#include <QCoreApplication>

namespace {

using namespace CtlStyle;

// Builds the templates of five editor windows, one function for each, and gathers them in a single
// table. A builder fills a local SDialogTemplate, appends its controls in order and returns it by
// value, so the builders share no state. The Repeat page is put together from parts: RepeatPage
// passes its control list to four helpers, which append one group each at a given sideways offset.
// Texts are translated while a builder runs, and EditorDialogTemplates hands the builders to the
// table as a lambda.
SDialogTemplate EventPage() {
    using namespace EventPageIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsEditor", "Event");
    t.w = 267;
    // The controls are placed by hand within this size, so it can't shrink on its own: the details
    // box ends at 126 + 72 = 198, which leaves 11 units below it.
    t.h = 209;
    // It has to be a reference: with plain auto the pushes would go into a copy and the returned
    // template would have no controls.
    auto& c = t.controls;
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "&Description:"), 6, 9, 44, 8});
    // The edit starts 3 units above its label so that the two line up: 6 + 14 / 2 and 9 + 8 / 2
    // both give a centre of 13.
    c.push_back({kDescription, CtlKind::Edit, {}, 56, 6, 202, 14});
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "Start D&ate:"), 6, 30, 44, 8});
    // One call takes the ids of both the edit and its spin control. ReadOnly keeps the user from
    // typing a date into the edit.
    AddEditWithSpin(c, kStartDate, kStartSpin, 56, 27, 202, 14, 0, ReadOnly);
    c.push_back(
        {-1, CtlKind::GroupBox, QCoreApplication::translate("DialogsEditor", "&Time"), 6, 44, 252, 52});
    c.push_back({kBeginsLabel, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "&Begins:"), 14,
                 56, 44, 8});
    AddEditWithSpin(c, kBeginHour, kBeginHourSpin, 65, 56, 28, 14, 2);
    // The text is empty here and the control has an id, so code can set it. It sits midway between
    // the edits: the hour ends at 65 + 28 = 93, the separator runs from 97 to 107 and the minute
    // starts at 111, with 4 units on either side.
    c.push_back({kBeginSeparator, CtlKind::Static, {}, 97, 56, 10, 8, Center});
    AddEditWithSpin(c, kBeginMinute, kBeginMinuteSpin, 111, 56, 28, 14, 2);
    // The height takes in the opened list, not just the closed box: 56 + 32 = 88 reaches past the
    // top of the second AM/PM list at 75.
    c.push_back({kBeginAmPm, CtlKind::DropList, {}, 145, 56, 40, 32});
    c.push_back(
        {kEnds, CtlKind::CheckBox, QCoreApplication::translate("DialogsEditor", "&Ends:"), 14, 75, 34, 10});
    AddEditWithSpin(c, kEndHour, kEndHourSpin, 65, 75, 28, 14, 2);
    // Of this row, only the separator is given Disabled here, so code that turns the end time on
    // has to enable it along with the edits and the list.
    c.push_back({kEndSeparator, CtlKind::Static, {}, 97, 75, 10, 8, Center | Disabled});
    AddEditWithSpin(c, kEndMinute, kEndMinuteSpin, 111, 75, 28, 14, 2);
    c.push_back({kEndAmPm, CtlKind::DropList, {}, 145, 75, 40, 32});
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "&Priority:"), 6, 106, 22, 8});
    c.push_back({kPriorityValue, CtlKind::Static, {}, 40, 106, 13, 8});
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "High (1)"), 64, 106, 26, 8});
    // The template holds no range for the slider. The captions at its ends read 1 on the left and
    // 10 on the right, so the code that sets the range has to agree with them.
    c.push_back({kPriority, CtlKind::Slider, {}, 90, 104, 67, 16});
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "Low (10)"), 161, 106, 28, 8});
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "De&tails:"), 6, 126, 24, 8});
    // WantReturn makes Return start a new line in the text instead of pressing the window's
    // default button.
    c.push_back({kDetails, CtlKind::Edit, {}, 35, 126, 223, 72, Multiline | WantReturn | VScroll});
    return t;
}

SDialogTemplate RemindPage() {
    using namespace RemindPageIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsEditor", "Remind");
    t.w = 267;
    t.h = 209;
    auto& c = t.controls;
    c.push_back({kRemind, CtlKind::CheckBox,
                 QCoreApplication::translate("DialogsEditor", "&Remind me about this event"), 4, 4, 126, 10});
    c.push_back({-1, CtlKind::GroupBox, {}, 5, 26, 257, 77});
    // Group opens a set of radio buttons. Hours and Days follow without it and so belong to the
    // same set, where choosing one clears the others; a Group on either would split the set.
    c.push_back({kMinutes, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "&Minutes:"),
                 12, 39, 43, 10, Group});
    AddEditWithSpin(c, kMinutesAmount, kMinutesSpin, 65, 36, 28, 14, 2);
    c.push_back({kMinutesLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsEditor", "minute(s) in advance"), 104, 39, 79, 8});
    c.push_back({kHours, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "&Hours:"), 12,
                 60, 37, 10});
    AddEditWithSpin(c, kHoursAmount, kHoursSpin, 65, 57, 28, 14, 2);
    c.push_back({kHoursLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsEditor", "hour(s) in advance"), 104, 60, 79, 8});
    c.push_back({kDays, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "&Days:"), 12, 81,
                 34, 10});
    AddEditWithSpin(c, kDaysAmount, kDaysSpin, 65, 78, 28, 14, 2);
    c.push_back({kDaysLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsEditor", "day(s) in advance"), 104, 81, 79, 8});
    // Unlike the frame around the lead times, which has -1, this frame and the label, date and
    // check box in it all have ids, so code can address the acknowledgement part as a whole.
    c.push_back({kAckGroup, CtlKind::GroupBox, {}, 5, 110, 257, 77});
    c.push_back({kAckLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsEditor", "Event was acknowledged on:"), 11, 123, 95, 8});
    c.push_back({kAckDate, CtlKind::Static, {}, 11, 142, 241, 8});
    c.push_back({kUnacknowledge, CtlKind::CheckBox,
                 QCoreApplication::translate("DialogsEditor", "&Un-acknowledge event"), 11, 166, 90, 10});
    return t;
}

// The four kind groups of the Repeat page lie side by side right of the visible area; the page moves
// the chosen one into the place of kKindPlace (65,25). dx is the group box's distance from that place.
void AddDailyGroup(std::vector<SControlTemplate>& c, int dx) {
    using namespace RepeatPageIds;
    // dx goes into each x and no y, as the groups are shifted only sideways. With dx = 242 the
    // frame starts at 307, beyond the page's width of 267; a control that left dx out would show
    // up on the visible page beside the kind buttons.
    c.push_back({kDailyGroup, CtlKind::GroupBox, QCoreApplication::translate("DialogsEditor", "Daily"),
                 65 + dx, 25, 185, 93});
    c.push_back({kDailyEveryLabel, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "&Every"),
                 75 + dx, 43, 19, 8});
    AddEditWithSpin(c, kDays, kDaysSpin, 104 + dx, 41, 36, 14, 3);
    c.push_back({kDaysLabel, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "day(s)"),
                 151 + dx, 43, 20, 8});
}

// Appends the week count and seven day boxes, laid out as a row of four and a row of three. The
// day boxes get their ids from WeekdayBoxId, so code can go from a weekday number to its box
// without a table.
void AddWeeklyGroup(std::vector<SControlTemplate>& c, int dx) {
    using namespace RepeatPageIds;
    c.push_back({kWeeklyGroup, CtlKind::GroupBox, QCoreApplication::translate("DialogsEditor", "Weekly"),
                 65 + dx, 25, 185, 93});
    c.push_back({kWeeklyEveryLabel, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "&Every"),
                 73 + dx, 45, 19, 8});
    AddEditWithSpin(c, kWeeks, kWeeksSpin, 103 + dx, 43, 28, 14, 2);
    c.push_back({kWeeksLabel, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "week(s) on"),
                 142 + dx, 45, 36, 8});
    // Sunday to Saturday.
    static constexpr int kX[7] = {73, 119, 165, 211, 73, 119, 165};
    // kX, kY and kNames are read with the same index and must keep the same order. Index 3,
    // Wednesday, ends the first row at (211, 78), and index 4, Thursday, starts the second at (73,
    // 96).
    static constexpr int kY[7] = {78, 78, 78, 78, 96, 96, 96};
    // QT_TRANSLATE_NOOP only marks the names for the translation tools and leaves them in English.
    // The array is static, so a translation stored in it would stay in the language of the first
    // call; the loop translates at each run instead, with the same "DialogsEditor" context.
    static const char* const kNames[7] = {
        QT_TRANSLATE_NOOP("DialogsEditor", "Sun"), QT_TRANSLATE_NOOP("DialogsEditor", "Mon"),
        QT_TRANSLATE_NOOP("DialogsEditor", "Tue"), QT_TRANSLATE_NOOP("DialogsEditor", "Wed"),
        QT_TRANSLATE_NOOP("DialogsEditor", "Thu"), QT_TRANSLATE_NOOP("DialogsEditor", "Fri"),
        QT_TRANSLATE_NOOP("DialogsEditor", "Sat")};
    // Weekday numbers here run from 1 for Sunday to 7 for Saturday, hence i + 1. QDate::dayOfWeek
    // counts differently, with 1 for Monday and 7 for Sunday.
    for (int i = 0; i < 7; ++i)
        c.push_back({WeekdayBoxId(i + 1), CtlKind::CheckBox,
                     QCoreApplication::translate("DialogsEditor", kNames[i]), kX[i] + dx, kY[i], 35, 10});
}

// Offers two forms of monthly repeat: a day number, or an ordinal with a kind of day. Each form
// has a month count of its own, kMonthsByDay or kMonthsByPosition, so the chosen radio button
// decides which of the two applies.
void AddMonthlyGroup(std::vector<SControlTemplate>& c, int dx) {
    using namespace RepeatPageIds;
    c.push_back({kMonthlyGroup, CtlKind::GroupBox, QCoreApplication::translate("DialogsEditor", "Monthly"),
                 65 + dx, 25, 185, 93});
    // Starts a new radio set. Without Group this button and kMonthlyThe would join the Daily to
    // Yearly buttons pushed earlier, and choosing one would clear the Monthly choice.
    c.push_back({kMonthlyDay, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "D&ay"),
                 71 + dx, 41, 29, 10, Group});
    AddEditWithSpin(c, kMonthDay, kMonthDaySpin, 106 + dx, 39, 28, 14, 2);
    c.push_back({kMonthsByDayOfEvery, CtlKind::Static,
                 QCoreApplication::translate("DialogsEditor", "of &every"), 141 + dx, 41, 26, 8});
    AddEditWithSpin(c, kMonthsByDay, kMonthsByDaySpin, 175 + dx, 39, 28, 14, 2);
    c.push_back({kMonthsByDayLabel, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "month(s)"),
                 212 + dx, 41, 28, 8});
    c.push_back({kMonthlyThe, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "T&he"),
                 71 + dx, 72, 29, 10});
    c.push_back({kMonthlyOrdinal, CtlKind::DropList, {}, 106 + dx, 72, 48, 70});
    // The 150 is the room for the opened list: 72 + 150 = 222 would run past the page's height of
    // 209.
    c.push_back({kMonthlyDayKind, CtlKind::DropList, {}, 165 + dx, 72, 70, 150});
    c.push_back({kMonthsByPositionOfEvery, CtlKind::Static,
                 QCoreApplication::translate("DialogsEditor", "of e&very"), 72 + dx, 94, 26, 8});
    AddEditWithSpin(c, kMonthsByPosition, kMonthsByPositionSpin, 111 + dx, 92, 28, 14, 2);
    c.push_back({kMonthsByPositionLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsEditor", "month(s)"), 152 + dx, 94, 28, 8});
}

// Offers a month and day, or an ordinal, a kind of day and a month. The two month lists have
// similar names: kYearMonth belongs to kYearlyOn, and kYearlyMonth to kYearlyThe. Unlike the other
// three groups, this one has no "every" count.
void AddYearlyGroup(std::vector<SControlTemplate>& c, int dx) {
    using namespace RepeatPageIds;
    c.push_back({kYearlyGroup, CtlKind::GroupBox, QCoreApplication::translate("DialogsEditor", "Yearly"),
                 65 + dx, 25, 185, 93});
    c.push_back({kYearlyOn, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "O&n"),
                 73 + dx, 41, 25, 10, Group});
    c.push_back({kYearMonth, CtlKind::DropList, {}, 104 + dx, 41, 90, 130});
    AddEditWithSpin(c, kYearDay, kYearDaySpin, 202 + dx, 41, 28, 14, 2);
    c.push_back({kYearlyThe, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "T&he"),
                 74 + dx, 68, 29, 10});
    c.push_back({kYearlyOrdinal, CtlKind::DropList, {}, 112 + dx, 68, 48, 70});
    c.push_back({kYearlyDayKind, CtlKind::DropList, {}, 168 + dx, 68, 70, 150});
    c.push_back({kYearlyOfLabel, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "o&f"),
                 78 + dx, 94, 8, 8});
    c.push_back({kYearlyMonth, CtlKind::DropList, {}, 98 + dx, 94, 90, 130});
}

// Tab order: the on flag, the kinds, the shown kind's group, then the effective range.
SDialogTemplate RepeatPage() {
    using namespace RepeatPageIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsEditor", "Repeat");
    t.w = 267;
    t.h = 209;
    auto& c = t.controls;
    c.push_back({kRepeating, CtlKind::CheckBox,
                 QCoreApplication::translate("DialogsEditor", "Make this a &repeating event"), 4, 4, 111,
                 10});
    c.push_back({kDaily, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "&Daily"), 9, 25,
                 31, 10, Group});
    c.push_back({kWeekly, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "&Weekly"), 9,
                 40, 40, 10});
    c.push_back({kMonthly, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "&Monthly"), 9,
                 55, 41, 10});
    c.push_back({kYearly, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "&Yearly"), 9,
                 70, 35, 10});
    // An empty, disabled frame that marks where the chosen group goes. Its rectangle is the one
    // the four group frames have at dx = 0, so a change here must be repeated in the helpers and
    // in the 65 subtracted below.
    c.push_back({kKindPlace, CtlKind::GroupBox, {}, 65, 25, 185, 93, Disabled});
    // Written as the frame's wanted x less its place at 65: 307 - 65 = 242. The frames start at
    // 307, 502, 697 and 892, steps of 195, which is their width of 185 plus a gap of 10, so no two
    // groups overlap.
    AddDailyGroup(c, 307 - 65);
    AddWeeklyGroup(c, 502 - 65);
    AddMonthlyGroup(c, 697 - 65);
    AddYearlyGroup(c, 892 - 65);
    c.push_back({kEffectiveGroup, CtlKind::GroupBox,
                 QCoreApplication::translate("DialogsEditor", "Event is effective"), 7, 127, 243, 78});
    c.push_back(
        {kFromLabel, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "From:"), 14, 140, 18, 8});
    c.push_back({kFrom, CtlKind::Static, {}, 44, 140, 198, 8});
    // Opens the last radio set of the page, completed by kIndefinitely further down. Without Group
    // the pair would run on from the yearly buttons.
    c.push_back({kTo, CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", "&To:"), 14, 156, 27,
                 10, Group});
    c.push_back({kToMonth, CtlKind::DropList, {}, 46, 154, 90, 130});
    AddEditWithSpin(c, kToDay, kToDaySpin, 146, 154, 28, 14, 2);
    AddEditWithSpin(c, kToYear, kToYearSpin, 184, 154, 40, 14, 4);
    c.push_back({kDuration, CtlKind::Static, {}, 46, 172, 177, 8});
    c.push_back({kIndefinitely, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsEditor", "Effective &indefinitely"), 14, 187, 85, 10});
    return t;
}

// Shows an event's text for reading only, with Close as its one button. No caption is set, unlike
// in the other four templates, so a title has to come from the code that opens the window.
SDialogTemplate EventTextDialog() {
    using namespace EventTextIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.w = 267;
    t.h = 209;
    auto& c = t.controls;
    // Ends at 160 + 102 = 262, flush with the right edge of the text box at 5 + 257. It is pushed
    // first so that the "&Text:" label stays directly before the edit it names.
    c.push_back({kHintLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsEditor", "Right mouse click Text for menu"), 160, 4, 102,
                 8});
    c.push_back({-1, CtlKind::Static, QCoreApplication::translate("DialogsEditor", "&Text:"), 5, 4, 17, 8});
    c.push_back({kText, CtlKind::Edit, {}, 5, 17, 257, 165, Multiline | ReadOnly | VScroll});
    c.push_back({kClose, CtlKind::Button, QCoreApplication::translate("DialogsEditor", "&Close"), 108, 190,
                 50, 14, Default});
    return t;
}

// Asks for one weekday by radio button. The prompt has an id but no text, so the wording is left
// to the code that opens the dialog.
SDialogTemplate SelectDayDialog() {
    using namespace SelectDayIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsEditor", "Select Day");
    t.w = 186;
    t.h = 173;
    auto& c = t.controls;
    c.push_back({kPrompt, CtlKind::Static, {}, 6, 3, 173, 26});
    c.push_back(
        {-1, CtlKind::GroupBox, QCoreApplication::translate("DialogsEditor", "&Day"), 6, 33, 173, 114});
    static const char* const kDays[7] = {
        QT_TRANSLATE_NOOP("DialogsEditor", "Monday"),    QT_TRANSLATE_NOOP("DialogsEditor", "Tuesday"),
        QT_TRANSLATE_NOOP("DialogsEditor", "Wednesday"), QT_TRANSLATE_NOOP("DialogsEditor", "Thursday"),
        QT_TRANSLATE_NOOP("DialogsEditor", "Friday"),    QT_TRANSLATE_NOOP("DialogsEditor", "Saturday"),
        QT_TRANSLATE_NOOP("DialogsEditor", "Sunday")};
    // Pairs with kDays by index, Monday first, whereas the weekly group starts with Sunday.
    // Listing the ids means that they need not be consecutive, but both arrays must be reordered
    // together.
    static constexpr int kIds[7] = {kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday};
    // Only the first button gets Group, so the seven form one set. Rows are 14 apart: Sunday, i =
    // 6, lies at 45 + 84 = 129 and ends at 139, inside the frame that ends at 147.
    for (int i = 0; i < 7; ++i)
        c.push_back({kIds[i], CtlKind::RadioButton, QCoreApplication::translate("DialogsEditor", kDays[i]),
                     13, 45 + 14 * i, 157, 10, i == 0 ? Group : None});
    c.push_back({kOk, CtlKind::Button, QCoreApplication::translate("DialogsEditor", "&OK"), 39, 154, 50, 14,
                 Default});
    c.push_back(
        {kCancel, CtlKind::Button, QCoreApplication::translate("DialogsEditor", "&Cancel"), 97, 154, 50, 14});
    return t;
}

} // namespace

// The table is constructed on the first call and kept until the program ends; callers get a
// reference to its items and own nothing.
const std::vector<SDialogTemplate>& EditorDialogTemplates() {
    static CLanguageTable<SDialogTemplate> templates([] {
        // A new editor template has to be listed here as well, or it won't be among the items
        // returned.
        return std::vector<SDialogTemplate>{EventPage(), RemindPage(), RepeatPage(), EventTextDialog(),
                                            SelectDayDialog()};
    });
    return templates.Items();
}

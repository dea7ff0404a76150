// The id headers against the resources: every named control is in its dialog's template with the
// expected kind and every template control has a name, ids are unique within a template, every named
// string has a text, every help context a page, every command a table or menu entry; and the lookups
// that turn a day, a unit or a column into an id.
#include "res/commandids.h"
#include "res/commands.h"
#include "res/dialogtemplate.h"
#include "res/helpids.h"
#include "res/ids_app.h"
#include "res/ids_editor.h"
#include "res/ids_views.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// One expected control. The name goes into the row's tag, and templateId goes with id because a
// control number is only looked up inside one template; the same number may stand in another
// template.
struct SNamedControl {
    const char* name;
    // Taken from the kTemplateId of the namespace that holds the control name, so a name in the
    // wrong id header is searched for in the wrong template and fails.
    int templateId;
    int id;
    CtlKind kind;
};

// clang-format off
#define NAMED(ns, control, ctlKind) SNamedControl{#ns "::" #control, ns::kTemplateId, ns::control, CtlKind::ctlKind}
// clang-format on

// Every control name of the id headers, with the kind its template gives it.
const std::vector<SNamedControl>& NamedControls() {
    // A lambda fills the list once, on the first call, because the numbered headings and cells
    // have to be added by loops. Later calls return the same vector, so its rows keep their
    // addresses. A new control needs a row here: everyTemplateControlIsNamed fails for a numbered
    // control of a checked template that is missing from the list.
    static const std::vector<SNamedControl> controls = [] {
        // clang-format off
        std::vector<SNamedControl> v = {
            NAMED(AboutIds, kIcon, Icon),
            NAMED(AboutIds, kOk, Button),
            NAMED(AlreadyRunningIds, kSessions, ListBox),
            NAMED(AlreadyRunningIds, kGoToExisting, Button),
            NAMED(AlreadyRunningIds, kGoToNew, Button),
            NAMED(AlreadyRunningIds, kCancel, Button),
            NAMED(MonthViewIds, kClockLabel, Static),
            NAMED(MonthViewIds, kHintLabel, Static),
            NAMED(MonthViewIds, kCalendarGroup, GroupBox),
            NAMED(MonthViewIds, kYearBox, Edit),
            NAMED(MonthViewIds, kYearSpin, UpDown),
            NAMED(MonthViewIds, kMonthLabel, Static),
            NAMED(MonthViewIds, kMonthBox, DropList),
            NAMED(MonthViewIds, kTodayButton, Button),
            NAMED(MonthViewIds, kRemindersButton, Button),
            NAMED(MonthViewIds, kWeekButton, Button),
            NAMED(MonthViewIds, kEventsGroup, GroupBox),
            NAMED(MonthViewIds, kEventList, ListView),
            NAMED(MonthViewIds, kAddButton, Button),
            NAMED(MonthViewIds, kDisplayButton, Button),
            NAMED(MonthViewIds, kModifyButton, Button),
            NAMED(MonthViewIds, kDeleteButton, Button),
            NAMED(EventPageIds, kDescription, Edit),
            NAMED(EventPageIds, kStartDate, Edit),
            NAMED(EventPageIds, kStartSpin, UpDown),
            NAMED(EventPageIds, kBeginsLabel, Static),
            NAMED(EventPageIds, kBeginHour, Edit),
            NAMED(EventPageIds, kBeginHourSpin, UpDown),
            NAMED(EventPageIds, kBeginSeparator, Static),
            NAMED(EventPageIds, kBeginMinute, Edit),
            NAMED(EventPageIds, kBeginMinuteSpin, UpDown),
            NAMED(EventPageIds, kBeginAmPm, DropList),
            NAMED(EventPageIds, kEnds, CheckBox),
            NAMED(EventPageIds, kEndHour, Edit),
            NAMED(EventPageIds, kEndHourSpin, UpDown),
            NAMED(EventPageIds, kEndSeparator, Static),
            NAMED(EventPageIds, kEndMinute, Edit),
            NAMED(EventPageIds, kEndMinuteSpin, UpDown),
            NAMED(EventPageIds, kEndAmPm, DropList),
            NAMED(EventPageIds, kPriorityValue, Static),
            NAMED(EventPageIds, kPriority, Slider),
            NAMED(EventPageIds, kDetails, Edit),
            NAMED(RemindPageIds, kRemind, CheckBox),
            NAMED(RemindPageIds, kMinutes, RadioButton),
            NAMED(RemindPageIds, kHours, RadioButton),
            NAMED(RemindPageIds, kDays, RadioButton),
            NAMED(RemindPageIds, kMinutesAmount, Edit),
            NAMED(RemindPageIds, kMinutesSpin, UpDown),
            NAMED(RemindPageIds, kMinutesLabel, Static),
            NAMED(RemindPageIds, kHoursAmount, Edit),
            NAMED(RemindPageIds, kHoursSpin, UpDown),
            NAMED(RemindPageIds, kHoursLabel, Static),
            NAMED(RemindPageIds, kDaysAmount, Edit),
            NAMED(RemindPageIds, kDaysSpin, UpDown),
            NAMED(RemindPageIds, kDaysLabel, Static),
            NAMED(RemindPageIds, kAckGroup, GroupBox),
            NAMED(RemindPageIds, kAckLabel, Static),
            NAMED(RemindPageIds, kAckDate, Static),
            NAMED(RemindPageIds, kUnacknowledge, CheckBox),
            NAMED(RepeatPageIds, kRepeating, CheckBox),
            NAMED(RepeatPageIds, kDaily, RadioButton),
            NAMED(RepeatPageIds, kWeekly, RadioButton),
            NAMED(RepeatPageIds, kMonthly, RadioButton),
            NAMED(RepeatPageIds, kYearly, RadioButton),
            NAMED(RepeatPageIds, kKindPlace, GroupBox),
            NAMED(RepeatPageIds, kDailyGroup, GroupBox),
            NAMED(RepeatPageIds, kDailyEveryLabel, Static),
            NAMED(RepeatPageIds, kDays, Edit),
            NAMED(RepeatPageIds, kDaysSpin, UpDown),
            NAMED(RepeatPageIds, kDaysLabel, Static),
            NAMED(RepeatPageIds, kWeeklyGroup, GroupBox),
            NAMED(RepeatPageIds, kWeeklyEveryLabel, Static),
            NAMED(RepeatPageIds, kWeeks, Edit),
            NAMED(RepeatPageIds, kWeeksLabel, Static),
            NAMED(RepeatPageIds, kWeeksSpin, UpDown),
            NAMED(RepeatPageIds, kSunday, CheckBox),
            NAMED(RepeatPageIds, kMonday, CheckBox),
            NAMED(RepeatPageIds, kTuesday, CheckBox),
            NAMED(RepeatPageIds, kWednesday, CheckBox),
            NAMED(RepeatPageIds, kThursday, CheckBox),
            NAMED(RepeatPageIds, kFriday, CheckBox),
            NAMED(RepeatPageIds, kSaturday, CheckBox),
            NAMED(RepeatPageIds, kMonthlyGroup, GroupBox),
            NAMED(RepeatPageIds, kMonthlyDay, RadioButton),
            NAMED(RepeatPageIds, kMonthDay, Edit),
            NAMED(RepeatPageIds, kMonthDaySpin, UpDown),
            NAMED(RepeatPageIds, kMonthsByDayOfEvery, Static),
            NAMED(RepeatPageIds, kMonthsByDay, Edit),
            NAMED(RepeatPageIds, kMonthsByDaySpin, UpDown),
            NAMED(RepeatPageIds, kMonthsByDayLabel, Static),
            NAMED(RepeatPageIds, kMonthlyThe, RadioButton),
            NAMED(RepeatPageIds, kMonthlyOrdinal, DropList),
            NAMED(RepeatPageIds, kMonthlyDayKind, DropList),
            NAMED(RepeatPageIds, kMonthsByPositionOfEvery, Static),
            NAMED(RepeatPageIds, kMonthsByPosition, Edit),
            NAMED(RepeatPageIds, kMonthsByPositionSpin, UpDown),
            NAMED(RepeatPageIds, kMonthsByPositionLabel, Static),
            NAMED(RepeatPageIds, kYearlyGroup, GroupBox),
            NAMED(RepeatPageIds, kYearlyOn, RadioButton),
            NAMED(RepeatPageIds, kYearlyThe, RadioButton),
            NAMED(RepeatPageIds, kYearMonth, DropList),
            NAMED(RepeatPageIds, kYearDay, Edit),
            NAMED(RepeatPageIds, kYearDaySpin, UpDown),
            NAMED(RepeatPageIds, kYearlyOrdinal, DropList),
            NAMED(RepeatPageIds, kYearlyDayKind, DropList),
            NAMED(RepeatPageIds, kYearlyOfLabel, Static),
            NAMED(RepeatPageIds, kYearlyMonth, DropList),
            NAMED(RepeatPageIds, kEffectiveGroup, GroupBox),
            NAMED(RepeatPageIds, kFromLabel, Static),
            NAMED(RepeatPageIds, kFrom, Static),
            NAMED(RepeatPageIds, kTo, RadioButton),
            NAMED(RepeatPageIds, kToMonth, DropList),
            NAMED(RepeatPageIds, kToDay, Edit),
            NAMED(RepeatPageIds, kToDaySpin, UpDown),
            NAMED(RepeatPageIds, kToYear, Edit),
            NAMED(RepeatPageIds, kToYearSpin, UpDown),
            NAMED(RepeatPageIds, kDuration, Static),
            NAMED(RepeatPageIds, kIndefinitely, RadioButton),
            NAMED(EventTextIds, kHintLabel, Static),
            NAMED(EventTextIds, kText, Edit),
            NAMED(EventTextIds, kClose, Button),
            NAMED(SelectDayIds, kPrompt, Static),
            NAMED(SelectDayIds, kSunday, RadioButton),
            NAMED(SelectDayIds, kMonday, RadioButton),
            NAMED(SelectDayIds, kTuesday, RadioButton),
            NAMED(SelectDayIds, kWednesday, RadioButton),
            NAMED(SelectDayIds, kThursday, RadioButton),
            NAMED(SelectDayIds, kFriday, RadioButton),
            NAMED(SelectDayIds, kSaturday, RadioButton),
            NAMED(SelectDayIds, kOk, Button),
            NAMED(SelectDayIds, kCancel, Button),

        };
        // clang-format on
        for (int column = 0; column < MonthViewIds::kHeadingCount; ++column)
            v.push_back({"MonthViewIds::HeadingId", MonthViewIds::kTemplateId,
                         MonthViewIds::HeadingId(column), CtlKind::Static});
        // The cells have no name of their own, only an index that CellId turns into a number. Here
        // they are expected as Custom controls, while the headings above are Static. All rows of
        // one loop carry the same name, so the id has to tell them apart.
        for (int index = 0; index < MonthViewIds::kCellCount; ++index)
            v.push_back({"MonthViewIds::CellId", MonthViewIds::kTemplateId, MonthViewIds::CellId(index),
                         CtlKind::Custom});
        return v;
    }();
    return controls;
}

#undef NAMED

// Returned by reference to one static vector, which templateIdsAreUniqueAndNamed relies on: it
// takes begin() and end() from two separate calls, and both must belong to the same vector.
const std::vector<int>& NamedTemplates() {
    // A template added to one of the tables in AllTemplates() needs its kTemplateId here as well,
    // or its row in templateIdsAreUniqueAndNamed fails.
    static const std::vector<int> ids = {AboutIds::kTemplateId,      AlreadyRunningIds::kTemplateId,
                                         MonthViewIds::kTemplateId,  EventPageIds::kTemplateId,
                                         RemindPageIds::kTemplateId, RepeatPageIds::kTemplateId,
                                         EventTextIds::kTemplateId,  SelectDayIds::kTemplateId};
    return ids;
}

// Joins the four tables whose templates must have names for themselves and their numbered
// controls. The pointers lead into the tables, so nothing is copied and an entry can be recognised
// by its address.
std::vector<const SDialogTemplate*> AllTemplates() {
    std::vector<const SDialogTemplate*> all;
    // The table functions return references, so their addresses can be put in a list and the
    // tables walked in turn. The inner loop must take its entries by reference too; the address of
    // a loop copy would be dead after each step.
    for (const auto* table :
         {&AppDialogTemplates(), &ViewDialogTemplates(), &EditorDialogTemplates(), &OtherDialogTemplates()})
        for (const SDialogTemplate& t : *table)
            all.push_back(&t);
    return all;
}

// The same over every area's table, the later windows' too.
std::vector<const SDialogTemplate*> EveryAreaTemplate() {
    std::vector<const SDialogTemplate*> all;
    // The tables come from DialogTemplateTables() here, not from a fixed list, so an area
    // registered there is covered by areaTablesDefineEachIdOnce without a change to this test.
    for (const auto* table : DialogTemplateTables())
        for (const SDialogTemplate& t : *table)
            all.push_back(&t);
    return all;
}

// Finds the template by its number and then searches its controls one after the other, returning
// the first match. The result is null both for an unknown template and for an unknown control, so
// callers check it before reading a field. It is no use for id -1, which several controls of a
// template may share.
const SControlTemplate* FindControl(int templateId, int id) {
    if (const SDialogTemplate* t = FindDialogTemplate(templateId))
        for (const SControlTemplate& c : t->controls)
            if (c.id == id)
                return &c;
    return nullptr;
}

// A constant with its own spelling. NAMED_ID makes both from one word, so the name in a failure
// message cannot drift from the number that was tested.
struct SNamedId {
    const char* name;
    int id;
};

// clang-format off
#define NAMED_ID(n) SNamedId{#n, n}
// clang-format on

const std::vector<SNamedId>& NamedStrings() {
    // These rows feed namedStringHasText and its check for shared numbers. No test goes from the
    // string tables back to this list, so a new string name has to be added by hand to be checked.
    static const std::vector<SNamedId> ids = {
        NAMED_ID(kStrDocTemplate),
        NAMED_ID(kStrColumnDescription),
        NAMED_ID(kStrColumnBegins),
        NAMED_ID(kStrColumnEnds),
        NAMED_ID(kStrColumnPriority),
        NAMED_ID(kStrColumnMisc),
        NAMED_ID(kStrColumnDate),
        NAMED_ID(kStrColumnDaysUntil),
        NAMED_ID(kStrAddEvent),
        NAMED_ID(kStrModifyEvent),
        NAMED_ID(kStrDateRange),
        NAMED_ID(kStrEnterHour),
        NAMED_ID(kStrEnterMinute),
        NAMED_ID(kStrHourRange12),
        NAMED_ID(kStrHourRange24),
        NAMED_ID(kStrDescriptionBlank),
        NAMED_ID(kStrMinuteRange),
        NAMED_ID(kStrEndBeforeBegin),
        NAMED_ID(kStrDateInvalid),
        NAMED_ID(kStrYearBlank),
        NAMED_ID(kStrYearRange),
        NAMED_ID(kStrOrdinalFirst),
        NAMED_ID(kStrOrdinalSecond),
        NAMED_ID(kStrOrdinalThird),
        NAMED_ID(kStrOrdinalFourth),
        NAMED_ID(kStrOrdinalLast),
        NAMED_ID(kStrNoDaySelected),
        NAMED_ID(kStrMinutesBlank),
        NAMED_ID(kStrHoursBlank),
        NAMED_ID(kStrDaysBlank),
        NAMED_ID(kStrMinutesRange),
        NAMED_ID(kStrHoursRange),
        NAMED_ID(kStrDaysRange),
        NAMED_ID(kStrWeeksBlank),
        NAMED_ID(kStrWeeksRange),
        NAMED_ID(kStrDayBlank),
        NAMED_ID(kStrDayRange),
        NAMED_ID(kStrMonthsBlank),
        NAMED_ID(kStrMonthsRange),
        NAMED_ID(kStrDailyDaysRange),
        NAMED_ID(kStrNumber),
        NAMED_ID(kStrToBeforeStart),
        NAMED_ID(kStrDayKindDay),
        NAMED_ID(kStrDayKindWeekday),
        NAMED_ID(kStrDayKindWeekendDay),
        NAMED_ID(kStrRepeatsMark),
        NAMED_ID(kStrRemindsMark),
        NAMED_ID(kStrCompanyName),
        NAMED_ID(kStrNeedsNewerVersion),
        NAMED_ID(kStrMainEventList),
        NAMED_ID(kStrReminderEventList),
        NAMED_ID(kStrDisplayReminders),
        NAMED_ID(kStrSettings),
        NAMED_ID(kStrDeleteEvent),
        NAMED_ID(kStrDeleteEvents),
        NAMED_ID(kStrRepeatsForDays),
        NAMED_ID(kStrDisplayEventTitle),
        NAMED_ID(kStrDescribeDescription),
        NAMED_ID(kStrDescribeStartDate),
        NAMED_ID(kStrDescribeBegins),
        NAMED_ID(kStrDescribeEnds),
        NAMED_ID(kStrDescribePriority),
        NAMED_ID(kStrDescribeDetails),
        NAMED_ID(kStrRemindMinutes),
        NAMED_ID(kStrRemindHours),
        NAMED_ID(kStrRemindDays),
        NAMED_ID(kStrRepeatsDaily),
        NAMED_ID(kStrRepeatsWeekly),
        NAMED_ID(kStrRepeatsMonthlyByDay),
        NAMED_ID(kStrRepeatsMonthlyByPosition),
        NAMED_ID(kStrRepeatsYearlyByDate),
        NAMED_ID(kStrRepeatsYearlyByPosition),
        NAMED_ID(kStrEffectiveIndefinitely),
        NAMED_ID(kStrEffectiveFromTo),
        NAMED_ID(kStrAcknowledgedOn),
        NAMED_ID(kStrSpecifyStartupFile),
        NAMED_ID(kStrOrvanaFileFilter),
        NAMED_ID(kStrOrvanaFilePattern),
        NAMED_ID(kStrSelectOrvanaFile),
        NAMED_ID(kStrCannotSaveBackup),
        NAMED_ID(kStrWavFileFilter),
        NAMED_ID(kStrWavFilePattern),
        NAMED_ID(kStrSelectWavFile),
        NAMED_ID(kStrSpecifyWavFile),
        NAMED_ID(kStrAddToWhichDay),
        NAMED_ID(kStrExpiredEventList),
        NAMED_ID(kStrDeleteAllExpired),
        NAMED_ID(kStrNoEventsFound),
        NAMED_ID(kStrSearchResultsEventList),
        NAMED_ID(kStrEventsFound),
        NAMED_ID(kStrOk),
        NAMED_ID(kStrCancel),
        NAMED_ID(kStrFromAfterTo),
        NAMED_ID(kStrPageNumber),
        NAMED_ID(kStrPrint),
        NAMED_ID(kStrPrintPreview),
        NAMED_ID(kStrMoreEvents),
        NAMED_ID(kStrToBeforeNextOccurrence),
        NAMED_ID(kStrNextAfterLastYear),
        NAMED_ID(kStrNextAfterToDate),
        NAMED_ID(kStrPasteAfterLastYear),
        NAMED_ID(kStrPasteAfterToDate),
        NAMED_ID(kStrSheetCancel),
        NAMED_ID(kStrEllipsis),
        NAMED_ID(kStrMonthNamePicture),
        NAMED_ID(kStrShortDayPicture),
        NAMED_ID(kStrLongDayPicture),
        NAMED_ID(kStrEventsOn),
        NAMED_ID(kStrAppName),
        NAMED_ID(kStrStatusIdle),
        NAMED_ID(kStrStatusContextHelp),
        NAMED_ID(kStrIndicatorCaps),
        NAMED_ID(kStrIndicatorNum),
        NAMED_ID(kStrSaveChanges),
        NAMED_ID(kStrAllFilesFilter),
        NAMED_ID(kStrOpenTitle),
        NAMED_ID(kStrSaveAsTitle),
        NAMED_ID(kStrWindowTitle),
        NAMED_ID(kStrUsageSummary),
        NAMED_ID(kStrUsageFile),
        NAMED_ID(kStrUsagePrint),
        NAMED_ID(kStrUsagePrintTo),
        NAMED_ID(kStrUsageSample),
        NAMED_ID(kStrCannotCreateSample),
        NAMED_ID(kStrReplaceExisting),
    };
    return ids;
}

const std::vector<SNamedId>& NamedHelpContexts() {
    // The list has two uses: each context must have a page, and
    // topicsOfWindowsControlsAndCommandsHavePages accepts only these numbers as topics of a
    // template, control or command. A new topic therefore has to be listed before a window can use
    // it.
    static const std::vector<SNamedId> ids = {
        NAMED_ID(kHelpDeleteExpired), NAMED_ID(kHelpEndBeforeBegin),   NAMED_ID(kHelpAfter2100),
        NAMED_ID(kHelpAfterToDate),   NAMED_ID(kHelpNotPasted),        NAMED_ID(kHelpPastedIndefinitely),
        NAMED_ID(kHelpNoDaySelected), NAMED_ID(kHelpInvalidDate),      NAMED_ID(kHelpToBeforeStart),
        NAMED_ID(kHelpToBeforeNext),  NAMED_ID(kHelpFromAfterTo),      NAMED_ID(kHelpNoEventsFound),
        NAMED_ID(kHelpNoStartupFile), NAMED_ID(kHelpNoSoundFile),      NAMED_ID(kHelpBlank),
        NAMED_ID(kHelpRange),         NAMED_ID(kHelpConfirmDeletion),  NAMED_ID(kHelpPrintPreview),
        NAMED_ID(kHelpAddEvent),      NAMED_ID(kHelpModifyEvent),      NAMED_ID(kHelpUsingHelp),
        NAMED_ID(kHelpWeekView),      NAMED_ID(kHelpReminders),        NAMED_ID(kHelpSettings),
        NAMED_ID(kHelpICalendar),     NAMED_ID(kHelpCommandLinePrint), NAMED_ID(kHelpUndo),
    };
    return ids;
}

const std::vector<SNamedId>& NamedCommands() {
    // Checked in both directions: namedCommandIsDefined looks for each of these in the command
    // table and the menus, and everyCommandIsNamed looks for the commands in use here. Adding or
    // removing a command on one side only makes one of the two fail.
    static const std::vector<SNamedId> ids = {
        NAMED_ID(kCmdFileNew),
        NAMED_ID(kCmdFileOpen),
        NAMED_ID(kCmdFileSave),
        NAMED_ID(kCmdFileSaveAs),
        NAMED_ID(kCmdFileImportICalendar),
        NAMED_ID(kCmdFileExportICalendar),
        NAMED_ID(kCmdFilePrintSetup),
        NAMED_ID(kCmdFilePrint),
        NAMED_ID(kCmdFilePrintDirect),
        NAMED_ID(kCmdFilePrintPreview),
        NAMED_ID(kCmdRecentFile1),
        NAMED_ID(kCmdRecentFile2),
        NAMED_ID(kCmdRecentFile3),
        NAMED_ID(kCmdRecentFile4),
        NAMED_ID(kCmdExit),
        NAMED_ID(kCmdNextDay),
        NAMED_ID(kCmdPreviousDay),
        NAMED_ID(kCmdNextMonth),
        NAMED_ID(kCmdPreviousMonth),
        NAMED_ID(kCmdNextYear),
        NAMED_ID(kCmdPreviousYear),
        NAMED_ID(kCmdNextWeek),
        NAMED_ID(kCmdPreviousWeek),
        NAMED_ID(kCmdToday),
        NAMED_ID(kCmdViewWeek),
        NAMED_ID(kCmdAdd),
        NAMED_ID(kCmdModify),
        NAMED_ID(kCmdDisplay),
        NAMED_ID(kCmdDelete),
        NAMED_ID(kCmdCopy),
        NAMED_ID(kCmdCut),
        NAMED_ID(kCmdPaste),
        NAMED_ID(kCmdDeleteExpired),
        NAMED_ID(kCmdRestoreColumnWidths),
        NAMED_ID(kCmdDisplayReminders),
        NAMED_ID(kCmdSearch),
        NAMED_ID(kCmdPreviousSearchResults),
        NAMED_ID(kCmdSettings),
        NAMED_ID(kCmdToggleToolBar),
        NAMED_ID(kCmdToggleStatusBar),
        NAMED_ID(kCmdHelpTopics),
        NAMED_ID(kCmdDefaultHelp),
        NAMED_ID(kCmdUsingHelp),
        NAMED_ID(kCmdContextHelp),
        NAMED_ID(kCmdHelp),
        NAMED_ID(kCmdVisitWebSite),
        NAMED_ID(kCmdAbout),
        NAMED_ID(kCmdTextSelectAll),
        NAMED_ID(kCmdTextCopy),
        NAMED_ID(kCmdUndo),
        NAMED_ID(kCmdRedo),
    };
    return ids;
}

#undef NAMED_ID

// Shared by the data functions of strings, help contexts and commands. The tag of a row is the
// constant's name, so a failure tells at once which constant is concerned.
void AddIdRows(const std::vector<SNamedId>& ids) {
    // The column's name and type must match the QFETCH(int, id) in the tests that use these rows.
    QTest::addColumn<int>("id");
    for (const SNamedId& n : ids)
        QTest::newRow(n.name) << n.id;
}

// Searches depth first: an entry is compared before its submenu is entered, and the recursion ends
// at entries with no children. Every id is compared, including those that are not above 0 and that
// CollectMenuIds leaves out, so the search only says something for a real command number.
bool InMenu(const std::vector<SMenuItem>& items, int id) {
    for (const SMenuItem& item : items)
        if (item.id == id || InMenu(item.children, id))
            return true;
    return false;
}

// Goes through all tables of MenuTables(), not just the four that everyCommandIsNamed reads, so a
// command that appears only in another area's menu counts as defined.
bool InAnyMenu(int id) {
    for (const auto* table : MenuTables())
        for (const SMenuTemplate& m : *table)
            if (InMenu(m.items, id))
                return true;
    return false;
}

// Appends to the caller's list, so that one list can gather the command table and several menus. A
// command that stands in more than one place is added more than once, which does no harm where the
// list is only checked for membership.
void CollectMenuIds(const std::vector<SMenuItem>& items, QList<int>& ids) {
    for (const SMenuItem& item : items) {
        // Only positive ids are commands to be named; entries without one are passed over.
        if (item.id > 0)
            ids << item.id;
        // Outside the test of the id, so the children of an entry without a command of its own are
        // still collected.
        CollectMenuIds(item.children, ids);
    }
}

// Fails on the first number that two names share.
void CheckUnique(const std::vector<SNamedId>& ids) {
    // Maps each number to the first name that used it, so the message can give both names and not
    // only the number.
    QHash<int, const char*> seen;
    for (const SNamedId& n : ids) {
        // In a helper, QVERIFY2 marks the running test as failed but returns from the helper
        // alone. The tests here call it as their last step, so nothing continues after a failure.
        QVERIFY2(!seen.contains(n.id),
                 qPrintable(QStringLiteral("%1 and %2 are both %3")
                                .arg(QLatin1String(seen.value(n.id)), QLatin1String(n.name))
                                .arg(n.id)));
        seen.insert(n.id, n.name);
    }
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without it. Each row is then a separate run with
// its own result. Because the class is defined in a source file, the moc output has to be included
// at the end of that file.
class TstIds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void templateIdsAreUniqueAndNamed_data();
    void templateIdsAreUniqueAndNamed();
    // This pair and the next check the same relation from opposite sides: from the names to the
    // templates, with the kind, and from the templates back to the names.
    void namedControlIsInItsTemplate_data();
    void namedControlIsInItsTemplate();
    void everyTemplateControlIsNamed_data();
    void everyTemplateControlIsNamed();
    void dayLookupsFollowTheWeek_data();
    void dayLookupsFollowTheWeek();
    void monthViewCellsAndHeadings();
    void stringLookups_data();
    void stringLookups();
    void namedStringHasText_data();
    void namedStringHasText();
    void helpContextHasPage_data();
    void helpContextHasPage();
    void topicsOfWindowsControlsAndCommandsHavePages();
    void namedCommandIsDefined_data();
    void namedCommandIsDefined();
    void everyCommandIsNamed();
    void recentFileCommands();
    // The only test here that looks at the tables of every area for templates, menus and strings
    // together.
    void areaTablesDefineEachIdOnce();
};

// One row per template, tagged with its number. everyTemplateControlIsNamed_data calls this too,
// so the column name is shared by both tests.
void TstIds::templateIdsAreUniqueAndNamed_data() {
    QTest::addColumn<int>("templateId");
    for (const SDialogTemplate* t : AllTemplates())
        QTest::newRow(qPrintable(QString::number(t->id))) << t->id;
}

void TstIds::templateIdsAreUniqueAndNamed() {
    QFETCH(int, templateId);
    // The lookup goes by number although the rows came from the tables, so that FindDialogTemplate
    // is tested as well.
    const SDialogTemplate* t = FindDialogTemplate(templateId);
    QVERIFY(t);
    // Exactly one is required: a count of 0 means the template is not in the list of names, and a
    // count of 2 means that two namespaces claim the same number.
    QVERIFY2(std::count(NamedTemplates().begin(), NamedTemplates().end(), templateId) == 1,
             "the template has no kTemplateId name");
    QSet<int> seen;
    for (const SControlTemplate& c : t->controls) {
        // Controls that are never addressed share the id -1, so it may occur any number of times
        // in a template.
        if (c.id == -1)
            continue;
        QVERIFY2(!seen.contains(c.id), qPrintable(QStringLiteral("control %1 twice").arg(c.id)));
        seen.insert(c.id);
    }
    // The lookup returns a single template and cannot show that a second has the same number, so
    // the matches are counted over all four tables. Each comparison adds 0 or 1.
    int count = 0;
    for (const SDialogTemplate* other : AllTemplates())
        count += other->id == templateId;
    QCOMPARE(count, 1);
}

void TstIds::namedControlIsInItsTemplate_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("id");
    // The kind travels as an int, a type that QTest can store in a column and print, so a mismatch
    // shows the two enum values as numbers.
    QTest::addColumn<int>("kind");
    // The id is part of the tag because the headings all share one name and so do the cells;
    // without it their rows could not be told apart in the results.
    for (const SNamedControl& n : NamedControls())
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(n.name)).arg(n.id)))
            << n.templateId << n.id << int(n.kind);
}

void TstIds::namedControlIsInItsTemplate() {
    QFETCH(int, templateId);
    QFETCH(int, id);
    QFETCH(int, kind);
    const SControlTemplate* c = FindControl(templateId, id);
    // On failure this returns from the test, so the comparison below never reads through a null
    // pointer.
    QVERIFY2(c, "the template has no such control");
    QCOMPARE(int(c->kind), kind);
}

void TstIds::everyTemplateControlIsNamed_data() {
    // Called directly to reuse its rows: it adds the column and the rows to the table of the test
    // now being prepared.
    templateIdsAreUniqueAndNamed_data();
}

void TstIds::everyTemplateControlIsNamed() {
    QFETCH(int, templateId);
    // Only the names given for this very template count. A number that is named for another
    // template must not hide a control that has no name here.
    QSet<int> named;
    for (const SNamedControl& n : NamedControls())
        if (n.templateId == templateId)
            named.insert(n.id);
    for (const SControlTemplate& c : FindDialogTemplate(templateId)->controls)
        QVERIFY2(c.id == -1 || named.contains(c.id),
                 qPrintable(QStringLiteral("control %1 has no name").arg(c.id)));
}

// The days run from 1 for Sunday to 7 for Saturday, one more than the index into the caption
// arrays. Day 4, for instance, reads index 3 and expects "Wed" on the check box of the repeat page
// and "Wednesday" on the button of the day selection.
void TstIds::dayLookupsFollowTheWeek_data() {
    QTest::addColumn<int>("dayOfWeek");
    QTest::addColumn<QString>("boxCaption");
    QTest::addColumn<QString>("buttonCaption");
    const char* const kShort[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const char* const kLong[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
    for (int day = 1; day <= 7; ++day)
        QTest::newRow(kLong[day - 1])
            << day << QString::fromLatin1(kShort[day - 1]) << QString::fromLatin1(kLong[day - 1]);
}

// Comparing captions ties the number to the day the user sees. A lookup that is off by one day
// would still find an existing control, but one with the wrong caption.
void TstIds::dayLookupsFollowTheWeek() {
    QFETCH(int, dayOfWeek);
    QFETCH(QString, boxCaption);
    QFETCH(QString, buttonCaption);
    const SControlTemplate* box =
        FindControl(RepeatPageIds::kTemplateId, RepeatPageIds::WeekdayBoxId(dayOfWeek));
    // Checked before the caption is read, since FindControl gives null for an id that is not in
    // the template.
    QVERIFY(box);
    QCOMPARE(box->caption, boxCaption);
    const SControlTemplate* button =
        FindControl(SelectDayIds::kTemplateId, SelectDayIds::DayButtonId(dayOfWeek));
    QVERIFY(button);
    QCOMPARE(button->caption, buttonCaption);
    // Numbers outside the week name no control.
    for (int stray : {0, 8, -1})
        QCOMPARE(RepeatPageIds::WeekdayBoxId(stray) + SelectDayIds::DayButtonId(stray), 0);
}

void TstIds::monthViewCellsAndHeadings() {
    using namespace MonthViewIds;
    // The first and last index must land on the two named ends of the range. Together with the
    // round trip below this pins the mapping in both directions.
    QCOMPARE(CellId(0), kFirstCell);
    QCOMPARE(CellId(kCellCount - 1), kLastCell);
    // CellIndex must undo CellId for every cell. Two cells with the same id would also fail here,
    // since one id can give back only one index.
    for (int index = 0; index < kCellCount; ++index)
        QCOMPARE(CellIndex(CellId(index)), index);
    // An index just below or just above the range gives 0, the same answer the day lookups give
    // for a day that does not exist.
    for (int stray : {-1, kCellCount})
        QCOMPARE(CellId(stray), 0);
    // The way back reports a failure as -1 and not as 0, because 0 is a valid index: that of the
    // first cell.
    for (int id : {kFirstCell - 1, kLastCell + 1, 0, kHeadingCount})
        QCOMPARE(CellIndex(id), -1);
    QCOMPARE(HeadingId(0), kFirstHeading);
    QCOMPARE(HeadingId(kHeadingCount - 1), kLastHeading);
    // One past the last heading gives 0, so kHeadingCount is a count and not the last valid
    // column.
    QCOMPARE(HeadingId(kHeadingCount), 0);
    // The cells run row by row: the sixth row starts at cell 35 and sits below the first column.
    const SControlTemplate* first = FindControl(kTemplateId, CellId(0));
    // With seven columns 5 * kCellColumns is 35, which is the first cell after five full rows.
    const SControlTemplate* sixthRow = FindControl(kTemplateId, CellId(5 * kCellColumns));
    const SControlTemplate* last = FindControl(kTemplateId, CellId(kCellCount - 1));
    // All three pointers are tested in one go before any position is read.
    QVERIFY(first && sixthRow && last);
    QCOMPARE(sixthRow->x, first->x);
    QVERIFY(sixthRow->y > first->y);
    // The last cell lies at the same height as the start of the sixth row and further right, so
    // the grid ends within its sixth row. Changing the number of rows or the order of the cells in
    // the template breaks these comparisons.
    QCOMPARE(last->y, sixthRow->y);
    QVERIFY(last->x > sixthRow->x);
}

// The lookups run here, while the rows are being built, and only their results are stored. The
// test itself then loads the text, so a wrong lookup shows up as a wrong text under the tag of its
// row.
void TstIds::stringLookups_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    // The expected texts keep their %d, because the string is compared as it is loaded, before any
    // number is put in.
    QTest::newRow("reminder minutes")
        << ReminderStringId(0) << "You will be reminded of this event %d minute(s) in advance.";
    QTest::newRow("reminder hours") << ReminderStringId(1)
                                    << "You will be reminded of this event %d hour(s) in advance.";
    QTest::newRow("reminder days") << ReminderStringId(2)
                                   << "You will be reminded of this event %d day(s) in advance.";
    // Units outside 0 to 2 must give an id that has no text, and loading it is expected to return
    // an empty string rather than the text of a neighbouring unit. The rows for ordinal 5, day
    // kind 3 and column 7 check the same for their lookups.
    QTest::newRow("reminder unit 3") << ReminderStringId(3) << QString();
    QTest::newRow("reminder unit -1") << ReminderStringId(-1) << QString();
    // The array index is the argument of the lookup. Index 4 means "last" and not a fifth, so the
    // order of these words matters.
    const char* const kOrdinals[5] = {"first", "second", "third", "fourth", "last"};
    for (int i = 0; i < 5; ++i)
        QTest::newRow(kOrdinals[i]) << OrdinalStringId(i) << QString::fromLatin1(kOrdinals[i]);
    QTest::newRow("ordinal 5") << OrdinalStringId(5) << QString();
    QTest::newRow("day kind day") << DayKindStringId(0) << "day";
    QTest::newRow("day kind weekday") << DayKindStringId(1) << "weekday";
    QTest::newRow("day kind weekend day") << DayKindStringId(2) << "weekend day";
    QTest::newRow("day kind 3") << DayKindStringId(3) << QString();
    // Sized by kColumnTitleCount, so a count below the seven titles given here does not compile.
    // The order is that of the column numbers: 0 is "Description" and 6 is "Days Until".
    const char* const kColumns[kColumnTitleCount] = {"Description", "Begins", "Ends",      "Priority",
                                                     "Misc.",       "Date",   "Days Until"};
    for (int i = 0; i < kColumnTitleCount; ++i)
        QTest::newRow(kColumns[i]) << ColumnTitleStringId(i) << QString::fromLatin1(kColumns[i]);
    QTest::newRow("column 7") << ColumnTitleStringId(kColumnTitleCount) << QString();
}

void TstIds::stringLookups() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(LoadString(id), text);
}

void TstIds::namedStringHasText_data() {
    AddIdRows(NamedStrings());
}

// The two checks differ: an entry that exists but holds an empty text passes HasString and fails
// the second. The check for shared numbers covers the whole list and is repeated in each row, so
// one clash fails every row that gets this far.
void TstIds::namedStringHasText() {
    QFETCH(int, id);
    QVERIFY(HasString(id));
    QVERIFY(!LoadString(id).isEmpty());
    CheckUnique(NamedStrings());
}

void TstIds::helpContextHasPage_data() {
    AddIdRows(NamedHelpContexts());
}

void TstIds::helpContextHasPage() {
    QFETCH(int, id);
    // ORVANA_HELP_DIR must expand to a string literal, because it is joined to the rest of the
    // path at compile time. The context number replaces %1, and isFile() is false both for a
    // missing page and for a directory of that name.
    QVERIFY(QFileInfo(QStringLiteral(ORVANA_HELP_DIR "/context-%1.html").arg(id)).isFile());
    CheckUnique(NamedHelpContexts());
}

// Checks the topics that are really in use. It first collects them from templates, controls and
// commands and then applies the same two checks to all: the topic has a name, and its page exists.
void TstIds::topicsOfWindowsControlsAndCommandsHavePages() {
    QSet<int> named;
    for (const SNamedId& n : NamedHelpContexts())
        named.insert(n.id);
    // Each topic is paired with a description of where it came from. The checks run in one common
    // loop, and without the text a failure would not say which window or command to look at.
    QList<std::pair<QString, int>> topics;
    for (const SDialogTemplate* t : AllTemplates()) {
        topics.append({QStringLiteral("template %1").arg(t->id), t->helpContext});
        for (const SControlTemplate& c : t->controls)
            topics.append({QStringLiteral("control %1 of template %2").arg(c.id).arg(t->id), c.helpContext});
    }
    // The topic is asked for through CommandHelpContext with the command's number, so the lookup
    // itself is covered too.
    for (const SCommandInfo& c : CommandTable())
        topics.append({QStringLiteral("command %1").arg(c.id), CommandHelpContext(c.id)});
    for (const auto& [where, context] : topics) {
        // Having no topic of its own is allowed and needs neither a name nor a page.
        if (context == kHelpNone)
            continue;
        QVERIFY2(named.contains(context), qPrintable(where + QStringLiteral(": an unnamed topic")));
        QVERIFY2(QFileInfo(QStringLiteral(ORVANA_HELP_DIR "/context-%1.html").arg(context)).isFile(),
                 qPrintable(where + QStringLiteral(": no page")));
    }
    // The windows and features that have a topic of their own.
    QCOMPARE(FindDialogTemplate(131)->helpContext, kHelpWeekView);
    QCOMPARE(FindDialogTemplate(136)->helpContext, kHelpReminders);
    // Three templates share a single topic, so help opened from any of them leads to the same
    // page.
    for (int settingsPage : {160, 161, 163})
        QCOMPARE(FindDialogTemplate(settingsPage)->helpContext, kHelpSettings);
    QCOMPARE(CommandHelpContext(kCmdFileImportICalendar), kHelpICalendar);
    QCOMPARE(CommandHelpContext(kCmdUndo), kHelpUndo);
}

void TstIds::namedCommandIsDefined_data() {
    AddIdRows(NamedCommands());
}

void TstIds::namedCommandIsDefined() {
    QFETCH(int, id);
    // Either place is enough: a command may stand in a menu without an entry in the command table,
    // or the other way round.
    QVERIFY2(FindCommand(id) || InAnyMenu(id), "neither in the command table nor in a menu");
    CheckUnique(NamedCommands());
}

// The reverse of namedCommandIsDefined: it starts from the numbers in use and asks for a name for
// each.
void TstIds::everyCommandIsNamed() {
    QSet<int> named;
    for (const SNamedId& n : NamedCommands())
        named.insert(n.id);
    QList<int> used;
    for (const SCommandInfo& c : CommandTable())
        used << c.id;
    // Only the menus of these four tables must have their commands named. InAnyMenu, by contrast,
    // accepts an entry from any table of MenuTables().
    for (const auto* table : {&AppMenus(), &ViewMenus(), &EditorMenus(), &OtherMenus()})
        for (const SMenuTemplate& m : *table)
            CollectMenuIds(m.items, used);
    for (int id : used)
        QVERIFY2(named.contains(id), qPrintable(QStringLiteral("command %1 has no name").arg(id)));
    // The menus are fetched by number and checked first, because the lines below read through the
    // pointer for the main menu.
    QVERIFY(FindMenu(kMenuMain));
    QVERIFY(FindMenu(kMenuEventText));
    const SMenuTemplate* main = FindMenu(kMenuMain);
    // kMainMenuCalendarPopup and kMainMenuEventsPopup are positions in the main menu and not ids.
    // Inserting or moving a popup shifts them, and the captions, with & before the access key,
    // show whether they still point to the right ones.
    QCOMPARE(main->items.at(kMainMenuCalendarPopup).text, QStringLiteral("&Calendar"));
    QCOMPARE(main->items.at(kMainMenuEventsPopup).text, QStringLiteral("&Events"));
}

// Position 0 stands for kCmdRecentFile1 and position 3 for kCmdRecentFile4. The array is sized by
// kRecentFileCommandCount, so a count lowered below four does not compile.
void TstIds::recentFileCommands() {
    const int expected[kRecentFileCommandCount] = {kCmdRecentFile1, kCmdRecentFile2, kCmdRecentFile3,
                                                   kCmdRecentFile4};
    for (int i = 0; i < kRecentFileCommandCount; ++i) {
        QCOMPARE(RecentFileCommandId(i), expected[i]);
        // Stricter than namedCommandIsDefined: the recent file commands must be in the command
        // table itself, and a menu entry alone is not enough.
        QVERIFY(FindCommand(RecentFileCommandId(i)));
    }
    // The positions on both sides of the range give 0, so a caller can tell that there is no such
    // command.
    QCOMPARE(RecentFileCommandId(-1), 0);
    QCOMPARE(RecentFileCommandId(kRecentFileCommandCount), 0);
}

// Each area keeps its own tables; a number given twice would make one window show another's template,
// menu or text without any error.
void TstIds::areaTablesDefineEachIdOnce() {
    QHash<int, QString> templates;
    for (const SDialogTemplate* t : EveryAreaTemplate()) {
        QVERIFY2(!templates.contains(t->id), qPrintable(QStringLiteral("template %1 twice").arg(t->id)));
        templates.insert(t->id, t->caption);
        // Created anew for each template, because control numbers only have to differ within one
        // template. For templates, menus and strings one set spans all areas.
        QSet<int> controls;
        for (const SControlTemplate& c : t->controls) {
            if (c.id == -1)
                continue;
            QVERIFY2(!controls.contains(c.id),
                     qPrintable(QStringLiteral("template %1: control %2 twice").arg(t->id).arg(c.id)));
            controls.insert(c.id);
        }
        // Pointers are compared, not contents: the lookup must return this very entry. A template
        // that is in a table but cannot be reached by its number, or is hidden by another one,
        // fails here.
        QCOMPARE(FindDialogTemplate(t->id), t);
    }
    QSet<int> menus;
    for (const auto* table : MenuTables())
        for (const SMenuTemplate& m : *table) {
            QVERIFY2(!menus.contains(m.id), qPrintable(QStringLiteral("menu %1 twice").arg(m.id)));
            menus.insert(m.id);
            // The same comparison by address as for the templates, which is why the loop takes its
            // entries by reference.
            QCOMPARE(FindMenu(m.id), &m);
        }
    QSet<int> strings;
    for (const auto* table : StringTables())
        for (const SStringEntry& e : *table) {
            QVERIFY2(!strings.contains(e.id), qPrintable(QStringLiteral("string %1 twice").arg(e.id)));
            strings.insert(e.id);
            // Strings are compared by content, since LoadString returns a QString and not the
            // entry. The table text is decoded as UTF-8, so a loader that used another encoding
            // would fail on the first character outside ASCII.
            QCOMPARE(LoadString(e.id), QString::fromUtf8(e.text));
        }
}

// Provides a main() with a QCoreApplication and no GUI. That is enough because the tests read the
// templates as plain data and never create a window, so they also run on a machine without a
// display.
QTEST_GUILESS_MAIN(TstIds)
#include "tst_ids.moc"

// iCalendar import: a hand-written file with a component for each row of the mapping and each reported
// case, files in the manner of Google Calendar, Thunderbird, Outlook and Apple Calendar, the encodings
// and line ends a file may come in, damaged files, events already in the calendar, and the identity (UID,
// SEQUENCE, LAST-MODIFIED) of the events made.
#include "icalfields.h"
#include "interchange/icalexport.h"
#include "interchange/icalimport.h"
#include "pluraltranslator.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads a data file whole, as bytes, so that encodings and line ends reach the import untouched.
// ORVANA_TEST_DATA is joined to the "/" by the preprocessor, so the build has to define it as a
// string literal, not as a bare path.
QByteArray ReadData(const char* name) {
    QFile file(QStringLiteral(ORVANA_TEST_DATA "/") + QLatin1String(name));
    // Ends the test program at once. An empty array returned here would look like an empty
    // calendar, and the failure would then show up as a refused import far from its cause.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", name);
    return file.readAll();
}

// The report lines by summary: the line number and what happened.
struct SReported {
    int line = 0;
    QString what;
};

QMap<QString, SReported> ReportBySummary(const QStringList& lines) {
    static const QRegularExpression pattern(QStringLiteral("^line (\\d+): (.*?): (.*)$"));
    QMap<QString, SReported> map;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = pattern.match(line);
        if (m.hasMatch())
            map.insert(m.captured(2), {m.captured(1).toInt(), m.captured(3)});
    }
    return map;
}

// The file line of the BEGIN of the component whose SUMMARY is written as given.
int BeginLineOf(const QByteArray& file, const QString& written) {
    // Splitting at LF leaves the CR of a CR LF line end on each line; trimmed() below takes it off
    // before the comparisons. The file is read as it stands, without joining folded lines, so a
    // summary looked up here must stand on one line.
    const QList<QByteArray> lines = file.split('\n');
    int begin = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        // An alarm lies inside its event, so its BEGIN must not replace the event's. Any other
        // BEGIN:V... does, VTIMEZONE, VTODO and VJOURNAL included, which is what lets a reported
        // VTODO be found. The index counts from 0, the report's lines from 1.
        if (line.startsWith("BEGIN:V") && line != "BEGIN:VCALENDAR" && line != "BEGIN:VALARM")
            begin = i + 1;
        // The second form is a SUMMARY with parameters, such as SUMMARY;LANGUAGE=en:Text, where
        // just the end after the colon can be compared.
        if (QString::fromUtf8(line) == QStringLiteral("SUMMARY:") + written ||
            (QString::fromUtf8(line).endsWith(u':' + written) && line.startsWith("SUMMARY;")))
            return begin;
    }
    // No file line is -1, so a summary not found fails the comparison in the caller.
    return -1;
}

// Collects the fields of all events under their description, in the order of the result. A
// component split into several events thus gives one list with several entries, and a skipped
// component has no key, so value() gives the empty list its row expects.
QMap<QString, QStringList> FieldsByDescription(const SImportResult& result) {
    QMap<QString, QStringList> map;
    for (const auto& event : result.events)
        map[event->GetDescription()] << IcalFields(*event);
    return map;
}

// Weeks start on Sunday with 1, which is why the expected rules end in WKST=SU. The moment given
// as now decides which reminders are already past: the row "Past reminder" of casesFile expects
// exactly this moment as its acknowledgement.
SImportOptions Options(const COleDateTime& now) {
    SImportOptions options;
    options.firstDayOfWeek = 1;
    options.now = now;
    return options;
}

// A small calendar for the encoding rows; its one event has text outside ASCII.
const char* const kSmall =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Org//Small//EN\r\n"
    "BEGIN:VEVENT\r\nUID:1@example.org\r\nDTSTAMP:20240101T000000Z\r\n"
    "DTSTART:20250301T100000\r\nSUMMARY:Café meeting €5\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// A calendar around the given VEVENT lines (joined with CR LF), the events from line 4 on.
QByteArray Calendar(const QStringList& body) {
    // An entry of body may itself hold several lines joined with CR LF, so a row can give one
    // entry per line or a whole VEVENT as one entry. The number of entries therefore says nothing
    // about the file lines the expected reports name.
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Org//Damaged//EN\r\n" +
            body.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nEND:VCALENDAR\r\n"))
        .toUtf8();
}

} // namespace

// Qt Test finds the tests through the private slots: initTestCase runs once before the others, and
// a slot named like another with _data added supplies that test's rows. Renaming one of a pair
// without the other leaves the test without its rows. QFETCH finds a column by its name and type,
// so the names in addColumn and QFETCH have to change together as well.
class TstIcalImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void casesFile_data();
    void casesFile();
    void casesCountsAndOrder();
    void casesTexts();
    void otherPrograms_data();
    void otherPrograms();
    void otherProgramsDetails();
    void encodings_data();
    void encodings();
    void notUtf8IsWindows1252();
    void refused_data();
    void refused();
    void damaged_data();
    void damaged();
    void damagedStructure_data();
    void damagedStructure();
    void loneSurrogates_data();
    void loneSurrogates();
    void countBecomesTo_data();
    void countBecomesTo();
    void bounds_data();
    void bounds();
    void reportBounded();
    void alreadyThere();
    void alreadyThereNeedsEveryField_data();
    void alreadyThereNeedsEveryField();
    void aroundAChangeOfTheClock_data();
    void aroundAChangeOfTheClock();
    void uids_data();
    void uids();
    void revision_data();
    void revision();
    void uidInCalendar_data();
    void uidInCalendar();
    void identityThroughSaveAndOpen();
    void wording_data();
    void wording();
    void alreadyThereNamesTheEvents_data();
    void alreadyThereNamesTheEvents();
    void alreadyThereTakesThePluralForm_data();
    void alreadyThereTakesThePluralForm();
    void manyDatesOnOneLine_data();
    void manyDatesOnOneLine();
    void moreValuesThanDaysAreCut();
    void startLateIn2100_data();
    void startLateIn2100();
    void threadsReadAsOne_data();
    void threadsReadAsOne();
};

// Fixes the default locale for the whole run, so that whatever formats with it gives the same text
// on every machine.
void TstIcalImport::initTestCase() {
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

// One row for each component looked at in cases.ics. The lists of fields and the report texts are
// the mapping itself: a change in how the import treats a property has to be made here too, and in
// the totals of casesCountsAndOrder.
void TstIcalImport::casesFile_data() {
    QTest::addColumn<QString>("written");     // SUMMARY as the file writes it
    QTest::addColumn<QString>("description"); // as imported
    QTest::addColumn<QStringList>("fields");  // of each event made, in order
    QTest::addColumn<QString>("what");        // the report's "what"; empty when not reported

    // The text as written serves as row name, as the key for finding the BEGIN line and, unless a
    // description is given, as the imported description. An empty what means that the report must
    // not name the component.
    auto row = [](const char* written, QStringList fields, const char* what = "",
                  const char* description = nullptr) {
        const QString w = QString::fromUtf8(written);
        QTest::newRow(written) << w << (description ? QString::fromUtf8(description) : w) << fields
                               << QString::fromUtf8(what);
    };
    // The fields read: start day, begin time with the end time if there is one (--:-- for a day
    // without times), p and the priority, then as far as set rem with the lead of the reminder,
    // ack with the moment it was acknowledged, and the repeat rule.
    row("Summary and details", {"2025-01-10 09:15-10:00 p3"});
    row("Exact priority", {"2025-01-11 09:00 p10"});
    // iCalendar defines PRIORITY 0 as undefined, so it gives the same 5 as no PRIORITY at all and
    // nothing is reported. A value outside 0 to 9 ends at 5 too, but there a written value is lost
    // and the report says so.
    row("Priority zero", {"2025-01-11 09:00 p5"});
    row("No priority", {"2025-01-11 10:00 p5"});
    row("Priority out of range", {"2025-01-11 11:00 p5"}, "PRIORITY:12 is outside 0 to 9; priority 5");
    row("Floating time", {"2025-02-03 07:15 p5"});
    // The tests run in Europe/London, which is an hour ahead of UTC in July: 09:30 here is 08:30
    // UTC. The winter rows would not tell a UTC time from a local one.
    row("UTC time", {"2025-07-10 09:30-10:00 p5"});
    row("Zone from the system", {"2025-01-10 09:00 p5"});
    // A zone that cannot be resolved does not cost the event. The clock time stays as written and
    // the report names the zone, since the event may now be hours away from the moment meant.
    row("Unknown zone", {"2025-01-10 18:00 p5"},
        "TZID=Mars/Olympus_Mons is not a known time zone; taken as local time");
    row("All day", {"2025-01-20 --:-- p5"});
    // The day named is the last one the event covers: 20 to 22 January are three days. In
    // iCalendar the DTEND of an all-day event is the day after the last, so the message is a day
    // earlier than the property.
    row("All day, three days", {"2025-01-20 --:-- p5"}, "ends on 2025-01-22; only the start day is kept");
    row("Past midnight", {"2025-01-25 22:00 p5"}, "ends on 2025-01-26; only the start day is kept");
    row("Backwards", {"2025-01-27 10:00 p5"}, "ends before it starts; no end time");
    row("Duration", {"2025-01-28 14:00-15:30 p5"});
    // The C++ text holds a backslash and an n, the iCalendar escape for a line break in a text.
    // That is the form BeginLineOf looks for in the file, while the imported description has a
    // blank in its place, so this row gives both.
    row("Two\\nlines", {"2025-01-29 14:00 p5"}, "the line breaks of SUMMARY became spaces", "Two lines");
    row("会議 – Überprüfung ✓", {"2025-01-30 14:00 p5"});

    row("Every 3 days", {"2025-01-01 08:00 p5 FREQ=DAILY;INTERVAL=3;WKST=SU"});
    row("Tuesday and Thursday", {"2025-01-07 08:00 p5 FREQ=WEEKLY;INTERVAL=1;BYDAY=TU,TH;WKST=SU"});
    // With weeks from Monday, Saturday 4 and Sunday 5 January 2025 lie in the same week, and so do
    // the 18th and 19th two weeks later. Counted from Sunday, the 5th opens the next week, which
    // INTERVAL=2 would leave out. One rule cannot hold both days then, so each weekday becomes an
    // event with a start of its own.
    row("Weeks from Monday",
        {"2025-01-05 10:00 p5 FREQ=WEEKLY;INTERVAL=2;BYDAY=SU;WKST=SU",
         "2025-01-04 10:00 p5 FREQ=WEEKLY;INTERVAL=2;BYDAY=SA;WKST=SU"},
        "weeks counted from WKST=MO give other days here; split into 2 events, one per weekday");
    row("Day 31", {"2025-01-31 09:00 p5 FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=31;WKST=SU"});
    row("Last Friday", {"2025-01-31 09:00 p5 FREQ=MONTHLY;INTERVAL=1;BYDAY=-1FR;WKST=SU"});
    row("Second Tuesday by position", {"2025-01-14 09:00 p5 FREQ=MONTHLY;INTERVAL=1;BYDAY=2TU;WKST=SU"});
    row("Second Tuesday", {"2025-01-14 10:00 p5 FREQ=MONTHLY;INTERVAL=1;BYDAY=2TU;WKST=SU"});
    // 1 January 2025 is a Wednesday and so already the first weekday of its month. A position
    // among several weekdays stays a BYSETPOS, while a position of a single weekday is written
    // into BYDAY, as in 2TU above.
    row("First weekday",
        {"2025-01-01 09:00 p5 FREQ=MONTHLY;INTERVAL=1;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1;WKST=SU"});
    row("Last weekend day", {"2025-01-26 09:00 p5 FREQ=MONTHLY;INTERVAL=2;BYDAY=SA,SU;BYSETPOS=-1;WKST=SU"});
    row("Anniversary", {"2025-06-12 09:00 p5 FREQ=YEARLY;BYMONTH=6;BYMONTHDAY=12;WKST=SU"});
    row("Last Monday of May", {"2025-05-26 09:00 p5 FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO;WKST=SU"});
    row("Until a day", {"2025-02-01 09:00 p5 FREQ=DAILY;INTERVAL=1;UNTIL=20250210;WKST=SU"});
    // The rule keeps its end as a day without a time. A limit that falls earlier in the day than
    // the 09:00 start shuts out that day's occurrence, so the end has to become the day before:
    // the 9th here, against the 10th in the row above.
    row("Until before the time", {"2025-02-01 09:00 p5 FREQ=DAILY;INTERVAL=1;UNTIL=20250209;WKST=SU"});
    // Ten Mondays from 6 January are nine weeks, 63 days, which gives 10 March 2025. The first
    // occurrence counts, so the distance is one period less than the COUNT.
    row("Counted", {"2025-01-06 09:00 p5 FREQ=WEEKLY;INTERVAL=1;BYDAY=MO;UNTIL=20250310;WKST=SU"},
        "COUNT=10 became To 2025-03-10");
    // The 200th yearly occurrence from 2025 would fall in 2224. Where the last occurrence lies
    // past 2100, the rule gets no end date at all instead of a cut one.
    row("Counted past 2100", {"2025-03-01 --:-- p5 FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=1;WKST=SU"},
        "COUNT=200 ends after 2100; effective indefinitely");
    // 8 January 2025 is a Wednesday and the rule gives Mondays, so the first Monday is the 13th.
    // iCalendar counts DTSTART as an occurrence even off the rule; it is kept as a single event in
    // front of the series.
    row("Not an occurrence",
        {"2025-01-08 10:00 p5", "2025-01-13 10:00 p5 FREQ=WEEKLY;INTERVAL=1;BYDAY=MO;WKST=SU"},
        "DTSTART 2025-01-08 is not an occurrence of the rule, which starts 2025-01-13; that day became an "
        "event "
        "of its own");
    // From here on come rules that cannot be held. The start day is still a true occurrence, so
    // the component stays as a single event without a rule and the report names the part that
    // stood in the way.
    row("Until before start", {"2025-01-01 10:00 p5"},
        "UNTIL lies before DTSTART; imported as a single event");
    row("Two rules", {"2025-01-01 10:00 p5"}, "2 RRULEs are not supported; imported as a single event");
    row("Mondays and Wednesdays", {"2025-01-06 10:00 p5"},
        "BYDAY=MO,WE is not supported; imported as a single event");
    row("Week numbers", {"2025-05-12 10:00 p5"}, "BYWEEKNO=20 is not supported; imported as a single event");
    row("Day of the year", {"2025-04-10 10:00 p5"},
        "BYYEARDAY=100 is not supported; imported as a single event");
    row("Every 2 years", {"2025-04-10 10:00 p5"}, "INTERVAL=2 is not supported; imported as a single event");
    row("Every 1000 days", {"2025-04-10 10:00 p5"},
        "INTERVAL=1000 is more than Orvana holds; imported as a single event");
    // Rules giving several times in a day cost the whole component: no event is made, unlike the
    // rules above that fall back to the start day. The next row has a BYHOUR that adds nothing to
    // the event's own 09:00, so its rule stays and nothing is reported.
    row("Twice a day", {}, "BYHOUR=9,17 is not supported; skipped");
    row("At its own hour", {"2025-04-10 09:00 p5 FREQ=DAILY;INTERVAL=1;WKST=SU"});
    row("Every 15 minutes", {}, "FREQ=MINUTELY is not supported; skipped");
    row("Extra days", {"2025-03-01 10:00 p5", "2025-03-05 10:00 p5", "2025-03-09 10:00 p5"},
        "RDATE: 2 more day(s) became events of their own");
    // The series around its excluded days.
    row("Exceptions", {"2025-03-01 10:00 p5", "2025-03-04 10:00 p5 FREQ=DAILY;INTERVAL=1;WKST=SU"},
        "2 excluded or moved day(s) left out; split into 2 events");

    // A reminder is held as a number of minutes, hours or days before the start. A lead that does
    // not fit its unit is rounded up, never to a later reminder: 90 minutes become 2 hours, 36
    // hours 2 days. Rounding is reported; a lead that converts exactly, such as a whole day given
    // in hours, is not.
    row("Remind 45 minutes", {"2025-03-01 10:00 p5 rem 45m"});
    row("Remind 90 minutes", {"2025-03-01 11:00 p5 rem 2h"}, "TRIGGER:-PT90M became 2 hour(s) in advance");
    row("Remind a day in hours", {"2025-03-01 12:00 p5 rem 1d"});
    row("Remind 36 hours", {"2025-03-01 13:00 p5 rem 2d"}, "TRIGGER:-PT36H became 2 day(s) in advance");
    row("Remind 120 days", {"2025-03-01 14:00 p5 rem 99d"},
        "TRIGGER:-P120D is more than 99 days ahead; 99 day(s) in advance");
    row("Remind after the start", {"2025-03-01 15:00 p5 rem 0m"},
        "TRIGGER:PT15M is after the start; the reminder is at the start");
    // A trigger at a fixed moment becomes a lead as well: 07:00 is 2 hours before 09:00. It is
    // reported although the lead is exact, since the reminder now moves with the event.
    row("Remind at a moment", {"2025-03-02 09:00 p5 rem 2h"},
        "TRIGGER at 2025-03-02 07:00 became 2 hour(s) in advance");
    // The lead counts from the start, so a trigger relative to the end has the length of the event
    // taken off: 90 minutes before the 10:00 end is 08:30, which is 30 minutes before 09:00.
    row("Remind before the end", {"2025-03-03 09:00-10:00 p5 rem 30m"});
    row("Two alarms", {"2025-03-04 09:00 p5 rem 10m"}, "1 more VALARM(s) dropped");
    row("Acknowledged", {"2025-03-05 09:00 p5 rem 15m ack 2025-01-01T08:09:10"});
    // Its occurrence is past at the import: acknowledged then, so that it does not come due at once.
    row("Past reminder", {"2024-01-05 09:00 p5 rem 15m ack 2024-06-01T12:00:00"});

    // Rows with an empty list make no event. FieldsByDescription has no key for them, so what
    // proves the skip is the report text together with the skipped count in casesCountsAndOrder.
    row("Cancelled", {}, "STATUS:CANCELLED; skipped");
    row("No start", {}, "no DTSTART; skipped");
    row("Too early", {}, "DTSTART 1850-01-01 lies outside the years 1900 to 2100; skipped");
    row("Moved occurrence", {"2025-01-07 09:00 p5"},
        "RECURRENCE-ID: a changed occurrence of a repeating event; imported as a single event");
    row("Diary", {}, "VJOURNAL is not an event; skipped");
}

// Imports the whole file for each row and looks at one component in it. Every row thus runs with
// the other components around it, and a component that disturbs another's result shows up in the
// other's row.
void TstIcalImport::casesFile() {
    QFETCH(QString, written);
    QFETCH(QString, description);
    QFETCH(QStringList, fields);
    QFETCH(QString, what);

    const QByteArray file = ReadData("cases.ics");
    // The moment must lie between the starts of "Past reminder" (January 2024) and of the other
    // events with a reminder (2025): just that one is then acknowledged at the import. The empty
    // list is a calendar without events.
    const SImportResult result = ImportICalendar(file, {}, Options(At(2024, 6, 1, 12, 0)));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(FieldsByDescription(result).value(description), fields);
    const QMap<QString, SReported> report = ReportBySummary(result.lines);
    QCOMPARE(report.value(description).what, what);
    if (!what.isEmpty())
        QCOMPARE(report.value(description).line, BeginLineOf(file, written));
}

void TstIcalImport::casesCountsAndOrder() {
    const SImportResult result = ImportICalendar(ReadData("cases.ics"), {}, Options(At(2024, 6, 1, 12, 0)));
    QVERIFY(result.ok);
    // 61 components: 6 skipped, the second "Summary and details" already there, 26 changed.
    QCOMPARE(result.skipped, 6);
    // The four counts share out the components, not the events made from them: 28 + 26 + 6 + 1 =
    // 61. They match the rows of casesFile: 6 with an empty field list, 26 with both fields and a
    // report text, 28 with fields alone. A new component in cases.ics has to be added to one of
    // these and to the total.
    QCOMPARE(result.already, 1);
    QCOMPARE(result.changed, 26);
    QCOMPARE(result.imported, 28);
    // A component gets at most one line, its remarks joined with "; ", and neither an unchanged
    // event nor one already there gets any.
    QCOMPARE(result.lines.size(), result.skipped + result.changed);
    // The report follows the file.
    int previous = 0;
    for (const QString& line : result.lines) {
        const int number = line.section(u' ', 1, 1).chopped(1).toInt();
        QVERIFY2(number > previous, qPrintable(line));
        previous = number;
    }
    const QString text = result.ReportText();
    QVERIFY(text.endsWith(QStringLiteral(
        "\n\nImported: 28\nImported with changes: 26\nSkipped: 6\nAlready there: 1 (Summary and "
        "details)")));
}

void TstIcalImport::casesTexts() {
    const SImportResult result = ImportICalendar(ReadData("cases.ics"), {}, Options(At(2024, 6, 1, 12, 0)));
    // Both point into result.events, which owns the events, so result has to live as long as they
    // are used. The second "Summary and details" of the file was found already there and made no
    // event, so the pointer can only be the first.
    const CEventItem* details = nullptr;
    const CEventItem* foreign = nullptr;
    for (const auto& event : result.events) {
        if (event->GetDescription() == QLatin1String("Summary and details"))
            details = event.get();
        if (event->GetDescription().startsWith(u'会'))
            foreign = event.get();
    }
    QVERIFY(details && foreign);
    // The line break of the file's text arrives as CR LF, the line end the details are held with.
    QCOMPARE(details->GetDetails(), QStringLiteral("First line\r\nSecond line"));
    // Text outside cp1252 survives the calendar file (its UTF-16 string form).
    CVantryDoc doc;
    // The document takes ownership of what it is given, so it gets a copy and result keeps its
    // event. Saving to bytes and loading them in a second document runs the calendar format both
    // ways without a file on disk.
    doc.AddEvent(std::make_unique<CEventItem>(*foreign));
    CVantryDoc reread;
    QVERIFY(reread.LoadFromBytes(doc.SaveToBytes(), QStringLiteral("x.orv")).ok);
    QCOMPARE(reread.GetAllEvents().value(0)->GetDescription(), QStringLiteral("会議 – Überprüfung ✓"));
}

// How the stand-up becomes three events: 10:00 in New York is 15:00 in London. The series runs to
// Monday 15 January, leaves out Wednesday the 17th and goes on from the 22nd. New York changes to
// summer time on 10 March 2024, London on the 31st, so from 11 March the same 10:00 is 14:00 here,
// which needs an event of its own. The second piece therefore ends on Wednesday 6 March.
void TstIcalImport::otherPrograms_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("what");

    auto row = [](const char* file, const char* summary, QStringList fields, const char* what = "") {
        // The row name holds the file and the summary, so a failing row says where to look and
        // rows stay apart when two files use the same summary.
        QTest::newRow(
            qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(file), QString::fromUtf8(summary))))
            << QString::fromLatin1(file) << QString::fromUtf8(summary) << fields << QString::fromUtf8(what);
    };
    // Google Calendar, times in New York and Los Angeles, read in London.
    // Around its excluded day, and at 14:00 while New York has summer time and London not yet.
    row("google.ics", "Platform stand-up",
        {"2024-01-08 15:00-15:30 p5 rem 10m FREQ=WEEKLY;INTERVAL=1;BYDAY=MO,WE;UNTIL=20240115;WKST=SU",
         "2024-01-22 15:00-15:30 p5 rem 10m FREQ=WEEKLY;INTERVAL=1;BYDAY=MO,WE;UNTIL=20240306;WKST=SU",
         "2024-03-11 14:00-14:30 p5 rem 10m FREQ=WEEKLY;INTERVAL=1;BYDAY=MO,WE;UNTIL=20240324;WKST=SU"},
        "in Europe/London the clocks change during the series, and 1 excluded or moved day(s) are left out; "
        "split into 3 events");
    row("google.ics", "Book the restaurant", {"2024-02-14 --:-- p5"});
    row("google.ics", "Conference trip", {"2024-03-01 --:-- p5"},
        "ends on 2024-03-03; only the start day is kept");
    // An alarm that would send a mail still reminds, in the one way the calendar has. The lead
    // stays as it was and the report tells the change of kind.
    row("google.ics", "Call with the Lisbon office", {"2024-03-05 17:00-18:00 p5 rem 1d"},
        "ACTION:EMAIL became a displayed reminder");
    // 19:00 in New York is past midnight here: the second Tuesday there is no position here.
    row("google.ics", "Book club", {"2024-01-10 00:00-01:30 p5"},
        "the time zone moves it to another day, where the rule cannot follow; imported as a single event");
    // Tuesday 17:00 in Los Angeles (the system's zone: the file has no VTIMEZONE for it) is Wednesday here;
    // endless, it keeps the time most occurrences have.
    row("google.ics", "West coast sync",
        {"2024-01-03 01:00-01:30 p5 FREQ=WEEKLY;INTERVAL=1;BYDAY=WE;WKST=SU"},
        "in Europe/London 4 occurrences a year are an hour earlier: 13, 20, 27 March, 30 October");
    row("google.ics", "Offsite planning", {}, "STATUS:CANCELLED; skipped");
    // Thunderbird, Berlin time.
    row("thunderbird.ics", "Steering committee",
        {"2024-01-09 13:00-14:30 p1 rem 2h FREQ=MONTHLY;INTERVAL=1;BYDAY=2TU;UNTIL=20241008;WKST=SU"},
        "TRIGGER:-PT90M became 2 hour(s) in advance; COUNT=10 became To 2024-10-08");
    // Berlin and London change their clocks at the same moment, so a Berlin time is an hour ahead
    // of London all year. These series need no split for the clock, unlike those written in New
    // York time.
    row("thunderbird.ics", "Year-end close",
        {"2024-12-31 08:00-11:00 p5 FREQ=YEARLY;BYMONTH=12;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1;WKST=SU"});
    row("thunderbird.ics", "Water the plants",
        {"2024-03-01 07:00-07:15 p5 rem 0m FREQ=DAILY;INTERVAL=3;UNTIL=20240331;WKST=SU"},
        "TRIGGER:PT0S is after the start; the reminder is at the start");
    // A task is neither an event nor damage. It counts as skipped and is reported, so that nobody
    // takes the file for completely imported.
    row("thunderbird.ics", "Renew passport", {}, "VTODO is not an event; skipped");
    // Outlook, its Windows zone defined in the file.
    row("outlook.ics", "Quarterly review",
        {"2024-04-15 09:00-10:30 p5 rem 15m FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=15;UNTIL=20241216;WKST=SU"});
    // Monday and Friday lie in the same week whether weeks start on Sunday or on Monday, so this
    // fortnightly rule keeps both days in one event. Only a rule with Sunday next to other days
    // has to be split.
    row("outlook.ics", "Timesheets",
        {"2024-04-08 08:00-08:30 p1 rem 18h FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR;WKST=SU"});
    // Apple Calendar: its ACTION:NONE alarm reminds of nothing.
    row("apple.ics", "Mum’s birthday",
        {"2024-03-22 --:-- p5 rem 15h FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=22;WKST=SU"});
    // The tooth lies outside the Basic Multilingual Plane: four bytes in UTF-8 and a surrogate
    // pair in a QString. The row shows that reading and comparing keep the pair together.
    row("apple.ics", "Dentist – Dr. Øberg 🦷", {"2024-04-02 08:30-09:15 p5 rem 1d"});
    row("apple.ics", "Drink water", {}, "FREQ=HOURLY is not supported; skipped");
}

void TstIcalImport::otherPrograms() {
    QFETCH(QString, file);
    QFETCH(QString, summary);
    QFETCH(QStringList, fields);
    QFETCH(QString, what);

    const QByteArray bytes = ReadData(file.toLatin1().constData());
    // This lies before the starts in all the rows, so no reminder is past and no field text
    // carries an ack. A later moment would add one to the events already over.
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2023, 12, 1, 0, 0)));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(FieldsByDescription(result).value(summary), fields);
    const QMap<QString, SReported> report = ReportBySummary(result.lines);
    QCOMPARE(report.value(summary).what, what);
    if (!what.isEmpty())
        QCOMPARE(report.value(summary).line, BeginLineOf(bytes, summary));
    // Nothing about the files themselves: every line of them reads.
    for (const QString& line : result.lines)
        QVERIFY2(ReportBySummary({line}).size() == 1, qPrintable(line));
}

// Looks at the details, which the field texts of otherPrograms leave out. The events follow the
// file, so the index picks the component, counting every event a component was split into.
void TstIcalImport::otherProgramsDetails() {
    const SImportResult result = ImportICalendar(ReadData("outlook.ics"), {}, Options(At(2023, 12, 1, 0, 0)));
    // Checked first because the line after it indexes the list: QCOMPARE leaves the function when
    // it fails.
    QCOMPARE(result.events.size(), size_t(2));
    // LOCATION shows as a line of the details, after the text.
    QCOMPARE(result.events[0]->GetDetails(),
             QStringLiteral(
                 "Quarterly figures, as agreed.\r\n\r\nBring the printouts.\r\n\r\nLocation: Board room"));
    const SImportResult google = ImportICalendar(ReadData("google.ics"), {}, Options(At(2023, 12, 1, 0, 0)));
    QCOMPARE(google.events[0]->GetDetails(),
             QStringLiteral("Stand-up for the platform team.\r\nSame room as always.\r\nLocation: Room 4"));
    // An empty DESCRIPTION is no damage.
    for (const auto& event : google.events)
        if (event->GetDescription() == QLatin1String("Book the restaurant"))
            QCOMPARE(event->GetDetails(), QString());
    // The counts add up to the seven components of google.ics, the cancelled one included,
    // although the stand-up alone made three events.
    QCOMPARE(google.imported + google.changed + google.skipped + google.already, 7);
}

// The same small calendar in ten forms of bytes. All of them must give the same event and no
// report line, so a form that is read but remarked on fails as well.
void TstIcalImport::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray utf8(kSmall);
    const QString text = QString::fromUtf8(utf8);
    // Builds the UTF-16 bytes by hand, low or high byte first as asked, so the result does not
    // depend on the byte order of the machine. Characters outside the BMP would pass through as
    // their two halves.
    auto utf16 = [&text](bool little, bool bom) {
        QByteArray out;
        if (bom)
            out += little ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (const QChar c : text) {
            const char lo = char(c.unicode() & 0xFF);
            const char hi = char(c.unicode() >> 8);
            out.append(little ? lo : hi).append(little ? hi : lo);
        }
        return out;
    };
    QTest::newRow("UTF-8") << utf8;
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + utf8;
    QTest::newRow("UTF-16LE with a byte-order mark") << utf16(true, true);
    QTest::newRow("UTF-16BE with a byte-order mark") << utf16(false, true);
    // Without a mark the byte order has to come from the text: a calendar begins with the letter
    // B, which is 42 00 in little-endian and 00 42 in big-endian order.
    QTest::newRow("UTF-16LE without one") << utf16(true, false);
    QTest::newRow("UTF-16BE without one") << utf16(false, false);
    // replace() changes the array it is called on, so each row works on a copy of utf8.
    QTest::newRow("LF line ends") << QByteArray(utf8).replace("\r\n", "\n");
    QTest::newRow("CR line ends") << QByteArray(utf8).replace("\r\n", "\r");
    // iCalendar folds a long line with a line end and one blank or tab, and unfolding removes all
    // of it. The tab must therefore not show up between "Caf" and "é".
    QTest::newRow("folded with a tab") << QByteArray(utf8).replace("SUMMARY:Café ", "SUMMARY:Caf\r\n\té ");
    // A fold inside a multi-byte character, as some writers cut at 75 bytes: joined, it is UTF-8 again.
    QTest::newRow("folded inside a character") << QByteArray(utf8).replace("€", "\xE2\x82\r\n \xAC");
}

void TstIcalImport::encodings() {
    QFETCH(QByteArray, bytes);
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.lines, QStringList());
    QCOMPARE(result.events.size(), size_t(1));
    QCOMPARE(result.events[0]->GetDescription(), QStringLiteral("Café meeting €5"));
}

void TstIcalImport::notUtf8IsWindows1252() {
    QByteArray bytes(kSmall);
    // E9 and 80 are é and € in Windows-1252 and no valid UTF-8 where they stand. The literal is
    // broken off after \x80 because a hexadecimal escape takes every hex digit that follows and
    // would swallow the 5.
    bytes.replace("Café meeting €5", "Caf\xE9 meeting \x80"
                                     "5");
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QVERIFY(result.ok);
    QCOMPARE(result.events.size(), size_t(1));
    QCOMPARE(result.events[0]->GetDescription(), QStringLiteral("Café meeting €5"));
    // The line named is the one with the first byte that is not UTF-8: SUMMARY is the 8th line of
    // kSmall. The whole text is read anew as Windows-1252, and the note stands once, without a
    // summary.
    QCOMPARE(result.lines,
             QStringList{QStringLiteral("line 8: the text is not UTF-8; it was read as Windows-1252")});
}

// Files that are not calendars at all. Unlike a damaged calendar, which is imported as far as it
// reads, they give ok = false with an error and no events. The error quotes the first line with
// text in it, so that the user can see which file was picked.
void TstIcalImport::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("blank lines") << QByteArray("\r\n  \r\n\r\n") << "the file is empty";
    QTest::newRow("plain text")
        << QByteArray("Dear Sir,\r\nplease find attached\r\n")
        << "line 1: this is not an iCalendar file: it begins with \"Dear Sir,\" instead of "
           "BEGIN:VCALENDAR";
    QTest::newRow("a vCard")
        << QByteArray("\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nEND:VCARD\r\n")
        << "line 2: this is not an iCalendar file: it begins with \"BEGIN:VCARD\" instead of "
           "BEGIN:VCALENDAR";
    // The length is given because the bytes hold NULs, at which a plain C string would end. 89 is
    // the per mille sign in Windows-1252, which is how the message shows it.
    QTest::newRow("an image") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                              << "line 1: this is not an iCalendar file: it begins with \"‰PNG\" instead of "
                                 "BEGIN:VCALENDAR";
    QTest::newRow("NUL bytes") << QByteArray(1000, '\0') << "the file holds no text, only NUL bytes";
    QTest::newRow("NUL bytes on lines")
        << QByteArray("\0\0\r\n\0\r\n", 7) << "the file holds no text, only NUL bytes";
    // Each line is a single byte here. The check looks at more than the average, since the three
    // blank lines further up also average under 8 bytes and are told as an empty file.
    QTest::newRow("only line ends") << QByteArray(200000, '\n')
                                    << "the file has 200000 lines of under 8 bytes on average; it cannot be "
                                       "read as a calendar";
    // The quote in the message stops after 40 characters and gets three dots, so a file without
    // line ends cannot fill the message.
    QTest::newRow("a long first line") << QByteArray(200, 'x')
                                       << "line 1: this is not an iCalendar file: it begins with \"" +
                                              QString(40, u'x') + "...\" instead of BEGIN:VCALENDAR";
}

void TstIcalImport::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    QVERIFY(result.events.empty());
}

void TstIcalImport::damaged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("imported"); // descriptions
    QTest::addColumn<QStringList>("lines");

    const QString good =
        QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Good\r\nEND:VEVENT");
    QTest::newRow("a line that is no property")
        << Calendar({QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Broken\r\nthis is no "
                                    "property\r\nEND:VEVENT"),
                     good})
        << QStringList{"Good"}
        << QStringList{"line 4: Broken: line 7 cannot be read (\"this is no property\" is not a property); "
                       "skipped"};
    // The day lacks a digit. Without a start there is no event to keep, so the component is
    // skipped; the message quotes the value and says what was expected instead of it.
    QTest::newRow("a start that is no date")
        << Calendar({QStringLiteral("BEGIN:VEVENT\r\nDTSTART:2025031T100000\r\nSUMMARY:Broken\r\nEND:VEVENT"),
                     good})
        << QStringList{"Good"}
        << QStringList{
               "line 4: Broken: line 5 cannot be read (DTSTART holds \"2025031T100000\", which is not a "
               "date and time); skipped"};
    // What the calendar does not show is not worth a line: a damaged LAST-MODIFIED or DTSTAMP (never read).
    QTest::newRow("a damaged line the import does not read")
        << Calendar({QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250302T100000\r\nSUMMARY:Partly\r\nLAST-"
                                    "MODIFIED:yesterday\r\nEND:VEVENT")})
        << QStringList{"Partly"} << QStringList();
    QTest::newRow("a damaged stamp")
        << Calendar({QStringLiteral(
               "BEGIN:VEVENT\r\nUID:x@example.org\r\nDTSTAMP:yesterday\r\nDTSTART:20250302T100000\r\n"
               "SUMMARY:Stamped\r\nEND:VEVENT")})
        << QStringList{"Stamped"} << QStringList();
    // A property shown in the details is: the event is imported without it.
    QTest::newRow("a damaged attendee")
        << Calendar({QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250302T100000\r\nSUMMARY:Invited\r\nATTENDEE;="
                                    "x:mailto:a@example.org\r\n"
                                    "END:VEVENT")})
        << QStringList{"Invited"}
        << QStringList{"line 4: Invited: line 7 cannot be read (the parameter \"=x\" has no name Orvana can "
                       "read) and was left out"};
    // An unknown property with a well-formed line is no damage: the event is taken without it and
    // nothing is reported.
    QTest::newRow("a property nobody knows")
        << Calendar({QStringLiteral(
               "BEGIN:VEVENT\r\nDTSTART:20250303T100000\r\nSUMMARY:Extended\r\nSHOE-SIZE:42\r\nEND:VEVENT")})
        << QStringList{"Extended"} << QStringList();
    QTest::newRow("a NUL byte")
        << Calendar(
               {QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250303T100000\r\nSUMMARY:Nul\r\nDESCRIPTION:a") +
                    QChar(0) + QStringLiteral("b\r\nEND:VEVENT"),
                good})
        << QStringList{"Good"} << QStringList{"line 4: Nul: line 7 cannot be read (a NUL byte); skipped"};
    QTest::newRow("an END lost")
        << Calendar({QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Unended"), good})
        << QStringList{"Good"}
        << QStringList{"line 4: Unended: line 7 holds BEGIN:VEVENT before END:VEVENT; skipped"};
    QTest::newRow("an END of the wrong component")
        << Calendar({QStringLiteral(
                         "BEGIN:VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Crossed\r\nBEGIN:VALARM\r\n"
                         "TRIGGER:-PT5M\r\nEND:VEVENT\r\nEND:VALARM"),
                     good})
        << QStringList{"Good"}
        << QStringList{"line 4: Crossed: line 9 holds END:VEVENT before END:VALARM; skipped",
                       "line 10: END:VALARM has no BEGIN; ignored"};
    QTest::newRow("cut off in an event")
        << QByteArray(
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Good\r\n"
               "END:VEVENT\r\nBEGIN:VEVENT\r\nDTSTART:20250302T1000")
        << QStringList{"Good"}
        << QStringList{"line 7: (no summary): the file ends before END:VEVENT; skipped",
                       "line 8: the file ends before END:VCALENDAR"};
    QTest::newRow("cut off after an event")
        << QByteArray(
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Good\r\n"
               "END:VEVENT\r\n")
        << QStringList{"Good"} << QStringList{"line 6: the file ends before END:VCALENDAR"};
    QTest::newRow("text after the end")
        << Calendar({good}) + "Sent from my phone\r\nSecond line\r\n"
        << QStringList{"Good"} << QStringList{"line 9: text after END:VCALENDAR; ignored"};
    QTest::newRow("a damaged calendar line")
        << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nthis is no property\r\n") + good.toUtf8() +
               "\r\nEND:VCALENDAR\r\n"
        << QStringList{"Good"}
        << QStringList{
               "line 3: the line cannot be read (\"this is no property\" is not a property); ignored"};
    // A second BEGIN:VCALENDAR after the end is another calendar and not text after the end, so
    // the events of both are imported without a remark.
    QTest::newRow("two calendars") << Calendar({good}) +
                                          Calendar({QString(good).replace("Good", "Also good")})
                                   << QStringList{"Good", "Also good"} << QStringList();
}

void TstIcalImport::damaged() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, imported);
    QFETCH(QStringList, lines);
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    // Damage leaves ok true as long as there is a calendar around it; what went wrong is told in
    // the lines, and error stays for the files of refused().
    QVERIFY2(result.ok, qPrintable(result.error));
    QStringList descriptions;
    for (const auto& event : result.events)
        descriptions << event->GetDescription();
    QCOMPARE(descriptions, imported);
    QCOMPARE(result.lines, lines);
}

// Lines that libical reads as BEGIN or END although they name no component, and components nested
// deeper than the import follows: such a line never reaches libical (which freed a component twice on
// them, or overflowed the stack freeing a deep tree), and the component holding it is skipped naming
// the line. The first rows are the damaged files the fuzzer found.
void TstIcalImport::damagedStructure_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("imported"); // descriptions
    QTest::addColumn<QStringList>("lines");

    const QString good =
        QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Good\r\nEND:VEVENT");
    const auto event = [](const QString& inside) {
        return QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T090000\r\nSUMMARY:Broken\r\n") + inside +
               QStringLiteral("\r\nEND:VEVENT");
    };
    const auto nested = [&event](int depth) {
        return event(QStringLiteral("BEGIN:X-A\r\n").repeated(depth) + QStringLiteral("DESCRIPTION:deep") +
                     QStringLiteral("\r\nEND:X-A").repeated(depth));
    };
    // Outside any event the damaged line is left out by itself and the calendar goes on; there is
    // no component to skip. The import stays ok even though it gives no events.
    QTest::newRow("BEGIN;X in the calendar")
        << QByteArray("BEGIN:VCALENDAR\r\nBEGIN;X\r\nEND:VCALENDAR\r\n") << QStringList()
        << QStringList{"line 2: a damaged BEGIN or END line (\"BEGIN;X\"); ignored"};
    QTest::newRow("END, a vertical tab, VCALENDAR")
        << QByteArray("BEGIN:VCALENDAR\nEND\vVCALENDAR") << QStringList()
        << QStringList{"line 2: the file ends before END:VCALENDAR",
                       "line 2: the line cannot be read (\"END VCALENDAR\" is not a property); ignored"};
    QTest::newRow("BEGIN;X after a damaged parameter")
        << Calendar({event(QStringLiteral("X-A;=b:1\r\nBEGIN;X")), good}) << QStringList{"Good"}
        << QStringList{"line 4: Broken: line 8 is a damaged BEGIN or END line (\"BEGIN;X\"); skipped"};
    QTest::newRow("BEGIN;X in an event")
        << Calendar({event(QStringLiteral("BEGIN;X")), good}) << QStringList{"Good"}
        << QStringList{"line 4: Broken: line 7 is a damaged BEGIN or END line (\"BEGIN;X\"); skipped"};
    QTest::newRow("BEGIN, a vertical tab, :X")
        << Calendar({event(QStringLiteral("BEGIN\v:X")), good}) << QStringList{"Good"}
        << QStringList{"line 4: Broken: line 7 is a damaged BEGIN or END line (\"BEGIN?:X\"); skipped"};
    QTest::newRow("END;X in an event")
        << Calendar({event(QStringLiteral("END;X")), good}) << QStringList{"Good"}
        << QStringList{"line 4: Broken: line 7 is a damaged BEGIN or END line (\"END;X\"); skipped"};
    // Both lines have the right form but no component name. One damaged BEGIN or END is enough to
    // skip the event, and the first one is the one told.
    QTest::newRow("BEGIN: naming nothing")
        << Calendar({event(QStringLiteral("BEGIN:\r\nEND:")), good}) << QStringList{"Good"}
        << QStringList{"line 4: Broken: line 7 is a damaged BEGIN or END line (\"BEGIN:\"); skipped"};
    QTest::newRow("a BEGIN line naming a list")
        << Calendar({event(QStringLiteral("BEGIN:VALARM,X")), good}) << QStringList{"Good"}
        << QStringList{"line 4: Broken: line 7 is a damaged BEGIN or END line (\"BEGIN:VALARM,X\"); skipped"};
    // Blanks between the name and the colon are read over, on BEGIN as on END, so this is an
    // ordinary event and not a damaged line.
    QTest::newRow("BEGIN and blanks before the colon")
        << Calendar(
               {QStringLiteral("BEGIN :VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Blank\r\nEND :VEVENT")})
        << QStringList{"Blank"} << QStringList();
    QTest::newRow("16 levels deep") << Calendar({nested(15), good}) << QStringList{"Broken", "Good"}
                                    << QStringList();
    QTest::newRow("17 levels deep")
        << Calendar({nested(16), good}) << QStringList{"Good"}
        << QStringList{"line 4: Broken: line 22 opens a component nested more than 16 deep; skipped"};
    QTest::newRow("400,000 levels deep")
        << Calendar({nested(400000), good}) << QStringList{"Good"}
        << QStringList{"line 4: Broken: line 22 opens a component nested more than 16 deep; skipped"};
}

void TstIcalImport::damagedStructure() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, imported);
    QFETCH(QStringList, lines);
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QVERIFY2(result.ok, qPrintable(result.error));
    QStringList descriptions;
    for (const auto& event : result.events)
        descriptions << event->GetDescription();
    QCOMPARE(descriptions, imported);
    QCOMPARE(result.lines, lines);
}

// A lone half of a UTF-16 surrogate pair is read as U+FFFD and reported; a pair written as two
// three-byte sequences (CESU-8) is its character, and the rest of the file stays UTF-8.
void TstIcalImport::loneSurrogates_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("lines");
    // ED A0 BD is U+D83D, the first half of a pair, written as a three-byte sequence. The literal
    // is split behind it because the e of "eeting" is a hex digit and would become part of the
    // escape.
    const QByteArray utf8 = QByteArray(kSmall).replace("meeting", "m\xED\xA0\xBD"
                                                                  "eeting");
    QTest::newRow("UTF-8, a lone high half")
        << utf8 << QStringLiteral("Café m\uFFFDeeting €5")
        << QStringList{"line 8: 1 lone UTF-16 surrogate(s) from here on, each read as U+FFFD"};
    // ED B8 80 is U+DE00, a second half. The first one has no partner and becomes U+FFFD; the
    // later D83D and DE00 stand together and are U+1F600, so the report counts 1 and not 3.
    QTest::newRow("UTF-8, a lone low half and a pair")
        << QByteArray(kSmall).replace("meeting", "\xED\xB8\x80m\xED\xA0\xBD\xED\xB8\x80")
        << QStringLiteral("Café \uFFFDm\U0001F600 €5")
        << QStringList{"line 8: 1 lone UTF-16 surrogate(s) from here on, each read as U+FFFD"};
    QString text = QString::fromUtf8(kSmall);
    // The underscore marks the place for the half character. It works because kSmall holds no
    // other underscore; the loop below writes D83D for it and every other character as it is, low
    // byte first to match the FF FE mark.
    text.replace(QStringLiteral("meeting"), QStringLiteral("m_eeting"));
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : text) {
        const ushort u = c == u'_' ? 0xD83D : c.unicode();
        utf16.append(char(u & 0xFF)).append(char(u >> 8));
    }
    QTest::newRow("UTF-16LE, a lone high half")
        << utf16 << QStringLiteral("Café m\uFFFDeeting €5")
        << QStringList{"line 8: 1 lone UTF-16 surrogate(s) from here on, each read as U+FFFD"};
}

void TstIcalImport::loneSurrogates() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, description);
    QFETCH(QStringList, lines);
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.lines, lines);
    QCOMPARE(result.events.size(), size_t(1));
    QCOMPARE(result.events[0]->GetDescription(), description);
}

// COUNT becomes the "To" date of the last occurrence, the day the rule itself reaches counting its
// occurrences one by one (the import counts whole periods at once where the rule allows it), or no
// "To" date where the count ends after 2100.
void TstIcalImport::countBecomesTo_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("rrule");
    QTest::newRow("daily") << "20250301T090000"
                           << "FREQ=DAILY;COUNT=20000";
    // Days of 3 from 1 March 2025: the 5,000th occurrence is 4,999 x 3 = 14,997 days after the
    // start, well before 2100. The daily row with a COUNT of a million lies far past it and must
    // get no end date.
    QTest::newRow("every third day") << "20250301T090000"
                                     << "FREQ=DAILY;INTERVAL=3;COUNT=5000";
    QTest::newRow("daily, past 2100") << "20250301T090000"
                                      << "FREQ=DAILY;COUNT=1000000";
    QTest::newRow("three weekdays") << "20250303T090000"
                                    << "FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=4000";
    // An odd count that stops inside a week: 500 periods of two weeks give 1,000 occurrences, and
    // the 1,001st is the Tuesday 1,000 weeks after the start, without the Thursday that follows
    // it.
    QTest::newRow("fortnightly, two days") << "20250304T090000"
                                           << "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH;COUNT=1001";
    // 5 March 2025 is a Wednesday, so DTSTART is the first of the 300 occurrences and the rule
    // gives the 299 Mondays after it.
    QTest::newRow("weekly, a start off the rule") << "20250305T090000"
                                                  << "FREQ=WEEKLY;BYDAY=MO;COUNT=300";
    QTest::newRow("weekly from Sunday") << "20250302T090000"
                                        << "FREQ=WEEKLY;INTERVAL=3;BYDAY=SU,SA;WKST=SU;COUNT=777";
    QTest::newRow("monthly, the 15th") << "20250315T090000"
                                       << "FREQ=MONTHLY;BYMONTHDAY=15;COUNT=500";
    // Months without a 31st give no occurrence and use up nothing of the COUNT: seven a year
    // count, so counting 100 months on from the start would end years too early.
    QTest::newRow("monthly, the 31st") << "20250131T090000"
                                       << "FREQ=MONTHLY;BYMONTHDAY=31;COUNT=100";
    QTest::newRow("every second month, second Tuesday") << "20250311T090000"
                                                        << "FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU;COUNT=300";
    // The 900th month from March 2025 is February 2100, just inside the range. The 1,100 months of
    // the next row go past it, which puts one row on either side of the limit.
    QTest::newRow("monthly, last Friday") << "20250328T090000"
                                          << "FREQ=MONTHLY;BYDAY=-1FR;COUNT=900";
    QTest::newRow("monthly, past 2100") << "20250328T090000"
                                        << "FREQ=MONTHLY;BYDAY=-1FR;COUNT=1100";
    QTest::newRow("yearly, a date") << "20250610T090000"
                                    << "FREQ=YEARLY;COUNT=70";
    // A yearly 29 February occurs in leap years alone: the 15th from 2024 is 14 x 4 = 56 years on,
    // in 2080.
    QTest::newRow("yearly, 29 February") << "20240229T090000"
                                         << "FREQ=YEARLY;COUNT=15";
    QTest::newRow("yearly, last Sunday of March") << "20250330T090000"
                                                  << "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU;COUNT=60";
}

// Works out the expected end date the slow way, day by day, and compares it with the one the
// import set. The COUNT is taken from the text of the rule, so a new row needs no expected date.
void TstIcalImport::countBecomesTo() {
    QFETCH(QString, start);
    QFETCH(QString, rrule);
    const QByteArray bytes = Calendar({QStringLiteral("BEGIN:VEVENT\r\nDTSTART:") + start +
                                       QStringLiteral("\r\nSUMMARY:Counted\r\nRRULE:") + rrule +
                                       QStringLiteral("\r\nEND:VEVENT")});
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QVERIFY2(result.ok, qPrintable(result.error));
    // The events of the component (a rule split in pieces is several; a DTSTART off the rule is one
    // of its own) in day order, each occurrence counted once.
    std::vector<const CEventItem*> rules;
    // An event without a rule is a DTSTART off its rule. It is an occurrence too, so it is counted
    // before the days are walked through.
    int seen = 0;
    // Starts at the upper limit and falls to the earliest start of all the events. The walk can
    // then begin there whichever order the events have.
    COleDateTime from = Day(2100, 12, 31);
    for (const auto& e : result.events) {
        if (e->m_repeat.IsOn())
            rules.push_back(e.get());
        else
            ++seen;
        from = std::min(from, e->GetStartDate());
    }
    QVERIFY(!rules.empty());
    const int count = QRegularExpression(QStringLiteral("COUNT=(\\d+)")).match(rrule).captured(1).toInt();
    COleDateTime expected = COleDateTime::Null();
    // Ends as soon as the date is found, or after the last day of 2100. In the second case
    // expected stays null, which means that the rule must have no end date.
    for (COleDateTime d = from; d <= Day(2100, 12, 31) && !expected.IsValid(); d += COleDateTimeSpan(1.0)) {
        for (const CEventItem* e : rules) {
            // The end date being tested is removed from a copy first. With it in place the rule
            // would stop at its own end, and the test could not tell an end set too early.
            CEventRepeat open = e->m_repeat;
            open.SetEndDate(COleDateTime::Null());
            if (open.OccursOn(e->GetStartDate(), d, true, 1)) {
                if (++seen == count)
                    expected = d;
                // A day counts once, even if more than one piece of a split rule falls on it.
                break;
            }
        }
    }
    // All the pieces share one end date, that of the whole count, and not the last day of the
    // piece itself. Two null dates compare equal as text here, which is the case past 2100.
    for (const CEventItem* e : rules)
        QCOMPARE(Text(e->m_repeat.GetEndDate()), Text(expected));
}

// What libical is not given, so that time and memory follow the file's size: a line over 1 MB (a field
// the import reads costs its event, another line is left out), a component of more than 100,000 lines,
// and a VTIMEZONE of more than 500 parts or with a rule that is not yearly (not used).
void TstIcalImport::bounds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("imported"); // descriptions
    QTest::addColumn<QStringList>("lines");
    const QString good =
        QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Good\r\nEND:VEVENT");
    // One character over the limit by itself, so the line is too long whatever property name
    // stands in front of it.
    const QString mb = QString(1024 * 1024 + 1, u'x');
    // The SUMMARY is the line that is too long, so the report has no name for the event and says
    // "(no summary)". The next row puts the same length in a line that is not read, which costs
    // the line and not the event.
    QTest::newRow("a SUMMARY over 1 MB")
        << Calendar({QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T090000\r\nSUMMARY:") + mb +
                         QStringLiteral("\r\nEND:VEVENT"),
                     good})
        << QStringList{"Good"} << QStringList{"line 4: (no summary): line 6 is longer than 1 MB; skipped"};
    QTest::newRow("another line over 1 MB")
        << Calendar({QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T090000\r\nSUMMARY:Attached\r\n"
                                    "X-BLOB;ENCODING=BASE64:") +
                     mb + QStringLiteral("\r\nEND:VEVENT")})
        << QStringList{"Attached"}
        << QStringList{"line 4: Attached: line 7 (X-BLOB) is longer than 1 MB and was left out"};
    QTest::newRow("a calendar line over 1 MB")
        << Calendar({QStringLiteral("X-WR-CALDESC:") + mb, good}) << QStringList{"Good"}
        << QStringList{"line 4: the line is longer than 1 MB; ignored"};
    // The 100,000 attendees alone reach the limit, and the other lines of the event take it past.
    // The good event behind it is still read.
    QTest::newRow("an event of 100,001 lines")
        << Calendar({QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T090000\r\nSUMMARY:Long\r\n") +
                         QStringLiteral("ATTENDEE:mailto:a@example.org\r\n").repeated(100000) +
                         QStringLiteral("END:VEVENT"),
                     good})
        << QStringList{"Good"}
        << QStringList{"line 4: Long: the component has more than 100000 lines or 16 MB; skipped"};
    const auto zone = [](int parts, const char* rule) {
        QString text = QStringLiteral("BEGIN:VTIMEZONE\r\nTZID:Test/Zone\r\n");
        for (int i = 0; i < parts; ++i)
            text += QStringLiteral("BEGIN:STANDARD\r\nDTSTART:19700101T030000\r\nTZOFFSETFROM:+0200\r\n"
                                   "TZOFFSETTO:+0100\r\nRRULE:") +
                    QLatin1String(rule) + QStringLiteral("\r\nEND:STANDARD\r\n");
        return text + QStringLiteral("END:VTIMEZONE");
    };
    const QString zoned = QStringLiteral(
        "BEGIN:VEVENT\r\nDTSTART;TZID=Test/Zone:20250301T100000\r\nSUMMARY:Zoned\r\nEND:VEVENT");
    // The largest zone that is still used. The one with a part more has its time zone refused, and
    // the event that names it is then treated like any event with an unknown zone: kept, with a
    // remark of its own.
    QTest::newRow("a zone of 500 parts") << Calendar({zone(500, "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"), zoned})
                                         << QStringList{"Zoned"} << QStringList();
    QTest::newRow("a zone of 501 parts")
        << Calendar({zone(501, "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"), zoned}) << QStringList{"Zoned"}
        << QStringList{
               "line 4: the time zone Test/Zone has more than 500 parts, or a rule that is not yearly; "
               "not used",
               "line 3013: Zoned: TZID=Test/Zone is not a known time zone; taken as local time"};
    // The zone has a single part, so it is its rule that rules it out: a change every minute would
    // give changes without end to work through.
    QTest::newRow("a zone changing every minute")
        << Calendar({zone(1, "FREQ=MINUTELY"), zoned}) << QStringList{"Zoned"}
        << QStringList{
               "line 4: the time zone Test/Zone has more than 500 parts, or a rule that is not yearly; "
               "not used",
               "line 13: Zoned: TZID=Test/Zone is not a known time zone; taken as local time"};
}

void TstIcalImport::bounds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, imported);
    QFETCH(QStringList, lines);
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QVERIFY2(result.ok, qPrintable(result.error));
    QStringList descriptions;
    for (const auto& event : result.events)
        descriptions << event->GetDescription();
    QCOMPARE(descriptions, imported);
    QCOMPARE(result.lines, lines);
}

// The report keeps its first 10,000 lines and says how many more there were.
void TstIcalImport::reportBounded() {
    const QByteArray bytes =
        Calendar({QStringLiteral("this is no property\r\n").repeated(10005) +
                  QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20250301T100000\r\nSUMMARY:Good\r\nEND:VEVENT")});
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QVERIFY(result.ok);
    QCOMPARE(result.events.size(), size_t(1));
    QCOMPARE(result.lines.size(), 10001);
    QVERIFY(result.lines.first().startsWith(QStringLiteral("line 4: the line cannot be read")));
    QCOMPARE(result.lines.last(), QStringLiteral("... and 5 more report lines"));
}

// An event equal in every field to one of the calendar is not added again; an acknowledgement since
// does not make it another event, while any field does.
void TstIcalImport::alreadyThere() {
    const QByteArray bytes = ReadData("thunderbird.ics");
    const SImportOptions options = Options(At(2023, 12, 1, 0, 0));
    SImportResult first = ImportICalendar(bytes, {}, options);
    // The file has four components, but its VTODO makes no event.
    QCOMPARE(first.events.size(), size_t(3));
    CVantryDoc doc;
    doc.AddEvents(std::move(first.events));
    EventList events = doc.GetAllEvents();
    // Sorted by description so that the indices below name known events: Steering committee, Water
    // the plants, Year-end close. The order of GetAllEvents is the calendar's own.
    std::sort(events.begin(), events.end(), [](const CEventItem* a, const CEventItem* b) {
        return a->GetDescription() < b->GetDescription();
    });
    QCOMPARE(events[0]->GetDescription(), QStringLiteral("Steering committee"));
    doc.SetAcknowledged({{events[0], At(2024, 2, 1, 9, 0)}});
    // The edit goes through a copy and ApplyEdit, as the document expects a change, and moves the
    // priority from 5 to 2. Of the three events one is now acknowledged, one changed and one
    // untouched.
    CEventItem changed = *events[2];
    changed.SetPriority(2);
    doc.ApplyEdit(events[2], changed);

    const SImportResult again = ImportICalendar(bytes, doc.GetAllEvents(), options);
    // The acknowledged and the untouched event are found again, in spite of the acknowledgement.
    // The edited one no longer equals the file's, so it is imported once more.
    QCOMPARE(again.already, 2);
    QCOMPARE(again.events.size(), size_t(1));
    QCOMPARE(again.events[0]->GetDescription(), QStringLiteral("Year-end close"));
    QVERIFY(again.ReportText().endsWith(
        QStringLiteral("Already there: 2 (Steering committee, Water the plants)")));
}

namespace {

// The lines of one event with every field the user sets: details, priority, both times, a reminder and a
// rule. The times and the alarm are one entry each, so that a row replaces them whole.
const QString kTimes = QStringLiteral("DTSTART:20250310T090000\r\nDTEND:20250310T100000");
// The alarm is one entry that begins with BEGIN:VALARM, so its own DESCRIPTION line is not found
// when FullEventWith looks for the event's DESCRIPTION.
QString Alarm(const char* trigger) {
    return QStringLiteral("BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:") +
           QLatin1String(trigger) + QStringLiteral("\r\nEND:VALARM");
}
QStringList FullEvent() {
    return {"BEGIN:VEVENT",
            "UID:full@example.org",
            "DTSTAMP:20240520T100000Z",
            "SUMMARY:Board meeting",
            "DESCRIPTION:Agenda attached",
            kTimes,
            "PRIORITY:3",
            "RRULE:FREQ=WEEKLY;BYDAY=MO",
            Alarm("-PT15M"),
            "END:VEVENT"};
}

// FullEvent with the entry that starts with prefix replaced, or dropped when replacement is empty.
QStringList FullEventWith(const char* prefix, const QString& replacement) {
    // Compares the beginning of whole entries and not of lines. "DTSTART:" therefore also replaces
    // the DTEND that stands in the same entry, and a replacement without a DTEND removes the end
    // time.
    QStringList lines = FullEvent();
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].startsWith(QLatin1String(prefix)))
        ++at;
    // A prefix that fits no entry would leave the event unchanged, and the row would test
    // something other than its name says, so the run stops here.
    if (at == lines.size())
        qFatal("no entry %s", prefix);
    if (replacement.isEmpty())
        lines.removeAt(at);
    else
        lines[at] = replacement;
    return lines;
}

} // namespace

// The same event imported again is already there, whatever its UID; another value of any one field the
// user sets, the details too, makes it another event.
void TstIcalImport::alreadyThereNeedsEveryField_data() {
    // Each row changes one entry of FullEvent. Where it expects false, the changed field must take
    // part in the comparison of events; a new field the user can set needs a row here.
    QTest::addColumn<QStringList>("event");
    QTest::addColumn<bool>("already");
    QTest::newRow("every field the same") << FullEvent() << true;
    QTest::newRow("another UID and stamp") << FullEventWith("UID:", "UID:other@example.org") << true;
    QTest::newRow("other details") << FullEventWith("DESCRIPTION:", "DESCRIPTION:Agenda to follow") << false;
    QTest::newRow("no details") << FullEventWith("DESCRIPTION:", {}) << false;
    QTest::newRow("other summary") << FullEventWith("SUMMARY:", "SUMMARY:Board meeting 2") << false;
    QTest::newRow("other priority") << FullEventWith("PRIORITY:", "PRIORITY:4") << false;
    QTest::newRow("other begin time")
        << FullEventWith("DTSTART:", "DTSTART:20250310T091500\r\nDTEND:20250310T100000") << false;
    QTest::newRow("other end time") << FullEventWith("DTSTART:",
                                                     "DTSTART:20250310T090000\r\nDTEND:20250310T103000")
                                    << false;
    QTest::newRow("no end time") << FullEventWith("DTSTART:", "DTSTART:20250310T090000") << false;
    // A Monday too, so the rule still starts on it.
    QTest::newRow("other start day") << FullEventWith("DTSTART:",
                                                      "DTSTART:20250317T090000\r\nDTEND:20250317T100000")
                                     << false;
    QTest::newRow("other reminder lead") << FullEventWith("BEGIN:VALARM", Alarm("-PT30M")) << false;
    QTest::newRow("no reminder") << FullEventWith("BEGIN:VALARM", {}) << false;
    QTest::newRow("other interval") << FullEventWith("RRULE:", "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO")
                                    << false;
    QTest::newRow("rule with an end")
        << FullEventWith("RRULE:", "RRULE:FREQ=WEEKLY;BYDAY=MO;UNTIL=20251231") << false;
    QTest::newRow("no rule") << FullEventWith("RRULE:", {}) << false;
}

void TstIcalImport::alreadyThereNeedsEveryField() {
    QFETCH(QStringList, event);
    QFETCH(bool, already);
    const SImportOptions options = Options(At(2024, 6, 1, 12, 0));
    const SImportResult first = ImportICalendar(Calendar(FullEvent()), {}, options);
    // The base event has to map without any remark, so that a difference in the second import
    // comes from the row's change alone.
    QCOMPARE(first.lines, QStringList());
    QCOMPARE(first.events.size(), size_t(1));
    // The list holds plain pointers into first.events, so first must stay alive and unmoved until
    // the second import is done.
    const EventList existing{first.events[0].get()};

    const SImportResult again = ImportICalendar(Calendar(event), existing, options);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.already, already ? 1 : 0);
    QCOMPARE(again.events.size(), size_t(already ? 0 : 1));
    // The sum, because an event that differs is not counted as imported here: its UID is taken by
    // the existing event, which is a remark and puts it under changed.
    QCOMPARE(again.imported + again.changed, already ? 0 : 1);
}

// Europe/London (the tests' zone) moves from 01:00 to 02:00 on 30 March 2025 and back from 02:00 to
// 01:00 on 26 October 2025. A floating time is the wall clock as written, even where the clock skips or
// repeats it; hours of a DURATION are real time.
void TstIcalImport::aroundAChangeOfTheClock_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("fields");
    // 01:30 does not exist in London on that day, as the clock goes from 01:00 to 02:00. Turning
    // the time into UTC and back would move it by an hour; it has to stay as written.
    QTest::newRow("floating start in the hour skipped")
        << QStringList{"DTSTART:20250330T013000", "DTEND:20250330T020000"} << "2025-03-30 01:30-02:00 p5";
    QTest::newRow("floating start in the hour repeated")
        << QStringList{"DTSTART:20251026T013000", "DTEND:20251026T014500"} << "2025-10-26 01:30-01:45 p5";
    // One real hour after 00:30 is 01:30 UTC, and by then the clock shows 02:30. The next row
    // gives the same event through UTC times: 00:30Z is 00:30 and 01:30Z is 02:30.
    QTest::newRow("duration across the hour skipped")
        << QStringList{"DTSTART:20250330T003000", "DURATION:PT1H"} << "2025-03-30 00:30-02:30 p5";
    QTest::newRow("UTC across the hour skipped")
        << QStringList{"DTSTART:20250330T003000Z", "DTEND:20250330T013000Z"} << "2025-03-30 00:30-02:30 p5";
}

void TstIcalImport::aroundAChangeOfTheClock() {
    QFETCH(QStringList, lines);
    QFETCH(QString, fields);
    const SImportResult result =
        ImportICalendar(Calendar(QStringList{"BEGIN:VEVENT", "UID:clock@example.org", "SUMMARY:Clock"} +
                                 lines + QStringList{"END:VEVENT"}),
                        {}, Options(At(2024, 6, 1, 12, 0)));
    QVERIFY(result.ok);
    QCOMPARE(result.lines, QStringList());
    QCOMPARE(result.events.size(), size_t(1));
    QCOMPARE(IcalFields(*result.events[0]), fields);
}

namespace {

// A VEVENT of the lines given.
QString Vevent(const QStringList& lines) {
    return QStringLiteral("BEGIN:VEVENT\r\n") + lines.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nEND:VEVENT");
}

const QString kRecurrenceId =
    QStringLiteral("RECURRENCE-ID: a changed occurrence of a repeating event; imported as a single event");

// An event without a UID gives an empty text, which is how the rows write "none from the file".
QStringList UidTexts(const SImportResult& result) {
    QStringList uids;
    for (const auto& event : result.events)
        uids << event->m_uid.Text();
    return uids;
}

} // namespace

// The UID a component gives its first event (empty: none, the store gives one), and the report where
// another component of the file holds it already.
void TstIcalImport::uids_data() {
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QStringList>("uids"); // of the events, in order
    QTest::addColumn<QStringList>("lines");
    const QString start = QStringLiteral("DTSTART:20250301T100000");
    QTest::newRow("kept") << QStringList{Vevent({"UID:a@example.org", start, "SUMMARY:A"})}
                          << QStringList{"a@example.org"} << QStringList();
    // The UID stays letter for letter. Written in small letters it would no longer match what the
    // other program knows the event by.
    QTest::newRow("a UUID in capitals, as written")
        << QStringList{Vevent({"UID:8F2C1A77-3B5E-4D0A-9E61-5C7B2D9A4F13", start, "SUMMARY:A"})}
        << QStringList{"8F2C1A77-3B5E-4D0A-9E61-5C7B2D9A4F13"} << QStringList();
    QTest::newRow("none") << QStringList{Vevent({start, "SUMMARY:A"})} << QStringList{""} << QStringList();
    // In the file this is a\,b\;c\\d: the escapes of an iCalendar text are taken off, and the
    // comma, the semicolon and one backslash remain.
    QTest::newRow("escaped characters")
        << QStringList{Vevent({"UID:a\\,b\\;c\\\\d@example.org", start, "SUMMARY:A"})}
        << QStringList{"a,b;c\\d@example.org"} << QStringList();
    QTest::newRow("with a parameter")
        << QStringList{Vevent({"UID;X-ORIGIN=feed:p@example.org", start, "SUMMARY:A"})}
        << QStringList{"p@example.org"} << QStringList();
    const QStringList alarm{"BEGIN:VALARM", "UID:alarm@example.org", "ACTION:DISPLAY", "TRIGGER:-PT5M",
                            "END:VALARM"};
    QTest::newRow("an alarm's UID is not the event's")
        << QStringList{Vevent(QStringList{start, "SUMMARY:A"} + alarm)} << QStringList{""} << QStringList();
    QTest::newRow("the event's after an alarm's")
        << QStringList{Vevent(QStringList{start, "SUMMARY:A"} + alarm + QStringList{"UID:e@example.org"})}
        << QStringList{"e@example.org"} << QStringList();
    // The first event of the file to use a UID keeps it. The second differs, so it is imported
    // without one, and the store gives it its own.
    QTest::newRow("repeated")
        << QStringList{Vevent({"UID:d@example.org", start, "SUMMARY:First"}),
                       Vevent({"UID:d@example.org", "DTSTART:20250302T100000", "SUMMARY:Second"})}
        << QStringList{"d@example.org", ""}
        << QStringList{
               "line 9: Second: UID d@example.org is used by an earlier event of this file; imported with a "
               "new UID"};
    // Equal in every field means that the second is already there, so no event is left over that
    // would need another UID and nothing is reported.
    QTest::newRow("repeated, the same in every field")
        << QStringList{Vevent({"UID:d@example.org", start, "SUMMARY:First"}),
                       Vevent({"UID:d@example.org", start, "SUMMARY:First"})}
        << QStringList{"d@example.org"} << QStringList();
    // A skipped component does not use up its UID: the next one with the same UID takes it without
    // a remark.
    QTest::newRow("repeated after a skipped one")
        << QStringList{Vevent({"UID:d@example.org", start, "STATUS:CANCELLED", "SUMMARY:First"}),
                       Vevent({"UID:d@example.org", "DTSTART:20250302T100000", "SUMMARY:Second"})}
        << QStringList{"d@example.org"} << QStringList{"line 4: First: STATUS:CANCELLED; skipped"};
    // The two share a UID, as iCalendar has it for a series and its changed occurrence. The UID
    // goes to the series whichever of the two comes first in the file; the changed occurrence
    // becomes an event of its own and gets none.
    const QString master = Vevent(
        {"UID:m@example.org", "DTSTART:20250106T090000", "RRULE:FREQ=WEEKLY;BYDAY=MO", "SUMMARY:Weekly"});
    const QString moved = Vevent(
        {"UID:m@example.org", "DTSTART:20250107T090000", "RECURRENCE-ID:20250106T090000", "SUMMARY:Moved"});
    // The series leaves out the day its changed occurrence moved.
    const QString leftOut = QStringLiteral("1 excluded or moved day(s) left out");
    QTest::newRow("a changed occurrence")
        << QStringList{master, moved} << QStringList{"m@example.org", ""}
        << QStringList{"line 4: Weekly: " + leftOut, "line 10: Moved: " + kRecurrenceId};
    QTest::newRow("a changed occurrence before its event")
        << QStringList{moved, master} << QStringList{"", "m@example.org"}
        << QStringList{"line 4: Moved: " + kRecurrenceId, "line 10: Weekly: " + leftOut};
    QTest::newRow("RDATE days")
        << QStringList{Vevent(
               {"UID:r@example.org", start, "RDATE:20250305T100000,20250309T100000", "SUMMARY:Extra"})}
        << QStringList{"r@example.org", "", ""}
        << QStringList{"line 4: Extra: RDATE: 2 more day(s) became events of their own"};
    // A day the rule, DTSTART or an earlier value already gives is no event of its own.
    QTest::newRow("RDATE days already given")
        << QStringList{Vevent({"UID:g@example.org", "DTSTART:20250106T090000", "RRULE:FREQ=WEEKLY;BYDAY=MO",
                               "RDATE:20250113T090000,20250305T100000,20250305T110000,20250106T120000",
                               "SUMMARY:Given"})}
        << QStringList{"g@example.org", ""}
        << QStringList{"line 4: Given: RDATE: 1 more day(s) became events of their own"};
    // The event that comes first from the component carries the UID, here the single Wednesday,
    // not the series that follows it. Two events under one UID would break the lookup by UID.
    QTest::newRow("DTSTART off its rule")
        << QStringList{Vevent(
               {"UID:o@example.org", "DTSTART:20250108T100000", "RRULE:FREQ=WEEKLY;BYDAY=MO", "SUMMARY:Off"})}
        << QStringList{"o@example.org", ""}
        << QStringList{"line 4: Off: DTSTART 2025-01-08 is not an occurrence of the rule, which starts "
                       "2025-01-13; that day became an event of its own"};
    QTest::newRow("one weekly event per weekday")
        << QStringList{Vevent({"UID:w@example.org", "DTSTART:20250104T100000",
                               "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,SA;WKST=MO", "SUMMARY:Weekend"})}
        << QStringList{"w@example.org", ""}
        << QStringList{"line 4: Weekend: weeks counted from WKST=MO give other days here; split into 2 "
                       "events, one per weekday"};
}

void TstIcalImport::uids() {
    QFETCH(QStringList, body);
    QFETCH(QStringList, uids);
    QFETCH(QStringList, lines);
    SImportResult result = ImportICalendar(Calendar(body), {}, Options(At(2024, 6, 1, 12, 0)));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.lines, lines);
    QCOMPARE(UidTexts(result), uids);
    // Filed, each event has a UID of its own, and those of the file stay.
    CVantryDoc doc;
    // The list returned is taken to be in the order of the events handed over, since it is
    // compared with uids by index.
    const EventList filed = doc.AddEvents(std::move(result.events));
    QSet<CEventUid> distinct;
    for (qsizetype i = 0; i < filed.size(); ++i) {
        // Filing is where an event without a UID gets one, so none may be left null. The set then
        // shows that the given and the new UIDs are all different.
        QVERIFY(!filed[i]->m_uid.IsNull());
        distinct.insert(filed[i]->m_uid);
        if (!uids[i].isEmpty())
            QCOMPARE(filed[i]->m_uid.Text(), uids[i]);
    }
    QCOMPARE(distinct.size(), filed.size());
}

// SEQUENCE and LAST-MODIFIED go with the UID: the first event of a component that has one keeps them.
void TstIcalImport::revision_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<qint64>("modified"); // ms since 1970 UTC
    const qint64 utc = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC).toMSecsSinceEpoch();
    QTest::newRow("neither") << QStringList{"UID:r@example.org"} << 0 << qint64(0);
    QTest::newRow("both") << QStringList{"UID:r@example.org", "SEQUENCE:3", "LAST-MODIFIED:20240102T030405Z"}
                          << 3 << utc;
    // The day lies in July on purpose: London is an hour off UTC then, so reading the stamp as UTC
    // would give another number. In January the two could not be told apart.
    QTest::newRow("a floating LAST-MODIFIED, as local time")
        << QStringList{"UID:r@example.org", "LAST-MODIFIED:20240702T030405"} << 0
        << QDateTime(QDate(2024, 7, 2), QTime(3, 4, 5)).toMSecsSinceEpoch();
    QTest::newRow("a negative SEQUENCE") << QStringList{"UID:r@example.org", "SEQUENCE:-2"} << 0 << qint64(0);
    // A revision belongs to the UID it was counted under. Without a UID, or for a changed
    // occurrence that does not get it, SEQUENCE and LAST-MODIFIED are dropped.
    QTest::newRow("no UID") << QStringList{"SEQUENCE:3", "LAST-MODIFIED:20240102T030405Z"} << 0 << qint64(0);
    QTest::newRow("a changed occurrence") << QStringList{"UID:r@example.org", "RECURRENCE-ID:20250301T100000",
                                                         "SEQUENCE:3", "LAST-MODIFIED:20240102T030405Z"}
                                          << 0 << qint64(0);
    QTest::newRow("split by RDATE") << QStringList{"UID:r@example.org", "SEQUENCE:3",
                                                   "LAST-MODIFIED:20240102T030405Z", "RDATE:20250305T100000"}
                                    << 3 << utc;
}

void TstIcalImport::revision() {
    QFETCH(QStringList, lines);
    QFETCH(int, sequence);
    QFETCH(qint64, modified);
    SImportResult result =
        ImportICalendar(Calendar({Vevent(QStringList{"DTSTART:20250301T100000", "SUMMARY:Revised"} + lines)}),
                        {}, Options(At(2024, 6, 1, 12, 0)));
    QVERIFY(!result.events.empty());
    QCOMPARE(result.events[0]->m_sequence, sequence);
    QCOMPARE(result.events[0]->m_modifiedTime, modified);
    // The events after the first, here the extra day of the RDATE row, must carry no part of the
    // identity: neither the UID nor a revision.
    for (size_t k = 1; k < result.events.size(); ++k) {
        QVERIFY(result.events[k]->m_uid.IsNull());
        QCOMPARE(result.events[k]->m_sequence, 0);
        QCOMPARE(result.events[k]->m_modifiedTime, qint64(0));
    }
    // The store keeps them under the file's UID.
    CVantryDoc doc;
    const EventList filed = doc.AddEvents(std::move(result.events));
    QCOMPARE(filed[0]->m_sequence, sequence);
    // An event that comes without a modification time gets one from the store when it is filed, so
    // there just a value above 0 can be expected.
    if (modified != 0)
        QCOMPARE(filed[0]->m_modifiedTime, modified);
    else
        QVERIFY(filed[0]->m_modifiedTime > 0);
}

// A UID the calendar holds: the same event is already there; another event under it is imported with a
// new UID (and no revision of its own) and reported, and the event of the calendar keeps it.
void TstIcalImport::uidInCalendar_data() {
    QTest::addColumn<QStringList>("event");
    QTest::addColumn<QStringList>("uids");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("already");
    const QString taken = QStringLiteral(
        "UID a@example.org is already in the calendar for another event; imported with a new UID");
    QTest::newRow("the same event") << QStringList{"UID:a@example.org", "DTSTART:20250301T100000",
                                                   "SUMMARY:Kept"}
                                    << QStringList() << QStringList() << 1;
    QTest::newRow("another summary") << QStringList{"UID:a@example.org", "DTSTART:20250301T100000",
                                                    "SUMMARY:Changed"}
                                     << QStringList{""} << QStringList{"line 4: Changed: " + taken} << 0;
    // A higher SEQUENCE and a later stamp do not make this an update: the event of the calendar is
    // left alone, and the one from the file comes in beside it under a new UID.
    QTest::newRow("another day, in a later revision")
        << QStringList{"UID:a@example.org", "SEQUENCE:2", "LAST-MODIFIED:20250101T000000Z",
                       "DTSTART:20250302T100000", "SUMMARY:Kept"}
        << QStringList{""} << QStringList{"line 4: Kept: " + taken} << 0;
    QTest::newRow("another event under another UID")
        << QStringList{"UID:b@example.org", "DTSTART:20250301T100000", "SUMMARY:Other"}
        << QStringList{"b@example.org"} << QStringList() << 0;
    // The report names the RECURRENCE-ID alone. A changed occurrence gives up the UID in any case,
    // so that the calendar holds it already is no further remark.
    QTest::newRow("a changed occurrence of it")
        << QStringList{"UID:a@example.org", "DTSTART:20250302T100000", "RECURRENCE-ID:20250301T100000",
                       "SUMMARY:Kept"}
        << QStringList{""} << QStringList{"line 4: Kept: " + kRecurrenceId} << 0;
}

void TstIcalImport::uidInCalendar() {
    QFETCH(QStringList, event);
    QFETCH(QStringList, uids);
    QFETCH(QStringList, lines);
    QFETCH(int, already);
    const SImportOptions options = Options(At(2024, 6, 1, 12, 0));
    SImportResult first = ImportICalendar(
        Calendar({Vevent({"UID:a@example.org", "DTSTART:20250301T100000", "SUMMARY:Kept"})}), {}, options);
    CVantryDoc doc;
    // The document owns the event; the pointer is kept to show further down that the UID still
    // leads to this very object and not to an equal one.
    CEventItem* kept = doc.AddEvents(std::move(first.events)).value(0);
    QVERIFY(kept);
    QCOMPARE(kept->m_uid.Text(), QStringLiteral("a@example.org"));

    SImportResult again = ImportICalendar(Calendar({Vevent(event)}), doc.GetAllEvents(), options);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.lines, lines);
    QCOMPARE(again.already, already);
    // Every row reports at most one remark, each on an imported event, so the number of lines
    // equals the number of changed components.
    QCOMPARE(again.changed, int(lines.size()));
    QCOMPARE(UidTexts(again), uids);
    for (const auto& e : again.events) {
        if (e->m_uid.IsNull()) {
            QCOMPARE(e->m_sequence, 0);
            QCOMPARE(e->m_modifiedTime, qint64(0));
        }
    }
    const EventList added = doc.AddEvents(std::move(again.events));
    QCOMPARE(doc.FindByUid(CEventUid::FromText(QStringLiteral("a@example.org"))), kept);
    QCOMPARE(kept->GetDescription(), QStringLiteral("Kept"));
    // The event of before plus those the document returned: nothing was replaced, merged or
    // dropped on the way.
    QCOMPARE(doc.GetEventCount(), 1 + int(added.size()));
}

// The UIDs, SEQUENCE and LAST-MODIFIED of other programs' files stay through a save and an open of the
// calendar, and its export writes them.
void TstIcalImport::identityThroughSaveAndOpen() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cal.orv"));
    CVantryDoc doc;
    // Each file is imported into the calendar the files before it have filled, so their UIDs also
    // have to stay clear of one another.
    for (const char* name : {"google.ics", "outlook.ics", "apple.ics", "thunderbird.ics"}) {
        SImportResult result =
            ImportICalendar(ReadData(name), doc.GetAllEvents(), Options(At(2023, 12, 1, 0, 0)));
        QVERIFY(result.ok);
        doc.AddEvents(std::move(result.events));
    }
    QVERIFY(doc.OnSaveDocument(path, false).ok);
    CVantryDoc reopened;
    QVERIFY(reopened.OnOpenDocument(path).ok);
    const EventList before = doc.GetAllEvents();
    QCOMPARE(reopened.GetEventCount(), int(before.size()));
    for (const CEventItem* e : before) {
        // Looked up by UID, since opening may give the events another order. Finding each one
        // shows that the UID survived, and the count before it that no event was added.
        const CEventItem* back = reopened.FindByUid(e->m_uid);
        QVERIFY2(back, qPrintable(e->m_uid.Text()));
        QCOMPARE(back->GetDescription(), e->GetDescription());
        QCOMPARE(back->m_sequence, e->m_sequence);
        QCOMPARE(back->m_modifiedTime, e->m_modifiedTime);
    }

    // One event each from google.ics, outlook.ics and thunderbird.ics, with the identity it had
    // there. lastModified is the UTC stamp as the export has to write it.
    struct SExpected {
        const char* uid;
        const char* summary;
        int sequence;
        const char* lastModified;
    };
    // Unfolded: the long UIDs take more than one line.
    const QByteArray text = ExportICalendar(reopened.GetAllEvents()).text.replace("\r\n ", "");
    for (const SExpected& x :
         {SExpected{"2d4f6h8j0k2l4z6x8c0v2b4n6m@google.com", "Conference trip", 1, "20240105T101600Z"},
          SExpected{"040000008200E00074C5B7101A82E00800000000C0D1E2F3A4B5C601000000000000000"
                    "01000000099887766554433221100FFEEDDCCBBAA",
                    "Timesheets", 0, "20240401T080500Z"},
          SExpected{"c3f8e2b1-5a6d-4c7e-8f90-1a2b3c4d5e6f", "Water the plants", 0, "20240229T190000Z"}}) {
        const CEventItem* e = reopened.FindByUid(CEventUid::FromText(QString::fromLatin1(x.uid)));
        QVERIFY2(e, x.uid);
        QCOMPARE(e->GetDescription(), QString::fromUtf8(x.summary));
        QCOMPARE(e->m_sequence, x.sequence);
        // The VEVENT written for it.
        const qsizetype at = text.indexOf(QByteArray("UID:") + x.uid + "\r\n");
        QVERIFY2(at >= 0, x.uid);
        // Cut out from the UID line to the end of its event. SEQUENCE and LAST-MODIFIED are looked
        // for in this part, so the export must write them after the UID for the test to see them.
        const QByteArray vevent = text.mid(at, text.indexOf("END:VEVENT", at) - at);
        // A SEQUENCE of 0 is the default in iCalendar and is not written at all, so its absence is
        // checked as well as its value.
        QCOMPARE(vevent.contains("SEQUENCE:"), x.sequence > 0);
        if (x.sequence > 0)
            QVERIFY(vevent.contains("SEQUENCE:" + QByteArray::number(x.sequence) + "\r\n"));
        QVERIFY2(vevent.contains(QByteArray("LAST-MODIFIED:") + x.lastModified + "\r\n"), vevent.constData());
    }
}

// The report in the program's words: no libical message, no stamp as written, a local time for an
// absolute TRIGGER; a damaged property the calendar does not show costs no line.
void TstIcalImport::wording_data() {
    QTest::addColumn<QStringList>("event");
    QTest::addColumn<QStringList>("lines");

    // Outlook's alarm at a fixed moment in UTC, after the start: told in local time (London, summer).
    QTest::newRow("an absolute TRIGGER after the start")
        << QStringList{"BEGIN:VEVENT",
                       "UID:040000008200E00074C5B7101A82E008",
                       "DTSTART:20120802T213000Z",
                       "SUMMARY:Late alarm",
                       "BEGIN:VALARM",
                       "ACTION:DISPLAY",
                       "DESCRIPTION:Reminder",
                       "TRIGGER;VALUE=DATE-TIME:20120802T233000Z",
                       "END:VALARM",
                       "END:VEVENT"}
        << QStringList{
               "line 4: Late alarm: the reminder at 2012-08-03 00:30 is after the start; the reminder is "
               "at the start"};
    // The trigger lies 214 days before the start, and the lead stops at 99 days. The moment is
    // given as 09:00 because London is on UTC in January.
    QTest::newRow("an absolute TRIGGER far ahead")
        << QStringList{"BEGIN:VEVENT",
                       "DTSTART:20120802T213000Z",
                       "SUMMARY:Early alarm",
                       "BEGIN:VALARM",
                       "ACTION:DISPLAY",
                       "DESCRIPTION:Reminder",
                       "TRIGGER;VALUE=DATE-TIME:20120101T090000Z",
                       "END:VALARM",
                       "END:VEVENT"}
        << QStringList{"line 4: Early alarm: TRIGGER at 2012-01-01 09:00 became 99 day(s) in advance"};
    QTest::newRow("a damaged DURATION")
        << QStringList{"BEGIN:VEVENT", "DTSTART:20250301T100000", "DURATION:P1X", "SUMMARY:Broken",
                       "END:VEVENT"}
        << QStringList{"line 4: Broken: line 6 cannot be read (DURATION holds \"P1X\", which is not a length "
                       "of time); skipped"};
    QTest::newRow("a damaged RRULE")
        << QStringList{"BEGIN:VEVENT", "DTSTART:20250301T100000", "RRULE:FREQ=FOO", "SUMMARY:Broken",
                       "END:VEVENT"}
        << QStringList{
               "line 4: Broken: line 6 cannot be read (RRULE holds \"FREQ=FOO\", which is not a repeat "
               "rule); skipped"};
    // Thunderbird and Google write stamps and positions the calendar never shows.
    QTest::newRow("damaged stamps and a position")
        << QStringList{"BEGIN:VEVENT", "DTSTAMP:2012-08-02",      "CREATED:yesterday",
                       "GEO:1",        "DTSTART:20250301T100000", "SUMMARY:Quiet",
                       "END:VEVENT"}
        << QStringList();
}

void TstIcalImport::wording() {
    QFETCH(QStringList, event);
    QFETCH(QStringList, lines);
    // The moment lies before the events and their triggers, so no reminder is acknowledged as
    // past.
    const SImportResult result = ImportICalendar(Calendar(event), {}, Options(At(2012, 1, 1, 0, 0)));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.lines, lines);
    // Each row holds one component, which is reported with one line or not at all.
    QCOMPARE(result.changed + result.skipped, int(lines.size()));
    for (const QString& line : result.lines) {
        QVERIFY2(!line.contains(QLatin1String("Removing entire property")), qPrintable(line));
        // Finds a UTC stamp in its raw form, such as 20120802T233000Z. Times in the report are
        // local and have separators.
        QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("\\d{8}T\\d{6}Z"))), qPrintable(line));
    }
}

void TstIcalImport::alreadyThereNamesTheEvents_data() {
    // Up to ten events are named in full; from the eleventh on the line ends with how many more
    // there are. Ten and twelve are on either side of that.
    QTest::addColumn<int>("events");
    QTest::addColumn<QString>("count");
    QTest::newRow("one") << 1 << QStringLiteral("Already there: 1 (Event 1)");
    QTest::newRow("ten") << 10
                         << QStringLiteral(
                                "Already there: 10 (Event 1, Event 2, Event 3, Event 4, Event 5, Event "
                                "6, Event 7, Event 8, Event 9, Event 10)");
    QTest::newRow("twelve") << 12
                            << QStringLiteral(
                                   "Already there: 12 (Event 1, Event 2, Event 3, Event 4, Event 5, "
                                   "Event 6, Event 7, Event 8, Event 9, Event 10 and 2 more)");
}

// Imports the events "Event 1" to "Event <events>" a second time.
static SImportResult ImportTwice(int events) {
    QStringList body;
    // The time of event i is 100000 + i read as HHMMSS, so event 31 starts at 10:00:31. That is a
    // valid time up to i = 59; a row with more events would need another scheme. arg(i) fills both
    // places of %1, the UID and the summary.
    for (int i = 1; i <= events; ++i)
        body << QStringLiteral("BEGIN:VEVENT\r\nUID:e%1@example.org\r\nDTSTART:20250301T%2\r\nSUMMARY:Event "
                               "%1\r\nEND:VEVENT")
                    .arg(i)
                    .arg(i + 100000, 6, 10, QChar(u'0'));
    const QByteArray bytes = Calendar(body);
    CVantryDoc doc;
    // The result is a temporary, so its events can be moved straight into the document. They are
    // filed there before the same bytes are imported again.
    doc.AddEvents(ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0))).events);
    return ImportICalendar(bytes, doc.GetAllEvents(), Options(At(2024, 1, 1, 0, 0)));
}

void TstIcalImport::alreadyThereNamesTheEvents() {
    QFETCH(int, events);
    QFETCH(QString, count);
    const SImportResult again = ImportTwice(events);
    QCOMPARE(again.already, events);
    QCOMPARE(again.CountLines().last(), count);
    QVERIFY(again.ReportText().endsWith(count));
}

// The line is one sentence a translation can order; its form follows the events beyond the named ones,
// or with none beyond them, the count.
void TstIcalImport::alreadyThereTakesThePluralForm_data() {
    // The rows follow the Russian forms: one for 1 and 21, few for 2 to 4, many for 5 to 20. With
    // 12 events the form is that of the 2 beyond the named ones, few, where 12 itself would take
    // many; with 11 events it is one, for the same reason.
    QTest::addColumn<int>("events");
    QTest::addColumn<QString>("line");
    const QString names =
        QStringLiteral("Event 1, Event 2, Event 3, Event 4, Event 5, Event 6, Event 7, Event "
                       "8, Event 9, Event 10");
    QTest::newRow("1 named") << 1 << QStringLiteral("1 [Event 1] one");
    QTest::newRow("3 named") << 3 << QStringLiteral("3 [Event 1, Event 2, Event 3] few");
    QTest::newRow("1 more") << 11 << QStringLiteral("11 [%1 +1] one").arg(names);
    QTest::newRow("2 more") << 12 << QStringLiteral("12 [%1 +2] few").arg(names);
    QTest::newRow("5 more") << 15 << QStringLiteral("15 [%1 +5] many").arg(names);
    QTest::newRow("21 more") << 31 << QStringLiteral("31 [%1 +21] one").arg(names);
}

void TstIcalImport::alreadyThereTakesThePluralForm() {
    QFETCH(int, events);
    QFETCH(QString, line);
    const SImportResult again = ImportTwice(events);
    // Gives a text three forms, each ending in its own name, so the translated line itself says
    // which form was chosen.
    auto forms = [](const char* text) {
        return QStringList{QString::fromUtf8(text) + QStringLiteral(" one"),
                           QString::fromUtf8(text) + QStringLiteral(" few"),
                           QString::fromUtf8(text) + QStringLiteral(" many")};
    };
    // Holds both sentences the line can take, with and without events beyond the named ones. The
    // source texts and the context must equal those in the program letter for letter; otherwise
    // the lookup finds nothing and the English line comes back.
    CRussianPluralTranslator translator(
        QStringLiteral("InterchangeStrings"),
        {{QStringLiteral("Already there: %d (%s)"), forms("%d [%s]")},
         {QStringLiteral("Already there: %d (%s and %d more)"), forms("%d [%s +%d]")}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString text = again.CountLines().last();
    // Taken out again before the comparison, so the translator is in place for this one line and
    // not for the tests after it.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(text, line);
}

// libical keeps 500 values of a line; Outlook and Google write every extra day on one RDATE or EXDATE.
void TstIcalImport::manyDatesOnOneLine_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("dates"); // VALUE=DATE, else date-times
    QTest::newRow("500 dates") << 500 << true;
    QTest::newRow("501 dates") << 501 << true;
    QTest::newRow("2,000 dates") << 2000 << true;
    QTest::newRow("1,200 date-times") << 1200 << false;
}

void TstIcalImport::manyDatesOnOneLine() {
    QFETCH(int, days);
    QFETCH(bool, dates);
    QStringList values;
    // The day after DTSTART, so no value repeats the start day, which would give no event of its
    // own.
    const QDate first(2030, 1, 2);
    // Days in a row without a repetition, so every value has to make an event: days + 1 with the
    // start.
    for (int i = 0; i < days; ++i)
        values << first.addDays(i).toString(QStringLiteral("yyyyMMdd")) + (dates ? "" : "T100000");
    const QString rdate =
        (dates ? QStringLiteral("RDATE;VALUE=DATE:") : QStringLiteral("RDATE:")) + values.join(u',');
    const QByteArray bytes = Calendar({"BEGIN:VEVENT", "UID:many@example.org",
                                       dates ? "DTSTART;VALUE=DATE:20300101" : "DTSTART:20300101T100000",
                                       "SUMMARY:Many days", rdate, "END:VEVENT"});
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QCOMPARE(result.events.size(), size_t(days + 1));
    // Where a line is read in several parts, a value at a seam could be lost or read twice. As
    // many different days as events rules out both, and the last day shows that the end of the
    // line was reached.
    QSet<QDate> seen;
    for (const auto& event : result.events)
        seen.insert(ToQDate(event->GetStartDate()));
    QCOMPARE(seen.size(), days + 1);
    QVERIFY(seen.contains(first.addDays(days - 1)));
    QCOMPARE(
        result.lines,
        QStringList{
            QStringLiteral("line 4: Many days: RDATE: %1 more day(s) became events of their own").arg(days)});
}

// A line of more values than 1900 to 2100 has days: those past 100,000 are not read, and that is told.
void TstIcalImport::moreValuesThanDaysAreCut() {
    // One value here and 100,599 in the loop make 100,600, so 600 lie past the limit. They name
    // just two days in turn, so the import makes two events from them and one from DTSTART.
    QByteArray rdate = "RDATE;VALUE=DATE:20300102";
    for (int i = 1; i < 100600; ++i)
        rdate += i % 2 ? ",20300103" : ",20300102";
    const QByteArray bytes = Calendar({"BEGIN:VEVENT", "UID:cut@example.org", "DTSTART;VALUE=DATE:20300101",
                                       "SUMMARY:Cut", QString::fromLatin1(rdate), "END:VEVENT"});
    const SImportResult result = ImportICalendar(bytes, {}, Options(At(2024, 1, 1, 0, 0)));
    QCOMPARE(result.events.size(), size_t(3));
    QCOMPARE(result.lines,
             QStringList{"line 4: Cut: 600 RDATE or EXDATE values past the first 100,000 of a line "
                         "are not read; RDATE: 2 more day(s) became events of their own"});
}

// A weekly rule that starts on the last day of 2100: no event is stored starting in 2101.
void TstIcalImport::startLateIn2100_data() {
    // 31 December 2100 is a Friday. In the first row the Friday piece starts on it and the Tuesday
    // piece would start in January 2101, so it is dropped. In the other two rows no occurrence is
    // left before 2101, and the start day stays as a single event, which is reported.
    QTest::addColumn<QString>("rrule");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("what");
    // Weeks from Monday (RFC 5545's default) split the rule one event per weekday here (weeks from Sunday).
    QTest::newRow("the other weekday after 2100")
        << QStringLiteral("FREQ=WEEKLY;INTERVAL=3;BYDAY=TU,FR")
        << QStringList{"2100-12-31 10:00 p5 FREQ=WEEKLY;INTERVAL=3;BYDAY=FR;WKST=SU"} << QString();
    QTest::newRow("every weekday after 2100")
        << QStringLiteral("FREQ=WEEKLY;INTERVAL=3;BYDAY=TU") << QStringList{"2100-12-31 10:00 p5"}
        << QStringLiteral("the rule has no occurrence up to 2100; imported as a single event");
    QTest::newRow("one rule") << QStringLiteral("FREQ=WEEKLY;BYDAY=MO") << QStringList{"2100-12-31 10:00 p5"}
                              << QStringLiteral(
                                     "the rule has no occurrence up to 2100; imported as a single event");
}

void TstIcalImport::startLateIn2100() {
    QFETCH(QString, rrule);
    QFETCH(QStringList, fields);
    QFETCH(QString, what);
    const SImportResult result =
        ImportICalendar(Calendar({"BEGIN:VEVENT", "UID:late@example.org", "DTSTART:21001231T100000",
                                  "RRULE:" + rrule, "SUMMARY:Late", "END:VEVENT"}),
                        {}, Options(At(2024, 1, 1, 0, 0)));
    QStringList got;
    for (const auto& event : result.events) {
        // The latest day that may be stored is the last of 2100; an event starting in 2101 would
        // lie outside the range the import accepts for a DTSTART.
        QVERIFY(event->GetStartDate().GetYear() <= 2100);
        got << IcalFields(*event);
    }
    QCOMPARE(got, fields);
    QCOMPARE(ReportBySummary(result.lines).value(QStringLiteral("Late")).what, what);
}

void TstIcalImport::threadsReadAsOne_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("events"); // at least this many, by repeating the file's
    // The files of the other tests, each repeated to at least 1,200 events, so that zones, splits,
    // skipped components and remarks are all spread over the threads.
    for (const char* name : {"cases.ics", "google.ics", "outlook.ics", "apple.ics", "thunderbird.ics"})
        QTest::newRow(name) << ReadData(name) << 1200;
    // Plain events over several batches of components.
    QByteArray plain = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    // Of the 50 events, 40 to 49 have the UIDs of 0 to 9 under other summaries, so UIDs collide
    // within a single copy. Repeated to 30,000 events this makes 600 copies. The days run from 10
    // to 29, which keeps them at two digits.
    for (int i = 0; i < 50; ++i)
        plain += "BEGIN:VEVENT\r\nUID:plain-" + QByteArray::number(i % 40) + "\r\nDTSTART:202501" +
                 QByteArray::number(10 + i % 20) + "T090000\r\nSUMMARY:Plain " + QByteArray::number(i % 45) +
                 "\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n";
    QTest::newRow("plain events") << plain + "END:VCALENDAR\r\n" << 30000;
}

// A file of many events read on worker threads gives what one thread gives: the same events in the same
// order, the same report and counts, with the duplicates and repeated UIDs that repeating a file makes.
void TstIcalImport::threadsReadAsOne() {
    QFETCH(QByteArray, file);
    QFETCH(int, events);
    // What stands before the first event, such as the header and the time zones defined there, is
    // written once, and the part from there to the last END:VCALENDAR is what gets repeated.
    const qsizetype begin = file.indexOf("BEGIN:VEVENT");
    const qsizetype end = file.lastIndexOf("END:VCALENDAR");
    QVERIFY(begin > 0 && end > begin);
    const int perCopy = int(file.count("BEGIN:VEVENT"));
    QByteArray text = file.left(begin);
    // Rounds up to whole copies, so there may be more events than asked for but not fewer.
    for (int copy = 0; copy * perCopy < events; ++copy) {
        // Each copy a little different, so that later copies are not all already there.
        QByteArray body = file.mid(begin, end - begin);
        // Copies 1, 4, 7 and so on get summaries of their own: events that differ from the earlier
        // ones but use their UIDs again. The other copies equal the first and are found already
        // there. Both depend on what came before in the file, which threads reading apart could
        // get wrong.
        if (copy % 3 == 1)
            body.replace("SUMMARY:", "SUMMARY:Copy " + QByteArray::number(copy) + " ");
        text += body;
    }
    text += "END:VCALENDAR\r\n";
    // Set up by hand because the Options helper leaves threads at its default, and here the two
    // runs must differ in nothing but that.
    SImportOptions options;
    options.now = At(2025, 6, 1, 12, 0);
    options.firstDayOfWeek = 1;
    options.threads = 1;
    const SImportResult one = ImportICalendar(text, {}, options);
    options.threads = 4;
    const SImportResult four = ImportICalendar(text, {}, options);
    QVERIFY(one.ok && four.ok);
    // Every event of the text has to end in one of the four counts. Other components, such as a
    // VTODO, are counted as well, so the sum may be larger.
    QVERIFY(one.imported + one.changed + one.skipped + one.already >= events);
    QCOMPARE(four.lines, one.lines);
    QCOMPARE(four.imported, one.imported);
    QCOMPARE(four.changed, one.changed);
    QCOMPARE(four.skipped, one.skipped);
    QCOMPARE(four.already, one.already);
    // The names are compared in order, so the duplicates must be found in the order of the file
    // and not in the order in which threads finish.
    QCOMPARE(four.alreadyNames, one.alreadyNames);
    // Compared before the loop, which walks both lists by one index.
    QCOMPARE(four.events.size(), one.events.size());
    for (size_t i = 0; i < one.events.size(); ++i) {
        const CEventItem& a = *one.events[i];
        const CEventItem& b = *four.events[i];
        QCOMPARE(IcalFields(b), IcalFields(a));
        QCOMPARE(b.m_uid.Text(), a.m_uid.Text());
        QCOMPARE(b.m_sequence, a.m_sequence);
        QCOMPARE(b.m_modifiedTime, a.m_modifiedTime);
        // What an event keeps beside its shown fields has to agree too; the field text does not
        // show it.
        QCOMPARE(b.m_kept, a.m_kept);
    }
}

// Runs the tests with a QCoreApplication and no window system. The application object is needed
// for installing the translator, and the include after it brings in the code moc makes for the
// Q_OBJECT class of this source file.
QTEST_GUILESS_MAIN(TstIcalImport)
#include "tst_icalimport.moc"

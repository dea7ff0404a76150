// orvana-cli export and import run as processes: a calendar of every rule kind exported and imported
// into a new calendar lists the same agenda with the same fields; a second import finds every event
// already there and leaves the file alone; a file's UIDs and revisions through import, the calendar file
// and export; a file that is no iCalendar or is damaged in the middle; the backup copy of a calendar that
// existed.
#include "icalfields.h"
#include "model/eventitem.h"
#include "store/calendarfile.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one orvana-cli process. exitCode stays -1 when the process could not be started,
// crashed or ran out of time, so a test can tell that from a refusal, where the program itself
// returns a non-zero code.
struct SRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A file that cannot be opened gives the same empty array as an empty file, so the tests check for
// absence with QFileInfo::exists instead.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY or QCOMPARE here records the failure but returns only from this helper; the
// calling test runs on. The QFile closes on return, so the bytes are on disk before a process is
// started to read them.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A negative hour leaves m_begin untouched, which gives an event without a time of day; minute is
// then ignored.
std::unique_ptr<CEventItem> MakeEvent(const QString& description, const COleDateTime& start, int hour = -1,
                                      int minute = 0) {
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(description);
    e->SetStartDate(start);
    if (hour >= 0)
        e->m_begin.Set(hour, minute, true);
    return e;
}

// Days are numbered from 1 for Sunday, while the flags are indexed from 0: Days({2, 5}) sets flags
// 1 and 4, Monday and Thursday. A 0 in the list would wrap to a huge index.
WeekdayFlags Days(std::initializer_list<int> daysOfWeek) {
    WeekdayFlags flags{};
    for (const int d : daysOfWeek)
        flags[size_t(d - 1)] = 1;
    return flags;
}

// An event of each rule kind and each field the mapping carries.
std::vector<std::unique_ptr<CEventItem>> EveryKind() {
    std::vector<std::unique_ptr<CEventItem>> v;
    auto single = MakeEvent(QStringLiteral("Dentist"), Day(2030, 3, 4), 9, 15);
    single->m_end.Set(10, 45, true);
    // The line break inside the details has to come back unchanged through a format in which line
    // breaks separate properties.
    single->SetDetails(QStringLiteral("Bring the card\r\nSecond floor"));
    single->SetPriority(10);
    single->m_notify.SetReminder(int(NotifyUnit::Hours), 2);
    v.push_back(std::move(single));
    // No hour is passed, so this event has no time, and its title has characters outside ASCII to
    // test the encoding both ways.
    v.push_back(MakeEvent(QStringLiteral("All day, no time \u6771\u4eac"), Day(2030, 3, 5)));
    auto daily = MakeEvent(QStringLiteral("Every third day"), Day(2030, 3, 1), 7, 0);
    // The meaning of the three numbers depends on the kind: here the first is the interval in
    // days, for Weekly the interval in weeks, for MonthlyByDay the day and then the interval in
    // months, for YearlyByDate the month and then the day.
    daily->m_repeat.SetRule(int(RepeatKind::Daily), 3, 0, 0, {});
    // The end date falls between two occurrences: counting in threes from 1 March, the last one is
    // 18 April and the next would be 21 April.
    daily->m_repeat.SetEndDate(Day(2030, 4, 20));
    daily->SetPriority(1);
    v.push_back(std::move(daily));
    auto weekly = MakeEvent(QStringLiteral("Fortnightly Mon Thu"), Day(2030, 3, 4), 18, 30);
    weekly->m_repeat.SetRule(int(RepeatKind::Weekly), 2, 0, 0, Days({2, 5}));
    weekly->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    v.push_back(std::move(weekly));
    auto monthly = MakeEvent(QStringLiteral("On the 31st"), Day(2030, 1, 31), 12, 0);
    monthly->m_repeat.SetRule(int(RepeatKind::MonthlyByDay), 31, 1, 0, {});
    v.push_back(std::move(monthly));
    auto lastFriday = MakeEvent(QStringLiteral("Last Friday"), Day(2030, 3, 29), 16, 0);
    // By position the numbers are ordinal, day kind and interval in months. Day kind 6 is Friday
    // in the numbering that Days() uses, and 29 March 2030 is the last Friday of its month, so the
    // start date fits the rule.
    lastFriday->m_repeat.SetRule(int(RepeatKind::MonthlyByPosition), kOrdinalLast, 6, 1, {});
    v.push_back(std::move(lastFriday));
    auto weekday = MakeEvent(QStringLiteral("Second weekday every 2 months"), Day(2030, 3, 4), 8, 0);
    // Ordinals count from 0, so 1 means the second. March 2030 begins on a Friday, which makes
    // Monday the 4th its second weekday and the start date an occurrence.
    weekday->m_repeat.SetRule(int(RepeatKind::MonthlyByPosition), 1, kDayKindWeekday, 2, {});
    v.push_back(std::move(weekday));
    auto yearly = MakeEvent(QStringLiteral("Leap day"), Day(2032, 2, 29), -1);
    yearly->m_repeat.SetRule(int(RepeatKind::YearlyByDate), 2, 29, 0, {});
    yearly->m_notify.SetReminder(int(NotifyUnit::Days), 3);
    v.push_back(std::move(yearly));
    auto position = MakeEvent(QStringLiteral("First weekend day of May"), Day(2030, 5, 4), 10, 0);
    // For the yearly form the third number is the month, not an interval: ordinal 0, weekend day,
    // May. Saturday 4 May 2030 is the first such day.
    position->m_repeat.SetRule(int(RepeatKind::YearlyByPosition), 0, kDayKindWeekendDay, 5, {});
    v.push_back(std::move(position));
    return v;
}

// Every event as one line of all its fields, sorted; the acknowledgement left out (import acknowledges
// reminders already past).
QStringList FieldLines(const QString& path) {
    CVantryDoc doc;
    // The failure text contains the path, so two different calendars that both fail to open still
    // compare unequal.
    if (!doc.OnOpenDocument(path).ok)
        return {QStringLiteral("cannot open %1").arg(path)};
    QStringList lines;
    for (const CEventItem* e : doc.GetAllEvents()) {
        QString fields = IcalFields(*e);
        fields.remove(QRegularExpression(QStringLiteral(" ack \\S+")));
        // The description comes first because the lines are sorted by it and the damage test looks
        // for a line beginning with "After|" or "Before|".
        lines << e->GetDescription() + u'|' + e->GetDetails() + u'|' + fields;
    }
    // Sorting makes the comparison independent of the order in which a calendar holds its events.
    lines.sort();
    return lines;
}

} // namespace

// QtTest calls initTestCase once and init before each test function and each data row, so every
// case begins with an empty directory of its own and no test relies on files of another.
class TstCliIcal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void roundTripGivesTheSameAgenda();
    void importTwiceFindsEveryEventThere();
    void identityThroughTheCalendarFile();
    void fileThatCannotBeReadChangesNothing_data();
    void fileThatCannotBeReadChangesNothing();
    void damageInTheMiddleSkipsThatEventOnly();
    void backupOfTheCalendarThatExisted();
    void emptyCalendarIsNotExported();
    void keptPropertiesThroughTheCalendarFile();

private:
    SRun Run(const QStringList& args) const;
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // The calendar of EveryKind() at path.
    void WriteEveryKind(const QString& path);

    // Assigning a new directory in init destroys the previous one, and QTemporaryDir then deletes
    // its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

SRun TstCliIcal::Run(const QStringList& args) const {
    QProcess process;
    // Arguments are bare file names, resolved against this directory, so "cal.orv" in a command is
    // the file that Path("cal.orv") names. It also keeps the temporary path out of messages that
    // are compared in full.
    process.setWorkingDirectory(m_dir->path());
    process.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli"), args);
    SRun run;
    // On a time-out, a crash or a failed start the default SRun is returned and any output is
    // dropped. A process still running after the 60 seconds is killed when QProcess is destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

void TstCliIcal::initTestCase() {
    // When this fails QtTest skips the test functions, so a program that was not built shows as
    // one clear failure.
    QVERIFY(QFileInfo::exists(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli")));
}

void TstCliIcal::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Builds the calendar through the document class rather than the command line, so the starting
// state of a test does not depend on the import it checks.
void TstCliIcal::WriteEveryKind(const QString& path) {
    CVantryDoc doc;
    doc.AddEvents(EveryKind());
    QVERIFY(doc.OnSaveDocument(path, false).ok);
}

void TstCliIcal::roundTripGivesTheSameAgenda() {
    WriteEveryKind(Path("cal.orv"));
    const SRun exported = Run({"export", "cal.orv", "out.ics"});
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(exported.err, QByteArray());
    QVERIFY(ReadBytes(Path("out.ics")).startsWith("BEGIN:VCALENDAR\r\n"));

    // Into a calendar that does not exist yet.
    const SRun imported = Run({"import", "out.ics", "new.orv"});
    QCOMPARE(imported.exitCode, 0);
    QCOMPARE(imported.err, QByteArray());
    // 9 is the number of events in EveryKind(); adding one there changes this count and the
    // "Already there" counts of the second import.
    QCOMPARE(imported.out,
             QByteArray("Imported: 9\nImported with changes: 0\nSkipped: 0\nAlready there: 0\n"));
    // A backup is for a calendar that was there before, and new.orv was not.
    QVERIFY(!QFileInfo::exists(Path("new.BAK")));
    QCOMPARE(FieldLines(Path("new.orv")), FieldLines(Path("cal.orv")));

    // The agenda over two years, day by day, in text and JSON.
    for (const QStringList& form : {QStringList{}, QStringList{"--json"}}) {
        // The range runs to the end of 2032 so that it takes in the leap day event, which starts
        // on 29 February 2032.
        const SRun before =
            Run(QStringList{"agenda", "cal.orv", "--from", "2030-01-01", "--to", "2032-12-31"} + form);
        const SRun after =
            Run(QStringList{"agenda", "new.orv", "--from", "2030-01-01", "--to", "2032-12-31"} + form);
        QCOMPARE(before.exitCode, 0);
        // Guards the comparison below, which two empty agendas would also pass.
        QVERIFY(before.out.count('\n') > 100);
        QCOMPARE(after.exitCode, 0);
        QCOMPARE(after.out, before.out);
    }
}

void TstCliIcal::importTwiceFindsEveryEventThere() {
    WriteEveryKind(Path("cal.orv"));
    QCOMPARE(Run({"export", "cal.orv", "out.ics"}).exitCode, 0);
    QCOMPARE(Run({"import", "out.ics", "new.orv"}).exitCode, 0);
    const QByteArray once = ReadBytes(Path("new.orv"));
    const SRun twice = Run({"import", "out.ics", "new.orv"});
    QCOMPARE(twice.exitCode, 0);
    // The match stops at the opening bracket, after which the program lists the titles of the
    // events it found.
    QVERIFY2(twice.out.startsWith("Imported: 0\nImported with changes: 0\nSkipped: 0\nAlready there: 9 ("),
             twice.out.constData());
    // Nothing added: the calendar is not written again, and no backup is made.
    QCOMPARE(ReadBytes(Path("new.orv")), once);
    QVERIFY(!QFileInfo::exists(Path("new.BAK")));
    // Into the calendar it came from: every event is there already.
    const SRun back = Run({"import", "out.ics", "cal.orv"});
    QCOMPARE(back.exitCode, 0);
    QVERIFY2(back.out.startsWith("Imported: 0\n") && back.out.contains("\nAlready there: 9 ("),
             back.out.constData());
}

// Another program's UID, SEQUENCE and LAST-MODIFIED go into the calendar (its sidecar) and come out of the
// next export; an edit elsewhere under the same UID comes back as another event with a new UID, reported.
void TstCliIcal::identityThroughTheCalendarFile() {
    const QByteArray ics = "BEGIN:VCALENDAR\r\n"
                           "VERSION:2.0\r\n"
                           "PRODID:-//Example//Identity//EN\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:team-lunch@example.org\r\n"
                           "SEQUENCE:4\r\n"
                           "LAST-MODIFIED:20300101T080910Z\r\n"
                           "SUMMARY:Team lunch\r\n"
                           "DTSTART:20300304T120000\r\n"
                           "END:VEVENT\r\n"
                           "END:VCALENDAR\r\n";
    WriteBytes(Path("in.ics"), ics);
    QCOMPARE(Run({"import", "in.ics", "cal.orv"}).exitCode, 0);
    // The UID, SEQUENCE and LAST-MODIFIED are looked for in the next export, so the sidecar has to
    // exist before that export runs.
    QVERIFY(QFileInfo::exists(Path("cal.orv.meta")));
    const SRun exported = Run({"export", "cal.orv", "out.ics"});
    QCOMPARE(exported.exitCode, 0);
    const QByteArray out = ReadBytes(Path("out.ics"));
    // The line breaks on both sides make each search match a whole line, so SEQUENCE:4 is not
    // found inside SEQUENCE:41.
    for (const char* line : {"\r\nUID:team-lunch@example.org\r\n", "\r\nSEQUENCE:4\r\n",
                             "\r\nLAST-MODIFIED:20300101T080910Z\r\n"})
        QVERIFY2(out.contains(line), out.constData());

    // Same UID but one day later. The replacement is done on a copy, since ics is const.
    WriteBytes(Path("moved.ics"), QByteArray(ics).replace("DTSTART:20300304", "DTSTART:20300305"));
    const SRun moved = Run({"import", "moved.ics", "cal.orv"});
    QCOMPARE(moved.exitCode, 0);
    QCOMPARE(moved.out,
             QByteArray("line 4: Team lunch: UID team-lunch@example.org is already in the calendar "
                        "for another event; imported with a new UID\n\nImported: 0\nImported with "
                        "changes: 1\nSkipped: 0\nAlready there: 0\n"));
    CVantryDoc doc;
    QVERIFY(doc.OnOpenDocument(Path("cal.orv")).ok);
    QCOMPARE(doc.GetEventCount(), 2);
    // The UID must still lead to the event that had it first, on 4 March with revision 4; the
    // moved one has taken another.
    const CEventItem* first = doc.FindByUid(CEventUid::FromText(QStringLiteral("team-lunch@example.org")));
    QVERIFY(first);
    QVERIFY(IsSameDay(first->GetStartDate(), Day(2030, 3, 4)));
    QCOMPARE(first->m_sequence, 4);
}

void TstCliIcal::fileThatCannotBeReadChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message"); // the end of the one stderr line
    QTest::newRow("comma-separated values, after two blank lines")
        << QByteArray("\r\n\r\nSubject,Start Date,Start Time\r\nDentist,2030-03-04,09:15\r\n")
        << QByteArray(
               "line 3: this is not an iCalendar file: it begins with \"Subject,Start Date,Start Time\" "
               "instead of BEGIN:VCALENDAR\n");
    // The length is given because the bytes contain zeros, at which a constructor without it would
    // stop.
    QTest::newRow("a calendar file given as the iCalendar file")
        << QByteArray("\x01\x00\x00\x00\x00\x00\x00\x00", 8)
        << QByteArray(
               "line 1: this is not an iCalendar file: it begins with \"?\" instead of BEGIN:VCALENDAR\n");
    QTest::newRow("empty") << QByteArray() << QByteArray("the file is empty\n");
}

void TstCliIcal::fileThatCannotBeReadChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);
    WriteEveryKind(Path("cal.orv"));
    const QByteArray before = ReadBytes(Path("cal.orv"));
    WriteBytes(Path("bad.ics"), bytes);
    const SRun run = Run({"import", "bad.ics", "cal.orv"});
    // -1 means that the process did not end normally. The import has to refuse the file itself,
    // with an exit code of its own.
    QVERIFY2(run.exitCode != 0 && run.exitCode != -1, qPrintable(QString::number(run.exitCode)));
    QCOMPARE(run.out, QByteArray());
    // Only the beginning and the end are compared, which leaves the text between them free; the
    // count below makes sure that it is one line.
    QVERIFY2(run.err.startsWith("orvana-cli: ") && run.err.endsWith(message), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(ReadBytes(Path("cal.orv")), before);
    QVERIFY(!QFileInfo::exists(Path("cal.BAK")));
    // Nor is a calendar made where there was none.
    QVERIFY(Run({"import", "bad.ics", "none.orv"}).exitCode != 0);
    QVERIFY(!QFileInfo::exists(Path("none.orv")));
}

void TstCliIcal::damageInTheMiddleSkipsThatEventOnly() {
    const QByteArray ics = "BEGIN:VCALENDAR\r\n"
                           "VERSION:2.0\r\n"
                           "PRODID:-//Example//Damaged//EN\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:a@example.org\r\n"
                           "SUMMARY:Before\r\n"
                           "DTSTART:20300304T090000\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:b@example.org\r\n"
                           "SUMMARY:Cut off\r\n"
                           "DTSTART:20300305T090000\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:c@example.org\r\n"
                           "SUMMARY:After\r\n"
                           "DTSTART:20300306T090000\r\n"
                           "END:VEVENT\r\n"
                           "END:VCALENDAR\r\n";
    WriteBytes(Path("damaged.ics"), ics);
    const SRun run = Run({"import", "damaged.ics", "cal.orv"});
    // A skipped event is reported in the output but does not make the import fail.
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QVERIFY2(
        lines.first().startsWith("line 9: Cut off: line 13 holds BEGIN:VEVENT before END:VEVENT; skipped"),
        run.out.constData());
    QVERIFY2(run.out.endsWith("Imported: 2\nImported with changes: 0\nSkipped: 1\nAlready there: 0\n"),
             run.out.constData());
    const QStringList fields = FieldLines(Path("cal.orv"));
    QCOMPARE(fields.size(), 2);
    // Sorted by title, "After" comes before "Before", the reverse of their order in the file.
    QVERIFY(fields[0].startsWith("After|"));
    QVERIFY(fields[1].startsWith("Before|"));
}

void TstCliIcal::backupOfTheCalendarThatExisted() {
    CVantryDoc doc;
    doc.AddEvent(MakeEvent(QStringLiteral("Kept"), Day(2030, 1, 2), 9));
    QVERIFY(doc.OnSaveDocument(Path("CAL.orv"), false).ok);
    // Read before the import, because the backup has to equal the file as it was then, byte for
    // byte.
    const QByteArray before = ReadBytes(Path("CAL.orv"));
    WriteEveryKind(Path("other.orv"));
    QCOMPARE(Run({"export", "other.orv", "in.ics"}).exitCode, 0);
    QVERIFY(!QFileInfo::exists(Path("CAL.BAK")));

    const SRun run = Run({"import", "in.ics", "CAL.orv"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(GetBackupName(Path("CAL.orv")), Path("CAL.BAK"));
    QCOMPARE(ReadBytes(Path("CAL.BAK")), before);
    // The result is the imported events plus the one already there. The backup is opened as a
    // calendar to get that one, and since the two lists were sorted separately, the joined list is
    // sorted again.
    QStringList expected = FieldLines(Path("other.orv")) + FieldLines(Path("CAL.BAK"));
    expected.sort();
    QCOMPARE(FieldLines(Path("CAL.orv")), expected);
}

// An iCalendar file holds at least one component: an empty calendar is refused and nothing is written.
void TstCliIcal::emptyCalendarIsNotExported() {
    CVantryDoc doc;
    QVERIFY(doc.OnSaveDocument(Path("empty.orv"), false).ok);
    const SRun run = Run({"export", "empty.orv", "out.ics"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray("orvana-cli: empty.orv: There are no events to export.\n"));
    QVERIFY(!QFileInfo::exists(Path("out.ics")));
}

// The place and guests of a Google event show in its details, stay in the sidecar, and go out again as
// the properties they were, not as text of the DESCRIPTION.
void TstCliIcal::keptPropertiesThroughTheCalendarFile() {
    WriteBytes(Path("in.ics"),
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Google Inc//Google Calendar 70.9054//EN\r\n"
               "BEGIN:VEVENT\r\nDTSTART:20300304T090000Z\r\nDTSTAMP:20300101T120000Z\r\n"
               "ORGANIZER;CN=Ana Costa:mailto:ana.costa@example.com\r\nUID:kept@google.com\r\n"
               "DESCRIPTION:Bring the figures.\r\nLOCATION:Room 101\r\nSTATUS:CONFIRMED\r\n"
               "SUMMARY:Planning\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    QCOMPARE(Run({"import", "in.ics", "cal.orv"}).exitCode, 0);
    const SRun dump = Run({"dump", "cal.orv"});
    // In this raw string \r\n is a backslash and a letter each time, as JSON escapes a line break,
    // and not the line break itself.
    QVERIFY2(
        dump.out.contains(R"("details": "Bring the figures.\r\nLocation: Room 101\r\nOrganizer: Ana Costa")"),
        dump.out.constData());
    QCOMPARE(Run({"export", "cal.orv", "out.ics"}).exitCode, 0);
    const QByteArray out = ReadBytes(Path("out.ics"));
    for (const char* line :
         {"\r\nDESCRIPTION:Bring the figures.\r\n", "\r\nLOCATION:Room 101\r\n",
          "\r\nORGANIZER;CN=Ana Costa:mailto:ana.costa@example.com\r\n", "\r\nSTATUS:CONFIRMED\r\n"})
        QVERIFY2(out.contains(line), out.constData());
    // The search is case-sensitive: the LOCATION property does not match, only the display line
    // that import added to the details would.
    QVERIFY(!out.contains("Location:"));
    // Without the sidecar the lines are text of the details, and the export writes them as such.
    QVERIFY(QFile::remove(Path("cal.orv.meta")));
    QCOMPARE(Run({"export", "cal.orv", "bare.ics"}).exitCode, 0);
    // Here \\n is a backslash and an n in the file, which is how iCalendar writes a line break
    // inside a text value.
    QVERIFY(
        ReadBytes(Path("bare.ics"))
            .contains("\r\nDESCRIPTION:Bring the figures.\\nLocation: Room 101\\nOrganizer: Ana Costa\r\n"));
    // Even with the sidecar gone, the event exported from this calendar is recognised on the way
    // back and not added twice.
    const SRun again = Run({"import", "bare.ics", "cal.orv"});
    QVERIFY2(again.out.contains("Already there: 1 (Planning)"), again.out.constData());
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The .moc file
// is included because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstCliIcal)
#include "tst_cliical.moc"

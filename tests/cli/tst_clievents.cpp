// orvana-cli's commands on events, as processes: add, edit and delete with the editor's checks and
// messages, search, due reminders and what comes next, agenda's relative days, and two runs changing
// one calendar at once without losing either change.
#include "model/eventitem.h"
#include "store/vantrydoc.h"

#include "clirun.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SRun = SCliRun;

// Reads the calendar from disk through the document class itself, not through the program under
// test, so a comparison shows what was really saved. On a failed open the message becomes the
// list's only entry: a comparison with expected descriptions then fails and prints the reason, and
// an unreadable file can't pass for an empty calendar.
QStringList Descriptions(const QString& path) {
    CVantryDoc doc;
    if (!doc.OnOpenDocument(path).ok)
        return {QStringLiteral("cannot open %1").arg(path)};
    QStringList all;
    for (const CEventItem* e : doc.GetAllEvents())
        all << e->GetDescription();
    // Sorted so that tests needn't know the order of events in the file; expected lists must
    // therefore be written in sorted order too.
    all.sort();
    return all;
}

} // namespace

// Each test works on its own calendar in its own temporary directory. Most tests build it with
// Add, run one command through Run, then check the exit code, the output and what Descriptions
// finds in the file.
class TstCliEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees events added by another.
    void init();
    void addChecksAsTheEditorDoes_data();
    void addChecksAsTheEditorDoes();
    void addPrintsTheEventWithItsUid();
    void addPrintsTheRuleLine_data();
    void addPrintsTheRuleLine();
    void editAndDeleteByUid();
    void deleteByMatchNeedsExactlyOne();
    void searchFindsWithTheMatchersRules_data();
    void searchFindsWithTheMatchersRules();
    void remindersDueAtAMoment();
    void nextOccurrences();
    void agendaTakesRelativeDays_data();
    void agendaTakesRelativeDays();
    void agendaColourOnlyWhenAsked();
    void agendaOnATerminal_data();
    void agendaOnATerminal();
    void twoRunsAtOnceLoseNoChange();

private:
    // Entries of env have the form NAME=value and are set last, so they win over the defaults Run
    // sets up.
    SRun Run(const QStringList& args, const QStringList& env = {}) const;
    QString Cal() const { return m_dir->filePath(QStringLiteral("cal.orv")); }
    // Adds an event with the options; its UID.
    QString Add(const QStringList& options);

    // Replaced by init; dropping the old object removes the previous test's directory with its
    // calendar, sidecar and backup.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Only the directory and its "run" subdirectory are made here. The calendar doesn't exist until
// the first add, which the checks on refused events depend on.
void TstCliEvents::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkdir(m_dir->filePath(QStringLiteral("run"))));
    QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("run")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Changes a copy of the environment that only the child process gets; the test's own environment
// stays as it was.
SRun TstCliEvents::Run(const QStringList& args, const QStringList& env) const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Expected messages hold English day and month names, such as "Monday, March 4, 2030", so the
    // tester's own locale must not reach the child.
    e.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    // No session of a desktop program running elsewhere is found.
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->filePath(QStringLiteral("run")));
    // A NO_COLOR in the tester's shell would decide the colour tests. It is removed before the
    // loop below, so that a test can still set it on purpose.
    e.remove(QStringLiteral("NO_COLOR"));
    // Split at the first '=' only: the name is the part before it and the value is all the rest,
    // further '=' signs included. "NO_COLOR=1" gives NO_COLOR and 1.
    for (const QString& pair : env)
        e.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return RunOrvanaCli(args, e, m_dir->path());
}

// When the add fails this returns the error text instead of a UID. Callers that care tell the two
// apart by looking for a space, which a UID doesn't have and a message does. Output that isn't a
// JSON object gives an empty string.
QString TstCliEvents::Add(const QStringList& options) {
    const SRun run = Run(QStringList{"add", Cal(), "--json"} + options);
    if (run.exitCode != 0)
        return QString::fromUtf8(run.err);
    return QJsonDocument::fromJson(run.out).object().value(QStringLiteral("uid")).toString();
}

// The message is looked for anywhere in the error output, so a row may give just the part that
// matters. The last row succeeds: there the message is a notice, not a refusal.
void TstCliEvents::addChecksAsTheEditorDoes_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");
    // Spaces and a tab: a description of white space alone counts as blank.
    QTest::newRow("blank description") << QStringList{"--date", "2030-03-04", "--description", " \t "} << 2
                                       << QByteArray("Description must not be blank");
    // One minute too early, the closest refused value.
    QTest::newRow("end before begin")
        << QStringList{"--date", "2030-03-04", "--description", "x", "--begin", "10:00", "--end", "09:59"}
        << 2 << QByteArray("End time cannot be earlier than begin time");
    QTest::newRow("end without begin")
        << QStringList{"--date", "2030-03-04", "--description", "x", "--end", "09:00"} << 2
        << QByteArray("an end time needs a begin time");
    QTest::newRow("until before the start")
        << QStringList{"--date",   "2030-03-04", "--description", "x",
                       "--repeat", "daily",      "--until",       "2030-03-01"}
        << 2
        << QByteArray(
               "The \"To\" date cannot be earlier than the Start Date, which is Monday, March 4, 2030.");
    // 2030-03-04 is a Monday, so the weekly Friday rule first falls on 8 March. The To date of 5
    // March is after the given start but before that first occurrence, and the message must name
    // the 8th, not the 4th.
    QTest::newRow("until before the first occurrence")
        << QStringList{"--date",   "2030-03-04", "--description", "x",
                       "--repeat", "weekly fri", "--until",       "2030-03-05"}
        << 2 << QByteArray("Friday, March 8, 2030");
    // The first 29 February after 2100-12-01 is in 2104, past the last year the row's rule may
    // reach.
    QTest::newRow("no occurrence up to 2100")
        << QStringList{"--date", "2100-12-01", "--description", "x", "--repeat", "yearly feb 29"} << 2
        << QByteArray("2100");
    // One past the upper limit of 23 hours.
    QTest::newRow("remind hours out of range")
        << QStringList{"--date", "2030-03-04", "--description", "x", "--remind", "24h"} << 2
        << QByteArray("Hours must be between 1 and 23");
    // The message must quote the word that couldn't be read, not the whole rule.
    QTest::newRow("rule misspelt") << QStringList{"--date", "2030-03-04", "--description",
                                                  "x",      "--repeat",   "monthly last fryday"}
                                   << 2 << QByteArray("--repeat: 'fryday' is not a day of the week");
    QTest::newRow("priority 11") << QStringList{"--date", "2030-03-04", "--description",
                                                "x",      "--priority", "11"}
                                 << 2 << QByteArray("--priority expects 1 (high) to 10 (low)");
    QTest::newRow("30 February") << QStringList{"--date", "2030-02-30", "--description", "x"} << 2
                                 << QByteArray("--date 2030-02-30 is not a real date");
    QTest::newRow("no date") << QStringList{"--description", "x"} << 2 << QByteArray("add needs --date");
    // The Fridays of March 2030 are the 1st, 8th, 15th, 22nd and 29th, so the last is the 29th.
    // The given date isn't refused: the start moves forward and the user is told.
    QTest::newRow("start moved to the first occurrence")
        << QStringList{"--date", "2030-03-04", "--description", "x", "--repeat", "monthly last friday"} << 0
        << QByteArray(
               "2030-03-04 is not a day of the rule; the event starts on its first occurrence, 2030-03-29");
}

// Runs without --json, since the checks are on the exit code, the error text and whether a file
// came into being.
void TstCliEvents::addChecksAsTheEditorDoes() {
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    const SRun run = Run(QStringList{"add", Cal()} + options);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), run.err.constData());
    // A refused event leaves no calendar behind.
    QCOMPARE(QFileInfo::exists(Cal()), exitCode == 0);
}

// Follows one event with nearly every option set through the printed lines, the dump and the files
// on disk. The start date is a Monday, a day of its "mon,thu" rule, so it is printed unmoved.
void TstCliEvents::addPrintsTheEventWithItsUid() {
    const SRun run =
        Run({"add",        Cal(),       "--date",        "2030-03-04", "--begin",   "14:00",
             "--end",      "15:30",     "--description", "Dentist",    "--details", "line one\nline two",
             "--priority", "2",         "--remind",      "2h",         "--repeat",  "every 2 weeks mon,thu",
             "--until",    "2030-06-30"});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    // Checked before indexing, so that short output fails with its text shown instead of reading
    // past the list.
    QVERIFY2(lines.size() >= 2, run.out.constData());
    // The line begins with the UID, which differs from run to run, so only the rest is compared.
    // At the end, "!" marks the reminder and "R" the repeat.
    QVERIFY2(lines[0].endsWith("  2030-03-04  14:00 - 15:30  Dentist  (priority 2)  !R"),
             lines[0].constData());
    QCOMPARE(lines[1], QByteArray("  repeats every 2 weeks mon,thu until 2030-06-30"));
    // The UID runs up to the first space, so it must never contain one.
    const QString uid = QString::fromUtf8(lines[0].left(lines[0].indexOf(' ')));

    // The sidecar keeps the UID; dump shows it with the record, the rule and details as the editor keeps
    // them.
    const SRun dump = Run({"dump", Cal()});
    const QJsonObject record =
        QJsonDocument::fromJson(dump.out).object().value("events").toArray().at(0).toObject();
    QCOMPARE(record.value("uid").toString(), uid);
    // Given with a bare line feed, stored with carriage return and line feed.
    QCOMPARE(record.value("details").toString(), QStringLiteral("line one\r\nline two"));
    QCOMPARE(record.value("repeat").toObject().value("kind").toInt(), int(RepeatKind::Weekly));
    QCOMPARE(record.value("repeat").toObject().value("to").toString(), QStringLiteral("2030-06-30"));
    // The reminder was given as 2h, and unit 1 is how the record holds hours.
    QCOMPARE(record.value("reminder").toObject().value("unit").toInt(), 1);
    QVERIFY(QFileInfo::exists(Cal() + ".meta"));

    // A second add keeps the first as the backup.
    QVERIFY(!Add({"--date", "2030-03-05", "--description", "Second"}).contains(' '));
    // The backup takes the calendar's base name: cal.orv gives cal.BAK.
    QVERIFY(QFileInfo::exists(m_dir->filePath("cal.BAK")));
    // The first event must still be there after the second add: an add extends the file and
    // doesn't replace it.
    QCOMPARE(Descriptions(Cal()), QStringList({"Dentist", "Second"}));
}

void TstCliEvents::addPrintsTheRuleLine_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("ruleLine"); // the line after the event's; empty: there is none
    QTest::newRow("no rule: no second line") << QStringList{} << QByteArray();
    QTest::newRow("a rule without a To date")
        << QStringList{"--repeat", "daily"} << QByteArray("  repeats daily");
    QTest::newRow("a rule up to a To date")
        << QStringList{"--repeat", "every 3 days", "--until", "2030-04-01"}
        << QByteArray("  repeats every 3 days until 2030-04-01");
    // The rule is printed in its short form, whatever was typed: "friday" comes back as "fri". The
    // start also moves here, from 1 March to 29 March, which the test passes over because it
    // compares only the end of the event's line.
    QTest::newRow("a monthly rule by position")
        << QStringList{"--repeat", "monthly last friday"} << QByteArray("  repeats monthly last fri");
}

void TstCliEvents::addPrintsTheRuleLine() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, ruleLine);
    const SRun run =
        Run(QStringList{"add", Cal(), "--date", "2030-03-01", "--description", "Water"} + options);
    QCOMPARE(run.exitCode, 0);
    QList<QByteArray> lines = run.out.split('\n');
    // Output ends with a newline, so the split leaves an empty last element. Taking it off both
    // proves the newline and leaves just the real lines to count.
    QCOMPARE(lines.takeLast(), QByteArray());
    QVERIFY2(lines.size() == (ruleLine.isEmpty() ? 1 : 2), run.out.constData());
    // No --priority is given, so this also fixes the default of 5. The "R" appears only for rows
    // with a rule, and without --remind no "!" comes before it.
    QVERIFY2(lines[0].endsWith("  Water  (priority 5)" + QByteArray(options.isEmpty() ? "" : "  R")),
             lines[0].constData());
    if (!ruleLine.isEmpty())
        QCOMPARE(lines[1], ruleLine);
}

// The steps build on each other: the edit renames the first event, refused commands must leave
// that state alone, and the last delete empties the calendar.
void TstCliEvents::editAndDeleteByUid() {
    const QString uid = Add(
        {"--date", "2030-03-04", "--begin", "09:00", "--description", "Standup", "--repeat", "weekly mon"});
    const QString other = Add({"--date", "2030-03-04", "--description", "Other"});
    QVERIFY(!uid.isEmpty() && !other.isEmpty());

    // "--repeat none" switches an existing rule off, and the UID must survive the edit because
    // scripts hold on to it.
    SRun run = Run({"edit", Cal(), uid, "--description", "Stand-up", "--repeat", "none", "--json"});
    QCOMPARE(run.exitCode, 0);
    QJsonObject edited = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(edited.value("uid").toString(), uid);
    QCOMPARE(edited.value("description").toString(), QStringLiteral("Stand-up"));
    QCOMPARE(edited.value("repeat").toObject().value("on").toBool(), false);

    // Only the end is given, so it has to be checked against the begin time already stored, 09:00.
    // The refusal exits with 1 here, where add exits with 2 for the same message.
    run = Run({"edit", Cal(), uid, "--end", "08:00"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("End time cannot be earlier than begin time"));
    run = Run({"edit", Cal(), "no-such-uid", "--priority", "1"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("no event has the UID no-such-uid"));
    // Neither refused edit may have touched the file; the earlier rename is still in place.
    QCOMPARE(Descriptions(Cal()), QStringList({"Other", "Stand-up"}));

    // One unknown UID among them: nothing is deleted.
    run = Run({"delete", Cal(), uid, "no-such-uid"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(Descriptions(Cal()), QStringList({"Other", "Stand-up"}));
    // With known UIDs only, several events go in one run. The empty list also shows that the
    // calendar still opens, since a failed open would give one entry.
    run = Run({"delete", Cal(), uid, other});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Descriptions(Cal()), QStringList());
}

// Covers three matches, none and exactly one; only the last may delete.
void TstCliEvents::deleteByMatchNeedsExactlyOne() {
    Add({"--date", "2030-03-04", "--begin", "09:00", "--description", "Team meeting"});
    Add({"--date", "2030-03-04", "--begin", "11:00", "--description", "Team lunch"});
    // 1 March 2030 is a Friday, so the Monday rule moves the start to 4 March. That puts the retro
    // on the same day as the other two and makes three matches.
    Add({"--date", "2030-03-01", "--description", "Team retro", "--repeat", "weekly mon"});
    SRun run = Run({"delete", Cal(), "--match", "team", "--date", "2030-03-04"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("3 events on 2030-03-04 match 'team'; nothing was deleted"),
             run.err.constData());
    // The refusal lists the candidates, so that the user can narrow the text or pick a UID.
    QVERIFY(run.err.contains("Team lunch") && run.err.contains("Team retro"));
    QCOMPARE(Descriptions(Cal()).size(), 3);
    run = Run({"delete", Cal(), "--match", "dentist", "--date", "2030-03-04"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("no event on 2030-03-04 matches 'dentist'"));
    // The repeating event is found on a day of its rule.
    run = Run({"delete", Cal(), "--match", "RETRO", "--date", "2030-03-11"});
    QCOMPARE(run.exitCode, 0);
    // The whole repeating event is gone, not just its occurrence on 11 March.
    QCOMPARE(Descriptions(Cal()), QStringList({"Team lunch", "Team meeting"}));
}

// Both events come from the test function below: "Team plan review" on 4 March and "Dentist" on 6
// March, the latter with "the molar" in its details.
void TstCliEvents::searchFindsWithTheMatchersRules_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("every word") << QStringList{"team", "plan"} << QStringList{"Team plan review"};
    QTest::newRow("any word") << QStringList{"--any", "plan", "dentist"}
                              << QStringList{"Dentist", "Team plan review"};
    QTest::newRow("a phrase as one argument")
        << QStringList{"plan review"} << QStringList{"Team plan review"};
    // Both words are in the description but not in this order, so the quotes must make the
    // difference between a phrase and separate words.
    QTest::newRow("a quoted phrase") << QStringList{"\"review team\""} << QStringList{};
    QTest::newRow("whole word") << QStringList{"--whole-word", "plan"} << QStringList{"Team plan review"};
    QTest::newRow("not a whole word") << QStringList{"--whole-word", "pla"} << QStringList{};
    // The description has a capital T, so a case-sensitive "team" finds nothing, while the first
    // row finds it without --case.
    QTest::newRow("case") << QStringList{"--case", "team"} << QStringList{};
    QTest::newRow("details too") << QStringList{"--details", "molar"} << QStringList{"Dentist"};
    // Both events match a word, but the one on 4 March starts before the range.
    QTest::newRow("start dates in range")
        << QStringList{"--any", "plan", "dentist", "--from", "2030-03-05", "--to", "2030-12-31"}
        << QStringList{"Dentist"};
}

void TstCliEvents::searchFindsWithTheMatchersRules() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, found);
    Add({"--date", "2030-03-04", "--begin", "10:00", "--description", "Team plan review"});
    Add({"--date", "2030-03-06", "--description", "Dentist", "--details", "the molar"});
    const SRun run = Run(QStringList{"search", Cal(), "--json", "--at", "2030-03-01T08:00"} + args);
    // Finding nothing is no error: rows with an empty result expect 0 as well.
    QCOMPARE(run.exitCode, 0);
    QStringList descriptions;
    for (const QJsonValue& v : QJsonDocument::fromJson(run.out).array())
        descriptions << v.toObject().value("description").toString();
    // The order of results isn't under test, so they are sorted like the expected lists.
    descriptions.sort();
    QCOMPARE(descriptions, found);
}

// At 13:45 the Dentist reminder (14:00 less 15 minutes) falls due that very minute, Call has been
// due since 12:50 and Daily since 08:30, while Later waits until 19:00. Daily has begun already,
// so it shows "due" in place of the minutes left, and its earlier days aren't listed.
void TstCliEvents::remindersDueAtAMoment() {
    Add({"--date", "2030-03-04", "--begin", "14:00", "--description", "Dentist", "--remind", "15m"});
    Add({"--date", "2030-03-04", "--begin", "13:50", "--description", "Call", "--remind", "1h"});
    Add({"--date", "2030-03-04", "--begin", "20:00", "--description", "Later", "--remind", "1h"});
    Add({"--date", "2030-03-01", "--begin", "09:00", "--description", "Daily", "--remind", "30m", "--repeat",
         "daily"});
    SRun run = Run({"reminders", Cal(), "--at", "2030-03-04T13:45"});
    QCOMPARE(run.exitCode, 0);
    // In the order of their occurrences, as Display Reminders first lists them.
    QCOMPARE(run.out, QByteArray("2030-03-04 09:00  Daily  (due)\n"
                                 "2030-03-04 13:50  Call  (in 5 min)\n"
                                 "2030-03-04 14:00  Dentist  (in 15 min)\n"));
    // One minute earlier the Dentist reminder isn't due yet, which pins the limit to the exact
    // minute.
    run = Run({"reminders", Cal(), "--at", "2030-03-04T13:44"});
    QVERIFY(!run.out.contains("Dentist"));
    run = Run({"reminders", Cal(), "--at", "2030-03-04T13:45", "--json"});
    const QJsonArray due = QJsonDocument::fromJson(run.out).array();
    QCOMPARE(due.size(), 3);
    // Third in time order, so index 2 is the Dentist; JSON gives the occurrence's own time, not
    // the time of the reminder.
    QCOMPARE(due[2].toObject().value("occurrence").toString(), QStringLiteral("2030-03-04T14:00:00"));
}

// The Standup rule first falls on Monday 4 March at 08:30, which is past by noon, so its next days
// are Wednesday the 6th and Monday the 11th.
void TstCliEvents::nextOccurrences() {
    Add({"--date", "2030-03-04", "--begin", "14:00", "--description", "Dentist"});
    Add({"--date", "2030-03-04", "--begin", "09:00", "--description", "Past today"});
    Add({"--date", "2030-03-01", "--begin", "08:30", "--description", "Standup", "--repeat",
         "weekly mon,wed"});
    SRun run = Run({"next", Cal(), "--at", "2030-03-04T12:00"});
    QCOMPARE(run.exitCode, 0);
    // Without --count one occurrence is printed, and one on the same day goes without its date.
    QCOMPARE(run.out, QByteArray("14:00 Dentist (in 2 h)\n"));
    run = Run({"next", Cal(), "--at", "2030-03-04T12:00", "--count", "3"});
    // Days are rounded down: from noon on the 4th to 08:30 on the 6th is 1 day 20.5 hours, shown
    // as 1 d, and to the 11th 6 days 20.5 hours, shown as 6 d.
    QCOMPARE(run.out, QByteArray("14:00 Dentist (in 2 h)\n"
                                 "2030-03-06 08:30 Standup (in 1 d)\n"
                                 "2030-03-11 08:30 Standup (in 6 d)\n"));
    run = Run({"next", Cal(), "--at", "2030-03-04T13:58", "--json"});
    const QJsonObject first = QJsonDocument::fromJson(run.out).array().at(0).toObject();
    QCOMPARE(first.value("minutes").toInt(), 2);
    run = Run({"next", Cal(), "--count", "0"});
    QCOMPARE(run.exitCode, 2);
}

void TstCliEvents::agendaTakesRelativeDays_data() {
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<int>("exitCode");
    // "Today" is the day the test runs: the events are placed relative to it.
    QTest::newRow("today to tomorrow") << QStringList{"--from", "today", "--to", "tomorrow"} << 0;
    QTest::newRow("+0d and --days 2") << QStringList{"--from", "+0d", "--days", "2"} << 0;
    // The two would name the same range, yet giving both ends is refused, not reconciled.
    QTest::newRow("--to and --days") << QStringList{"--from", "today", "--to", "+1d", "--days", "2"} << 2;
    QTest::newRow("--days 0") << QStringList{"--from", "today", "--days", "0"} << 2;
    QTest::newRow("a word that is no day") << QStringList{"--from", "someday", "--days", "1"} << 2;
}

// One event on each of three days from today. The accepted ranges cover the first two days, so
// "Later" proves that the range stops in time.
void TstCliEvents::agendaTakesRelativeDays() {
    QFETCH(QStringList, range);
    QFETCH(int, exitCode);
    const QDate today = QDate::currentDate();
    Add({"--date", today.toString(Qt::ISODate), "--begin", "10:00", "--description", "Today's"});
    Add({"--date", today.addDays(1).toString(Qt::ISODate), "--begin", "10:00", "--description",
         "Tomorrow's"});
    Add({"--date", today.addDays(2).toString(Qt::ISODate), "--begin", "10:00", "--description", "Later"});
    const SRun run = Run(QStringList{"agenda", Cal()} + range);
    QCOMPARE(run.exitCode, exitCode);
    // Refused ranges print no agenda, so there is nothing further to compare.
    if (exitCode != 0)
        return;
    QVERIFY(run.out.contains("Today's") && run.out.contains("Tomorrow's"));
    QVERIFY(!run.out.contains("Later"));
    // A weekday name is that day on or after today: the name of the day after tomorrow finds it.
    const QString name = QLocale(QLocale::English).dayName(today.addDays(2).dayOfWeek());
    const SRun weekday = Run({"agenda", Cal(), "--from", name, "--days", "1"});
    QCOMPARE(weekday.exitCode, 0);
    QVERIFY2(weekday.out.contains("Later") && !weekday.out.contains("Today's"), weekday.out.constData());
}

void TstCliEvents::agendaColourOnlyWhenAsked() {
    Add({"--date", "2030-03-04", "--begin", "10:00", "--description", "Coloured", "--remind", "5m"});
    const QStringList args{"agenda", Cal(), "--from", "2030-03-04", "--to", "2030-03-04"};
    // Not a terminal: plain, even where TERM says colour.
    SRun run = Run(args, {"TERM=xterm-256color"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.out.contains('\033'));
    // An explicit --color wins over NO_COLOR, and over output that goes to no terminal.
    run = Run(args + QStringList{"--color"}, {"NO_COLOR=1"});
    QVERIFY(run.out.contains("\033[1m"));
    // The reminder mark is coloured on its own, with the reset straight after it, so the colour
    // doesn't run into the text that follows.
    QVERIFY(run.out.contains("\033[33m!\033[0m"));
}

// An empty noColor means that the variable is unset, not set to an empty value.
void TstCliEvents::agendaOnATerminal_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<QByteArray>("noColor");
    QTest::addColumn<bool>("colour");
    QTest::newRow("xterm: colour") << QByteArray("xterm") << QByteArray() << true;
    QTest::newRow("NO_COLOR: none") << QByteArray("xterm") << QByteArray("1") << false;
    QTest::newRow("dumb terminal: none") << QByteArray("dumb") << QByteArray() << false;
}

// On a terminal 40 columns wide: the long description is cut to fit, with colour as the terminal allows.
void TstCliEvents::agendaOnATerminal() {
    // Run can't be used here, as the program must find a real terminal on its output. The test
    // makes a pseudo-terminal, runs the program on it and reads what a terminal would receive.
    QFETCH(QByteArray, term);
    QFETCH(QByteArray, noColor);
    QFETCH(bool, colour);
    Add({"--date", "2030-03-04", "--begin", "10:00", "--description",
         "A description far longer than the forty columns of this terminal"});
    int master = -1;
    winsize size{};
    size.ws_col = 40;
    size.ws_row = 24;
    // The child gets the new terminal as its standard input, output and error, with the size
    // already set, so the width is right from its first query.
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    QVERIFY(child >= 0);
    // The child must never return into the test code, or two copies of the test would go on
    // running. It either becomes orvana-cli or leaves by _exit, which skips the parent's exit
    // handlers and buffers; the 127 then fails the exit status check below.
    if (child == 0) {
        ::setenv("TERM", term.constData(), 1);
        if (noColor.isEmpty())
            ::unsetenv("NO_COLOR");
        else
            ::setenv("NO_COLOR", noColor.constData(), 1);
        ::setenv("LC_ALL", "en_US.UTF-8", 1);
        ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->filePath("run")).constData(), 1);
        const QByteArray cal = QFile::encodeName(Cal());
        ::execl(ORVANA_BINARY_DIR "/src/orvana-cli", "orvana-cli", "agenda", cal.constData(), "--from",
                "2030-03-04", "--to", "2030-03-04", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    QByteArray out;
    char buffer[4096];
    // All output is read before waitpid: a child whose output filled the terminal's buffer would
    // wait for a reader while the parent waited for its end.
    for (;;) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break; // EIO once the child has closed the terminal
        out.append(buffer, n);
    }
    ::close(master);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Checked first, because the exit status has a meaning only for a child that ended by itself
    // and not by a signal.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(out.contains('\033'), colour);
    // Without the colour codes every line fits the 40 columns (the last one left free, so that no
    // terminal wraps), the description cut with an ellipsis.
    QByteArray plain = out;
    // Only these four codes are taken out. Any other would stay in the text, count towards the
    // width and could fail the checks below, so a new colour in the agenda has to be added here.
    plain.replace("\033[1m", "").replace("\033[36m", "").replace("\033[33m", "").replace("\033[0m", "");
    // The terminal turns each newline of the program into carriage return and line feed.
    const QStringList lines = QString::fromUtf8(plain).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString& line : lines)
        QVERIFY2(line.size() < 40, qPrintable(line));
    // These 24 characters, the ellipsis and the 12 of "(priority 5)" make 37 of the 39 allowed, so
    // the description is cut while the time and the priority stay whole.
    QVERIFY2(lines[1].startsWith(QStringLiteral("  10:00 AM  A descriptio")), qPrintable(lines[1]));
    QVERIFY2(lines[1].contains(QChar(0x2026)) && lines[1].endsWith(QStringLiteral("(priority 5)")),
             qPrintable(lines[1]));
}

// Starts the processes directly, because both have to be running before either is waited for.
void TstCliEvents::twoRunsAtOnceLoseNoChange() {
    // The calendar exists before the first round, so the runs compete to change a file, not to
    // create it.
    QVERIFY(!Add({"--date", "2030-03-01", "--description", "First"}).contains(' '));
    // Two runs at a time, over and over: each reads, adds and saves; none may save over the other's.
    constexpr int kRounds = 6;
    QStringList expected{"First"};
    // Two adds a round make 12, and with "First" 13 events at the end. Each description is unique,
    // so a lost one can be named from the comparison.
    for (int round = 0; round < kRounds; ++round) {
        QProcess a;
        QProcess b;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // Both runs share one runtime directory, as two programs of the same user would.
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->filePath(QStringLiteral("run")));
        a.setProcessEnvironment(e);
        b.setProcessEnvironment(e);
        const QString one = QStringLiteral("A%1").arg(round);
        const QString two = QStringLiteral("B%1").arg(round);
        // start returns without waiting for the program to finish, so the second run begins while
        // the first may still be at work.
        a.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli"),
                {"add", Cal(), "--date", "2030-03-02", "--description", one});
        b.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli"),
                {"add", Cal(), "--date", "2030-03-03", "--description", two});
        QVERIFY(a.waitForFinished(30000) && b.waitForFinished(30000));
        // Both must succeed: the later run has to get its change in as well, not give up because
        // the calendar is in use.
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        expected << one << two;
    }
    expected.sort();
    // Compared once after all rounds. A save made from a stale copy would show here as a missing
    // description, even though both exit codes were 0.
    QCOMPARE(Descriptions(Cal()), expected);
}

// Gives the test an application object without a GUI, so it runs with no display. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstCliEvents)
#include "tst_clievents.moc"

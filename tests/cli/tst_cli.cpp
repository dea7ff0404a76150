// orvana-cli run as a process: its error paths and exit statuses, dump, agenda in text and JSON, and
// convert's byte-for-byte round trip. Calendars are built here with the store and the archive.
#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/archive.h"
#include "profile/profile.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include "clirun.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <atomic>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Builds a one-off event that starts on the given date and hands it to the caller. What is not set
// here keeps the defaults of CEventItem, and the dump test pins them: priority 5, no reminder, no
// end time, no repetition. WriteRecords takes raw pointers, so the returned owner must outlive
// that call.
std::unique_ptr<CEventItem> MakeEvent(const QString& description, const COleDateTime& start, int hour,
                                      int minute) {
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(description);
    event->SetStartDate(start);
    // The third argument says that a time is set at all. With false the hour and minute are still
    // stored, but dump reports "set": false for them.
    event->m_begin.Set(hour, minute, true);
    return event;
}

// Turns day numbers into the flag array of a weekly rule. Days count from 1 for Sunday to 7 for
// Saturday and land at index d - 1, so Days({2, 4}) sets indexes 1 and 3, Monday and Wednesday. A
// number outside 1 to 7 would index past the array. The empty braces on flags matter, since they
// make every day not named zero.
WeekdayFlags Days(std::initializer_list<int> daysOfWeek) {
    WeekdayFlags flags{};
    for (const int d : daysOfWeek)
        flags[size_t(d - 1)] = 1;
    return flags;
}

// Writes the events as a calendar file in exactly this order.
void WriteRecords(const QString& path, const std::vector<CEventItem*>& events) {
    // The file is a 32-bit version, a 32-bit count and then the records back to back. Going
    // through the archive and not through CVantryDoc lets a test choose the record order and store
    // values as it likes. The count has to match the records that follow, because the reader
    // relies on it.
    CArchive ar;
    ar.WriteInt32(1);
    ar.WriteInt32(std::int32_t(events.size()));
    for (CEventItem* event : events)
        event->Serialize(ar);
    QFile file(path);
    // A failing check in a helper like this one records the failure and leaves the helper alone;
    // the test function that called it goes on with its next statement.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(ar.Bytes()), ar.Bytes().size());
}

// Replaces the whole file with these bytes. A plain string literal passed here ends at its first
// zero byte, so callers whose data holds zeros build the QByteArray with an explicit length.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty, just like one of zero length. A test that means
// "was not created" therefore asks QFileInfo::exists and does not rely on this result.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using SRun = SCliRun;

} // namespace

// Each test writes its calendars, starts orvana-cli as a separate process and checks exit code,
// standard output and standard error. Qt Test calls the slots in the order they are declared, and
// the tests share one temporary folder, so the files of earlier tests are still there for later
// ones.
class TstCli : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // A slot whose name ends in _data fills a table, and the slot of the same name without the
    // ending runs once for each row. The columns are fetched by name, so a renamed column has to
    // be renamed in both.
    void errorPaths_data();
    void errorPaths();
    void convertLeavesOutputAloneWhenInputFails();
    void helpAndVersion();
    void dumpKeepsFileOrderAndEveryField();
    void dumpShowsTheSidecarsUids();
    void convertWritesASidecarOnlyWhenAsked();
    void dumpOfEmptyFiles_data();
    void dumpOfEmptyFiles();
    void agendaText();
    void agendaJson();
    void agendaFollowsLocale();
    void agendaFlagsAreTheSameInEveryLanguage_data();
    void agendaFlagsAreTheSameInEveryLanguage();
    void agendaOverTheWholeTrackedRange();
    void convertRoundTripsByteForByte();
    void onlyRegularFilesAreReadOrWritten();
    void optionsAreReadInOrder_data();
    void optionsAreReadInOrder();
    void optionSpellingsThatWork_data();
    void optionSpellingsThatWork();
    void fileNamesThatAreNotUtf8();
    void fileSizeLimitGivesAMessage();
    void printErrors_data();
    // Has to stay ahead of the tests that print successfully. It checks that the shared folder
    // holds no PDF at all, and those tests leave months.pdf, days.pdf and others there.
    void printErrors();
    void printWritesSelectableText();
    void printTakesFontAndMarginsFromTheProfile();
    void printWithAStoredFontThatCannotBeMade_data();
    void printWithAStoredFontThatCannotBeMade();
    void printPaperIsThePrintersElseTheLocales_data();
    void printPaperIsThePrintersElseTheLocales();
    void outputThatIsTheCalendarIsRefused_data();
    void outputThatIsTheCalendarIsRefused();
    void outputThroughALinkReplacesItsTarget();

private:
    // Runs the program in the shared folder under the given locale. The default is fixed to en_US
    // so that dates and times in the output do not depend on the machine that runs the test.
    SRun Run(const QStringList& args, const QString& locale = QStringLiteral("en_US.UTF-8")) const;
    // The full path of a file in the shared folder, for the test's own reading and writing. The
    // program is mostly given the bare name, since its messages repeat the name as it was typed.
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The agenda calendar: two one-off events and a weekly rule, 1 to 8 March 1999.
    QString AgendaCalendar();

    // Shared by all the test functions and removed with its contents when the test object goes.
    // File names used in it must not clash between tests unless the sharing is meant, as with
    // empty.orv or agenda.orv.
    QTemporaryDir m_dir;
};

// LC_ALL overrides the single locale categories, so setting it settles the language whatever
// LC_TIME or the like say in the surrounding environment. Everything else in that environment is
// handed on unchanged.
SRun TstCli::Run(const QStringList& args, const QString& locale) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    return RunOrvanaCli(args, env, m_dir.path());
}

// Runs once before the other tests and writes the small calendars that many tables refer to by
// name. If a check fails here, Qt Test does not run the test functions, so a program that was not
// built shows up as one clear failure and not as dozens.
void TstCli::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo::exists(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli")));
    // The lengths are given because the data holds zero bytes, at which a QByteArray made from a
    // bare literal would stop. This is the same head that WriteRecords writes, with a count of 0.
    // In short.orv below, the literal is split after \x0a because the escape would otherwise
    // swallow a, b and c as further hex digits; its 12 bytes are 4 + 4 + 1 + 3.
    WriteBytes(Path("empty.orv"), QByteArray("\x01\x00\x00\x00\x00\x00\x00\x00", 8));
    // Differs from empty.orv in the version alone, so a refusal of this file can come from nothing
    // but the version check.
    WriteBytes(Path("v2.orv"), QByteArray("\x02\x00\x00\x00\x00\x00\x00\x00", 8));
    // Count 1, then a description whose length says 10 bytes with only 3 present.
    WriteBytes(Path("short.orv"), QByteArray("\x01\x00\x00\x00\x01\x00\x00\x00\x0a"
                                             "abc",
                                             12));
    // Count far beyond what the bytes can hold.
    WriteBytes(Path("count.orv"), QByteArray("\x01\x00\x00\x00\xff\xff\xff\x7f", 8));
}

// Exit code 2 stands for a command line that is wrong, 1 for a file that could not be read or
// written. The rows give the message without the hint to --help, which errorPaths appends for code
// 2.
void TstCli::errorPaths_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // the one stderr line; {dir} is the temporary folder
    // Split at the spaces into four arguments where it is used. The dates are valid, so that the
    // state of the file is the one thing left to complain about.
    const QString dates = QStringLiteral("--from 1999-03-01 --to 1999-03-31");
    QTest::newRow("dump without a file")
        << QStringList{"dump"} << 2 << "orvana-cli: dump takes one calendar file";
    QTest::newRow("dump with two files")
        << QStringList{"dump", "a.orv", "b.orv"} << 2 << "orvana-cli: dump takes one calendar file";
    QTest::newRow("unknown command") << QStringList{"publish", "a.orv"} << 2
                                     << "orvana-cli: unknown command 'publish'";
    QTest::newRow("unknown option") << QStringList{"dump", "--pretty", "empty.orv"} << 2
                                    << "orvana-cli: dump: unknown option '--pretty'";
    QTest::newRow("version with arguments")
        << QStringList{"--version", "x"} << 2 << "orvana-cli: --version takes no arguments";
    // The message names the file twice: first as typed, then with the full path that the program
    // made of it.
    QTest::newRow("dump of a missing file") << QStringList{"dump", "missing.orv"} << 1
                                            << "orvana-cli: missing.orv: {dir}/missing.orv was not found.";
    QTest::newRow("dump of a folder")
        << QStringList{"dump", "."} << 1 << "orvana-cli: .: {dir} is a folder, not a file.";
    QTest::newRow("dump of another version")
        << QStringList{"dump", "v2.orv"} << 1
        << "orvana-cli: v2.orv: This file ({dir}/v2.orv) requires Orvana version 2. Unexpected file format.";
    QTest::newRow("dump of a cut-short record")
        << QStringList{"dump", "short.orv"} << 1 << "orvana-cli: short.orv: Unexpected file format.";
    QTest::newRow("dump of a huge count")
        << QStringList{"dump", "count.orv"} << 1 << "orvana-cli: count.orv: Unexpected file format.";
    // Same text as for dump, so a calendar that cannot be read is reported alike by both commands.
    QTest::newRow("agenda of another version")
        << (QStringList{"agenda", "v2.orv"} + dates.split(u' ')) << 1
        << "orvana-cli: v2.orv: This file ({dir}/v2.orv) requires Orvana "
           "version 2. Unexpected file format.";
    QTest::newRow("agenda of a missing file")
        << (QStringList{"agenda", "missing.orv"} + dates.split(u' ')) << 1
        << "orvana-cli: missing.orv: {dir}/missing.orv was not found.";
    QTest::newRow("agenda without dates")
        << QStringList{"agenda", "empty.orv"} << 2 << "orvana-cli: agenda needs --from and --to";
    QTest::newRow("agenda without --to") << QStringList{"agenda", "empty.orv", "--from", "1999-03-01"} << 2
                                         << "orvana-cli: agenda needs --from and --to";
    // Two things are wrong here, since --to is missing as well. The option that lacks its value is
    // reported, because it is met while the arguments are still being read.
    QTest::newRow("agenda option without its date") << QStringList{"agenda", "empty.orv", "--from"} << 2
                                                    << "orvana-cli: agenda: --from needs a date (YYYY-MM-DD)";
    // An option as the last argument, without its value: each says what it needs.
    const struct {
        const char* tag;
        QStringList args;
        // Without the leading "orvana-cli: ", which the loop below puts in front.
        const char* message;
    } kMissing[] = {
        {"agenda --days",
         {"agenda", "empty.orv", "--from", "1999-03-01", "--days"},
         "agenda: --days needs a number of days"},
        {"add --date", {"add", "new.orv", "--date"}, "add: --date needs a date (YYYY-MM-DD)"},
        {"add --begin", {"add", "new.orv", "--begin"}, "add: --begin needs a time (HH:MM)"},
        {"add --end", {"add", "new.orv", "--end"}, "add: --end needs a time (HH:MM) or none"},
        {"add --description", {"add", "new.orv", "--description"}, "add: --description needs a text"},
        {"add --details", {"add", "new.orv", "--details"}, "add: --details needs a text"},
        {"add --priority", {"add", "new.orv", "--priority"}, "add: --priority needs a priority from 1 to 10"},
        {"add --remind",
         {"add", "new.orv", "--remind"},
         "add: --remind needs a time in advance (15m, 2h, 1d) or none"},
        {"add --repeat",
         {"add", "new.orv", "--repeat"},
         "add: --repeat needs a rule (see orvana-cli --help) or none"},
        {"edit --until",
         {"edit", "empty.orv", "uid", "--until"},
         "edit: --until needs a date (YYYY-MM-DD) or none"},
        {"delete --match", {"delete", "empty.orv", "--match"}, "delete: --match needs a text"},
        {"delete --date",
         {"delete", "empty.orv", "--match", "x", "--date"},
         "delete: --date needs a date (YYYY-MM-DD)"},
        {"search --at",
         {"search", "empty.orv", "x", "--at"},
         "search: --at needs a moment (YYYY-MM-DDTHH:MM)"},
        {"search --to", {"search", "empty.orv", "x", "--to"}, "search: --to needs a date (YYYY-MM-DD)"},
        {"reminders --at",
         {"reminders", "empty.orv", "--at"},
         "reminders: --at needs a moment (YYYY-MM-DDTHH:MM)"},
        {"next --count", {"next", "empty.orv", "--count"}, "next: --count needs a number"},
        {"print --format", {"print", "empty.orv", "--format"}, "print: --format needs month or daily"},
        {"print --font-size",
         {"print", "empty.orv", "--font-size"},
         "print: --font-size needs a size in points"},
        {"print --margins",
         {"print", "empty.orv", "--margins"},
         "print: --margins needs four margins in inches (L,T,R,B)"},
    };
    // One row for each entry, all with exit code 2. A new option that takes a value needs just an
    // entry in the array above.
    for (const auto& m : kMissing)
        QTest::newRow(qPrintable(QStringLiteral("option without its value: ") + QLatin1String(m.tag)))
            << m.args << 2 << QStringLiteral("orvana-cli: ") + QLatin1String(m.message);
    // The two spellings, with a space and with an equals sign, count as the same option, and a
    // second one is refused instead of replacing the first.
    QTest::newRow("agenda date given twice")
        << QStringList{"agenda", "empty.orv", "--from", "1999-03-01", "--from=1999-03-02",
                       "--to",   "1999-03-03"}
        << 2 << "orvana-cli: agenda: --from is given twice";
    // The form is right but the day does not exist. That gets a message of its own, apart from the
    // one for text that is not YYYY-MM-DD.
    QTest::newRow("agenda impossible date")
        << QStringList{"agenda", "empty.orv", "--from", "2000-02-30", "--to", "2000-03-31"} << 2
        << "orvana-cli: agenda: --from 2000-02-30 is not a real date";
    QTest::newRow("agenda 29 February of a common year")
        << QStringList{"agenda", "empty.orv", "--from", "1999-02-01", "--to", "1999-02-29"} << 2
        << "orvana-cli: agenda: --to 1999-02-29 is not a real date";
    QTest::newRow("agenda month 13") << QStringList{"agenda", "empty.orv", "--from=1999-13-01",
                                                    "--to=1999-12-31"}
                                     << 2 << "orvana-cli: agenda: --from 1999-13-01 is not a real date";
    // The range includes both ends, so equal dates are fine, and other tests use them for a single
    // day. Here --from is one day past --to, the smallest gap that has to be refused.
    QTest::newRow("agenda from after to")
        << QStringList{"agenda", "empty.orv", "--from", "1999-03-02", "--to", "1999-03-01"} << 2
        << "orvana-cli: agenda: --from 1999-03-02 is after --to 1999-03-01";
    // The last day before the accepted years. Its counterpart below is the first day after them;
    // agendaOverTheWholeTrackedRange shows that the two ends themselves, 1900-01-01 and
    // 2100-12-31, are accepted.
    QTest::newRow("agenda before 1900")
        << QStringList{"agenda", "empty.orv", "--from", "1899-12-31", "--to", "1900-01-31"} << 2
        << "orvana-cli: agenda: --from 1899-12-31 lies outside the years 1900 to 2100";
    QTest::newRow("agenda after 2100")
        << QStringList{"agenda", "empty.orv", "--from", "2100-12-01", "--to", "2101-01-01"} << 2
        << "orvana-cli: agenda: --to 2101-01-01 lies outside the years 1900 to 2100";
    QTest::newRow("agenda date without leading zeros")
        << QStringList{"agenda", "empty.orv", "--from", "1999-3-1", "--to", "1999-03-31"} << 2
        << "orvana-cli: agenda: --from expects a date as YYYY-MM-DD, not '1999-3-1'";
    QTest::newRow("agenda date with trailing text")
        << QStringList{"agenda", "empty.orv", "--from", "1999-03-01", "--to", "1999-03-31T00:00"} << 2
        << "orvana-cli: agenda: --to expects a date as YYYY-MM-DD, not '1999-03-31T00:00'";
    // The file does not exist either. Exit code 2 in place of 1 shows that the command line is
    // judged in full before a file is touched.
    QTest::newRow("agenda checks its dates before the file")
        << QStringList{"agenda", "missing.orv", "--from", "2000-02-30", "--to", "2000-03-31"} << 2
        << "orvana-cli: agenda: --from 2000-02-30 is not a real date";
    QTest::newRow("convert with one file") << QStringList{"convert", "empty.orv"} << 2
                                           << "orvana-cli: convert takes an input and an output file";
    // The output name here is checked again in convertLeavesOutputAloneWhenInputFails, which makes
    // sure that the failed run did not create it.
    QTest::newRow("convert of a missing file")
        << QStringList{"convert", "missing.orv", "out-missing.orv"} << 1
        << "orvana-cli: missing.orv: {dir}/missing.orv was not found.";
    QTest::newRow("convert into a missing folder")
        << QStringList{"convert", "empty.orv", "no/such/folder/out.orv"} << 1
        << "orvana-cli: no/such/folder/out.orv: {dir}/no/such/folder/out.orv cannot be saved because its "
           "folder does not exist.";
}

// Runs one row and compares the message as a whole, so wording, punctuation and line end are all
// pinned. optionsAreReadInOrder calls this function for its own table, which therefore needs the
// same three columns.
void TstCli::errorPaths() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const SRun run = Run(args);
    QCOMPARE(run.exitCode, exitCode);
    // Nothing may go to standard output on an error: a script that reads it must not take a
    // fragment for a result.
    QCOMPARE(run.out, QByteArray());
    // The program prints resolved paths. The temporary folder may itself be reached through a
    // symbolic link, so its canonical path has to be put in, not the path as QTemporaryDir gives
    // it.
    QString expected = message.replace(QStringLiteral("{dir}"), QDir(m_dir.path()).canonicalPath());
    if (exitCode == 2)
        expected += QStringLiteral(" (see orvana-cli --help)");
    QCOMPARE(QString::fromUtf8(run.err), expected + u'\n');
}

// The three inputs fail at different points: on the version, in the middle of a record, and on
// opening. In each case the existing output has to stay untouched, so it may not be opened for
// writing before the input has been read.
void TstCli::convertLeavesOutputAloneWhenInputFails() {
    const QString out = Path("kept.orv");
    WriteBytes(out, "keep me");
    // The time is compared as well as the bytes, since a file rewritten with equal contents would
    // pass a check of the bytes alone.
    const QDateTime before = QFileInfo(out).lastModified();
    for (const char* in : {"v2.orv", "short.orv", "missing.orv"}) {
        const SRun run = Run({"convert", QString::fromLatin1(in), out});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(ReadBytes(out), QByteArray("keep me"));
        QCOMPARE(QFileInfo(out).lastModified(), before);
    }
    // The output named by the errorPaths row "convert of a missing file", which has already run by
    // now.
    QVERIFY(!QFileInfo::exists(Path("out-missing.orv")));
    // Nothing else appeared beside the output either (no backup, no temporary file).
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("kept.orv")});
}

void TstCli::helpAndVersion() {
    const SRun version = Run({"--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("orvana-cli " ORVANA_VERSION "\n"));
    QCOMPARE(version.err, QByteArray());

    // Help is given on its own and after a command, and both go to standard output with exit code
    // 0.
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"agenda", "--help"}}) {
        const SRun help = Run(args);
        QCOMPARE(help.exitCode, 0);
        QCOMPARE(help.err, QByteArray());
        // Checks a few telling pieces, not the whole text, so the help can grow without changing
        // this test. The piece that is missing is shown as the failure message.
        for (const char* text :
             {"usage: orvana-cli dump FILE", "agenda FILE --from YYYY-MM-DD --to YYYY-MM-DD",
              "convert IN OUT", "--version"})
            QVERIFY2(help.out.contains(text), text);
    }

    // Without arguments the usage text appears too, but on standard error and with exit code 2,
    // because nothing was asked for.
    const SRun bare = Run({});
    QCOMPARE(bare.exitCode, 2);
    QCOMPARE(bare.out, QByteArray());
    QVERIFY(bare.err.startsWith("usage: orvana-cli dump FILE\n"));
}

// The three records cover different ground: one with every field set, one left at its defaults,
// and one with values that need their own form in the JSON, such as dates marked invalid.
void TstCli::dumpKeepsFileOrderAndEveryField() {
    // Out of date order on purpose: the dump keeps the order of the file.
    auto later =
        MakeEvent(QStringLiteral("Caf\u00e9 \u2013 \u0416 \"quoted\" \\ tab\t"), Day(2001, 5, 2), 14, 5);
    // A line break of two characters and a character beyond 16 bits, which a QString holds as a
    // pair. Both have to come back from the JSON exactly as they went in.
    later->SetDetails(QStringLiteral("line one\r\nline two \U0001F600"));
    later->SetPriority(1);
    later->m_end.Set(15, 30, true);
    later->m_notify.SetReminder(int(NotifyUnit::Hours), 2);
    later->m_notify.SetAcknowledged(COleDateTime(2001, 5, 2, 12, 0, 7));
    // The arguments are the kind, three numbers whose meaning depends on the kind, and the
    // weekdays. The dump shows them unchanged as "values" [2, 0, 0] and as true at positions 1 and
    // 3 of "weekdays".
    later->m_repeat.SetRule(int(RepeatKind::Weekly), 2, 0, 0, Days({2, 4}));
    later->m_repeat.SetEndDate(Day(2001, 12, 31));

    auto earlier = MakeEvent(QStringLiteral("Dentist"), Day(1999, 3, 5), 9, 0);
    auto odd = MakeEvent(QStringLiteral("Odd dates"), Day(1999, 3, 5), 0, 0);
    odd->m_startDate = COleDateTime(1999, 3, 5, 6, 30, 0); // a start date off midnight, as a file may hold
    odd->m_begin.Set(0, 0, false);
    // Written straight into the field, so the date carries the invalid mark. The dump must tell
    // this from a date that was not set: the one becomes the text "invalid", the other null.
    odd->m_notify.m_acknowledged = COleDateTime::Invalid();
    odd->m_repeat.SetRule(int(RepeatKind::MonthlyByPosition), 4, 9, 3, {});
    // SetRule leaves the rule switched on, as the first record's "on": true shows, so switching it
    // off has to come after. The numbers stay stored, and the dump still lists them for a rule
    // that is off.
    odd->m_repeat.SetOn(false);
    odd->m_repeat.m_to = COleDateTime(0.0, DateTimeStatus(7));

    WriteRecords(Path("dump.orv"), {later.get(), earlier.get(), odd.get()});
    const SRun run = Run({"dump", "dump.orv"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject root = doc.object();
    // QJsonObject hands out its keys sorted, so this checks which keys there are and not their
    // order in the output. The order is pinned by the exact text in dumpOfEmptyFiles.
    QCOMPARE(root.keys(), (QStringList{"events", "version"}));
    QCOMPARE(root["version"].toInt(), 1);
    const QJsonArray events = root["events"].toArray();
    QCOMPARE(events.size(), 3);

    const QJsonObject first = events[0].toObject();
    QCOMPARE(first.keys(), (QStringList{"begin", "description", "details", "end", "priority", "reminder",
                                        "repeat", "start", "uid"}));
    QVERIFY(first["uid"].isNull()); // no sidecar beside the file: no UID yet
    // Compared with what the event itself returns, so this checks the way through file and JSON
    // and not what the setter makes of the text.
    QCOMPARE(first["description"].toString(), later->GetDescription());
    QCOMPARE(first["details"].toString(), later->GetDetails());
    QCOMPARE(first["priority"].toInt(), 1);
    QCOMPARE(first["start"].toString(), QStringLiteral("2001-05-02"));
    QCOMPARE(first["begin"].toObject(), (QJsonObject{{"hour", 14}, {"minute", 5}, {"set", true}}));
    QCOMPARE(first["end"].toObject(), (QJsonObject{{"hour", 15}, {"minute", 30}, {"set", true}}));
    QCOMPARE(
        first["reminder"].toObject(),
        (QJsonObject{{"on", true}, {"unit", 1}, {"amount", 2}, {"acknowledged", "2001-05-02T12:00:07"}}));
    QCOMPARE(first["repeat"].toObject(),
             (QJsonObject{{"on", true},
                          {"kind", 1},
                          {"values", QJsonArray{2, 0, 0}},
                          {"weekdays", QJsonArray{false, true, false, true, false, false, false}},
                          {"to", "2001-12-31"}}));

    // The record that MakeEvent left at its defaults, which makes this the place where the
    // defaults are written down. Changing one in CEventItem shows up here.
    const QJsonObject second = events[1].toObject();
    QCOMPARE(second["description"].toString(), QStringLiteral("Dentist"));
    QCOMPARE(second["details"].toString(), QString());
    QCOMPARE(second["priority"].toInt(), 5);
    QCOMPARE(second["reminder"].toObject(),
             (QJsonObject{{"on", false}, {"unit", 0}, {"amount", 0}, {"acknowledged", QJsonValue::Null}}));
    // A time that was not set is still written out with hour and minute 0. Readers have to look at
    // "set" to tell it from midnight.
    QCOMPARE(second["end"].toObject(), (QJsonObject{{"hour", 0}, {"minute", 0}, {"set", false}}));
    QCOMPARE(second["repeat"].toObject()["to"], QJsonValue(QJsonValue::Null));
    QCOMPARE(second["repeat"].toObject()["on"], QJsonValue(false));

    const QJsonObject third = events[2].toObject();
    // A start date at midnight is dumped as a date alone, like 2001-05-02 above. One with a time
    // of day keeps it, so that nothing the file holds is lost from view.
    QCOMPARE(third["start"].toString(), QStringLiteral("1999-03-05T06:30:00"));
    QCOMPARE(third["begin"].toObject()["set"], QJsonValue(false));
    QCOMPARE(third["reminder"].toObject()["acknowledged"].toString(), QStringLiteral("invalid"));
    QCOMPARE(third["repeat"].toObject()["to"].toString(), QStringLiteral("invalid"));
    QCOMPARE(third["repeat"].toObject()["kind"].toInt(), 3);
    QCOMPARE(third["repeat"].toObject()["values"].toArray(), (QJsonArray{4, 9, 3}));
}

// Four different files that all count as a calendar without events: no bytes at all, a count of 0,
// a count below 0, and data after the last record, which is ignored. A count that is too large is
// another matter: count.orv is refused as damaged.
void TstCli::dumpOfEmptyFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("zero-length file") << QByteArray();
    QTest::newRow("empty calendar") << QByteArray("\x01\x00\x00\x00\x00\x00\x00\x00", 8);
    QTest::newRow("negative count") << QByteArray("\x01\x00\x00\x00\xff\xff\xff\xff", 8);
    QTest::newRow("trailing bytes") << QByteArray("\x01\x00\x00\x00\x00\x00\x00\x00junk", 12);
}

void TstCli::dumpOfEmptyFiles() {
    QFETCH(QByteArray, bytes);
    WriteBytes(Path("nothing.orv"), bytes);
    const SRun run = Run({"dump", "nothing.orv"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    // Compared as text and not as parsed JSON, which pins the indentation, the order of the two
    // keys and the line break at the end.
    QCOMPARE(run.out, QByteArray("{\n  \"version\": 1,\n  \"events\": []\n}\n"));
}

// Writes the same calendar again at each call, so every test that uses it starts from a known
// state. The tests refer to it as agenda.orv, since the program runs in that folder.
QString TstCli::AgendaCalendar() {
    const QString path = Path("agenda.orv");
    // 1 March 1999 is a Monday.
    auto weekly = MakeEvent(QStringLiteral("Staff meeting"), Day(1999, 3, 1), 9, 0);
    // With an end time, the text agenda shows a span, and the JSON has an "end" where the one-off
    // events have null.
    weekly->m_end.Set(10, 0, true);
    // Every week on Monday, which gives 1 and 8 March inside the range the tests ask for. The
    // repetition puts the R into the flags, and the reminder set next puts the exclamation mark in
    // front of it.
    weekly->m_repeat.SetRule(int(RepeatKind::Weekly), 1, 0, 0, Days({2}));
    weekly->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    // The line break tells the two outputs apart: the text agenda turns it into a space to keep
    // one line for each event, while the JSON keeps it.
    auto early = MakeEvent(QStringLiteral("Breakfast\nwith Ann"), Day(1999, 3, 1), 7, 30);
    early->SetPriority(2);
    auto late = MakeEvent(QStringLiteral("Dentist"), Day(1999, 3, 3), 16, 45);
    late->m_notify.SetReminder(int(NotifyUnit::Days), 1);
    // One day after the end of the range that agendaText and agendaJson ask for, so it would
    // appear if the last day were taken one too far.
    auto outside = MakeEvent(QStringLiteral("Outside"), Day(1999, 3, 9), 8, 0);
    // Neither by date nor by time of day. The order in the agenda therefore has to come from the
    // program's own sorting, with Breakfast at 7:30 ahead of the meeting at 9:00.
    WriteRecords(path, {late.get(), weekly.get(), early.get(), outside.get()});
    return path;
}

// The expected text is put together with the same formatting functions that the model offers, in
// the same locale. The literal check of the first line at the end guards against both sides being
// wrong in the same way.
void TstCli::agendaText() {
    AgendaCalendar();
    const SRun run = Run({"agenda", "agenda.orv", "--from", "1999-03-01", "--to", "1999-03-08"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);

    // Texts in the locale the process was given (the same one this test runs in).
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const auto time = [](int h, int m) {
        CEventTime t;
        t.Set(h, m, true);
        return t.Format();
    };
    const QString meeting = time(9, 0) + QStringLiteral(" - ") + time(10, 0);
    // Times are padded to the widest one of their day. On 1 March that is the meeting's span, so
    // 7:30 gets filled up with spaces; the other two days have one event each and need no padding.
    const qsizetype width = std::max(meeting.size(), time(7, 30).size());
    // Days are separated by an empty line, with none after the last. Days without events, such as
    // 2 March, do not appear at all.
    const QString expected =
        FormatLongDate(Day(1999, 3, 1)) + u'\n' + QStringLiteral("  ") + time(7, 30).leftJustified(width) +
        QStringLiteral("  Breakfast with Ann  (priority 2)\n") + QStringLiteral("  ") +
        meeting.leftJustified(width) + QStringLiteral("  Staff meeting  (priority 5)  !R\n") + u'\n' +
        FormatLongDate(Day(1999, 3, 3)) + u'\n' + QStringLiteral("  ") + time(16, 45) +
        QStringLiteral("  Dentist  (priority 5)  !\n") + u'\n' + FormatLongDate(Day(1999, 3, 8)) + u'\n' +
        QStringLiteral("  ") + meeting + QStringLiteral("  Staff meeting  (priority 5)  !R\n");
    QCOMPARE(QString::fromUtf8(run.out), expected);
    QVERIFY(run.out.startsWith("Monday, March 1, 1999\n"));
}

// The JSON form has to be independent of the locale: dates as YYYY-MM-DD, times as HH:MM with 24
// hours, and null where an event has no end.
void TstCli::agendaJson() {
    AgendaCalendar();
    const SRun run = Run({"agenda", "agenda.orv", "--json", "--from=1999-03-01", "--to=1999-03-08"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    // Used for 1 and for 8 March. Each occurrence of a repeating event is listed in full under its
    // own day.
    const QJsonObject meeting{{"description", "Staff meeting"},
                              {"begin", "09:00"},
                              {"end", "10:00"},
                              {"priority", 5},
                              {"flags", "!R"}};
    const QJsonArray expected{
        QJsonObject{{"date", "1999-03-01"},
                    {"events", QJsonArray{QJsonObject{{"description", "Breakfast\nwith Ann"},
                                                      {"begin", "07:30"},
                                                      {"end", QJsonValue::Null},
                                                      {"priority", 2},
                                                      {"flags", ""}},
                                          meeting}}},
        QJsonObject{{"date", "1999-03-03"},
                    {"events", QJsonArray{QJsonObject{{"description", "Dentist"},
                                                      {"begin", "16:45"},
                                                      {"end", QJsonValue::Null},
                                                      {"priority", 5},
                                                      {"flags", "!"}}}}},
        QJsonObject{{"date", "1999-03-08"}, {"events", QJsonArray{meeting}}},
    };
    QCOMPARE(doc.array(), expected);

    // With nothing to show, the JSON form still prints an empty array, so a parser has something
    // valid to read. The text form prints nothing. Neither case is an error.
    const SRun none = Run({"agenda", "agenda.orv", "--json", "--from=1999-04-01", "--to=1999-04-03"});
    QCOMPARE(none.exitCode, 0);
    QCOMPARE(none.out, QByteArray("[]\n"));
    const SRun noneText = Run({"agenda", "agenda.orv", "--from=1999-02-01", "--to=1999-02-28"});
    QCOMPARE(noneText.exitCode, 0);
    QCOMPARE(noneText.out, QByteArray());
}

void TstCli::agendaFollowsLocale() {
    // Every other week on Sunday and Monday from Monday 1 March 1999: whether Sunday 7 March belongs to
    // the first week depends on the locale's first day of the week.
    auto rule = MakeEvent(QStringLiteral("Fortnightly"), Day(1999, 3, 1), 8, 0);
    // The interval of 2 counts whole weeks, so it matters where a week begins. The days are 1 for
    // Sunday and 2 for Monday.
    rule->m_repeat.SetRule(int(RepeatKind::Weekly), 2, 0, 0, Days({1, 2}));
    WriteRecords(Path("weeks.orv"), {rule.get()});
    const QStringList args{"agenda", "weeks.orv", "--json", "--from", "1999-03-01", "--to", "1999-03-15"};
    // Reduces a run to the dates that have events. Output that is not JSON gives an empty list,
    // which then fails the comparison.
    const auto dates = [](const SRun& run) {
        QStringList out;
        for (const QJsonValue& day : QJsonDocument::fromJson(run.out).array())
            out << day.toObject()["date"].toString();
        return out;
    };
    // With weeks from Sunday, the first week runs from 28 February to 6 March. The week of 7 March
    // is skipped, and the third week brings Sunday the 14th and Monday the 15th.
    QCOMPARE(dates(Run(args, QStringLiteral("en_US.UTF-8"))),
             (QStringList{"1999-03-01", "1999-03-14", "1999-03-15"}));
    // With weeks from Monday, the first week runs from 1 to 7 March and so includes that Sunday.
    // The week from the 8th to the 14th is skipped, and Monday the 15th follows.
    QCOMPARE(dates(Run(args, QStringLiteral("de_DE.UTF-8"))),
             (QStringList{"1999-03-01", "1999-03-07", "1999-03-15"}));

    const SRun german = Run({"agenda", "weeks.orv", "--from", "1999-03-01", "--to", "1999-03-01"},
                            QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(german.exitCode, 0);
    QVERIFY2(german.out.startsWith(QStringLiteral("Montag, 1. M\u00e4rz 1999\n").toUtf8()),
             german.out.constData());
}

// The flag marks are a field scripts read: the window's translated marks never reach them.
void TstCli::agendaFlagsAreTheSameInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TstCli::agendaFlagsAreTheSameInEveryLanguage() {
    QFETCH(QString, language);
    AgendaCalendar();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE is set along with the locale, so that translated texts would be chosen if the flags
    // went through translation. The locale is built from the language alone, "de" giving
    // de_DE.UTF-8. That works for languages whose code equals their country's; one like "en" would
    // need its country spelled out.
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LC_ALL"),
               language + QStringLiteral("_") + language.toUpper() + QStringLiteral(".UTF-8"));
    const QStringList range{"--from=1999-03-01", "--to=1999-03-01"};
    const SRun text = RunOrvanaCli(QStringList{"agenda", "agenda.orv"} + range, env, m_dir.path());
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.contains("Staff meeting  (priority 5)  !R\n"), text.out.constData());
    const SRun json = RunOrvanaCli(QStringList{"agenda", "agenda.orv", "--json"} + range, env, m_dir.path());
    QCOMPARE(json.exitCode, 0);
    // The range is a single day, so the array has one entry. In it Breakfast comes first, and the
    // meeting that carries both flags is at index 1.
    const QJsonArray events = QJsonDocument::fromJson(json.out).array().at(0).toObject()["events"].toArray();
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(1).toObject()["flags"].toString(), QStringLiteral("!R"));
}

// Asks for the full span of dates that the command accepts. The rule is for 29 February, so in
// common years it must yield nothing and not slip to a neighbouring day.
void TstCli::agendaOverTheWholeTrackedRange() {
    auto yearly = MakeEvent(QStringLiteral("Anniversary"), Day(1900, 1, 1), 12, 0);
    yearly->m_repeat.SetRule(int(RepeatKind::YearlyByDate), 2, 29, 0, {});
    WriteRecords(Path("yearly.orv"), {yearly.get()});
    const SRun run = Run({"agenda", "yearly.orv", "--json", "--from", "1900-01-01", "--to", "2100-12-31"});
    QCOMPARE(run.exitCode, 0);
    // The expected count follows from one leap day every four years: (2096 - 1904) / 4 + 1 = 49.
    // The year 2000 is among them, being divisible by 400.
    const QJsonArray days = QJsonDocument::fromJson(run.out).array();
    // 29 February of every leap year from 1904 to 2096 (1900 and 2100 are common years).
    QCOMPARE(days.size(), 49);
    QCOMPARE(days.first().toObject()["date"].toString(), QStringLiteral("1904-02-29"));
    QCOMPARE(days.last().toObject()["date"].toString(), QStringLiteral("2096-02-29"));
}

// The input is saved by the store itself, so it has the exact form that the program writes. Two
// events share a day with the later hour added first, and one lies far back in 1950, so a
// different order on writing would change the bytes.
void TstCli::convertRoundTripsByteForByte() {
    CVantryDoc doc;
    doc.AddEvent(MakeEvent(QStringLiteral("Dentist"), Day(2001, 5, 2), 9, 0));
    doc.AddEvent(MakeEvent(QStringLiteral("Second on the day"), Day(2001, 5, 2), 8, 0));
    doc.AddEvent(MakeEvent(QStringLiteral("Old"), Day(1950, 1, 1), 8, 0));
    // More than 255 characters here and more than 65535 in the details below. Lengths that no
    // longer fit one byte or two have to survive the trip as well.
    auto rich = MakeEvent(QString(300, u'x') + QStringLiteral(" caf\u00e9 \u0416"), Day(1999, 3, 1), 9, 0);
    rich->SetDetails(QString(70000, u'd'));
    rich->m_repeat.SetRule(int(RepeatKind::Weekly), 1, 0, 0, Days({2, 6}));
    rich->m_repeat.SetEndDate(Day(1999, 12, 31));
    rich->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    rich->m_notify.SetAcknowledged(COleDateTime(1999, 3, 1, 8, 50, 0));
    // Has to come after the last change through rich, since the move leaves that pointer empty and
    // the document owns the event from then on.
    doc.AddEvent(std::move(rich));
    const QString in = Path("written.orv");
    const SDocResult saved = doc.OnSaveDocument(in, false);
    QVERIFY(saved.ok);
    const QByteArray original = ReadBytes(in);
    // Makes sure the long details really reached the file. Without it, a store that cut them short
    // would still pass the comparison of the two files.
    QVERIFY(original.size() > 70000);

    const QString out = Path("converted.orv");
    const SRun run = Run({"convert", "written.orv", "converted.orv"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    QVERIFY(ReadBytes(out) == original);
    QVERIFY(!QFileInfo::exists(Path("converted.BAK")));

    // Over an existing file, and in place.
    QCOMPARE(Run({"convert", "written.orv", "converted.orv"}).exitCode, 0);
    QVERIFY(ReadBytes(out) == original);
    // Input and output are the same file, which works only if everything has been read before the
    // output is replaced.
    QCOMPARE(Run({"convert", "converted.orv", "converted.orv"}).exitCode, 0);
    QVERIFY(ReadBytes(out) == original);
    QVERIFY(!QFileInfo::exists(Path("converted.BAK")));
}

// Uses the columns of errorPaths, which does the checking. Several rows hold two mistakes at once,
// and the expected message shows which of them is met first.
void TstCli::optionsAreReadInOrder_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString from = QStringLiteral("1999-03-01");
    const QString to = QStringLiteral("1999-03-02");
    QTest::newRow("one dash before a long name")
        << QStringList{"agenda", "empty.orv", "-from", from, "--to", to} << 2
        << "orvana-cli: agenda: unknown option '-from'";
    // Long names take two dashes and single letters take one; mixing them makes an unknown option.
    // The next row shows the opposite mix.
    QTest::newRow("two dashes before a letter")
        << QStringList{"dump", "--h", "empty.orv"} << 2 << "orvana-cli: dump: unknown option '--h'";
    QTest::newRow("a single dash and a word")
        << QStringList{"dump", "-help", "empty.orv"} << 2 << "orvana-cli: dump: unknown option '-help'";
    QTest::newRow("a value after --json") << QStringList{"agenda", "empty.orv", "--json=1", "--from", from}
                                          << 2 << "orvana-cli: agenda: unknown option '--json=1'";
    QTest::newRow("--json is agenda's only")
        << QStringList{"dump", "--json", "empty.orv"} << 2 << "orvana-cli: dump: unknown option '--json'";
    // This row and the next hold the same two mistakes in opposite order, and each time the
    // earlier one is reported. Options are thus judged one after another and not by kind of
    // mistake.
    QTest::newRow("a date option given twice before a wrong option")
        << QStringList{"agenda", "empty.orv", "--to", to, "--to", to, "--bogus"} << 2
        << "orvana-cli: agenda: --to is given twice";
    QTest::newRow("a wrong option before a date option given twice")
        << QStringList{"agenda", "empty.orv", "--bogus", "--to", to, "--to", to} << 2
        << "orvana-cli: agenda: unknown option '--bogus'";
    // For the second --from two complaints would fit. That its date is missing is found before the
    // repetition is looked at.
    QTest::newRow("the second --from without its date")
        << QStringList{"agenda", "empty.orv", "--to", to, "--from", from, "--from"} << 2
        << "orvana-cli: agenda: --from needs a date (YYYY-MM-DD)";
    QTest::newRow("--to without its date after a repeated --from")
        << QStringList{"agenda", "empty.orv", "--from", from, "--from", from, "--to"} << 2
        << "orvana-cli: agenda: --from is given twice";
    // The argument after a date option is its value even if it looks like an option. So the
    // complaint is about the form of the date, not about a missing one.
    QTest::newRow("a date option takes the next argument whatever it is")
        << QStringList{"agenda", "empty.orv", "--from", "--json", "--to", to} << 2
        << "orvana-cli: agenda: --from expects a date as YYYY-MM-DD, not '--json'";
    QTest::newRow("an empty date after =")
        << QStringList{"agenda", "empty.orv", "--from=", "--to", to} << 2
        << "orvana-cli: agenda: --from expects a date as YYYY-MM-DD, not ''";
    // After the two dashes, --to and its date are taken as file names. That makes three files, and
    // the number of files is reported before the missing --to.
    QTest::newRow("after -- an option is a file")
        << QStringList{"agenda", "empty.orv", "--from", from, "--", "--to", to} << 2
        << "orvana-cli: agenda takes one calendar file";
    // Exit code 1 shows that the name got as far as being opened as a file, where --help ahead of
    // the dashes would print the help.
    QTest::newRow("after -- --help is a file name")
        << QStringList{"dump", "--", "--help"} << 1 << "orvana-cli: --help: {dir}/--help was not found.";
    QTest::newRow("a lone dash is a file name")
        << QStringList{"dump", "-"} << 1 << "orvana-cli: -: {dir}/- was not found.";
    QTest::newRow("-h after -- is a file name")
        << QStringList{"dump", "--", "empty.orv", "-h"} << 2 << "orvana-cli: dump takes one calendar file";
    QTest::newRow("-- as the command")
        << QStringList{"--", "dump", "empty.orv"} << 2 << "orvana-cli: unknown command '--'";
}

void TstCli::optionsAreReadInOrder() {
    errorPaths(); // the same check, over this table
}

// The counterpart to the table above: spellings that must be accepted, each with its exact output.
// The date range holds no events because empty.orv has none.
void TstCli::optionSpellingsThatWork_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    const QByteArray noEvents("[]\n");
    // A switch without a value may be repeated, unlike the options with a date, where the second
    // one could contradict the first.
    QTest::newRow("--json twice") << QStringList{"agenda", "empty.orv",         "--json",
                                                 "--json", "--from=1999-03-01", "--to=1999-03-02"}
                                  << noEvents;
    QTest::newRow("options before the file")
        << QStringList{"agenda", "--to", "1999-03-02", "--json", "--from", "1999-03-01", "empty.orv"}
        << noEvents;
    QTest::newRow("the file after --")
        << QStringList{"agenda", "--json", "--from", "1999-03-01", "--to", "1999-03-02", "--", "empty.orv"}
        << noEvents;
    // "help" stands for the whole text of --help.
    QTest::newRow("-h before --") << QStringList{"dump", "empty.orv", "-h", "--"} << QByteArray("help");
    // Asking for help wins even in a place where a date is expected and --to is missing. With
    // another option in this place, as in the --json row of optionsAreReadInOrder_data, the text
    // is taken as the date.
    QTest::newRow("--help as a date's value")
        << QStringList{"agenda", "--from", "--help"} << QByteArray("help");
}

void TstCli::optionSpellingsThatWork() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    // The placeholder is replaced by what the program prints for --help, so the help text need not
    // be repeated in the table.
    if (out == "help")
        out = Run({"--help"}).out;
    const SRun run = Run(args);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out);
}

namespace {

// orvana-cli run with arguments as raw bytes (QProcess would convert them to UTF-8): a shell hands them
// on, each written as printf octal escapes.
SRun RunRaw(const QString& dir, const QList<QByteArray>& args) {
    // With sh -c, the first argument after the script becomes $0, so the program's path reaches
    // the shell without any quoting. Because of exec the program takes the place of the shell, and
    // the exit code is its own.
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray& arg : args) {
        script += QStringLiteral(" \"$(printf '");
        // Each byte becomes a backslash and three octal digits, so 0xff is written as \377 and the
        // script stays plain ASCII. The cast to uchar keeps bytes above 127 from turning negative.
        // Since $(...) drops line breaks at the end, an argument must not end in one.
        for (const char c : arg)
            script += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
        script += QStringLiteral("')\"");
    }
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli")});
    SRun run;
    // On a timeout or a crash the result is returned as constructed, with empty outputs.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The names in a folder as the bytes they are, sorted.
QList<QByteArray> RawListing(const QString& dir) {
    // Goes past QDir, which would have to decode the names. Sorting makes two listings comparable,
    // since readdir promises no order. A folder that cannot be opened gives an empty list.
    QList<QByteArray> names;
    DIR* d = opendir(QFile::encodeName(dir).constData());
    if (!d)
        return names;
    while (const dirent* entry = readdir(d)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// Like WriteBytes, but for names that a QString cannot hold. Success means that all bytes went out
// in the one call and that closing worked too.
bool WriteRaw(const QString& dir, const QByteArray& name, const QByteArray& bytes) {
    const int fd =
        ::open((QFile::encodeName(dir) + '/' + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // The close comes first in the condition, so the descriptor is released even when the write
    // fell short.
    return ::close(fd) == 0 && written;
}

QByteArray ReadRaw(const QString& dir, const QByteArray& name) {
    QByteArray bytes;
    const int fd = ::open((QFile::encodeName(dir) + '/' + name).constData(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    // Reads until the end of the file, which gives 0, or an error, which gives a negative number.
    // A file that cannot be opened yields an empty array, as with ReadBytes.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

// Removes the files of a folder by their bytes: QTemporaryDir cannot name those that are not UTF-8.
struct SRawCleanup {
    QString dir;
    // Must be declared after the QTemporaryDir whose path it holds. Locals are destroyed in
    // reverse order, so the files are gone before the folder itself is removed. It unlinks files
    // only; a subfolder would stay.
    ~SRawCleanup() {
        for (const QByteArray& name : RawListing(dir))
            ::unlink((QFile::encodeName(dir) + '/' + name).constData());
    }
};

// A complete calendar with one event, in memory and in the layout that WriteRecords uses. The
// description is what lets a test recognise which file was read.
QByteArray CalendarBytes(const QString& description) {
    CArchive ar;
    ar.WriteInt32(1);
    ar.WriteInt32(1);
    MakeEvent(description, Day(1999, 3, 1), 9, 0)->Serialize(ar);
    return ar.Bytes();
}

} // namespace

void TstCli::fileNamesThatAreNotUtf8() {
    // Each refused name sits beside the name that decoding it with replacement characters would give,
    // so a mangled name would be found (and read or overwritten) rather than missed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString d = dir.path();
    const SRawCleanup cleanup{d};
    QVERIFY(WriteRaw(d, "cal\xff.orv", CalendarBytes(QStringLiteral("Right file"))));
    QVERIFY(WriteRaw(d, "cal\xef\xbf\xbd.orv", CalendarBytes(QStringLiteral("Wrong file"))));
    QVERIFY(WriteRaw(d, "out\xef\xbf\xbd.orv", "unrelated"));
    QVERIFY(WriteRaw(d, "in.orv", CalendarBytes(QStringLiteral("Input"))));
    // Taken after the four files are written. The refused runs below must leave exactly this
    // listing, so neither an output nor a temporary file may appear.
    const QList<QByteArray> before = RawListing(d);
    // The expected message for a refused name, which appears twice in it. Callers pass the name as
    // it is displayed, with a bad byte spelled out: "cal\\xff.orv" here is a real backslash, an x
    // and two letters.
    const auto refusal = [](const QByteArray& shown) {
        return "orvana-cli: " + shown + ": " + shown +
               " cannot be used: the file name is not valid UTF-8. Rename the file or choose another name.\n";
    };

    SRun run = RunRaw(d, {"dump", "cal\xff.orv"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, refusal("cal\\xff.orv"));

    run = RunRaw(d, {"agenda", "cal\xff.orv", "--from", "1999-03-01", "--to", "1999-03-01"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, refusal("cal\\xff.orv"));

    // Here the input is fine and the output's name is bad. Decoding it loosely would lead to the
    // file that holds "unrelated", whose contents are checked further down.
    run = RunRaw(d, {"convert", "in.orv", "out\xfe.orv"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, refusal("out\\xfe.orv"));
    run = RunRaw(d, {"convert", "cal\xff.orv", "new.orv"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, refusal("cal\\xff.orv"));
    // Valid UTF-8 beside the bad byte is shown as it is.
    run = RunRaw(d, {"convert", "in.orv", "\303\274ber\xfe.orv"});
    QCOMPARE(run.exitCode, 1);
    // The first letter is written in octal because a hex escape would run on into the b and e that
    // follow. An octal escape ends after three digits.
    QCOMPARE(run.err, refusal("\303\274ber\\xfe.orv"));
    QCOMPARE(RawListing(d), before);
    QCOMPARE(ReadRaw(d, "out\xef\xbf\xbd.orv"), QByteArray("unrelated"));

    // A name that is UTF-8 is used exactly, down to its bytes.
    run = RunRaw(d, {"convert", "in.orv", "\303\274ber.orv"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The expected listing is the old one plus one new name, sorted again the way RawListing
    // sorts.
    QList<QByteArray> after = before;
    after << "\303\274ber.orv";
    std::sort(after.begin(), after.end());
    QCOMPARE(RawListing(d), after);
    QCOMPARE(ReadRaw(d, "\303\274ber.orv"), ReadRaw(d, "in.orv"));
    run = RunRaw(d, {"dump", "\303\274ber.orv"});
    QCOMPARE(run.exitCode, 0);
    // The description proves that the file read under this name is the converted one.
    QVERIFY(run.out.contains("\"Input\""));
}

void TstCli::fileSizeLimitGivesAMessage() {
    // A calendar of about 210 kB written under a 64 kB file-size limit: the write fails and is reported;
    // the signal the limit raises must not end the program.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CVantryDoc doc;
    // Three events with 70000 characters of details each make about 210000 bytes, well above the
    // limit of 65536 set below. The next check confirms that, because a smaller file would be
    // written without trouble and prove nothing.
    for (int i = 0; i < 3; ++i) {
        auto event = MakeEvent(QStringLiteral("Long %1").arg(i), Day(1999, 3, 1 + i), 9, 0);
        event->SetDetails(QString(70000, u'd'));
        doc.AddEvent(std::move(event));
    }
    const QString big = dir.filePath(QStringLiteral("big.orv"));
    QVERIFY(doc.OnSaveDocument(big, false).ok);
    QVERIFY(QFileInfo(big).size() > 200000);
    WriteBytes(dir.filePath(QStringLiteral("out.orv")), "keep me");
    const QList<QByteArray> before = RawListing(dir.path());

    // Once over an existing file and once under a new name, because a failed write could leave
    // something different behind in each case.
    for (const char* out : {"out.orv", "new.orv"}) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // Runs in the child between fork and exec, so the limit holds for orvana-cli and not for
        // this test. Few things are allowed at that point; setrlimit is a bare system call and
        // allocates nothing.
        process.setChildProcessModifier([] {
            const rlimit limit{64 * 1024, 64 * 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli"),
                      {QStringLiteral("convert"), QStringLiteral("big.orv"), QString::fromLatin1(out)});
        QVERIFY(process.waitForFinished(30000));
        // Going over the limit raises SIGXFSZ, which ends a process by default. That would show
        // here as CrashExit, even before the exit code is looked at.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QByteArray err = process.readAllStandardError();
        // Only the beginning is fixed, since the rest may carry the system's own wording. The next
        // check demands that it is still a single line.
        QVERIFY2(err.startsWith("orvana-cli: " + QByteArray(out) + ": "), err.constData());
        QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, err.constData());
        // The old file is whole, and nothing is left beside it.
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("out.orv"))), QByteArray("keep me"));
        // Catches new.orv as well as any temporary file that was begun and not removed.
        QCOMPARE(RawListing(dir.path()), before);
    }
}

// Only a regular file or a new name is written, for every user: a FIFO or a device node as the output is
// refused and stays what it was; reading a FIFO is refused at once.
void TstCli::onlyRegularFilesAreReadOrWritten() {
    QVERIFY(QDir(m_dir.path()).mkdir("nodes"));
    // The message for a special file shows the resolved path, so the expectation is built on the
    // canonical folder.
    const QString folder = QDir(Path("nodes")).canonicalPath();
    // The type bits of what the path leads to, or 0 if there is nothing. Comparing them after a
    // run shows that the node was not swapped for a regular file.
    const auto kind = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
    };
    const auto refused = [](const QString& name, const QString& full) {
        return QStringLiteral("orvana-cli: %1: %2 is not a regular file.\n").arg(name, full);
    };
    const QString fifo = folder + QStringLiteral("/out.fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    SRun run = Run({"convert", "empty.orv", "nodes/out.fifo"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err), refused("nodes/out.fifo", fifo));
    QCOMPARE(kind(fifo), mode_t(S_IFIFO));
    // An ordinary open of a FIFO for reading would wait until somebody writes to it. The program
    // therefore has to look at the type first, or this run would last until its time limit.
    run = Run({"dump", "nodes/out.fifo"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err), refused("nodes/out.fifo", fifo));

    // A device node of our own first, where nodes can be made: the super-user could otherwise replace
    // the system's /dev/null.
    const QString node = folder + QStringLiteral("/out.node");
    // Making a device node needs privileges that a normal user lacks, so failure is expected there
    // and is no error of the test. The numbers are those of /dev/null on Linux, which makes the
    // node harmless to write to.
    const bool ownNode = ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (ownNode) {
        run = Run({"convert", "empty.orv", "nodes/out.node"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err), refused("nodes/out.node", node));
        QCOMPARE(kind(node), mode_t(S_IFCHR));
    }
    // QDir::System is needed for FIFOs and device nodes to be listed at all. The listing shows
    // that the refused runs left nothing extra beside them.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             ownNode ? QStringList({"out.fifo", "out.node"}) : QStringList({"out.fifo"}));
    // Reached when the super-user may not make nodes, as in some containers. A normal user goes
    // on, as the system does not let him replace an entry in /dev.
    if (!ownNode && ::geteuid() == 0)
        QSKIP("no device node of our own to try before /dev/null");
    run = Run({"convert", "empty.orv", "/dev/null"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err), refused("/dev/null", "/dev/null"));
    QCOMPARE(kind(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
}

namespace {

// orvana-cli with the settings of its own profile folder (XDG_CONFIG_HOME), in the folder dir.
SRun RunPrint(const QString& dir, const QString& config, const QStringList& args) {
    // Gives the program a profile folder chosen by the test, so that stored margins or fonts of
    // the person running it cannot change the pages. The export tests use it as well, for the same
    // separation.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // A display named in the environment is not used: the pages are drawn offscreen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli"), args);
    SRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Whether this orvana-cli draws pages (a build without Qt Gui has no print output).
bool PrintBuiltIn(const QString& dir) {
    // Probed once and then remembered, with the first caller's folder. It needs empty.orv there,
    // which initTestCase wrote. The job is as small as can be: one day of an empty calendar.
    static const bool builtIn = [&dir] {
        QTemporaryDir config;
        // The output goes into the probe's own folder, which vanishes with it. In the shared
        // folder it would break the check in printErrors that no PDF is left behind.
        const SRun run = RunPrint(dir, config.path(),
                                  {"print", "empty.orv", "--from", "2000-01-01", "--to", "2000-01-01",
                                   "--format", "daily", "--pdf", QDir(config.path()).filePath("probe.pdf")});
        return run.exitCode == 0;
    }();
    return builtIn;
}

struct SPdfWord {
    QString text;
    QRectF box; // points from the top-left corner of the page
    int page = 0;
};

// The words of a PDF with their boxes, as pdftotext -bbox gives them; empty without pdftotext.
QList<SPdfWord> PdfWords(const QString& pdf) {
    // Without the tool the list is empty, which looks the same as a PDF without words. Tests that
    // need words therefore check for pdftotext themselves and skip.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000))
        return {};
    // Relies on each word standing on a line of its own in the tool's output. The groups are left,
    // top, right and bottom, then the text, which is taken as written, with any HTML entities left
    // in place.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<SPdfWord> words;
    int page = 0;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : html.split(u'\n')) {
        // Pages have no number in this output, so they are counted as their opening tags go by.
        // The first page is 1.
        if (line.contains(QLatin1String("<page ")))
            ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (!m.hasMatch())
            continue;
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({m.captured(5), QRectF(topLeft, bottomRight), page});
    }
    return words;
}

// Gives the first match in reading order, or null. The pointer leads into the list, so the list
// must outlive it; a temporary list passed straight in would leave it dangling.
const SPdfWord* FindWord(const QList<SPdfWord>& words, const QString& text) {
    for (const SPdfWord& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

} // namespace

void TstCli::printErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // {dir} is the temporary folder
    // Ends in --pdf on purpose. A row adds the output name as the next argument, and the row for a
    // missing name simply adds nothing.
    const QStringList good = {"--from", "2000-03-01", "--to", "2000-03-31", "--format", "month", "--pdf"};
    QTest::newRow("no file") << QStringList{"print"} << 2 << "orvana-cli: print takes one calendar file";
    QTest::newRow("no --to") << QStringList{"print",    "empty.orv", "--from", "2000-03-01",
                                            "--format", "month",     "--pdf",  "out.pdf"}
                             << 2 << "orvana-cli: print needs --from and --to";
    QTest::newRow("no --format") << QStringList{"print", "empty.orv",  "--from", "2000-03-01",
                                                "--to",  "2000-03-31", "--pdf",  "out.pdf"}
                                 << 2 << "orvana-cli: print needs --format month or --format daily";
    QTest::newRow("no --pdf") << QStringList{"print", "empty.orv",  "--from",   "2000-03-01",
                                             "--to",  "2000-03-31", "--format", "daily"}
                              << 2 << "orvana-cli: print needs --pdf OUT.pdf";
    QTest::newRow("--pdf without its name")
        << (QStringList{"print", "empty.orv"} + good) << 2 << "orvana-cli: print: --pdf needs a file name";
    // The row's own --format daily comes first and the one inside good second, and that makes the
    // repetition.
    QTest::newRow("--format given twice")
        << (QStringList{"print", "empty.orv", "--format", "daily"} + good + QStringList{"out.pdf"}) << 2
        << "orvana-cli: print: --format is given twice";
    QTest::newRow("an option of another command")
        << (QStringList{"print", "empty.orv", "--json"} + good + QStringList{"out.pdf"}) << 2
        << "orvana-cli: print: unknown option '--json'";
    QTest::newRow("impossible date") << QStringList{"print", "empty.orv",  "--from",   "2000-02-30",
                                                    "--to",  "2000-03-31", "--format", "month",
                                                    "--pdf", "out.pdf"}
                                     << 2 << "orvana-cli: print: --from 2000-02-30 is not a real date";
    QTest::newRow("after 2100") << QStringList{"print",      "empty.orv", "--from", "2100-12-01", "--to",
                                               "2101-01-31", "--format",  "month",  "--pdf",      "out.pdf"}
                                << 2
                                << "orvana-cli: print: --to 2101-01-31 lies outside the years 1900 to 2100";
    QTest::newRow("from after to") << QStringList{"print", "empty.orv",  "--from",   "2000-03-02",
                                                  "--to",  "2000-03-01", "--format", "daily",
                                                  "--pdf", "out.pdf"}
                                   << 2 << "orvana-cli: print: --from 2000-03-02 is after --to 2000-03-01";
    QTest::newRow("unknown format") << QStringList{"print", "empty.orv",  "--from",   "2000-03-01",
                                                   "--to",  "2000-03-31", "--format", "weekly",
                                                   "--pdf", "out.pdf"}
                                    << 2 << "orvana-cli: print: --format is month or daily, not 'weekly'";
    // 0 and 145 are the nearest values outside 1 to 144; the others are a fraction and a word. The
    // value is quoted in the message as it was typed.
    for (const char* size : {"0", "145", "10.5", "ten"})
        QTest::addRow("font size %s", size)
            << (QStringList{"print", "empty.orv", "--font-size", size} + good + QStringList{"out.pdf"}) << 2
            << QStringLiteral("orvana-cli: print: --font-size expects whole points from 1 to 144, not '%1'")
                   .arg(QLatin1String(size));
    // Too few, too many, no numbers, one above 100, one below 0, and the wrong separator. One
    // message covers them all, as it states the whole form.
    for (const char* margins : {"1,1,1", "1,1,1,1,1", "a,b,c,d", "1,1,1,101", "-1,1,1,1", "1;1;1;1"})
        QTest::addRow("margins %s", margins)
            << (QStringList{"print", "empty.orv", "--margins", margins} + good + QStringList{"out.pdf"}) << 2
            << QStringLiteral("orvana-cli: print: --margins expects four numbers of inches from 0 to 100 as "
                              "L,T,R,B, not '%1'")
                   .arg(QLatin1String(margins));
    QTest::newRow("dates are checked before the file")
        << QStringList{"print",      "missing.orv", "--from", "2000-02-30", "--to",
                       "2000-03-31", "--format",    "month",  "--pdf",      "out.pdf"}
        << 2 << "orvana-cli: print: --from 2000-02-30 is not a real date";
    QTest::newRow("unreadable calendar")
        << (QStringList{"print", "missing.orv"} + good + QStringList{"out.pdf"}) << 1
        << "orvana-cli: missing.orv: {dir}/missing.orv was not found.";
    QTest::newRow("damaged calendar") << (QStringList{"print", "short.orv"} + good + QStringList{"out.pdf"})
                                      << 1 << "orvana-cli: short.orv: Unexpected file format.";
    // The empty message is a mark for printErrors: the reason comes from elsewhere, so only the
    // start of the line is checked there.
    QTest::newRow("output in a missing folder")
        << (QStringList{"print", "empty.orv"} + good + QStringList{"no/such/out.pdf"}) << 1 << "";
    QTest::newRow("output is a folder") << (QStringList{"print", "empty.orv"} + good + QStringList{"."}) << 1
                                        << "orvana-cli: .: . is not a regular file.";
}

// Like errorPaths, but with a profile folder of its own and a look for leftover output.
void TstCli::printErrors() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // The rows whose tag begins with "output" get as far as writing pages, which a build without
    // printing cannot do. The tag thus decides about skipping, so such a row has to keep that
    // beginning. The other rows fail earlier and run in every build.
    if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("output")) &&
        !PrintBuiltIn(m_dir.path()))
        QSKIP("this orvana-cli was built without printing");
    QTemporaryDir config;
    const SRun run = RunPrint(m_dir.path(), config.path(), args);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    // One line, naming the problem; OUT is not written, not even in part.
    QCOMPARE(err.count(u'\n'), 1);
    if (message.isEmpty()) {
        QVERIFY2(err.startsWith(QLatin1String("orvana-cli: no/such/out.pdf: ")), qPrintable(err));
    } else {
        QString expected = message.replace(QStringLiteral("{dir}"), QDir(m_dir.path()).canonicalPath());
        if (exitCode == 2)
            expected += QStringLiteral(" (see orvana-cli --help)");
        QCOMPARE(err, expected + u'\n');
    }
    QVERIFY(!QFileInfo::exists(Path("out.pdf")));
    // The pattern also matches a name with something after .pdf, such as a temporary file. It
    // holds only while no earlier test has put a PDF into the shared folder.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TstCli::printWritesSelectableText() {
    if (!PrintBuiltIn(m_dir.path()))
        QSKIP("this orvana-cli was built without printing");
    AgendaCalendar();
    QTemporaryDir config;
    const QString pdf = Path("months.pdf");
    // Any days of March and April: the whole months, one a page, the file's name as the title.
    SRun run = RunPrint(m_dir.path(), config.path(),
                        {"print", "agenda.orv", "--from", "1999-03-15", "--to", "1999-04-02", "--format",
                         "month", "--pdf", "months.pdf"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // Checked before the search for pdftotext, so that machines without the tool still test that a
    // PDF was written.
    QVERIFY(ReadBytes(pdf).startsWith("%PDF-"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QList<SPdfWord> words = PdfWords(pdf);
    QVERIFY(FindWord(words, QStringLiteral("agenda.orv")));
    QCOMPARE(FindWord(words, QStringLiteral("March"))->page, 1);
    QCOMPARE(FindWord(words, QStringLiteral("April"))->page, 2);
    QCOMPARE(FindWord(words, QStringLiteral("Dentist"))->page, 1);
    // The highest page on which a word stands. Mid-March to early April has to give two whole
    // months, thus two pages.
    int pages = 0;
    for (const SPdfWord& w : words)
        pages = std::max(pages, w.page);
    QCOMPARE(pages, 2);

    // The daily listing of the same calendar.
    run = RunPrint(m_dir.path(), config.path(),
                   {"print", "agenda.orv", "--from", "1999-03-01", "--to", "1999-03-08", "--format", "daily",
                    "--pdf", "days.pdf"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QList<SPdfWord> lines = PdfWords(Path("days.pdf"));
    // Each date stands between two marks, so the count of marks is twice the count of days listed.
    // A day without events that was printed after all would push it above 6.
    int headings = 0;
    for (const SPdfWord& w : lines)
        headings += w.text == QLatin1String("*****");
    // Three days with events (the 1st, the 3rd, and the 8th by the weekly rule): a heading mark before
    // and after each date.
    QCOMPARE(headings, 2 * 3);
    QVERIFY(FindWord(lines, QStringLiteral("Priority:")));
    QVERIFY(FindWord(lines, QStringLiteral("!R")));
}

void TstCli::printTakesFontAndMarginsFromTheProfile() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    if (!PrintBuiltIn(m_dir.path()))
        QSKIP("this orvana-cli was built without printing");
    AgendaCalendar();
    QTemporaryDir config;
    // A single day with one event, which leaves one heading to measure. As the list ends in --pdf,
    // the lambda adds the file name first and the extra options after it.
    const QStringList daily = {"print",      "agenda.orv", "--from", "1999-03-03", "--to",
                               "1999-03-03", "--format",   "daily",  "--pdf"};
    // The left edge and the height of the day heading's first mark, in points.
    const auto heading = [&](const QStringList& extra, const char* name) -> QRectF {
        // Prints under a separate name for each case and returns the box of the first heading
        // mark. A failed run or a missing word gives an invalid rectangle.
        const SRun run =
            RunPrint(m_dir.path(), config.path(), daily + QStringList{QString::fromLatin1(name)} + extra);
        if (run.exitCode != 0)
            return {};
        // The words are kept while w points into them.
        const QList<SPdfWord> words = PdfWords(Path(name));
        const SPdfWord* w = FindWord(words, QStringLiteral("*****"));
        return w ? w->box : QRectF();
    };
    // Nothing stored: half an inch, the default font.
    const QRectF standard = heading({}, "a.pdf");
    QVERIFY(standard.isValid());
    // Half an inch is 0.5 * 72 = 36 points. The tolerance of 3 allows for the gap between the
    // margin and the ink of the first character.
    QVERIFY2(qAbs(standard.left() - 36) < 3, qPrintable(QString::number(standard.left())));
    // The profile's margins (2.54 cm) and font (20 pt).
    CProfile::SetProfileRoot(config.path());
    // The unit makes the stored number centimetres: 2.54 of them are one inch, hence 72 points
    // from the edge in the check below.
    CProfile::WriteProfileInt(QStringLiteral("Margins"), QStringLiteral("Unit"), 1);
    CProfile::WriteProfileString(QStringLiteral("Margins"), QStringLiteral("Left"),
                                 QStringLiteral("2.540000"));
    CProfile::WriteProfileInt(QStringLiteral("PrinterFont"), QStringLiteral("Height"), -20);
    // Puts the profile root back, so that later writes by this process do not land in this test's
    // folder.
    CProfile::SetProfileRoot({});
    const QRectF stored = heading({}, "b.pdf");
    QVERIFY2(qAbs(stored.left() - 72) < 3, qPrintable(QString::number(stored.left())));
    // The option changes the font for this run while the stored margins stay in force. Text of 20
    // points should be twice as high as text of 10, which is the ratio checked next.
    const QRectF ten = heading({"--font-size", "10"}, "c.pdf");
    QVERIFY(qAbs(stored.height() / ten.height() - 2.0) < 0.1);
    // The command line's margins win over the profile's.
    const QRectF given = heading({"--margins", "1.5,0.5,0.5,0.5"}, "d.pdf");
    // 1.5 * 72 = 108 points. The height must match the run with stored settings, because margins
    // on the command line do not touch the stored font.
    QVERIFY2(qAbs(given.left() - 108) < 3, qPrintable(QString::number(given.left())));
    QVERIFY(qAbs(given.height() - stored.height()) < 0.5);
}

void TstCli::outputThatIsTheCalendarIsRefused_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");      // the output as given
    QTest::addColumn<QString>("calendar"); // the calendar as given
    // Ends in --pdf, so each row adds the output it wants to try.
    const QStringList print = {"--from", "1999-03-01", "--to", "1999-03-31", "--format", "month", "--pdf"};
    QTest::newRow("export over the calendar") << QStringList{"export", "cal.orv", "cal.orv"} << "cal.orv"
                                              << "cal.orv";
    QTest::newRow("export through a link to the calendar")
        << QStringList{"export", "cal.orv", "link.orv"} << "link.orv"
        << "cal.orv";
    QTest::newRow("export to the calendar read through a link")
        << QStringList{"export", "link.orv", "cal.orv"} << "cal.orv"
        << "link.orv";
    QTest::newRow("export to a second name of the calendar")
        << QStringList{"export", "cal.orv", "hard.orv"} << "hard.orv"
        << "cal.orv";
    // The sidecar belongs to the calendar too. Its name is given with ./ in front, so comparing
    // the names as text would not be enough, and the message has to repeat it as typed.
    QTest::newRow("export over the sidecar")
        << QStringList{"export", "cal.orv", "./cal.orv.meta"} << "./cal.orv.meta"
        << "cal.orv";
    QTest::newRow("print over the calendar")
        << (QStringList{"print", "cal.orv"} + print + QStringList{"cal.orv"}) << "cal.orv"
        << "cal.orv";
    QTest::newRow("print through a link to the calendar")
        << (QStringList{"print", "cal.orv"} + print + QStringList{"link.orv"}) << "link.orv"
        << "cal.orv";
}

// An output that is the calendar read, under any name, is refused: nothing is written, no backup made.
void TstCli::outputThatIsTheCalendarIsRefused() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QString, calendar);
    if (args.front() == QLatin1String("print") && !PrintBuiltIn(m_dir.path()))
        QSKIP("this orvana-cli was built without printing");
    QTemporaryDir dir;
    CVantryDoc doc;
    doc.AddEvent(MakeEvent(QStringLiteral("Staff"), Day(1999, 3, 1), 9, 0));
    QVERIFY(doc.OnSaveDocument(dir.filePath("cal.orv"), false).ok);
    // The link's target is relative and is looked up in the folder of the link, so it leads to
    // cal.orv whatever the current folder is.
    QVERIFY(QFile::link("cal.orv", dir.filePath("link.orv")));
    // A hard link is a second, equal name for the same file. Resolving paths does not reveal it,
    // so the program has to compare the files themselves.
    QCOMPARE(::link(QFile::encodeName(dir.filePath("cal.orv")).constData(),
                    QFile::encodeName(dir.filePath("hard.orv")).constData()),
             0);
    const QByteArray bytes = ReadBytes(dir.filePath("cal.orv"));
    const QByteArray meta = ReadBytes(dir.filePath("cal.orv.meta"));
    // Includes hidden files and links, so a backup or temporary file under any name would change
    // the list.
    const QStringList files = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    QTemporaryDir config;
    const SRun run = RunPrint(dir.path(), config.path(), args);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("orvana-cli: %1: writing it would replace the calendar %2; nothing was written\n")
                 .arg(out, calendar));
    QCOMPARE(ReadBytes(dir.filePath("cal.orv")), bytes);
    QCOMPARE(ReadBytes(dir.filePath("cal.orv.meta")), meta);
    // The contents alone would not show it if the link had been replaced by a copy of the
    // calendar.
    QVERIFY(QFileInfo(dir.filePath("link.orv")).isSymLink());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), files);
}

// Through a link to another file, the file it points to is replaced, as Save does, and the link stays.
void TstCli::outputThroughALinkReplacesItsTarget() {
    QTemporaryDir dir;
    CVantryDoc doc;
    doc.AddEvent(MakeEvent(QStringLiteral("Staff"), Day(1999, 3, 1), 9, 0));
    QVERIFY(doc.OnSaveDocument(dir.filePath("cal.orv"), false).ok);
    WriteBytes(dir.filePath("old.ics"), "old");
    // The output is given as out.ics and the data has to arrive in old.ics. Had the link itself
    // been replaced, old.ics would still hold "old".
    QVERIFY(QFile::link("old.ics", dir.filePath("out.ics")));
    const QByteArray bytes = ReadBytes(dir.filePath("cal.orv"));
    QTemporaryDir config;
    const SRun run = RunPrint(dir.path(), config.path(), {"export", "cal.orv", "out.ics"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFileInfo(dir.filePath("out.ics")).isSymLink());
    QVERIFY(ReadBytes(dir.filePath("old.ics")).startsWith("BEGIN:VCALENDAR"));
    QCOMPARE(ReadBytes(dir.filePath("cal.orv")), bytes);
}

// Heights that no printer font can have. The smallest int is the hardest, as it has no positive
// counterpart in an int and cannot simply be negated.
void TstCli::printWithAStoredFontThatCannotBeMade_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("-100000") << -100000;
    QTest::newRow("-2147483648") << std::numeric_limits<int>::min();
    QTest::newRow("2147483647") << std::numeric_limits<int>::max();
}

void TstCli::printWithAStoredFontThatCannotBeMade() {
    QFETCH(int, height);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    if (!PrintBuiltIn(m_dir.path()))
        QSKIP("this orvana-cli was built without printing");
    AgendaCalendar();
    QTemporaryDir config;
    // The height is stored directly in the profile, as a damaged or hand-edited settings file
    // would hold it. The root is put back before the program starts.
    CProfile::SetProfileRoot(config.path());
    CProfile::WriteProfileInt(QStringLiteral("PrinterFont"), QStringLiteral("Height"), height);
    CProfile::SetProfileRoot({});
    const SRun run = RunPrint(m_dir.path(), config.path(),
                              {"print", "agenda.orv", "--from", "1999-03-03", "--to", "1999-03-03",
                               "--format", "daily", "--pdf", "font.pdf"});
    QCOMPARE(run.exitCode, 0);
    // The pages are printed in the standard font: every line there, of a size that fits the page.
    const QList<SPdfWord> words = PdfWords(Path("font.pdf"));
    // Words from the title, the heading and the event's lines, so that a page with some of its
    // lines missing is noticed.
    for (const char* text : {"agenda.orv", "*****", "Dentist", "Priority:", "-"}) {
        const SPdfWord* w = FindWord(words, QString::fromLatin1(text));
        QVERIFY2(w, text);
        QVERIFY2(w->box.height() > 0 && w->box.height() < 30, text);
        // 842 points is the height of A4. The Letter page of 792 points is shorter, so the bound
        // holds for either default paper.
        QVERIFY2(w->box.top() >= 0 && w->box.bottom() <= 842, text);
    }
}

namespace {

// A print server on 127.0.0.1 with one printer, the default, whose default paper is media (a PWG name):
// it answers every IPP request with that printer's attributes, as CUPS asks for the default printer and
// then for its attributes.
class CFakePrintServer {
public:
    // Starts listening at once, on a port that the system picks: the port in address stays 0, and
    // getsockname then tells which one it became. If any step fails, the port stays 0, no thread
    // starts and Address is empty, which the test checks. SOCK_CLOEXEC keeps the socket from being
    // inherited by the orvana-cli process.
    explicit CFakePrintServer(QByteArray media) : m_media(std::move(media)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 8) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        // Set before the thread starts, since the answers built in the threads read it without a
        // lock.
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // The order matters: raise the flag, wait for the serving thread, and only then close the
    // socket that it polls. The thread looks at the flag at least every 50 ms while it waits. A
    // thread object destroyed without the join would end the whole program.
    ~CFakePrintServer() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    // "127.0.0.1:PORT" for CUPS_SERVER; empty when the server could not start.
    QString Address() const { return m_port ? QStringLiteral("127.0.0.1:%1").arg(m_port) : QString(); }
    int Requests() const { return m_requests; }

private:
    // One IPP attribute: the tag, the name and the value, the last two each preceded by its length
    // in two bytes, high byte first. "printer-name" has 12 characters and so starts with 0 and 12.
    // The two bytes limit name and value to 65535 bytes each.
    static QByteArray Attribute(char tag, const QByteArray& name, const QByteArray& value) {
        QByteArray a(1, tag);
        a += char(name.size() >> 8);
        a += char(name.size() & 0xFF);
        a += name;
        a += char(value.size() >> 8);
        a += char(value.size() & 0xFF);
        return a + value;
    }
    // Answers whatever is asked with the same printer. The request is not looked into beyond its
    // first 8 bytes, from which the version and the request id are copied, because the client
    // matches the answer to its question by them.
    QByteArray Response(const QByteArray& request) const {
        const QByteArray uri = "ipp://127.0.0.1:" + QByteArray::number(m_port) + "/printers/Office";
        QByteArray r = request.left(2);                          // the request's version
        r += QByteArray("\0\0", 2) + request.mid(4, 4) + '\x01'; // successful-ok, its request id
        r += Attribute('\x47', "attributes-charset", "utf-8");
        r += Attribute('\x48', "attributes-natural-language", "en");
        r += '\x04';
        r += Attribute('\x42', "printer-name", "Office");
        r += Attribute('\x45', "printer-uri-supported", uri);
        // Given with its length because the value begins with zero bytes.
        r += Attribute('\x23', "printer-state", QByteArray("\0\0\0\x03", 4));
        r += Attribute('\x22', "printer-is-accepting-jobs", QByteArray(1, '\x01'));
        r += Attribute('\x44', "media-default", m_media);
        r += Attribute('\x44', "media-ready", m_media);
        r += Attribute('\x44', "media-supported", m_media);
        // An attribute with an empty name is a further value of the one before it. The printer
        // thus supports its own paper and these two, while its default stays m_media.
        r += Attribute('\x44', "", "iso_a4_210x297mm");
        r += Attribute('\x44', "", "na_letter_8.5x11in");
        return r + '\x03';
    }
    void Serve() {
        // One thread for each connection, so that a client may keep one open while it uses
        // another. They are joined here before Serve returns, as they use this object.
        std::vector<std::thread> connections;
        while (!m_stop) {
            pollfd p{m_listener, POLLIN, 0};
            // Waits 50 ms at most and then looks at m_stop again. A plain accept would block and
            // keep the destructor waiting.
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0)
                connections.emplace_back([this, client] { Talk(client); });
        }
        for (std::thread& t : connections)
            t.join();
    }
    // HTTP requests on one connection, each answered, until the client closes it or the server stops.
    void Talk(int client) {
        // Collects what has arrived. A request may come in several pieces, and one read may also
        // bring the start of the next.
        QByteArray in;
        bool continued = false; // "100 Continue" sent for the request being read
        const auto send = [client](const QByteArray& bytes) {
            // MSG_NOSIGNAL turns writing to a closed connection into an error result; without it,
            // SIGPIPE would end the test program.
            return ::send(client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
        };
        while (!m_stop) {
            const qsizetype headerEnd = in.indexOf("\r\n\r\n");
            if (headerEnd >= 0) {
                // Header names may come in any case, so the search is done in lower case.
                const QByteArray header = in.left(headerEnd).toLower();
                const qsizetype at = header.indexOf("content-length:");
                // Skips the 15 characters of "content-length:" and reads up to the end of that
                // line. Without the header the body counts as empty.
                const qsizetype length =
                    at < 0 ? 0 : header.mid(at + 15).split('\r').front().trimmed().toLongLong();
                // The header, the 4 bytes of the empty line after it, and the body. With headerEnd
                // at 100 and a length of 50 the request ends at 154, and until that many bytes are
                // there, reading goes on below.
                const qsizetype end = headerEnd + 4 + length;
                if (in.size() >= end) {
                    const QByteArray ipp = Response(in.mid(headerEnd + 4, length));
                    // Removes just the request that was answered; bytes of the next one stay. The
                    // continue further down looks at them again before waiting for more.
                    in.remove(0, end);
                    continued = false;
                    ++m_requests;
                    if (!send("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                              QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp))
                        break;
                    continue;
                }
                // A client that sends this header holds its body back until it gets the go-ahead.
                // It is sent once for each request, which the flag remembers while the body comes
                // in.
                if (!continued && header.contains("expect: 100-continue")) {
                    continued = true;
                    if (!send("HTTP/1.1 100 Continue\r\n\r\n"))
                        break;
                }
            }
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            // 0 means that the client has closed the connection, a negative number an error. Both
            // end the conversation.
            if (n <= 0)
                break;
            in.append(buffer, n);
        }
        ::close(client);
    }

    QByteArray m_media;
    int m_listener = -1;
    quint16 m_port = 0;
    // Written by the test's thread and read by the serving ones, and m_requests the other way
    // round, so both are atomic.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

} // namespace

// Where there is a printer, its paper differs from the locale's usual one, so the result shows
// which of the two was used. The sizes are in points: 8.5 by 11 inches is 612 by 792, and A4 with
// 210 by 297 mm is about 595 by 842.
void TstCli::printPaperIsThePrintersElseTheLocales_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("printerPaper"); // the default printer's, empty for no print server
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("no printer, en_US: Letter") << "en_US.UTF-8" << QByteArray() << QSizeF(612, 792);
    QTest::newRow("no printer, de_DE: A4") << "de_DE.UTF-8" << QByteArray() << QSizeF(595, 842);
    QTest::newRow("a printer's A5, en_US")
        << "en_US.UTF-8" << QByteArray("iso_a5_148x210mm") << QSizeF(420, 595);
    QTest::newRow("a printer's Letter, de_DE")
        << "de_DE.UTF-8" << QByteArray("na_letter_8.5x11in") << QSizeF(612, 792);
}

void TstCli::printPaperIsThePrintersElseTheLocales() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, printerPaper);
    QFETCH(QSizeF, points);
    if (!PrintBuiltIn(m_dir.path()))
        QSKIP("this orvana-cli was built without printing");
    AgendaCalendar();
    QTemporaryDir config;
    // Lives until the end of the test, so it is still there while the program asks. It is stopped
    // and joined even when a check returns early.
    std::unique_ptr<CFakePrintServer> server;
    if (!printerPaper.isEmpty()) {
        server = std::make_unique<CFakePrintServer>(printerPaper);
        QVERIFY(!server->Address().isEmpty());
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // The home folder is replaced too, since CUPS also looks there for a default printer chosen by
    // the user.
    env.insert(QStringLiteral("HOME"), config.path());
    env.insert(QStringLiteral("LC_ALL"), locale);
    // The test's own print server, or none (a socket that is not there).
    env.insert(QStringLiteral("CUPS_SERVER"),
               server ? server->Address() : QDir(config.path()).filePath(QStringLiteral("no-cups.sock")));
    // CUPS takes the name of a default printer from these variables, which would override the one
    // offered by the server.
    env.remove(QStringLiteral("PRINTER"));
    env.remove(QStringLiteral("LPDEST"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli"),
                  {"print", "agenda.orv", "--from", "1999-03-01", "--to", "1999-03-31", "--format", "month",
                   "--pdf", "paper.pdf"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QFile pdf(Path("paper.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The box stands in the PDF as plain text. Reading the file as Latin-1 turns each byte into
    // one character, so compressed parts do no harm to the search, and the first box found is
    // used.
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf.readAll()));
    QVERIFY(m.hasMatch());
    // A point of tolerance, because paper in millimetres gives no whole points: 297 mm is 841.89.
    QVERIFY2(qAbs(m.captured(1).toDouble() - points.width()) < 1 &&
                 qAbs(m.captured(2).toDouble() - points.height()) < 1,
             qPrintable(m.captured(0)));
    // Makes sure that the paper came by way of the server and not from some other setting that
    // happens to fit.
    if (server)
        QVERIFY(server->Requests() > 0);
}

// The test itself needs no window system; what is drawn is drawn in the orvana-cli process. The
// functions defined after this line are declared in the class above and run at their place there.
QTEST_GUILESS_MAIN(TstCli)
// A calendar saved with its sidecar: dump names each record's UID, in file order, also for two equal
// events.
void TstCli::dumpShowsTheSidecarsUids() {
    CVantryDoc doc;
    // Two events are equal in every field set here. Only their UIDs tell them apart, so giving
    // them out by contents would mix them up.
    for (const char* text : {"Dentist", "Standup", "Standup"}) {
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(QString::fromLatin1(text));
        e->SetStartDate(Day(2027, 1, 4));
        doc.AddEvent(std::move(e));
    }
    QVERIFY(doc.OnSaveDocument(Path("uids.orv"), false).ok);
    const SRun run = Run({"dump", "uids.orv"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray events = QJsonDocument::fromJson(run.out).object()["events"].toArray();
    QStringList uids;
    for (const QJsonValue& e : events)
        uids << e.toObject()["uid"].toString();
    // The UIDs as the document in memory holds them. Comparing the lists also checks that the
    // sidecar's entries went to the right records, in the right order.
    QStringList expected;
    for (const CEventItem* e : doc.GetAllEvents())
        expected << e->m_uid.Text();
    QCOMPARE(uids, expected);
    // Three different values. Without this check, UIDs that were all empty would agree on both
    // sides as well.
    QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()).size(), 3);
}

void TstCli::convertWritesASidecarOnlyWhenAsked() {
    CVantryDoc doc;
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(QStringLiteral("Dentist"));
    e->SetStartDate(Day(2027, 1, 4));
    // The document owns the event now, and the returned pointer stays good for the comparison at
    // the end as long as doc exists.
    const CEventItem* stored = doc.AddEvent(std::move(e));
    QVERIFY(doc.OnSaveDocument(Path("in.orv"), false).ok);
    // The input does have a sidecar, so its absence beside the output is due to the missing --meta
    // and not to a lack of data.
    QCOMPARE(Run({"convert", "in.orv", "plain.orv"}).exitCode, 0);
    QVERIFY(QFileInfo::exists(Path("plain.orv")));
    QVERIFY(!QFileInfo::exists(Path("plain.orv.meta")));
    QCOMPARE(Run({"convert", "in.orv", "with.orv", "--meta"}).exitCode, 0);
    CVantryDoc copy;
    QVERIFY(copy.OnOpenDocument(Path("with.orv")).ok);
    // The UID goes through the sidecar of the input, the conversion and the sidecar of the output,
    // and has to be the same at the end.
    QCOMPARE(copy.GetAllEvents().value(0)->m_uid, stored->m_uid);
}

#include "tst_cli.moc"

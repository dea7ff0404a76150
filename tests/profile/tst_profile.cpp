// The profile on its INI file: defaults, read rules of the "Settings" values, stray values, the
// stored-date encoding, and that nothing is cached between calls.
#include "model/calendar.h"
#include "profile/profile.h"
#include "profile/settingssection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// One integer-read "Settings" value, booleans as 0/1.
struct SIntValue {
    // Serves as the INI key, the test row name and the key for IntValue(). Only the pointer is
    // stored, so it must point at text that outlives the table, such as a string literal.
    const char* name;
    int defaultValue;
    std::function<int()> read;
    // Returns the writer's own success flag. The boolean entries pass v != 0, so any non-zero
    // number is written as true.
    std::function<bool(int)> write;
};

// The list is built on the first call and then shared. freshProfileReadsDefaults_data() and
// writersRoundTrip_data() loop over it, so a new entry gains one default row and two round-trip
// rows without further edits.
const QList<SIntValue>& IntValues() {
    static const QList<SIntValue> values = {
        {"StartupFileRadioButton", 2, [] { return CSettingsSection::GetStartupFileRadioButton(); },
         [](int v) { return CSettingsSection::WriteStartupFileRadioButton(v); }},
        {"SaveBackup", 1, [] { return int(CSettingsSection::GetSaveBackup()); },
         [](int v) { return CSettingsSection::WriteSaveBackup(v != 0); }},
        {"DisplayRemindersAtStartup", 1, [] { return int(CSettingsSection::GetDisplayRemindersAtStartup()); },
         [](int v) { return CSettingsSection::WriteDisplayRemindersAtStartup(v != 0); }},
        {"DisplayRemindersWhenDue", 1, [] { return int(CSettingsSection::GetDisplayRemindersWhenDue()); },
         [](int v) { return CSettingsSection::WriteDisplayRemindersWhenDue(v != 0); }},
        {"RemindersRadioButton", 0, [] { return CSettingsSection::GetRemindersRadioButton(); },
         [](int v) { return CSettingsSection::WriteRemindersRadioButton(v); }},
        {"ConfirmDeletions", 1, [] { return int(CSettingsSection::GetConfirmDeletions()); },
         [](int v) { return CSettingsSection::WriteConfirmDeletions(v != 0); }},
        {"Weekend", 0, [] { return int(CSettingsSection::GetWeekend()); },
         [](int v) { return CSettingsSection::WriteWeekend(v != 0); }},
        {"PrintFormat", 0, [] { return CSettingsSection::GetPrintFormat(); },
         [](int v) { return CSettingsSection::WritePrintFormat(v); }},
        {"PreviewPages", 0, [] { return CSettingsSection::GetPreviewPages(); },
         [](int v) { return CSettingsSection::WritePreviewPages(v); }},
    };
    return values;
}

// Linear search by exact, case-sensitive name. The returned reference stays good because the list
// is static and const. A name missing from the table ends the whole test program through qFatal(),
// which is also why no return follows it.
const SIntValue& IntValue(const QString& name) {
    for (const SIntValue& v : IntValues())
        if (name == QLatin1String(v.name))
            return v;
    qFatal("no such value");
}

} // namespace

// Qt Test pairs each slot with the slot of the same name plus _data, which supplies its rows.
// init() and cleanup() run around each row, so no row sees a file left by another.
class TstProfile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fileLiesUnderOrganisationAndApplication();
    void freshProfileReadsDefaults_data();
    void freshProfileReadsDefaults();
    void storedValuesFollowReadRules_data();
    void storedValuesFollowReadRules();
    void writersRoundTrip_data();
    void writersRoundTrip();
    void stringsRoundTrip_data();
    void stringsRoundTrip();
    void handWrittenListReadsAsText();
    void readsSeeChangesMadeOutside();
    void sectionsKeepTheirOwnValues();
    void unwritableProfileReportsFailure();
    void storedDateRoundTrip_data();
    void storedDateRoundTrip();
    void storedDateReadRule_data();
    void storedDateReadRule();

private:
    // Replaces the profile file by the given INI text.
    void WriteIni(const QByteArray& text);
    QByteArray ReadIni() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstProfile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed check returns at once, before the profile root is changed, and Qt Test then does
    // not run the test function for that row.
    QVERIFY(m_dir->isValid());
    CProfile::SetProfileRoot(m_dir->path());
}

void TstProfile::cleanup() {
    // The root is changed before the folder is deleted, so the profile code is not left pointing
    // at a folder that is gone.
    CProfile::SetProfileRoot(QString());
    m_dir.reset();
}

// Writes the bytes directly, without CProfile, as another program or a text editor would. It has
// to return void because QVERIFY leaves the function with a plain return.
void TstProfile::WriteIni(const QByteArray& text) {
    const QString path = CProfile::GetProfileFileName();
    // QFile creates files but not folders, and in a fresh temporary folder the parent is still
    // absent. mkpath() also succeeds when the folder exists, so this works after an earlier write
    // too.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The QFile destructor closes and flushes on return, so the text is in the file before the
    // caller reads a value.
    file.write(text);
}

// A file that cannot be opened gives an empty array, so a contains() check on the result simply
// fails.
QByteArray TstProfile::ReadIni() const {
    QFile file(CProfile::GetProfileFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TstProfile::fileLiesUnderOrganisationAndApplication() {
    QCOMPARE(CProfile::GetProfileFileName(), m_dir->path() + QStringLiteral("/Quenby Works/Orvana.ini"));
    QVERIFY(CProfile::WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Weekend"), 1));
    // The path is spelled out again instead of asking GetProfileFileName(), so the write is shown
    // to land where that function says.
    QVERIFY(QFile::exists(m_dir->path() + QStringLiteral("/Quenby Works/Orvana.ini")));
}

void TstProfile::freshProfileReadsDefaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    for (const SIntValue& v : IntValues())
        QTest::newRow(v.name) << QString::fromLatin1(v.name) << v.defaultValue;
}

void TstProfile::freshProfileReadsDefaults() {
    QFETCH(QString, name);
    QFETCH(int, expected);
    QCOMPARE(IntValue(name).read(), expected);
    QCOMPARE(CSettingsSection::GetStartupFileName(), QString());
    QCOMPARE(CSettingsSection::GetWavFileName(), QString());
    // Checked last so that it covers the three reads above.
    QVERIFY(!QFile::exists(CProfile::GetProfileFileName())); // reading creates nothing
}

// Where a stored value should be refused, the expected number is the entry's default from
// IntValues().
void TstProfile::storedValuesFollowReadRules_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    // The choice accepts 0 to 2. Both 7 and -1 fall back to the default 2; clamping would turn -1
    // into 0.
    QTest::newRow("start-up choice 7 reads as 2") << "StartupFileRadioButton" << QByteArray("7") << 2;
    QTest::newRow("start-up choice -1 reads as 2") << "StartupFileRadioButton" << QByteArray("-1") << 2;
    QTest::newRow("start-up choice 0 kept") << "StartupFileRadioButton" << QByteArray("0") << 0;
    QTest::newRow("start-up choice 1 kept") << "StartupFileRadioButton" << QByteArray("1") << 1;
    QTest::newRow("sound choice 5 reads as 0") << "RemindersRadioButton" << QByteArray("5") << 0;
    QTest::newRow("sound choice 2 kept") << "RemindersRadioButton" << QByteArray("2") << 2;
    QTest::newRow("print format 3 reads as 0") << "PrintFormat" << QByteArray("3") << 0;
    QTest::newRow("print format 1 kept") << "PrintFormat" << QByteArray("1") << 1;
    QTest::newRow("backup 0 is off") << "SaveBackup" << QByteArray("0") << 0;
    // Booleans treat any non-zero integer as on, negative ones included, and come back as 1 rather
    // than the stored number.
    QTest::newRow("backup 5 is on") << "SaveBackup" << QByteArray("5") << 1;
    QTest::newRow("weekend -3 is on") << "Weekend" << QByteArray("-3") << 1;
    QTest::newRow("preview pages 2 kept") << "PreviewPages" << QByteArray("2") << 2;
    QTest::newRow("spaces around a number") << "PreviewPages" << QByteArray("  3  ") << 3;
    QTest::newRow("text for an integer reads as default") << "SaveBackup" << QByteArray("yes") << 1;
    QTest::newRow("text for a choice reads as default") << "StartupFileRadioButton" << QByteArray("one") << 2;
    // Weekend defaults to 0, so a parser that stopped at the first non-digit would give 1 and fail
    // here.
    QTest::newRow("number with trailing text") << "Weekend" << QByteArray("1x") << 0;
    QTest::newRow("huge number reads as default") << "ConfirmDeletions" << QByteArray("99999999999") << 1;
    // 2147483648 is one more than a signed 32-bit integer can hold. It must give the default 0,
    // not wrap to a negative number; the next row shows that the limit itself is kept.
    QTest::newRow("just past 32 bits") << "PreviewPages" << QByteArray("2147483648") << 0;
    QTest::newRow("largest 32-bit number") << "PreviewPages" << QByteArray("2147483647") << 2147483647;
    // Cutting off the fraction would give 1, and in the next row detecting the number base would
    // give 16. Only plain decimal integers count.
    QTest::newRow("fraction reads as default") << "PreviewPages" << QByteArray("1.5") << 0;
    QTest::newRow("hexadecimal reads as default") << "PreviewPages" << QByteArray("0x10") << 0;
    QTest::newRow("empty reads as default") << "DisplayRemindersWhenDue" << QByteArray("") << 1;
    // An unquoted comma makes a list in Qt's INI format. The default here is 1, so taking the
    // first element, 0, would be noticed.
    QTest::newRow("list reads as default") << "DisplayRemindersAtStartup" << QByteArray("0, 0") << 1;
}

void TstProfile::storedValuesFollowReadRules() {
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    WriteIni("[Settings]\n" + name.toLatin1() + '=' + stored + '\n');
    QCOMPARE(IntValue(name).read(), expected);
}

void TstProfile::writersRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    for (const SIntValue& v : IntValues()) {
        // 0 and 1 are in range for each entry, so both must come back unchanged, whether the entry
        // is a boolean or a choice.
        QTest::addRow("%s off or 0", v.name) << QString::fromLatin1(v.name) << 0 << 0;
        QTest::addRow("%s on or 1", v.name) << QString::fromLatin1(v.name) << 1 << 1;
    }
    QTest::newRow("start-up choice 2") << "StartupFileRadioButton" << 2 << 2;
    QTest::newRow("sound choice 2") << "RemindersRadioButton" << 2 << 2;
    QTest::newRow("preview pages 4") << "PreviewPages" << 4 << 4;
}

void TstProfile::writersRoundTrip() {
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(int, expected);
    QVERIFY(IntValue(name).write(value));
    QCOMPARE(IntValue(name).read(), expected);
    // The typed getter cannot tell a stored value from its default: SaveBackup written as 1 reads
    // 1 even if nothing was stored. Reading the raw key with the fallback -99, which no row
    // writes, exposes a lost write, and also shows that booleans are stored as integers.
    QCOMPARE(CProfile::GetProfileInt(QStringLiteral("Settings"), name, -99), expected);
}

// Most rows hold characters with a meaning of their own in INI text: commas split lists, outer
// spaces are trimmed, quotes and backslashes escape, a semicolon can start a comment, and a
// leading @ marks a typed value. The last row would lose its zeros if it passed through an
// integer.
void TstProfile::stringsRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain path") << QStringLiteral("/home/ann/cal/home.orv");
    // QString equality treats null and empty strings alike, so this row does not tell which of the
    // two comes back.
    QTest::newRow("empty") << QString();
    QTest::newRow("comma and spaces") << QStringLiteral("/home/ann/a, b.orv");
    QTest::newRow("leading and trailing spaces") << QStringLiteral("  spaced  ");
    QTest::newRow("quotes and backslashes") << QStringLiteral("C:\\Cal\\\"home\".orv");
    QTest::newRow("semicolon and equals") << QStringLiteral("a;b=c#d");
    QTest::newRow("at sign first") << QStringLiteral("@Variant(x)");
    QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\n");
    QTest::newRow("accented and other scripts") << QStringLiteral("caf\u00e9 \u0416\u0443\u043a \u6771");
    QTest::newRow("looks like a number") << QStringLiteral("0042");
}

void TstProfile::stringsRoundTrip() {
    QFETCH(QString, text);
    QVERIFY(CSettingsSection::WriteStartupFileName(text));
    QCOMPARE(CSettingsSection::GetStartupFileName(), text);
    QVERIFY(CSettingsSection::WriteWavFileName(text));
    QCOMPARE(CSettingsSection::GetWavFileName(), text);
}

// Qt's INI reader splits this unquoted value at the comma into two parts. The getter must still
// deliver one string with the comma and space in place, not just the first part.
void TstProfile::handWrittenListReadsAsText() {
    WriteIni("[Settings]\nStartupFileName=/home/ann/a, b.orv\n");
    QCOMPARE(CSettingsSection::GetStartupFileName(), QStringLiteral("/home/ann/a, b.orv"));
}

void TstProfile::readsSeeChangesMadeOutside() {
    QVERIFY(CSettingsSection::WriteConfirmDeletions(true));
    QVERIFY(CSettingsSection::GetConfirmDeletions());
    // Replaces the whole file behind the profile code's back. ConfirmDeletions goes from 1 to 0,
    // so a remembered value would still read as true.
    WriteIni("[Settings]\nConfirmDeletions=0\nPrintFormat=1\n");
    QVERIFY(!CSettingsSection::GetConfirmDeletions());
    QCOMPARE(CSettingsSection::GetPrintFormat(), 1);
    // A write keeps what another writer put in the file meanwhile.
    QVERIFY(CSettingsSection::WriteWeekend(true));
    // PrintFormat came only from the outside text. Had WriteWeekend() rewritten the file from
    // older state, the key would be gone and the default 0 would show.
    QCOMPARE(CSettingsSection::GetPrintFormat(), 1);
    QVERIFY(ReadIni().contains("Weekend=1"));
    // The last stored values, ConfirmDeletions 0 and Weekend 1, are both the opposite of their
    // defaults, so any value that survived the deletion would fail the two checks below.
    QFile::remove(CProfile::GetProfileFileName());
    QVERIFY(CSettingsSection::GetConfirmDeletions());
    QVERIFY(!CSettingsSection::GetWeekend());
}

void TstProfile::sectionsKeepTheirOwnValues() {
    const QString recent = QStringLiteral("Recent File List");
    QVERIFY(CProfile::WriteProfileString(recent, QStringLiteral("File1"), QStringLiteral("/a.orv")));
    QVERIFY(CProfile::WriteProfileInt(QStringLiteral("MainEventList"), QStringLiteral("SortColumn"), 3));
    QVERIFY(CProfile::WriteProfileInt(QStringLiteral("ReminderEventList"), QStringLiteral("SortColumn"), 1));
    QCOMPARE(CProfile::GetProfileString(recent, QStringLiteral("File1")), QStringLiteral("/a.orv"));
    QCOMPARE(CProfile::GetProfileString(recent, QStringLiteral("File2"), QStringLiteral("none")),
             QStringLiteral("none"));
    QCOMPARE(CProfile::GetProfileInt(QStringLiteral("MainEventList"), QStringLiteral("SortColumn"), 0), 3);
    QCOMPARE(CProfile::GetProfileInt(QStringLiteral("ReminderEventList"), QStringLiteral("SortColumn"), 0),
             1);
    // SortColumn exists in two other sections by now, so getting the fallback -1 shows that a
    // lookup does not spill over into them.
    QCOMPARE(CProfile::GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SortColumn"), -1), -1);
}

void TstProfile::unwritableProfileReportsFailure() {
    // The organisation folder is a plain file, so the profile cannot be created.
    QFile blocker(m_dir->path() + QStringLiteral("/Quenby Works"));
    // Opening for writing is enough to create the empty file.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!CSettingsSection::WriteWeekend(true));
    QVERIFY(!CProfile::WriteProfileDate(QStringLiteral("PrintFromDate"), COleDateTime(1999, 3, 5, 0, 0, 0)));
    // The failed write tried to store true, so reading false shows that the value was not kept in
    // memory. The date likewise reads as null, as if never written.
    QVERIFY(!CSettingsSection::GetWeekend());
    QVERIFY(CProfile::GetProfileDate(QStringLiteral("PrintFromDate")).IsNull());
}

// Status is 0 for valid, 1 for invalid and 2 for null. The value column is the expected m_dt, and
// a negative number there means that m_dt is not compared.
void TstProfile::storedDateRoundTrip_data() {
    QTest::addColumn<COleDateTime>("written");
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("value");
    const double march5 = COleDateTime(1999, 3, 5, 0, 0, 0).m_dt;
    QTest::newRow("valid day") << COleDateTime(1999, 3, 5, 0, 0, 0) << 0 << march5;
    // m_dt counts days, with the time as the fraction. 5 March 1999 is 36224, so 14:30:10 on that
    // day is about 36224.604 and must come back as exactly 36224.
    QTest::newRow("moment keeps only its day") << COleDateTime(1999, 3, 5, 14, 30, 10) << 0 << march5;
    QTest::newRow("first tracked day") << COleDateTime(1900, 1, 1, 0, 0, 0) << 0 << 2.0;
    QTest::newRow("last tracked day")
        << COleDateTime(2100, 12, 31, 0, 0, 0) << 0 << COleDateTime(2100, 12, 31, 0, 0, 0).m_dt;
    QTest::newRow("null") << COleDateTime::Null() << 2 << 0.0;
    // The day is stored even when the status is not valid, so both the null status and the day
    // number have to survive.
    QTest::newRow("null carrying a day") << COleDateTime(march5, DateTimeStatus::Null) << 2 << march5;
    QTest::newRow("invalid") << COleDateTime::Invalid() << 1 << 0.0;
    // The date is valid when written but lies before 1900, so it reads back as invalid.
    QTest::newRow("valid day outside the tracked years") << COleDateTime(1850, 3, 1, 0, 0, 0) << 1 << -1.0;
}

void TstProfile::storedDateRoundTrip() {
    QFETCH(COleDateTime, written);
    QFETCH(int, status);
    QFETCH(double, value);
    const QString section = QStringLiteral("SearchFromDate");
    QVERIFY(CProfile::WriteProfileDate(section, written));
    const COleDateTime read = CProfile::GetProfileDate(section);
    QCOMPARE(int(read.GetStatus()), status);
    if (value >= 0)
        QCOMPARE(read.m_dt, value);
    const QByteArray ini = ReadIni();
    // All four keys must be present whatever the status, null and invalid included. The second
    // argument makes a failure name the missing key.
    for (const char* name : {"Status=", "Year=", "Month=", "Day="})
        QVERIFY2(ini.contains(name), name);
}

void TstProfile::storedDateReadRule_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // year, month and day are those GetYear etc. report (-1 when not valid).
    QTest::newRow("never written reads as null") << QByteArray() << 2 << -1 << -1 << -1;
    QTest::newRow("valid day") << QByteArray("Status=0\nYear=2000\nMonth=2\nDay=29\n") << 0 << 2000 << 2
                               << 29;
    // The day must not roll over into 2 March. The row above shows that 29 February is accepted in
    // the leap year 2000.
    QTest::newRow("31 February 2000 reads as invalid")
        << QByteArray("Status=0\nYear=2000\nMonth=2\nDay=31\n") << 1 << -1 << -1 << -1;
    QTest::newRow("1 March 1850 reads as invalid")
        << QByteArray("Status=0\nYear=1850\nMonth=3\nDay=1\n") << 1 << -1 << -1 << -1;
    QTest::newRow("1 January 2101 reads as invalid")
        << QByteArray("Status=0\nYear=2101\nMonth=1\nDay=1\n") << 1 << -1 << -1 << -1;
    // A stored status of null or invalid wins over the date parts, even when they form a real day.
    QTest::newRow("stored null replaces a real day")
        << QByteArray("Status=2\nYear=1999\nMonth=3\nDay=5\n") << 2 << -1 << -1 << -1;
    QTest::newRow("stored invalid replaces a real day")
        << QByteArray("Status=1\nYear=1999\nMonth=3\nDay=5\n") << 1 << -1 << -1 << -1;
    // A number other than 0, 1 or 2 does not spoil the date: 7 is read like 0, and the date parts
    // decide.
    QTest::newRow("unknown status keeps the day valid")
        << QByteArray("Status=7\nYear=1999\nMonth=3\nDay=5\n") << 0 << 1999 << 3 << 5;
    // Without a usable status the date parts are ignored. Missing and non-numeric status both
    // count as null, not as valid.
    QTest::newRow("missing status reads as null")
        << QByteArray("Year=1999\nMonth=3\nDay=5\n") << 2 << -1 << -1 << -1;
    QTest::newRow("text for the year reads as invalid")
        << QByteArray("Status=0\nYear=nineteen\nMonth=3\nDay=5\n") << 1 << -1 << -1 << -1;
    // 4294967299 is 2 to the power 32 plus 3. Cutting it to 32 bits would leave 3 and make a valid
    // 5 March 1999, so the range has to be checked before narrowing.
    QTest::newRow("huge month reads as invalid")
        << QByteArray("Status=0\nYear=1999\nMonth=4294967299\nDay=5\n") << 1 << -1 << -1 << -1;
    QTest::newRow("text status reads as null")
        << QByteArray("Status=ok\nYear=1999\nMonth=3\nDay=5\n") << 2 << -1 << -1 << -1;
}

void TstProfile::storedDateReadRule() {
    QFETCH(QByteArray, stored);
    QFETCH(int, status);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    if (!stored.isEmpty())
        WriteIni("[PrintToDate]\n" + stored);
    const COleDateTime date = CProfile::GetProfileDate(QStringLiteral("PrintToDate"));
    QCOMPARE(int(date.GetStatus()), status);
    QCOMPARE(date.GetYear(), year);
    QCOMPARE(date.GetMonth(), month);
    QCOMPARE(date.GetDay(), day);
    // The stored form has no time keys, so a valid date must read as midnight. Other statuses are
    // left out because their parts are not real numbers of a date.
    if (date.IsValid()) {
        QCOMPARE(date.GetHour(), 0);
        QCOMPARE(date.GetMinute(), 0);
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstProfile)
#include "tst_profile.moc"

// The calendar file: its bytes, round trips of every field, damaged input, file errors, files that are
// not regular, reading only what the records need, the ".BAK" backup with the safe replacement of the
// old file, stopped at each of its steps, the temporary files a stopped save leaves, and changes other
// programs make to the file.
#include "maptranslator.h"
#include "model/calendar.h"
#include "platform/archive.h"
#include "platform/cp1252.h"
#include "res/strings.h"
#include "store/calendarfile.h"
#include "store/docresult.h"
#include "store/vantrydoc.h"
#include "storetest.h"
#include "testdates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Little-endian pieces of an expected file, written from the format's table.
QByteArray I32(std::int32_t v) {
    QByteArray b(4, '\0');
    // Shifting the unsigned value puts the low byte first whatever the machine's own byte order,
    // and gives negative numbers in two's complement: -1 becomes ff ff ff ff.
    for (int i = 0; i < 4; ++i)
        b[i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    return b;
}

// Low byte first as well: 0x03A9 gives a9 03.
QByteArray U16(std::uint16_t v) {
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8));
}

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// Compares the stored double exactly and the status with it. Both are written to the file, so a
// date that is not valid must also keep its number.
bool SameDate(const COleDateTime& a, const COleDateTime& b) {
    return a.GetStatus() == b.GetStatus() && a.m_dt == b.m_dt;
}

QStringList Texts(const SDocResult& result) {
    QStringList texts;
    for (const SDocError& e : result.errors)
        texts << DocErrorText(e);
    return texts;
}

// The switch has no default label, so compilers can warn when a code is added to the enumeration
// and not here. A value without a name comes out as its number.
QString CodeName(DocError code) {
    switch (code) {
    case DocError::NotFound:
        return QStringLiteral("NotFound");
    case DocError::AccessDenied:
        return QStringLiteral("AccessDenied");
    case DocError::IsFolder:
        return QStringLiteral("IsFolder");
    case DocError::NotRegular:
        return QStringLiteral("NotRegular");
    case DocError::BadPath:
        return QStringLiteral("BadPath");
    case DocError::DiskFull:
        return QStringLiteral("DiskFull");
    case DocError::ReadError:
        return QStringLiteral("ReadError");
    case DocError::FailedToSave:
        return QStringLiteral("FailedToSave");
    case DocError::NeedsNewerVersion:
        return QStringLiteral("NeedsNewerVersion");
    case DocError::UnexpectedFormat:
        return QStringLiteral("UnexpectedFormat");
    case DocError::BackupNotSaved:
        return QStringLiteral("BackupNotSaved");
    }
    return QString::number(int(code));
}

// The codes of a result by name, so that a failed comparison reads.
QStringList Codes(const SDocResult& result) {
    QStringList codes;
    for (const SDocError& e : result.errors)
        codes << CodeName(e.code);
    return codes;
}

// Hidden names are included because a save's temporary files begin with a dot. Without
// QDir::System the list leaves out FIFOs, sockets and device nodes. Sorting by name lets callers
// compare whole lists.
QStringList FilesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A calendar of a few events on several days, with every kind of field set.
void FillSample(CVantryDoc& doc, int events = 3) {
    // Each event depends on its index alone, so the first three events of a sample of seven have
    // the same content as a sample of three; saveIsCompleteAtEveryStep relies on that. The day
    // stays within 1 to 28 and so exists in every month.
    for (int i = 0; i < events; ++i) {
        auto e =
            MakeEvent(QStringLiteral("event %1").arg(i), Day(1999, 1 + i % 12, 1 + i % 28), i % 24, i % 60);
        e->SetDetails(QStringLiteral("details of %1\r\nsecond line").arg(i));
        // Odd indexes repeat: of three events only the second has a rule, of two also the second.
        if (i % 2)
            e->m_repeat.SetRule(int(RepeatKind::Daily), 1 + i % 5, 0, 0, {});
        doc.AddEvent(std::move(e));
    }
}

// Whether the file system of folder makes unnamed files (O_TMPFILE).
bool TakesUnnamedFiles(const QString& folder) {
#if defined(Q_OS_LINUX) && defined(O_TMPFILE)
    // The open itself is the probe, as support depends on the file system and not just on the
    // system headers. The file has no name, so closing it leaves nothing to delete.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

// The super-user passes permission checks that stop other users, so tests built on a refused
// access have to ask this first.
bool IsRoot() {
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

const QString kUnexpected = QStringLiteral("Unexpected file format.");

QString NotRegular(const QString& path) {
    return QStringLiteral("%1 is not a regular file.").arg(path);
}

// The kind of node at path (S_IFREG, S_IFIFO, ...), through links; 0 when there is none.
mode_t NodeKind(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Two names with the same inode on one file system are the same file, which is how a backup made
// as a hard link is told from a copy.
ino_t Inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Nodes that are not regular files, made in a folder: FIFO, socket, device node, a link to a FIFO, the
// read end of a pipe, or the system's /dev/null and /dev/zero.
class CNodes {
public:
    // The descriptors stay open for the object's whole life: a path such as /dev/fd/5 leads to the
    // pipe only while the descriptor exists. The object therefore has to outlive the use of its
    // path.
    ~CNodes() {
        for (const int fd : m_fds)
            ::close(fd);
    }
    // The node's path; empty when it cannot be made (a device node needs the right to make nodes).
    QString Make(const QString& kind, const QString& folder) {
        // Nodes made in the folder share this one name, so a folder takes a single node; a second
        // call for the same folder fails because the name is taken.
        const QString path = folder + QStringLiteral("/node.orv");
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("fifo"))
            return ::mkfifo(name.constData(), 0600) == 0 ? path : QString();
        if (kind == QLatin1String("link to a fifo")) {
            const QString fifo = folder + QStringLiteral("/real.fifo");
            if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 || !QFile::link(fifo, path))
                return {};
            return path;
        }
        if (kind == QLatin1String("device node"))
            return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : QString();
        if (kind == QLatin1String("socket")) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The path field of a socket address is a small fixed array, so a long temporary
            // folder is turned down instead of running over it. Using >= keeps room for the ending
            // zero, which the zeroed structure already holds.
            if (name.size() >= qsizetype(sizeof address.sun_path))
                return {};
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0)
                return {};
            // Kept before bind() is tried, so the destructor closes the descriptor even when
            // binding fails.
            m_fds << fd;
            return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? path
                                                                                                : QString();
        }
        if (kind == QLatin1String("pipe")) {
            int ends[2];
            if (::pipe(ends) != 0)
                return {};
            // Both ends are kept open. With the writing end open and nothing written, a read would
            // wait instead of seeing the end of the file, which is the case the tests guard with
            // an alarm.
            m_fds << ends[0] << ends[1];
            return QStringLiteral("/dev/fd/%1").arg(ends[0]);
        }
        return kind; // a system node by its path
    }

private:
    QList<int> m_fds;
};

} // namespace

// The slots share no members: each builds its own documents and temporary folder, so they can run
// alone or in any order. What they do share is the process: SaveTestHooks, the file-size limit,
// signal handling and installed translators. A slot that changes one of these in the test process
// puts it back before its checks of the result, because a failing QCOMPARE or QVERIFY returns at
// once.
class TstCalendarFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyCalendarBytes();
    void recordLayout();
    void stringForms_data();
    void stringForms();
    void cp1252BytesAnywhereInARun_data();
    void cp1252BytesAnywhereInARun();
    void textsReadTogetherStaySeparate_data();
    void textsReadTogetherStaySeparate();
    void everyFieldRoundTrips_data();
    void everyFieldRoundTrips();
    void resavesByteForByte();
    void loadingFilesThroughAddEvent();
    void acceptedFiles_data();
    void acceptedFiles();
    void damagedFiles_data();
    void damagedFiles();
    void mutatedFilesNeverCrash();
    void zeroLengthFileOpensEmpty();
    void unreadableFiles_data();
    void unreadableFiles();
    void accessDenied();
    void failureCodes_data();
    void failureCodes();
    void errorTexts_data();
    void errorTexts();
    void errorTextsFollowTheTranslation_data();
    void errorTextsFollowTheTranslation();
    void backupName_data();
    void backupName();
    void saveKeepsBackup();
    void saveWithoutBackupOption();
    void saveOfBakFileMakesNoBackup();
    void saveUnderNewNameMakesNoBackup();
    void saveUnderNewNameKeepsAnOldBackup();
    void failedBackupRenameWarnsAndSaves();
    void failedWriteKeepsOldFile();
    void unwritableTargets_data();
    void unwritableTargets();
    void savePreservesPermissions();
    void saveThroughSymlink();
    void saveAsTakesNewPath();
    void nonRegularFilesAreRefused_data();
    void nonRegularFilesAreRefused();
    void readsOnlyWhatTheRecordsNeed_data();
    void readsOnlyWhatTheRecordsNeed();
    void readsAcrossManyPieces();
    void sourcesThatGiveLittleOrFail_data();
    void sourcesThatGiveLittleOrFail();
    void saveIsCompleteAtEveryStep_data();
    void saveIsCompleteAtEveryStep();
    void temporariesOfEndedSavesAreRemoved();
    void changesOnDiskAreSeen_data();
    void changesOnDiskAreSeen();
    void digestIsTheSameWhateverThePieces();
    void failedBackupCopyKeepsOldBackup();
    void backupAlreadyALinkOfTheFile();
    void nonRegularTargetsAreRefused_data();
    void nonRegularTargetsAreRefused();
};

void TstCalendarFile::emptyCalendarBytes() {
    CVantryDoc doc;
    // The smallest calendar is 8 bytes: the version 1 and the record count 0, each as 32 bits with
    // the low byte first.
    QCOMPARE(doc.SaveToBytes(), Hex("0100000000000000"));

    QTemporaryDir dir;
    const QString path = dir.filePath("empty.orv");
    QVERIFY(doc.OnSaveDocument(path, true).ok);
    QCOMPARE(ReadAll(path), Hex("0100000000000000"));

    CVantryDoc loaded;
    // Filled beforehand, so the checks below show that opening replaces the old events and does
    // not add to them.
    FillSample(loaded);
    const SDocResult result = loaded.OnOpenDocument(path);
    QVERIFY(result.ok);
    QVERIFY(result.errors.isEmpty());
    QCOMPARE(loaded.GetEventCount(), 0);
    QVERIFY(!loaded.IsModified());
    QCOMPARE(loaded.GetTitle(), QString("empty.orv"));
}

// Spells out two whole records by hand and compares them with the saved bytes. The first uses
// one-byte text and leaves the optional dates unset; the second uses the UTF-16 form and sets both
// dates, so each field is seen with different values.
void TstCalendarFile::recordLayout() {
    CVantryDoc doc;
    auto e = MakeEvent("Staff", Day(1999, 3, 5), 9, 30);
    e->SetPriority(3);
    e->m_end.Set(10, 45, true);
    e->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    WeekdayFlags days{};
    days[1] = days[4] = 1; // Monday and Thursday
    e->m_repeat.SetRule(int(RepeatKind::Weekly), 2, 0, 0, days);
    doc.AddEvent(std::move(e));

    auto second = MakeEvent(QString::fromUtf8("\xce\xa9"), Day(1999, 3, 5), 0, 0); // Greek capital omega
    second->SetPriority(10);
    second->m_notify.SetReminder(int(NotifyUnit::Days), 2);
    second->m_notify.SetAcknowledged(COleDateTime(1999, 3, 4, 12, 0, 0));
    second->m_repeat.SetRule(int(RepeatKind::YearlyByPosition), 4, 9, 12, {});
    second->m_repeat.SetEndDate(Day(2000, 1, 1));
    second->m_begin.Set(0, 0, false);
    doc.AddEvent(std::move(second));

    // A date that is not set: a 32-bit status of 2 and a double of zero, 12 bytes in all.
    const QByteArray nullDate = I32(2) + Hex("0000000000000000");
    // Status 0 and the double 36224, the day number of 5 March 1999 counted from 30 December 1899,
    // low byte first.
    const QByteArray march5 = Hex("00000000"
                                  "0000000000b0e140");
    QByteArray expected = I32(1) + I32(2);
    // First record.
    expected += Hex("05") + "Staff" + Hex("00");
    expected += I32(3) + march5;
    // Beginning and end are three numbers each: hour, minute and the flag given to Set(). Here
    // that is 9:30 and 10:45, both with the flag on.
    expected += I32(9) + I32(30) + I32(1) + I32(10) + I32(45) + I32(1);
    // The reminder is written as its flag, the amount 15 and the acknowledged date, which is not
    // set here. The unit follows last and takes only 16 bits: 0 for minutes here, 2 for days in
    // the second record.
    expected += I32(1) + I32(15) + nullDate + U16(0);
    // The repeat begins with its flag and end date, followed by the three numbers given to
    // SetRule(). The seven weekday flags come next as 32 bits each, starting with Sunday, and the
    // kind closes the record in 16 bits.
    expected += I32(1) + nullDate + I32(2) + I32(0) + I32(0);
    expected += I32(0) + I32(1) + I32(0) + I32(0) + I32(1) + I32(0) + I32(0) + U16(1);
    // Second record: the UTF-16 string form, valid acknowledged and "To" dates.
    expected += Hex("fffeff01a903") + Hex("00");
    expected += I32(10) + march5;
    expected += I32(0) + I32(0) + I32(0) + I32(0) + I32(0) + I32(0);
    expected += I32(1) + I32(2) + I32(0) + Hex("00000000f0afe140") + U16(2); // 4 March 1999 12:00
    expected += I32(1) + I32(0) + Hex("00000000c0d5e140");                   // 1 January 2000
    // The 28 zero bytes are the seven weekday flags of 4 bytes each, all off for this kind of
    // rule.
    expected += I32(4) + I32(9) + I32(12) + QByteArray(28, '\0') + U16(5);

    const QByteArray bytes = doc.SaveToBytes();
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    // The part without the texts takes 120 bytes: 4 for the priority, 12 for the start date, 24
    // for the two times, 22 for the reminder and 58 for the repeat. The texts take 7 bytes in both
    // records: 1 + 5 + 1 in the first and 6 + 1 in the second.
    QCOMPARE(bytes.size(), 8 + (120 + 7) + (120 + 7));
}

// The rows sit on both sides of each change of the length prefix: 254 to 255 and 65533 to 65534.
// The 16-bit form stops at 65533 because 65534 would be written ff fe ff, the very bytes that
// announce UTF-16 text.
void TstCalendarFile::stringForms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("prefix"); // the length prefix written before the text bytes
    QTest::addColumn<QByteArray>("body");
    const auto ascii = [](int n) { return QString(n, u'x'); };
    QTest::newRow("empty") << QString() << Hex("00") << QByteArray();
    QTest::newRow("254 bytes: one length byte") << ascii(254) << Hex("fe") << QByteArray(254, 'x');
    QTest::newRow("255 bytes: FF and 16 bits") << ascii(255) << Hex("ffff00") << QByteArray(255, 'x');
    QTest::newRow("65533 bytes: still 16 bits") << ascii(65533) << Hex("fffdff") << QByteArray(65533, 'x');
    QTest::newRow("65534 bytes: FF FFFF and 32 bits") << ascii(65534)
                                                      << Hex("ffffff"
                                                             "feff0000")
                                                      << QByteArray(65534, 'x');
    QTest::newRow("cp1252 letters are one byte each")
        << QString::fromUtf8("\xe2\x82\xac \xc3\xa9\xc3\xbf") << Hex("04") << Hex("8020e9ff");
    QTest::newRow("undefined cp1252 bytes survive")
        << QString(QChar(0x81)) + QChar(0x9D) << Hex("02") << Hex("819d");
    // The count after the marker is in UTF-16 units and not in characters or bytes: a, omega and
    // the two halves of the emoji make 4.
    QTest::newRow("text beyond cp1252 in the UTF-16 form")
        << QString::fromUtf8("a\xce\xa9\xf0\x9f\x98\x80") << Hex("fffeff04")
        << Hex("6100a9033dd800de"); // a, omega, and an emoji as a surrogate pair
    QTest::newRow("long UTF-16 text with a 16-bit count") << QString(300, QChar(0x3A9))
                                                          << Hex("fffeff"
                                                                 "ff2c01")
                                                          << QByteArray(); // body built below
}

void TstCalendarFile::stringForms() {
    QFETCH(QString, text);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, body);
    // An empty body beside a text that is not empty marks the row whose bytes are worked out here.
    // The row "empty" has neither and is left as it is.
    if (body.isEmpty() && !text.isEmpty()) // UTF-16 rows too long to spell out
        for (const QChar c : text)
            body += U16(c.unicode());

    CVantryDoc doc;
    auto e = MakeEvent(text, Day(1999, 3, 5));
    e->SetDetails(text);
    doc.AddEvent(std::move(e));
    const QByteArray bytes = doc.SaveToBytes();
    // The first 8 bytes are the version and the count, so the description's length prefix begins
    // at offset 8.
    QCOMPARE(bytes.mid(8, prefix.size()).toHex(), prefix.toHex());
    QCOMPARE(bytes.mid(8 + prefix.size(), body.size()).toHex(), body.toHex());
    // The same text is saved as description and as details, so prefix and body count twice beside
    // the header and the 120 fixed bytes.
    QCOMPARE(bytes.size(), 8 + 120 + 2 * (prefix.size() + body.size()));

    CVantryDoc loaded;
    QVERIFY(loaded.LoadFromBytes(bytes, "x.orv").ok);
    const EventList all = loaded.GetAllEvents();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all[0]->GetDescription(), text);
    QCOMPARE(all[0]->GetDetails(), text);
}

// The lengths and places lie around multiples of 16: the last byte of a run of 16, the 17th of 33,
// the tail behind 32. A decoder working on blocks would go wrong at such edges first.
void TstCalendarFile::cp1252BytesAnywhereInARun_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codePoint");
    QTest::newRow("euro sign first of 40") << 40 << 0 << 0x80 << 0x20AC;
    QTest::newRow("euro sign last of 16") << 16 << 15 << 0x80 << 0x20AC;
    QTest::newRow("y with diaeresis 17th of 33") << 33 << 16 << 0x9F << 0x0178;
    QTest::newRow("undefined 0x81 in the tail after 32") << 35 << 33 << 0x81 << 0x0081;
    QTest::newRow("no-break space stays itself") << 31 << 20 << 0xA0 << 0x00A0;
    QTest::newRow("y with diaeresis 0xFF stays itself") << 48 << 47 << 0xFF << 0x00FF;
    QTest::newRow("delete 0x7F stays itself") << 20 << 3 << 0x7F << 0x007F;
    QTest::newRow("single left quote alone") << 1 << 0 << 0x91 << 0x2018;
}

// One byte of each range at each place of a run of ASCII: the runs decoded many bytes at a time still
// give the code page's character for it, and every other byte stays itself.
void TstCalendarFile::cp1252BytesAnywhereInARun() {
    QFETCH(int, length);
    QFETCH(int, at);
    QFETCH(int, byte);
    QFETCH(int, codePoint);
    QByteArray bytes;
    QString expected;
    for (int i = 0; i < length; ++i) {
        const char c = char('a' + i % 26);
        bytes += i == at ? char(byte) : c;
        expected += i == at ? QChar(char16_t(codePoint)) : QChar(c);
    }
    QCOMPARE(Cp1252::Decode(bytes), expected);

    // Builds a file around the bytes by hand, so that loading and not just Decode() is tested. The
    // length goes into one byte, which holds because no row is longer than 48.
    QByteArray file = I32(1) + I32(1) + QByteArray(1, char(length)) + bytes + Hex("00");
    CVantryDoc doc;
    doc.AddEvent(MakeEvent(QStringLiteral("x"), Day(2000, 1, 1)));
    // Borrows the fixed part from a real record: 8 bytes of header, 2 for the text "x" with its
    // length and 1 for the empty details are cut off, leaving the 120 bytes that follow the texts.
    file += doc.SaveToBytes().mid(8 + 2 + 1); // the fixed part of a record
    CVantryDoc loaded;
    QVERIFY(loaded.LoadFromBytes(file, "x.orv").ok);
    QCOMPARE(loaded.GetAllEvents().value(0)->GetDescription(), expected);
}

void TstCalendarFile::textsReadTogetherStaySeparate_data() {
    QTest::addColumn<int>("change"); // 0 append, 1 set a character, 2 clear, 3 remove the others first
    QTest::newRow("a text grown") << 0;
    QTest::newRow("a character replaced") << 1;
    QTest::newRow("a text emptied") << 2;
    QTest::newRow("the only text left grown") << 3;
}

// The texts of one file are read into shared storage: changing one of them, or freeing the others,
// leaves every other text as read, and each stays ended by a zero as a string's storage must be.
void TstCalendarFile::textsReadTogetherStaySeparate() {
    QFETCH(int, change);
    CVantryDoc doc;
    for (int i = 0; i < 40; ++i) {
        auto e = MakeEvent(QStringLiteral("event %1").arg(i), Day(2000, 1, 1 + i % 28));
        e->SetDetails(QStringLiteral("details %1").arg(i));
        doc.AddEvent(std::move(e));
    }
    auto loaded = std::make_unique<CVantryDoc>();
    QVERIFY(loaded->LoadFromBytes(doc.SaveToBytes(), "x.orv").ok);
    EventList events = loaded->GetAllEvents();
    QCOMPARE(events.size(), 40);
    // What each event held right after loading, by its address, to find a change in a neighbour
    // that was not touched.
    QHash<const CEventItem*, QString> before;
    for (const CEventItem* e : events)
        before.insert(e, e->GetDescription() + u'|' + e->GetDetails());
    // The result is used without comparing it with end(): the names run from "event 0" to "event
    // 39", so "event 20" is there once the size has been checked.
    CEventItem* changed = *std::find_if(events.begin(), events.end(), [](const CEventItem* e) {
        return e->GetDescription() == QLatin1String("event 20");
    });
    if (change == 3) {
        // A text and a clipboard copy outlive the other texts of the file and the events.
        QString kept = changed->GetDescription();
        loaded->CopyToClipboard(changed);
        // Frees the events, so neither changed nor the pointers in events may be used from here
        // on. The string taken above and the clipboard's event must hold their texts by
        // themselves.
        loaded->DeleteContents();
        const CEventItem* copy = loaded->GetClipboardEvent(0);
        QVERIFY(copy);
        kept.append(QStringLiteral(" and more text than the storage had after it"));
        QCOMPARE(kept, QStringLiteral("event 20 and more text than the storage had after it"));
        QCOMPARE(kept.utf16()[kept.size()], char16_t(0));
        QCOMPARE(copy->GetDescription(), QStringLiteral("event 20"));
        QCOMPARE(copy->GetDetails(), QStringLiteral("details 20"));
        return;
    }
    QString expected;
    if (change == 0) {
        // Works on the member directly, so the loaded string itself grows. Giving the event a new
        // string would not touch the shared storage at all.
        changed->m_description.append(QStringLiteral(" and more text than fits"));
        expected = QStringLiteral("event 20 and more text than fits");
    } else if (change == 1) {
        // Writing through the index changes a character without changing the length, the case
        // where a write into shared storage would be easiest to overlook.
        changed->m_description[0] = u'E';
        expected = QStringLiteral("Event 20");
    } else {
        changed->m_description.clear();
    }
    QCOMPARE(changed->GetDescription(), expected);
    for (const CEventItem* e : events) {
        if (e == changed)
            continue;
        QCOMPARE(e->GetDescription() + u'|' + e->GetDetails(), before.value(e));
        QCOMPARE(e->GetDescription().utf16()[e->GetDescription().size()], char16_t(0));
        QCOMPARE(e->GetDetails().utf16()[e->GetDetails().size()], char16_t(0));
    }
}

void TstCalendarFile::everyFieldRoundTrips_data() {
    QTest::addColumn<int>("kind");
    // Kind -1 stands for an event without a rule; 0 to 5 are handed to SetRule() as they are.
    for (int kind = -1; kind <= 5; ++kind)
        QTest::addRow("%s", kind < 0 ? "not repeating" : qPrintable(QStringLiteral("rule kind %1").arg(kind)))
            << kind;
}

void TstCalendarFile::everyFieldRoundTrips() {
    QFETCH(int, kind);
    CVantryDoc doc;
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(QString::fromUtf8("Dentist \xe2\x80\x93 bring card"));
    e->SetDetails("Line 1\r\nLine 2\ttabbed");
    e->SetPriority(7);
    e->SetStartDate(Day(2024, 2, 29));
    e->m_begin.Set(23, 59, true);
    // The end's flag differs between rows: on for kinds 0, 2 and 4, off for the odd kinds and for
    // -1, where the remainder is -1.
    e->m_end.Set(13, 7, kind % 2 == 0);
    e->m_notify.SetReminder(int(NotifyUnit::Hours), 23);
    e->m_notify.SetAcknowledged(COleDateTime(2024, 2, 28, 22, 15, 33));
    if (kind >= 0) {
        WeekdayFlags days = {1, 0, 1, 0, 0, 1, 1};
        e->m_repeat.SetRule(kind, 3, 2, 4, days);
        e->m_repeat.SetEndDate(Day(2099, 12, 31));
    }
    // Copied before the event is moved into the document, so the comparison does not depend on
    // what the document does with its own.
    const CEventItem original(*e);
    doc.AddEvent(std::move(e));
    const QByteArray bytes = doc.SaveToBytes();

    CVantryDoc loaded;
    QVERIFY(loaded.LoadFromBytes(bytes, "x.orv").ok);
    QCOMPARE(loaded.GetEventCount(), 1);
    const CEventItem& got = *loaded.GetAllEvents().at(0);
    QCOMPARE(got.GetDescription(), original.GetDescription());
    QCOMPARE(got.GetDetails(), original.GetDetails());
    QCOMPARE(got.GetPriority(), 7);
    QCOMPARE(got.GetStartDate().m_dt, original.GetStartDate().m_dt);
    QCOMPARE(got.GetStartDate().GetStatus(), DateTimeStatus::Valid);
    QVERIFY(got.m_begin == original.m_begin);
    QVERIFY(got.m_end == original.m_end);
    QCOMPARE(got.m_notify.m_on, original.m_notify.m_on);
    QCOMPARE(got.m_notify.m_unit, original.m_notify.m_unit);
    QCOMPARE(got.m_notify.m_amount, original.m_notify.m_amount);
    QVERIFY(SameDate(got.m_notify.GetAcknowledged(), original.m_notify.GetAcknowledged()));
    QCOMPARE(got.m_repeat.m_on, original.m_repeat.m_on);
    QCOMPARE(got.m_repeat.m_kind, original.m_repeat.m_kind);
    QCOMPARE(got.m_repeat.m_first, original.m_repeat.m_first);
    QCOMPARE(got.m_repeat.m_second, original.m_repeat.m_second);
    QCOMPARE(got.m_repeat.m_third, original.m_repeat.m_third);
    QVERIFY(got.m_repeat.m_weekdays == original.m_repeat.m_weekdays);
    QVERIFY(SameDate(got.m_repeat.GetEndDate(), original.m_repeat.GetEndDate()));
    // Run-time fields take their defaults.
    QCOMPARE(got.GetDueOccurrence().GetStatus(), DateTimeStatus::Invalid);
    QVERIFY(!got.m_notify.IsNewlyDue());
    QCOMPARE(loaded.GetRepeatingCount(), kind >= 0 ? 1 : 0);
    // Also covers what the comparisons above do not name: a field that came back different would
    // change the bytes.
    QCOMPARE(loaded.SaveToBytes(), bytes);
}

void TstCalendarFile::resavesByteForByte() {
    // Events added out of date order, a status outside 0..2 in a date field and flags outside 0..1:
    // read and written back, the file comes out the same.
    CVantryDoc doc;
    // Two events share the last date and an earlier one stands between them, so the test sees both
    // the order of the days and the order within a day.
    doc.AddEvent(MakeEvent("late", Day(2100, 12, 31)));
    doc.AddEvent(MakeEvent("early", Day(1900, 1, 1)));
    doc.AddEvent(MakeEvent("late again", Day(2100, 12, 31)));
    auto odd = MakeEvent("odd", Day(1999, 1, 1));
    odd->m_notify.SetAcknowledged(COleDateTime(1234.5, DateTimeStatus(7)));
    // Flags other than 0 and 1 as a damaged file holds them.
    odd->m_begin.SetStored(9, 30, 3);
    odd->m_repeat.m_weekdays[2] = 5;
    // The largest value that the 16-bit field can hold, which is no unit the program uses in these
    // tests.
    odd->m_notify.m_unit = 0xFFFF;
    doc.AddEvent(std::move(odd));
    FillSample(doc, 40);
    const QByteArray first = doc.SaveToBytes();

    CVantryDoc loaded;
    QVERIFY(loaded.LoadFromBytes(first, "x.orv").ok);
    const QByteArray second = loaded.SaveToBytes();
    QCOMPARE(second, first);
    // A second round, from the bytes of the first: a change that a load makes and the next save
    // writes would show here at the latest.
    CVantryDoc again;
    QVERIFY(again.LoadFromBytes(second, "x.orv").ok);
    QCOMPARE(again.SaveToBytes(), first);

    const CEventArray* day = again.FindDayArray(GetDateKey(Day(2100, 12, 31)));
    QVERIFY(day);
    // Events of one day keep the order in which they were added, also through two loads.
    QCOMPARE(day->GetSize(), 2);
    QCOMPARE(day->GetAt(0)->GetDescription(), QString("late"));
    QCOMPARE(day->GetAt(1)->GetDescription(), QString("late again"));
}

void TstCalendarFile::loadingFilesThroughAddEvent() {
    // A weekly Monday rule filed under a Tuesday loads unchanged and lists on Mondays only.
    CVantryDoc doc;
    auto weekly = MakeEvent("mondays", Day(1999, 1, 5));
    WeekdayFlags monday{};
    monday[1] = 1;
    weekly->m_repeat.SetRule(int(RepeatKind::Weekly), 1, 0, 0, monday);
    doc.AddEvent(std::move(weekly));
    doc.AddEvent(MakeEvent("single", Day(1999, 1, 5)));

    CVantryDoc loaded;
    QVERIFY(loaded.LoadFromBytes(doc.SaveToBytes(), "x.orv").ok);
    QVERIFY(!loaded.IsModified());
    QCOMPARE(loaded.GetRepeatingCount(), 1);
    EventList list;
    // 5 January 1999 is a Tuesday. The weekly event starts there, yet its rule names Mondays only,
    // so just the single event is listed.
    loaded.GetEventsOnDay(Day(1999, 1, 5), list);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0]->GetDescription(), QString("single"));
    // The next Monday. The size of 1 also shows that the list is filled anew and does not keep the
    // event of the call before.
    loaded.GetEventsOnDay(Day(1999, 1, 11), list);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0]->GetDescription(), QString("mondays"));
    QCOMPARE(list[0]->GetStartDate().m_dt, Day(1999, 1, 5).m_dt);
}

void TstCalendarFile::acceptedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("events");
    CVantryDoc one;
    one.AddEvent(MakeEvent("one", Day(1999, 3, 5)));
    const QByteArray record = one.SaveToBytes();
    QTest::newRow("zero length") << QByteArray() << 0;
    QTest::newRow("count 0") << Hex("0100000000000000") << 0;
    QTest::newRow("negative count") << Hex("01000000ffffffff") << 0;
    // The count's sign bit alone is set. A negative count means no records, so the good record
    // behind it is not read.
    QTest::newRow("negative count, trailing record") << Hex("0100000000000080") + record.mid(8) << 0;
    QTest::newRow("count 0, trailing bytes") << Hex("0100000000000000deadbeef") << 0;
    QTest::newRow("one record, trailing bytes") << record + QByteArray(500, '\x7f') << 1;
}

void TstCalendarFile::acceptedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, events);
    CVantryDoc doc;
    // The document starts with three events, so a file that loads as empty has to clear them.
    FillSample(doc);
    const SDocResult result = doc.LoadFromBytes(bytes, "x.orv");
    QVERIFY(result.ok);
    QVERIFY(result.errors.isEmpty());
    QCOMPARE(doc.GetEventCount(), events);
    QVERIFY(!doc.IsModified());
}

void TstCalendarFile::damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("otherVersion"); // message 502 comes first
    QTest::addColumn<int>("version");
    CVantryDoc two;
    FillSample(two, 2);
    const QByteArray valid = two.SaveToBytes();
    const QByteArray pad(200, '\0');
    const QByteArray header = Hex("0100000001000000");

    // A version that is not 1 is told to the user as a version only if it is plausible. The rows
    // draw that line between 1000 and 1001; zero, negative and larger numbers give the plain
    // format error.
    QTest::newRow("version 2") << Hex("0200000000000000") << true << 2;
    QTest::newRow("version 1000: the last plausible") << I32(1000) + valid.mid(4) << true << 1000;
    QTest::newRow("version 1001: damage, not a version") << I32(1001) + valid.mid(4) << false << 0;
    QTest::newRow("version 0 before good records") << Hex("00000000") + valid.mid(4) << false << 0;
    QTest::newRow("version -1") << Hex("ffffffff") << false << 0;
    QTest::newRow("garbage version") << I32(-754483430) + valid.mid(4) << false << 0;
    QTest::newRow("largest version") << I32(0x7fffffff) << false << 0;
    QTest::newRow("version 2 alone") << Hex("02000000") << true << 2;
    QTest::newRow("three bytes") << Hex("010000") << false << 0;
    QTest::newRow("version without count") << Hex("01000000") << false << 0;
    QTest::newRow("count without records") << header << false << 0;
    // The count is 0x7fffffff, while only 200 bytes follow; it has to be turned down without
    // making room for that many events.
    QTest::newRow("count far beyond the file") << Hex("01000000ffffff7f") + pad << false << 0;
    QTest::newRow("count one more than the records") << Hex("0100000003000000") + valid.mid(8) << false << 0;
    QTest::newRow("last record cut short") << valid.left(valid.size() - 1) << false << 0;
    QTest::newRow("second record cut in its dates") << valid.left(valid.size() - 60) << false << 0;
    // The prefix runs through all its steps: ff, then ffff, then the 32-bit length 0x7fffffff.
    QTest::newRow("string length beyond the file") << header + Hex("ffffffffffff7f") + pad << false << 0;
    // The bytes 00 ff are the length 0xff00, that is 65280, with 200 bytes behind it.
    QTest::newRow("16-bit string length beyond the file") << header + Hex("ff00ff") + pad << false << 0;
    // The length has its top bit set and is negative when read as a signed number, so a check
    // against the upper limit alone would let it pass.
    QTest::newRow("negative 32-bit string length") << header + Hex("ffffff00000080") + pad << false << 0;
    QTest::newRow("UTF-16 length beyond the file") << header + Hex("fffeffffffffffff3f") + pad << false << 0;
    QTest::newRow("UTF-16 byte count overflowing 32 bits")
        << header + Hex("fffeffffffffffff7f") + pad << false << 0;
    QTest::newRow("UTF-16 marker at the end") << header + Hex("fffe") << false << 0;
    // The description is empty and fine. The details then claim 256 bytes of the 200 that follow,
    // so the failure comes in the second text of a record.
    QTest::newRow("details cut short") << header + Hex("00ff0001") + pad << false << 0;
}

void TstCalendarFile::damagedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, otherVersion);
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.orv");
    WriteAll(path, bytes);

    CVantryDoc doc;
    FillSample(doc);
    doc.SetPathName(dir.filePath("previous.orv"));
    // The clipboard belongs to the program and not to the calendar, so it must outlive the failed
    // opening, as checked below.
    doc.CopyToClipboard(doc.GetAllEvents().at(0));
    const SDocResult result = doc.OnOpenDocument(path);

    QVERIFY(!result.ok);
    QStringList expected;
    // A version that is too new gives two entries: the version message with path and number first,
    // then the general one.
    if (otherVersion)
        expected << FormatString(502, {QDir::toNativeSeparators(path), version});
    expected << kUnexpected;
    QCOMPARE(Texts(result), expected);
    QCOMPARE(Codes(result), otherVersion ? QStringList({"NeedsNewerVersion", "UnexpectedFormat"})
                                         : QStringList({"UnexpectedFormat"}));
    QVERIFY(expected.first().contains(path) || !otherVersion);
    // Nothing of the damaged file and nothing of the previous calendar remains.
    QCOMPARE(doc.GetEventCount(), 0);
    QCOMPARE(doc.GetRepeatingCount(), 0);
    QVERIFY(!doc.IsModified());
    // Contents and name are both gone here, unlike in unreadableFiles(), where the file cannot be
    // read at all and the open calendar stays.
    QCOMPARE(doc.GetTitle(), QString("Untitled"));
    QCOMPARE(doc.GetClipboardCount(), 1);
    QCOMPARE(ReadAll(path), bytes); // the file itself is left alone
}

void TstCalendarFile::mutatedFilesNeverCrash() {
    // Random damage to a good file: every load either succeeds or leaves an empty store.
    CVantryDoc sample;
    FillSample(sample, 6);
    const QByteArray valid = sample.SaveToBytes();
    // A fixed seed, so the same damage comes in every run and a failure can be repeated.
    QRandomGenerator rng(1999);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = valid;
        // Three kinds of damage take turns, 1000 rounds each: one to four bytes overwritten, the
        // file cut short, and random bytes behind a good version.
        switch (round % 3) {
        case 0:
            for (int i = 0, n = 1 + int(rng.bounded(4)); i < n; ++i)
                bytes[int(rng.bounded(bytes.size()))] = char(rng.bounded(256));
            break;
        case 1:
            // The bound leaves out the full size, so at least one byte is lost. A cut to length 0
            // is possible and loads as an empty calendar.
            bytes.truncate(int(rng.bounded(bytes.size())));
            break;
        default:
            bytes = Hex("01000000") + QByteArray(int(rng.bounded(600)), '\0');
            // Starts behind the version, so the random bytes reach the count and the records
            // instead of failing at the first check.
            for (int i = 4; i < bytes.size(); ++i)
                bytes[i] = char(rng.bounded(256));
            break;
        }
        CVantryDoc doc;
        const SDocResult result = doc.LoadFromBytes(bytes, "x.orv");
        if (!result.ok) {
            QCOMPARE(doc.GetEventCount(), 0);
            QCOMPARE(Texts(result).last(), kUnexpected);
        } else {
            // Whatever was read saves and reads back to the same bytes.
            const QByteArray saved = doc.SaveToBytes();
            CVantryDoc again;
            QVERIFY(again.LoadFromBytes(saved, "x.orv").ok);
            // Compared with the saved bytes and not with the damaged input, which may have
            // trailing bytes that a load ignores.
            QCOMPARE(again.SaveToBytes(), saved);
        }
    }
}

void TstCalendarFile::zeroLengthFileOpensEmpty() {
    QTemporaryDir dir;
    const QString path = dir.filePath("zero.orv");
    WriteAll(path, QByteArray());
    CVantryDoc doc;
    FillSample(doc);
    const SDocResult result = doc.OnOpenDocument(path);
    QVERIFY(result.ok);
    QVERIFY(result.errors.isEmpty());
    QCOMPARE(doc.GetEventCount(), 0);
    QVERIFY(!doc.IsModified());
    // The document takes the file's name although there was nothing in it, so a plain save goes
    // back to the same place.
    QCOMPARE(doc.GetPathName(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(doc.GetTitle(), QString("zero.orv"));
}

void TstCalendarFile::unreadableFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("code");
    QTest::newRow("missing file") << "missing.orv"
                                  << "%1 was not found."
                                  << "NotFound";
    QTest::newRow("missing folder") << "nowhere/missing.orv"
                                    << "%1 was not found."
                                    << "NotFound";
    QTest::newRow("a folder") << "folder.orv"
                              << "%1 is a folder, not a file."
                              << "IsFolder";
}

void TstCalendarFile::unreadableFiles() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, code);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder.orv"));
    const QString path = dir.filePath(name);

    // The open calendar is not touched when the file cannot be read at all.
    CVantryDoc doc;
    FillSample(doc);
    doc.SetPathName(dir.filePath("current.orv"));
    const SDocResult result = doc.OnOpenDocument(path);
    QVERIFY(!result.ok);
    QCOMPARE(Texts(result), QStringList({message.arg(path)}));
    QCOMPARE(Codes(result), QStringList{code});
    QCOMPARE(doc.GetEventCount(), 3);
    // The sample's unsaved changes must still count as unsaved: a failed opening may not reset the
    // mark.
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.GetTitle(), QString("current.orv"));
}

void TstCalendarFile::accessDenied() {
    if (IsRoot())
        QSKIP("file permissions do not bind the super-user");
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.orv");
    WriteAll(path, Hex("0100000000000000"));
    // An empty set takes all rights away, so the opening fails even for the owner.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    CVantryDoc doc;
    const SDocResult open = doc.OnOpenDocument(path);
    QVERIFY(!open.ok);
    QCOMPARE(Texts(open), QStringList({QString("Access to %1 was denied.").arg(path)}));
    QCOMPARE(Codes(open), QStringList{"AccessDenied"});

    // A read-only calendar is not replaced behind the user's back.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    FillSample(doc);
    // The folder itself is writable, so putting a new file in place by renaming would succeed. The
    // refusal has to come from looking at the file's own rights.
    const SDocResult save = doc.OnSaveDocument(path, true);
    QVERIFY(!save.ok);
    QCOMPARE(Texts(save), QStringList({QString("Access to %1 was denied.").arg(path)}));
    QCOMPARE(Codes(save), QStringList{"AccessDenied"});
    QVERIFY(doc.IsModified());
    QCOMPARE(ReadAll(path), Hex("0100000000000000"));
}

void TstCalendarFile::failureCodes_data() {
    QTest::addColumn<QString>("action");   // "open", "save" or "read" (a reader never opened)
    QTest::addColumn<QString>("what");     // what is at the path: "nothing", "folder", "fifo" or "bytes"
    QTest::addColumn<QByteArray>("bytes"); // the file's bytes for "bytes"
    QTest::addColumn<QString>("name");     // the path used, in the test folder
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("named");  // the file every entry names, in the test folder; empty for none
    QTest::addColumn<int>("version");    // of NeedsNewerVersion
    QTest::addColumn<QString>("reason"); // of ReadError
    // The last two arguments have defaults, as few rows need a version or a reason.
    auto row = [](const char* tag, const char* action, const char* what, const QByteArray& bytes,
                  const char* name, bool ok, const QStringList& codes, const char* named, int version = 0,
                  const QString& reason = QString()) {
        QTest::newRow(tag) << QString::fromLatin1(action) << QString::fromLatin1(what) << bytes
                           << QString::fromLatin1(name) << ok << codes << QString::fromLatin1(named)
                           << version << reason;
    };
    const QByteArray none;
    const QStringList unexpected{"UnexpectedFormat"};
    row("open: a missing file", "open", "nothing", none, "x.orv", false, {"NotFound"}, "x.orv");
    row("open: a missing folder", "open", "nothing", none, "nowhere/x.orv", false, {"NotFound"},
        "nowhere/x.orv");
    row("open: a folder", "open", "folder", none, "x.orv", false, {"IsFolder"}, "x.orv");
    row("open: a FIFO", "open", "fifo", none, "x.orv", false, {"NotRegular"}, "x.orv");
    row("open: a newer version", "open", "bytes", Hex("0700000000000000"), "x.orv", false,
        {"NeedsNewerVersion", "UnexpectedFormat"}, "x.orv", 7);
    row("open: a damaged file", "open", "bytes", Hex("0100000001000000"), "x.orv", false, unexpected,
        "x.orv");
    row("open: an unknown version", "open", "bytes", Hex("00000000"), "x.orv", false, unexpected, "x.orv");
    // A reader that was never opened has no descriptor, and the reason is the system's text for a
    // bad one. No file is named.
    row("read: nothing opened", "read", "nothing", none, "x.orv", false, {"ReadError"}, "", 0,
        qt_error_string(EBADF));
    row("save: into a missing folder", "save", "nothing", none, "nowhere/x.orv", false, {"BadPath"},
        "nowhere/x.orv");
    row("save: onto a folder", "save", "folder", none, "x.orv", false, {"IsFolder"}, "x.orv");
    row("save: onto a FIFO", "save", "fifo", none, "x.orv", false, {"NotRegular"}, "x.orv");
    // The save succeeds although it reports something: the entry is a warning, and it names the
    // backup and not the calendar.
    row("save: the backup's name is a folder", "save", "bytes", Hex("0100000000000000"), "x.orv", true,
        {"BackupNotSaved"}, "x.BAK");
    row("save: a new file", "save", "nothing", none, "x.orv", true, {}, "");
}

// Each cause comes back as its own code, with the file, version or reason its text needs.
void TstCalendarFile::failureCodes() {
    QFETCH(QString, action);
    QFETCH(QString, what);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(QStringList, codes);
    QFETCH(QString, named);
    QFETCH(int, version);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (what == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    else if (what == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (what == QLatin1String("bytes"))
        WriteAll(path, bytes);
    // A folder that cannot be deleted under the backup's name: the backup of an existing file fails.
    QVERIFY(QDir(dir.path()).mkdir("x.BAK"));
    WriteAll(dir.filePath("x.BAK/keep"), "x");

    CVantryDoc doc;
    SDocResult result;
    ::alarm(60); // a FIFO opened for reading would wait: the test dies instead
    if (action == QLatin1String("open")) {
        result = doc.OnOpenDocument(path);
    } else if (action == QLatin1String("save")) {
        result = doc.OnSaveDocument(path, true);
    } else {
        // Reads without calling Open() first. The empty callback takes nothing from the archive,
        // so the error must come from the reader itself.
        CCalendarFileReader reader;
        result = reader.Read([](CArchive&) {});
    }
    ::alarm(0);

    QCOMPARE(result.ok, ok);
    QCOMPARE(Codes(result), codes);
    const QString namedPath = named.isEmpty() ? QString() : dir.filePath(named);
    for (const SDocError& e : result.errors) {
        // All three fields are compared for each entry, so a field that a code does not use has to
        // stay empty or 0.
        QCOMPARE(e.path, namedPath);
        QCOMPARE(e.version, e.code == DocError::NeedsNewerVersion ? version : 0);
        QCOMPARE(e.reason, e.code == DocError::ReadError ? reason : QString());
    }
}

void TstCalendarFile::errorTexts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    auto row = [](const char* tag, DocError code, const char* text) {
        QTest::newRow(tag) << int(code) << QString::fromUtf8(text);
    };
    row("NotFound", DocError::NotFound, "/cal/x.orv was not found.");
    row("AccessDenied", DocError::AccessDenied, "Access to /cal/x.orv was denied.");
    row("IsFolder", DocError::IsFolder, "/cal/x.orv is a folder, not a file.");
    row("NotRegular", DocError::NotRegular, "/cal/x.orv is not a regular file.");
    row("BadPath", DocError::BadPath, "/cal/x.orv cannot be saved because its folder does not exist.");
    row("DiskFull", DocError::DiskFull, "There is not enough disk space to save /cal/x.orv.");
    row("ReadError", DocError::ReadError, "/cal/x.orv could not be read: Input/output error.");
    row("FailedToSave", DocError::FailedToSave, "Failed to save document.");
    row("NeedsNewerVersion", DocError::NeedsNewerVersion, "This file (/cal/x.orv) requires Orvana version 7");
    row("UnexpectedFormat", DocError::UnexpectedFormat, "Unexpected file format.");
    row("BackupNotSaved", DocError::BackupNotSaved, "Warning:  Cannot save backup file /cal/x.orv.");
}

// The text of each code with all of its arguments given: only those its text names appear.
void TstCalendarFile::errorTexts() {
    QFETCH(int, code);
    QFETCH(QString, text);
    const SDocError error{DocError(code), QStringLiteral("/cal/x.orv"), QStringLiteral("Input/output error"),
                          7};
    // The error carries path, reason and version for every code, so a text that took in an
    // argument it should not name would differ here.
    QCOMPARE(DocErrorText(error), text);
}

void TstCalendarFile::errorTextsFollowTheTranslation_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("text");
    QTest::newRow("path moved to the end") << int(DocError::NotFound) << "%1 was not found."
                                           << "Nicht gefunden: %1"
                                           << "Nicht gefunden: /cal/x.orv";
    // The placeholders change places: %2, the reason, comes first. Filling them in by position in
    // the sentence instead of by number would swap path and reason.
    QTest::newRow("reason before the path") << int(DocError::ReadError) << "%1 could not be read: %2."
                                            << "%2: %1 ist nicht lesbar."
                                            << "Input/output error: /cal/x.orv ist nicht lesbar.";
    QTest::newRow("a text without a path") << int(DocError::UnexpectedFormat) << "Unexpected file format."
                                           << "Format de fichier inattendu."
                                           << "Format de fichier inattendu.";
    QTest::newRow("a save that failed") << int(DocError::FailedToSave) << "Failed to save document."
                                        << "Не удалось сохранить документ."
                                        << "Не удалось сохранить документ.";
}

// With a translation installed, each text is the translation, its arguments in the translation's order.
void TstCalendarFile::errorTextsFollowTheTranslation() {
    QFETCH(int, code);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, text);
    CMapTranslator translator(QStringLiteral("DocResult"), {{source, translation}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const SDocError error{DocError(code), QStringLiteral("/cal/x.orv"), QStringLiteral("Input/output error"),
                          7};
    // Taken while the translator is installed and compared after its removal, so that a failed
    // comparison does not leave it in place for the tests that follow.
    const QString shown = DocErrorText(error);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, text);
}

// The last four characters give way to ".BAK" whether or not they are an extension. For "/cal/ab"
// that would cut into the folder's name, so the ending is added instead; "abc" is too short and
// has no folder, and gives no backup name.
void TstCalendarFile::backupName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("backup");
    QTest::newRow("last four replaced") << "/cal/home.orv"
                                        << "/cal/home.BAK";
    QTest::newRow("windows path") << "C:\\Cal\\home.orv"
                                  << "C:\\Cal\\home.BAK";
    QTest::newRow("a .BAK file") << "/cal/home.BAK"
                                 << "";
    QTest::newRow("a .bak file, any case") << "/cal/home.bAk"
                                           << "";
    QTest::newRow("no extension: still the last four") << "/cal/calendar"
                                                       << "/cal/cale.BAK";
    QTest::newRow("four-letter name") << "/cal/a.or"
                                      << "/cal/.BAK";
    QTest::newRow("short name stays in its folder") << "/cal/ab"
                                                    << "/cal/ab.BAK";
    QTest::newRow("too short") << "abc"
                               << "";
}

void TstCalendarFile::backupName() {
    QFETCH(QString, path);
    QFETCH(QString, backup);
    QCOMPARE(GetBackupName(path), backup);
}

void TstCalendarFile::saveKeepsBackup() {
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    const QString backup = dir.filePath("home.BAK");
    // Not a calendar at all: a save has to carry the old file over as it is, without reading it as
    // records.
    WriteAll(path, "current file");
    WriteAll(backup, "older backup");

    CVantryDoc doc;
    FillSample(doc);
    const SDocResult result = doc.OnSaveDocument(path, true);
    QVERIFY(result.ok);
    QVERIFY(result.errors.isEmpty());
    // The older backup is replaced by the file that was at the path until now, so just one
    // generation is kept.
    QCOMPARE(ReadAll(backup), QByteArray("current file"));
    QCOMPARE(ReadAll(path), doc.SaveToBytes());
    QVERIFY(!doc.IsModified());
    QCOMPARE(FilesIn(dir.path()),
             QStringList({"home.BAK", "home.orv", "home.orv.meta"})); // no temporary file left
}

void TstCalendarFile::saveWithoutBackupOption() {
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    WriteAll(path, "current file");
    CVantryDoc doc;
    FillSample(doc);
    QVERIFY(doc.OnSaveDocument(path, false).ok);
    // No "home.BAK" appears although a file was there to back up; the option alone decides that.
    QCOMPARE(FilesIn(dir.path()), QStringList({"home.orv", "home.orv.meta"}));
    QCOMPARE(ReadAll(path), doc.SaveToBytes());
}

void TstCalendarFile::saveOfBakFileMakesNoBackup() {
    QTemporaryDir dir;
    const QString path = dir.filePath("home.bak");
    WriteAll(path, Hex("0100000000000000"));
    CVantryDoc doc;
    QVERIFY(doc.OnOpenDocument(path).ok);
    FillSample(doc);
    // The backup is asked for, but the path ends in ".bak" in small letters, for which
    // GetBackupName() gives no name. That is not an error, so no warning may come.
    const SDocResult result = doc.OnSaveDocument(doc.GetPathName(), true);
    QVERIFY(result.ok);
    QVERIFY(result.errors.isEmpty());
    QCOMPARE(FilesIn(dir.path()), QStringList({"home.bak", "home.bak.meta"}));
    QCOMPARE(doc.GetEventCount(), 3);
    QCOMPARE(ReadAll(path), doc.SaveToBytes());
}

void TstCalendarFile::saveUnderNewNameMakesNoBackup() {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.orv");
    CVantryDoc doc;
    FillSample(doc);
    const SDocResult result = doc.OnSaveDocument(path, true);
    QVERIFY(result.ok);
    QVERIFY(result.errors.isEmpty());
    QCOMPARE(FilesIn(dir.path()), QStringList({"new.orv", "new.orv.meta"}));
}

// With nothing at the path there is nothing to back up, and the old backup may be the last copy of a
// calendar whose file was deleted: it stays.
void TstCalendarFile::saveUnderNewNameKeepsAnOldBackup() {
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    const QString backup = dir.filePath("home.BAK");
    WriteAll(backup, "the last copy");
    CVantryDoc doc;
    FillSample(doc);
    const SDocResult result = doc.OnSaveDocument(path, true);
    QVERIFY(result.ok);
    QVERIFY(result.errors.isEmpty());
    QCOMPARE(ReadAll(backup), QByteArray("the last copy"));
    QCOMPARE(ReadAll(path), doc.SaveToBytes());
}

void TstCalendarFile::failedBackupRenameWarnsAndSaves() {
    // The backup name is taken by a folder that cannot be deleted: warning 533, and the save goes on.
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    const QString backup = dir.filePath("home.BAK");
    WriteAll(path, "current file");
    QVERIFY(QDir(dir.path()).mkdir("home.BAK"));
    // The file inside keeps the folder from being removed as an empty one, so the backup cannot
    // take the name by any ordinary delete or rename.
    WriteAll(backup + "/keep", "x");

    CVantryDoc doc;
    FillSample(doc);
    const SDocResult result = doc.OnSaveDocument(path, true);
    QVERIFY(result.ok);
    QCOMPARE(Texts(result), QStringList({QString("Warning:  Cannot save backup file %1.").arg(backup)}));
    QCOMPARE(Codes(result), QStringList{"BackupNotSaved"});
    QCOMPARE(ReadAll(path), doc.SaveToBytes());
    QVERIFY(!doc.IsModified());
    QCOMPARE(FilesIn(dir.path()), QStringList({"home.BAK", "home.orv", "home.orv.meta"}));
}

void TstCalendarFile::failedWriteKeepsOldFile() {
#ifdef Q_OS_UNIX
    // A file-size limit makes the write fail half-way, as a full disk would.
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    const QString backup = dir.filePath("home.BAK");
    WriteAll(path, "current file");
    WriteAll(backup, "older backup");
    CVantryDoc doc;
    // 200 records of at least 120 bytes each are over 24000 bytes, well past the limit of 4096 set
    // below.
    FillSample(doc, 200);
    doc.SetPathName(path);

    // By default a write beyond the limit ends the process with this signal. Ignored, the write
    // fails with an error, which the save can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered. The hard one stays, which is what allows any user to raise
    // the limit again afterwards.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SDocResult result = doc.OnSaveDocument(path, true);
    // Limit and handler are restored before any check, since a failed check returns and would
    // leave later tests with the small limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!result.ok);
    QCOMPARE(Texts(result), QStringList({"Failed to save document."}));
    QCOMPARE(Codes(result), QStringList{"FailedToSave"});
    QVERIFY(doc.IsModified());
    QCOMPARE(ReadAll(path), QByteArray("current file"));
    // The new file is written in full before the backup is touched, so a failure during the write
    // leaves the older backup as it was.
    QCOMPARE(ReadAll(backup), QByteArray("older backup"));
    QCOMPARE(FilesIn(dir.path()), QStringList({"home.BAK", "home.orv"}));
#else
    QSKIP("needs a file-size limit");
#endif
}

void TstCalendarFile::unwritableTargets_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("code");
    QTest::newRow("folder does not exist") << "nowhere/home.orv"
                                           << "%1 cannot be saved because its folder does not exist."
                                           << "BadPath";
    QTest::newRow("path is a folder") << "folder.orv"
                                      << "%1 is a folder, not a file."
                                      << "IsFolder";
}

void TstCalendarFile::unwritableTargets() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, code);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder.orv"));
    const QString path = dir.filePath(name);
    CVantryDoc doc;
    FillSample(doc);
    const SDocResult result = doc.OnSaveDocument(path, true);
    QVERIFY(!result.ok);
    QCOMPARE(Texts(result), QStringList({message.arg(path)}));
    QCOMPARE(Codes(result), QStringList{code});
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.GetTitle(), QString("Untitled"));
    // Neither a temporary file nor a sidecar may be left by a save that was refused, and the
    // missing folder may not be created.
    QCOMPARE(FilesIn(dir.path()), QStringList({"folder.orv"}));
}

void TstCalendarFile::savePreservesPermissions() {
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.orv");
    WriteAll(path, "current file");
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, perms));
    CVantryDoc doc;
    FillSample(doc);
    QVERIFY(doc.OnSaveDocument(path, true).ok);
    // Qt also reports the rights of the current user, which depend on who runs the test. They are
    // masked out, leaving the owner's and the group's as set above.
    QCOMPARE(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), perms);
}

void TstCalendarFile::saveThroughSymlink() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/home.orv");
    const QString link = dir.filePath("link.orv");
    WriteAll(real, "current file");
    QVERIFY(QFile::link(real, link));
    CVantryDoc doc;
    FillSample(doc);
    QVERIFY(doc.OnSaveDocument(link, true).ok);
    // Replacing the path itself would put a plain file where the link was. The save has to follow
    // the link and replace its target.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadAll(link), doc.SaveToBytes());
    // The backup lies beside the real file, not beside the link, and is named after the real file.
    QCOMPARE(ReadAll(dir.filePath("real/home.BAK")), QByteArray("current file"));
    // The document still goes by the name the user chose, the link's.
    QCOMPARE(doc.GetPathName(), QFileInfo(link).absoluteFilePath());
}

void TstCalendarFile::saveAsTakesNewPath() {
    QTemporaryDir dir;
    const QString first = dir.filePath("first.orv");
    const QString second = dir.filePath("second.orv");
    CVantryDoc doc;
    FillSample(doc);
    QVERIFY(doc.OnSaveDocument(first, true).ok);
    doc.AddEvent(MakeEvent("more", Day(2000, 1, 1)));
    QVERIFY(doc.IsModified());
    // The second save goes to another path, so the event added since must be in the new file and
    // not in the first; the counts 4 and 3 below show it.
    QVERIFY(doc.OnSaveDocument(second, true).ok);
    QCOMPARE(doc.GetTitle(), QString("second.orv"));
    QVERIFY(!doc.IsModified());

    CVantryDoc loaded;
    QVERIFY(loaded.OnOpenDocument(second).ok);
    QCOMPARE(loaded.GetEventCount(), 4);
    QVERIFY(loaded.OnOpenDocument(first).ok);
    QCOMPARE(loaded.GetEventCount(), 3);
}

void TstCalendarFile::nonRegularFilesAreRefused_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"fifo", "link to a fifo", "socket", "pipe", "/dev/null", "/dev/zero"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TstCalendarFile::nonRegularFilesAreRefused() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    CNodes nodes;
    const QString path = nodes.Make(kind, dir.path());
    QVERIFY(!path.isEmpty());

    CVantryDoc doc;
    FillSample(doc);
    doc.SetPathName(dir.filePath("current.orv"));
    // Filled so that a refused read has to empty it; otherwise a caller could take old bytes for
    // the file's.
    QByteArray bytes("left over");
    ::alarm(60); // a reader waiting on the FIFO or streaming the device would hang: the test dies instead
    const SDocResult opened = doc.OnOpenDocument(path);
    // The second way into the same file: the bytes without a document. Both have to refuse the
    // node with the same text.
    const SDocResult read = ReadCalendarFile(path, bytes);
    ::alarm(0);

    const QStringList expected{NotRegular(path)};
    QVERIFY(!opened.ok);
    QCOMPARE(Texts(opened), expected);
    QCOMPARE(Codes(opened), QStringList{"NotRegular"});
    QVERIFY(!read.ok);
    QCOMPARE(Texts(read), expected);
    QCOMPARE(Codes(read), QStringList{"NotRegular"});
    QVERIFY(bytes.isEmpty());
    // The open calendar is not touched.
    QCOMPARE(doc.GetEventCount(), 3);
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.GetTitle(), QString("current.orv"));
}

void TstCalendarFile::readsOnlyWhatTheRecordsNeed_data() {
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("count 0") << 0 << false;
    QTest::newRow("two records") << 2 << false;
    QTest::newRow("a count not even 2 GB can hold") << -1 << true;
}

// 2 GB of zeros trail the calendar in a sparse file: nothing beyond the records is read, yet the count is
// still checked against the whole file.
void TstCalendarFile::readsOnlyWhatTheRecordsNeed() {
    QFETCH(int, events);
    QFETCH(bool, damaged);
    CVantryDoc sample;
    FillSample(sample, qMax(events, 0));
    // A count of 0x7fffffff needs far more than 2 GB, as a record takes at least 122 bytes: 120
    // fixed ones and a length byte for each of its two texts.
    const QByteArray bytes = damaged ? Hex("01000000ffffff7f") : sample.SaveToBytes();
    QTemporaryDir dir;
    const QString path = dir.filePath("sparse.orv");
    WriteAll(path, bytes);
    const qint64 size = qint64(2) << 30;
    {
        // Growing a file this way writes no data, so on file systems with sparse files the 2 GB
        // take no real room. The block closes the file before its size is asked for.
        QFile file(path);
        QVERIFY(file.resize(size));
    }
    QCOMPARE(QFileInfo(path).size(), size);
    // One MiB of reading ahead is allowed beyond the records, which is tiny beside the 2 GB that a
    // reader of the whole file would take.
    const qint64 bound = bytes.size() + (1 << 20); // the records and at most a little read ahead

    CVantryDoc doc;
    CCalendarFileReader reader;
    QVERIFY(reader.Open(path).ok);
    // The reader owns the file and makes the archive; the callback only says what to read from it.
    // This leaves BytesRead() open to the check below, which OnOpenDocument() does not offer.
    const SDocResult result = reader.Read([&doc](CArchive& ar) { doc.Serialize(ar); });
    QCOMPARE(result.ok, !damaged);
    QVERIFY2(reader.BytesRead() <= bound, qPrintable(QString::number(reader.BytesRead())));
    QCOMPARE(doc.GetEventCount(), qMax(events, 0));

    CVantryDoc opened;
    const SDocResult open = opened.OnOpenDocument(path);
    QCOMPARE(open.ok, !damaged);
    if (damaged) {
        QCOMPARE(Texts(open), QStringList{kUnexpected});
        QCOMPARE(opened.GetTitle(), QString("Untitled"));
    } else {
        QVERIFY(open.errors.isEmpty());
        QCOMPARE(opened.SaveToBytes(), bytes);
        QVERIFY(!opened.IsModified());
    }
    // The file's bytes as the command-line tools take them: the calendar without its trailing zeros.
    QByteArray read;
    QVERIFY(ReadCalendarFile(path, read).ok);
    // This function also succeeds for the impossible count, where the result is just the 8 bytes
    // of version and count.
    QCOMPARE(read, damaged ? bytes.left(8) : bytes);
}

// A calendar far larger than what the reader takes at a time, with strings that run across its pieces,
// reads back whole; the trailing bytes are not loaded.
void TstCalendarFile::readsAcrossManyPieces() {
    CVantryDoc doc;
    FillSample(doc, 3000);
    // Two long texts of different forms: 300 characters of 2 bytes each, and 200000 single bytes
    // that are likely to reach over the end of a piece.
    auto big = MakeEvent(QString(300, QChar(0x3A9)), Day(2001, 1, 1));
    big->SetDetails(QString(200000, u'd'));
    doc.AddEvent(std::move(big));
    const QByteArray bytes = doc.SaveToBytes();
    const QByteArray trailing(8 << 20, '\x7f');
    QTemporaryDir dir;
    const QString path = dir.filePath("large.orv");
    WriteAll(path, bytes + trailing);

    CVantryDoc loaded;
    CCalendarFileReader reader;
    QVERIFY(reader.Open(path).ok);
    QVERIFY(reader.Read([&loaded](CArchive& ar) { loaded.Serialize(ar); }).ok);
    // A quarter of the 8 MiB behind the records, 2 MiB, is the most that may be read too far.
    QVERIFY2(reader.BytesRead() < bytes.size() + trailing.size() / 4,
             qPrintable(QString::number(reader.BytesRead())));
    QCOMPARE(loaded.SaveToBytes(), bytes);

    CVantryDoc opened;
    QVERIFY(opened.OnOpenDocument(path).ok);
    QCOMPARE(opened.GetEventCount(), 3001);
    QCOMPARE(opened.SaveToBytes(), bytes);
    QByteArray read;
    QVERIFY(ReadCalendarFile(path, read).ok);
    QVERIFY(read == bytes);
}

void TstCalendarFile::sourcesThatGiveLittleOrFail_data() {
    QTest::addColumn<int>("perCall"); // most bytes a call gives
    QTest::addColumn<int>("failAt");  // the call that fails; -1 for none
    QTest::addColumn<int>("claimed"); // records the count claims beyond those there
    QTest::addColumn<int>("error");
    QTest::newRow("a byte at a time") << 1 << -1 << 0 << int(ArchiveError::None);
    QTest::newRow("seven bytes at a time") << 7 << -1 << 0 << int(ArchiveError::None);
    QTest::newRow("a read error") << 7 << 40 << 0 << int(ArchiveError::ReadFailed);
    QTest::newRow("ends before its size") << 1000 << -1 << 100 << int(ArchiveError::EndOfFile);
}

// A source that gives less than asked, fails, or ends before the size it claimed.
void TstCalendarFile::sourcesThatGiveLittleOrFail() {
    QFETCH(int, perCall);
    QFETCH(int, failAt);
    QFETCH(int, claimed);
    QFETCH(int, error);
    CVantryDoc doc;
    FillSample(doc, 20);
    doc.AddEvent(MakeEvent(QString(400, QChar(0x3A9)), Day(2001, 1, 1)));
    const QByteArray calendar = doc.SaveToBytes();
    // With records claimed beyond those there, the size claims room for them too.
    const QByteArray source = calendar.left(4) + I32(21 + claimed) + calendar.mid(8);
    // Room for 200 bytes is claimed for each missing record: 100 of them add 20000. The count then
    // passes the check against the size, and the failure comes only when the source runs dry.
    const qint64 size = source.size() + qint64(claimed) * 200;
    qint64 at = 0;
    int calls = 0;
    CArchive ar(
        [&](char* out, qint64 n) -> qint64 {
            // Calls are counted from 1, so with failAt 40 the first 39 calls give data; -1 is
            // never reached and means no failure.
            if (++calls == failAt)
                return -1;
            // Gives the least of what is asked, what a call may give and what is left. Past the
            // end that is 0, which the archive has to report as the end of the file.
            const qint64 given = qMin<qint64>(qMin<qint64>(n, perCall), source.size() - at);
            std::memcpy(out, source.constData() + at, size_t(given));
            at += given;
            return given;
        },
        size);
    CVantryDoc loaded;
    loaded.Serialize(ar);
    QCOMPARE(int(ar.Error()), error);
    if (error == int(ArchiveError::None)) {
        QCOMPARE(loaded.SaveToBytes(), calendar);
        // Position and bytes taken must both end at the calendar's length, so short answers were
        // neither counted twice nor skipped.
        QCOMPARE(ar.Position(), qint64(calendar.size()));
        QCOMPARE(at, qint64(calendar.size()));
    }
}

void TstCalendarFile::saveIsCompleteAtEveryStep_data() {
    QTest::addColumn<bool>("backup");
    QTest::addColumn<bool>("noHardLinks");
    QTest::addColumn<bool>("noUnnamedFiles");
    QTest::addColumn<QStringList>("steps");
    const QStringList all{"created",         "written",       "meta-written", "backup-made",
                          "backup-in-place", "meta-replaced", "replaced",     "synced"};
    // The same order without the two backup steps. The test finds its place by these names, so a
    // renamed step in the save has to be renamed here too.
    const QStringList noBackup{"created", "written", "meta-written", "meta-replaced", "replaced", "synced"};
    QTest::newRow("backup as a hard link") << true << false << false << all;
    QTest::newRow("backup as a synced copy") << true << true << false << all;
    QTest::newRow("no backup") << false << false << false << noBackup;
    QTest::newRow("named files, backup as a hard link") << true << false << true << all;
    QTest::newRow("named files, backup as a synced copy") << true << true << true << all;
    QTest::newRow("named files, no backup") << false << false << true << noBackup;
}

// The save is killed (SIGKILL, in a child process) at each of its steps: the path holds the complete old
// or the complete new calendar every time, the backup is the complete older or old file, and the next
// save goes through.
void TstCalendarFile::saveIsCompleteAtEveryStep() {
    QFETCH(bool, backup);
    QFETCH(bool, noHardLinks);
    QFETCH(bool, noUnnamedFiles);
    QFETCH(QStringList, steps);
    CVantryDoc previous;
    FillSample(previous, 3);
    const QByteArray oldBytes = previous.SaveToBytes();
    CVantryDoc doc;
    FillSample(doc, 7);
    const QByteArray newBytes = doc.SaveToBytes();
    const QByteArray older("older backup");
    const auto oldMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    // Each run starts from the same folder: an old calendar with its own permissions and an older
    // backup, but no sidecar.
    const auto prepare = [&](const QTemporaryDir& dir) {
        WriteAll(dir.filePath("home.orv"), oldBytes);
        QVERIFY(QFile::setPermissions(dir.filePath("home.orv"), oldMode));
        WriteAll(dir.filePath("home.BAK"), older);
    };

    // Run whole, the save passes every step in order.
    {
        QTemporaryDir dir;
        prepare(dir);
        const QString path = dir.filePath("home.orv");
        // Noted before the save, as the path leads to a new file afterwards.
        const ino_t oldFile = Inode(path);
        QStringList seen;
        SaveTestHooks().step = [&seen](const char* step) { seen << QString::fromLatin1(step); };
        SaveTestHooks().noHardLinks = noHardLinks;
        SaveTestHooks().noUnnamedFiles = noUnnamedFiles;
        const SDocResult result = doc.OnSaveDocument(path, backup);
        // A fresh structure clears all hooks at once, before the checks, so that a failure does
        // not carry them into other tests.
        SaveTestHooks() = SSaveTestHooks();
        QVERIFY(result.ok);
        QVERIFY(result.errors.isEmpty());
        QCOMPARE(seen, steps);
        QCOMPARE(ReadAll(path), newBytes);
        QCOMPARE(ReadAll(dir.filePath("home.BAK")), backup ? oldBytes : older);
        QCOMPARE(FilesIn(dir.path()), QStringList({"home.BAK", "home.orv", "home.orv.meta"}));
        QCOMPARE(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), oldMode);
        if (backup) {
            QCOMPARE(QFileInfo(dir.filePath("home.BAK")).permissions() &
                         ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                     oldMode);
            // Linked, the backup is the old file itself; copied, a file of its own.
            QCOMPARE(Inode(dir.filePath("home.BAK")) == oldFile, !noHardLinks);
        }
    }

    for (const QString& step : std::as_const(steps)) {
        QTemporaryDir dir;
        prepare(dir);
        const QString path = dir.filePath("home.orv");
        const QString bak = dir.filePath("home.BAK");
        // The child gets a copy of the document and of the hooks. What it sets stays its own, so
        // the parent's later save runs without them.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const QByteArray stop = step.toLatin1();
            SaveTestHooks().noHardLinks = noHardLinks;
            SaveTestHooks().noUnnamedFiles = noUnnamedFiles;
            SaveTestHooks().step = [stop](const char* reached) {
                // Compares the text and not the pointer. SIGKILL cannot be caught, so no
                // destructor or cleanup of the save runs, as with a sudden end of the program.
                if (stop == reached)
                    ::kill(::getpid(), SIGKILL);
            };
            const SDocResult result = doc.OnSaveDocument(path, backup);
            ::_exit(result.ok ? 3 : 4); // the step was never reached
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // A child that came through the save exits normally with 3 or 4 and fails here, which
        // shows that the step was never reached.
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(step));

        const qsizetype at = steps.indexOf(step);
        // In the full list "replaced" is at 6. Killed at "meta-replaced", 5, the path still has
        // the old calendar beside the new sidecar; killed at "synced", 7, both are new.
        const bool replaced = at >= steps.indexOf("replaced");
        // The flag has to be asked first: without a backup the step is not in the list, indexOf()
        // gives -1, and every step would count as later.
        const bool backedUp = backup && at >= steps.indexOf("backup-in-place");
        QVERIFY2(ReadAll(path) == (replaced ? newBytes : oldBytes), qPrintable(step));
        CVantryDoc check;
        QVERIFY(check.OnOpenDocument(path).ok);
        QCOMPARE(check.GetEventCount(), replaced ? 7 : 3);
        QVERIFY2(ReadAll(bak) == (backedUp ? oldBytes : older), qPrintable(step));
        // Anything else left is a hidden temporary file beside them; written unnamed, only the backup's
        // second name of the old file can be left.
        QStringList left;
        for (const QString& name : FilesIn(dir.path()))
            if (name != "home.orv" && name != "home.BAK" && name != "home.orv.meta")
                left << name;
        for (const QString& name : std::as_const(left))
            QVERIFY2(name.startsWith(".home."), qPrintable(name));
        // An unnamed file vanishes with its process. The one name that can remain is the second
        // link of the old file, made at "backup-made" and not yet moved to the backup's name.
        if (!noUnnamedFiles && TakesUnnamedFiles(dir.path()))
            QVERIFY2(left.isEmpty() || (step == "backup-made" && !noHardLinks), qPrintable(left.join(' ')));
        // Whatever pair is left, each event has a UID of its own, and those the sidecar written knows keep
        // it.
        const QStringList uids = UidTexts(check);
        QVERIFY(!uids.contains(QString()));
        // A set drops repeats, so equal sizes mean that no two events share a UID.
        QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()).size(), uids.size());
        // The child saved its copy of doc, so a calendar replaced by it must show the same UIDs as
        // the parent's.
        if (replaced)
            QCOMPARE(uids, UidTexts(doc));
        else if (at >= steps.indexOf("meta-replaced")) // the old records are the first three of the new
            QCOMPARE(uids, UidTexts(doc).mid(0, 3));

        CVantryDoc again;
        FillSample(again, 2);
        const SDocResult result = again.OnSaveDocument(path, backup);
        QVERIFY(result.ok);
        QVERIFY(result.errors.isEmpty());
        QCOMPARE(ReadAll(path), again.SaveToBytes());
        // The backup now holds whatever the killed save left at the path: the new calendar if it
        // got as far as "replaced", otherwise the old one.
        QVERIFY(ReadAll(bak) == (backup ? (replaced ? newBytes : oldBytes) : older));
        // The next save clears away what the killed one left.
        QCOMPARE(FilesIn(dir.path()), QStringList({"home.BAK", "home.orv", "home.orv.meta"}));
    }
}

// A save stopped half-way (its process still there) keeps its temporary files through another save
// beside it; once its process has ended, the next save removes them, and leaves files of other names
// alone.
void TstCalendarFile::temporariesOfEndedSavesAreRemoved() {
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    CVantryDoc doc;
    FillSample(doc, 3);
    QVERIFY(doc.OnSaveDocument(path, true).ok);
    // The second save finds a file to back up and so makes "home.BAK". With the calendar, its
    // sidecar and the two files written below, that gives the 5 names.
    QVERIFY(doc.OnSaveDocument(path, true).ok);
    // An editor's file, and one of an earlier copy of this program, which names no process.
    WriteAll(dir.filePath(".home.orv.swp"), "editor");
    WriteAll(dir.filePath(".home.orv.a1B2c3"), "older copy");
    const QStringList before = FilesIn(dir.path());
    QCOMPARE(before.size(), 5);

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Named files are forced, since unnamed ones would leave nothing in the folder to look at.
        SaveTestHooks().noUnnamedFiles = true;
        SaveTestHooks().step = [](const char* reached) {
            if (qstrcmp(reached, "meta-written") == 0)
                ::raise(SIGSTOP);
        };
        static_cast<void>(doc.OnSaveDocument(path, true));
        ::_exit(3);
    }
    // Ends the stopped child on any way out of the test, a failed check included; without it the
    // child would stay stopped for good. A pid of 0 turns it off, and must not reach kill(), where
    // it means the whole process group.
    struct SEnd {
        pid_t pid;
        ~SEnd() {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } end{child};
    int status = 0;
    // WUNTRACED makes waitpid() return for a child that has stopped, not just for one that has
    // ended.
    QCOMPARE(::waitpid(child, &status, WUNTRACED), child);
    QVERIFY(WIFSTOPPED(status));
    const auto leftByChild = [&] {
        QStringList left = FilesIn(dir.path());
        for (const QString& name : before)
            left.removeAll(name);
        return left;
    };
    const QStringList stopped = leftByChild();
    QCOMPARE(stopped.size(), 2); // the calendar's and the sidecar's
    for (const QString& name : stopped)
        QVERIFY2(name.startsWith(".home.orv."), qPrintable(name));

    CVantryDoc other;
    FillSample(other, 2);
    // A save to the same path while the first one's process still exists: it must succeed and
    // leave that one's two files alone.
    QVERIFY(other.OnSaveDocument(path, true).ok);
    QCOMPARE(leftByChild(), stopped);

    ::kill(child, SIGKILL);
    // Waiting also clears the dead child from the process table, where its number would otherwise
    // still exist at the next save.
    QCOMPARE(::waitpid(child, &status, 0), child);
    end.pid = 0;
    QVERIFY(other.OnSaveDocument(path, true).ok);
    QCOMPARE(FilesIn(dir.path()), before);
    QCOMPARE(ReadAll(path), other.SaveToBytes());
}

void TstCalendarFile::changesOnDiskAreSeen_data() {
    QTest::addColumn<QString>("change");
    // FileChange of the full check, and of the quick one, which reads nothing when size, time and node
    // agree.
    QTest::addColumn<int>("seen");
    QTest::addColumn<int>("quickSeen");
    const int same = int(FileChange::Same);
    const int changed = int(FileChange::Changed);
    QTest::newRow("nothing") << "nothing" << same << same;
    QTest::newRow("touched: the same bytes") << "touch" << same << same;
    QTest::newRow("replaced by the same bytes") << "same bytes renamed" << same << same;
    // The one row where the two answers differ: with size, time and node unchanged, only reading
    // the bytes shows the change.
    QTest::newRow("other bytes of the same size, the time put back")
        << "same size and time" << changed << same;
    QTest::newRow("other bytes, another size") << "grown" << changed << changed;
    // Both checks look at the whole file, so bytes that no record takes still count as a change.
    QTest::newRow("trailing bytes the records do not take") << "trailing" << changed << changed;
    QTest::newRow("saved by another copy") << "another save" << changed << changed;
    QTest::newRow("removed") << "removed" << int(FileChange::Missing) << int(FileChange::Missing);
    QTest::newRow("a folder in its place") << "folder" << changed << changed;
}

// The document tells the file it read, or last wrote, from what another program put there since: by its
// size, modification time and the digest of its bytes.
void TstCalendarFile::changesOnDiskAreSeen() {
    QFETCH(QString, change);
    QFETCH(int, seen);
    QFETCH(int, quickSeen);
    // Goes through every change twice: with the file as the document last read it and as the
    // document last wrote it, since both ways have to remember the same marks.
    for (const bool written : {false, true}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("home.orv");
        CVantryDoc doc;
        FillSample(doc, 3);
        QVERIFY(doc.OnSaveDocument(path, false).ok);
        if (!written)
            QVERIFY(doc.OnOpenDocument(path).ok);
        // The starting point: without a change the file must be known, or the answers below would
        // mean nothing.
        QCOMPARE(int(doc.CheckDiskFile()), int(FileChange::Same));
        const QByteArray bytes = ReadAll(path);
        const QByteArray name = QFile::encodeName(path);
        struct stat before {};
        QCOMPARE(::stat(name.constData(), &before), 0);
        if (change == "touch") {
            // A null pointer for the times sets both to the present, so the file looks newer while
            // its bytes are the same.
            QCOMPARE(::utimensat(AT_FDCWD, name.constData(), nullptr, 0), 0);
        } else if (change == "same bytes renamed") {
            WriteAll(dir.filePath("copy"), bytes);
            // The rename brings another node with another time under the old name. Neither answer
            // may call that a change, as the bytes agree.
            QCOMPARE(::rename(QFile::encodeName(dir.filePath("copy")).constData(), name.constData()), 0);
        } else if (change == "same size and time") {
            QByteArray other = bytes;
            // Flips the lowest bit of the last byte, so the length stays the same and the bytes
            // differ by as little as possible.
            other[other.size() - 1] = char(other.back() ^ 1);
            // Opened without truncating and written in place, so that the path keeps its node.
            const int fd = ::open(name.constData(), O_WRONLY);
            QVERIFY(fd >= 0);
            QCOMPARE(::pwrite(fd, other.constData(), size_t(other.size()), 0), ssize_t(other.size()));
            const timespec times[2] = {before.st_atim, before.st_mtim};
            // Set after the write, which moves the time itself. The values come from stat() with
            // their fractions of a second, so even a fine comparison sees no difference.
            QCOMPARE(::futimens(fd, times), 0);
            ::close(fd);
        } else if (change == "grown") {
            CVantryDoc other;
            FillSample(other, 4);
            WriteAll(path, other.SaveToBytes());
        } else if (change == "trailing") {
            WriteAll(path, bytes + "tail");
        } else if (change == "another save") {
            CVantryDoc other;
            FillSample(other, 2);
            QVERIFY(other.OnSaveDocument(path, true).ok);
        } else if (change == "removed") {
            QVERIFY(QFile::remove(path));
        } else if (change == "folder") {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
        }
        QCOMPARE(int(doc.CheckDiskFile()), seen);
        QCOMPARE(int(doc.CheckDiskFile(true)), quickSeen);
        // A save makes its own file the one the document knows.
        if (change != "folder") {
            QVERIFY(doc.OnSaveDocument(path, false).ok);
            QCOMPARE(int(doc.CheckDiskFile()), int(FileChange::Same));
        }
    }
}

// Where the backup cannot be made (no hard links, and a file-size limit the copy of the old file runs
// into), warning 533 comes, the old backup stays, and the new file is saved all the same.
void TstCalendarFile::failedBackupCopyKeepsOldBackup() {
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    const QString backup = dir.filePath("home.BAK");
    // 20000 bytes are over the limit of 4096 while the new calendar stays below it, as checked
    // next. So the copy for the backup fails and the calendar's own write does not.
    const QByteArray current(20000, 'c');
    WriteAll(path, current);
    WriteAll(backup, "older backup");
    CVantryDoc doc;
    FillSample(doc, 2);
    QVERIFY(doc.SaveToBytes().size() < 4096);

    // With hard links the backup would need no writing and could not run into the limit.
    SaveTestHooks().noHardLinks = true;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SDocResult result = doc.OnSaveDocument(path, true);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    // Hooks, limit and signal handler are all back before the first check of the result.
    SaveTestHooks() = SSaveTestHooks();

    QVERIFY(result.ok);
    QCOMPARE(Texts(result), QStringList({QString("Warning:  Cannot save backup file %1.").arg(backup)}));
    QCOMPARE(ReadAll(backup), QByteArray("older backup"));
    QCOMPARE(ReadAll(path), doc.SaveToBytes());
    QCOMPARE(FilesIn(dir.path()), QStringList({"home.BAK", "home.orv", "home.orv.meta"}));
}

// A backup that is already a second name of the file (a save stopped between making the backup and
// replacing the file leaves that): the next save keeps the file as the backup and leaves nothing else.
void TstCalendarFile::backupAlreadyALinkOfTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    const QString backup = dir.filePath("home.BAK");
    WriteAll(path, "current file");
    // Both names now lead to one node. POSIX rename() does nothing when source and target are
    // links to the same file, so a link made for the backup could stay behind under its temporary
    // name; the list of files below would show it.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(backup).constData()), 0);
    CVantryDoc doc;
    FillSample(doc);
    const SDocResult result = doc.OnSaveDocument(path, true);
    QVERIFY(result.ok);
    QVERIFY(result.errors.isEmpty());
    QCOMPARE(ReadAll(backup), QByteArray("current file"));
    QCOMPARE(ReadAll(path), doc.SaveToBytes());
    QCOMPARE(FilesIn(dir.path()), QStringList({"home.BAK", "home.orv", "home.orv.meta"}));
}

void TstCalendarFile::nonRegularTargetsAreRefused_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"fifo", "link to a fifo", "socket", "device node", "/dev/null"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Saving over a FIFO, socket or device node is refused, for every user, and the node stays.
void TstCalendarFile::nonRegularTargetsAreRefused() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    CNodes nodes;
    if (kind == QLatin1String("/dev/null") && IsRoot()) {
        // The super-user could replace the system's node: a node of our own is tried first.
        CNodes own;
        QTemporaryDir scratch;
        const QString node = own.Make(QStringLiteral("device node"), scratch.path());
        if (node.isEmpty())
            QSKIP("no device node of our own to try before /dev/null");
        CVantryDoc doc;
        FillSample(doc);
        // Stops the test before the system's node is used if the save accepts our own.
        QVERIFY(!doc.OnSaveDocument(node, true).ok);
        QCOMPARE(NodeKind(node), mode_t(S_IFCHR));
    }
    const QString path = nodes.Make(kind, dir.path());
    if (path.isEmpty() && kind == QLatin1String("device node"))
        QSKIP("making device nodes is not permitted here");
    QVERIFY(!path.isEmpty());
    // The refusal names the real node with links followed, unlike on opening, where the path is
    // named as given.
    const QString target = QFileInfo(path).canonicalFilePath();
    const mode_t before = NodeKind(path);
    const QStringList files = FilesIn(dir.path());
    // A save's temporary files begin with a dot and the file's name, so for /dev/null they would
    // be found under this pattern. Listing them before and after shows whether the save made one.
    const QStringList devices =
        QDir("/dev").entryList({".null.*"}, QDir::AllEntries | QDir::Hidden | QDir::System);

    CVantryDoc doc;
    FillSample(doc);
    const SDocResult result = doc.OnSaveDocument(path, true);
    QVERIFY(!result.ok);
    QCOMPARE(Texts(result), QStringList{NotRegular(target)});
    QCOMPARE(Codes(result), QStringList{"NotRegular"});
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.GetTitle(), QString("Untitled"));
    QCOMPARE(NodeKind(path), before);
    // Guards the test itself: were the node a regular file, the comparison before it would prove
    // nothing.
    QVERIFY(before != S_IFREG);
    // Nothing was made beside it: no backup, no temporary file.
    QCOMPARE(FilesIn(dir.path()), files);
    QCOMPARE(QDir("/dev").entryList({".null.*"}, QDir::AllEntries | QDir::Hidden | QDir::System), devices);
}

QTEST_GUILESS_MAIN(TstCalendarFile)
// The digest of the bytes a reader takes is compared with one of the file read in other pieces: the
// pieces never matter, and any changed byte or length does.
void TstCalendarFile::digestIsTheSameWhateverThePieces() {
    // The length leaves 3 bytes over both in steps of 8 and in steps of 32, so the digest has to
    // deal with an unfinished end.
    QByteArray bytes(100003, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    // Feeds the bytes in pieces of the given size, with a shorter last one; a new digest each
    // time, so no call affects another.
    const auto digestIn = [](const QByteArray& b, qsizetype piece) {
        CContentDigest digest;
        for (qsizetype at = 0; at < b.size(); at += piece)
            digest.Add(b.constData() + at, qMin(piece, b.size() - at));
        return digest.Value();
    };
    const quint64 whole = digestIn(bytes, bytes.size());
    // The sizes lie on, just below and just above 8 and around 32, where bytes held over from one
    // call to the next have to be joined correctly.
    for (const qsizetype piece : {1, 3, 7, 8, 9, 16, 24, 31, 33, 40, 4093, 65536})
        QCOMPARE(digestIn(bytes, piece), whole);
    QByteArray changed = bytes;
    changed[50001] = char(changed[50001] ^ 1);
    QVERIFY(digestIn(changed, 7) != whole);
    QVERIFY(digestIn(bytes.left(bytes.size() - 1), 7) != whole);
    // A zero byte at the end must count, which it would not if the last bytes were just filled up
    // with zeros and the length left out.
    QVERIFY(digestIn(bytes + QByteArray(1, '\0'), 7) != whole);
    // Two words swapped, whether they fall into one lane of the digest or into two.
    for (const qsizetype second : {8, 32}) {
        QByteArray swapped = bytes;
        // Exchanges the 8 bytes at 1000 with those at 1008 or at 1032. The bytes are the same in
        // number and value, so a digest that ignored their places would not notice.
        for (qsizetype i = 0; i < 8; ++i)
            std::swap(swapped[1000 + i], swapped[1000 + second + i]);
        QVERIFY(digestIn(swapped, 65536) != whole);
    }
}

#include "tst_calendarfile.moc"

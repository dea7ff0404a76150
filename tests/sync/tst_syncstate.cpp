// The sync state file: its text round trip, damaged files and lines (reported, left out, never
// stopping a later sync), and the safe save with the journal appended to it.
#include "sync/syncstate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Half of the tests work on bytes in memory through WriteSyncState and ReadSyncState, the others
// on disk through SaveSyncState, LoadSyncState and AppendSyncIntent. Sample builds an equal state
// at each call, so it serves both as input and as the expected result. Damage is made by swapping
// one line of sound text: a bare line fails for want of its digest, while one from Sealed has the
// right digest, so its fields must be what is refused. The swaps go by line number, so a field
// added to Sample or moved there shifts what the rows of damaged_data hit.
class TstSyncState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void damaged_data();
    void damaged();
    void rewrittenAfterDamage();
    void saveAndJournal();
    void throughLink();
    void files_data();
    void files();
};

namespace {

// The values strain the text form: spaces and percent signs inside fields, letters beyond ASCII,
// empty fields, and a calendar text with its own line ends, which must not break the line that
// holds it.
SSyncState Sample() {
    SSyncState s;
    s.server = QStringLiteral("http://127.0.0.1:5232/");
    s.user = QString::fromUtf8("j\xc3\xbcrgen smith");
    s.calendarUrl = QStringLiteral("http://127.0.0.1:5232/j/cal-1/");
    s.syncToken = QStringLiteral("http://radicale.org/ns/sync/abc#1");
    s.trusted << SSyncTrust{QStringLiteral("127.0.0.1:8443"), QByteArray(32, '\x7f')};
    s.entries << SSyncEntry{QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"),
                            QStringLiteral("/j/cal-1/a.ics"),
                            QStringLiteral("\"e-1\""),
                            0x0123456789abcdefULL,
                            {}};
    // The href already holds %20. It has to come back as those three characters, not as a space,
    // so the writer must escape the percent sign itself.
    s.entries << SSyncEntry{QStringLiteral("uid with spaces - and % and #"),
                            QStringLiteral("/j/cal-1/b%20c.ics"), QString(), 1,
                            QByteArray("BEGIN:VCALENDAR\r\nX-Y:\xc3\xa9\r\nEND:VCALENDAR\r\n")};
    // A lone - marks an empty field in the file, as in the row without an href, so a real - must
    // be told apart from it. The fingerprint is the largest 64-bit value, sixteen hex digits.
    s.entries << SSyncEntry{QStringLiteral("-"),
                            QStringLiteral("/j/cal-1/-.ics"),
                            QStringLiteral("-"),
                            0xffffffffffffffffULL,
                            {}};
    s.intents << SSyncIntent{
        SyncIntentOp::Put, QStringLiteral("new"), QStringLiteral("/j/cal-1/new.ics"), {}, 42};
    s.intents << SSyncIntent{SyncIntentOp::Delete, QStringLiteral("old"), QStringLiteral("/j/cal-1/old.ics"),
                             QStringLiteral("\"e-9\""), 0};
    return s;
}

// Puts with in place of line (0 = the header), keeping its line end.
QByteArray& ReplaceLine(QByteArray& bytes, int line, const QByteArray& with) {
    // The line must exist. Past the end of the text indexOf gives -1, and adding 1 would bring
    // start back to 0, the header.
    qsizetype start = 0;
    for (int i = 0; i < line; ++i)
        start = bytes.indexOf('\n', start) + 1;
    const qsizetype end = bytes.indexOf('\n', start);
    bytes.replace(start, end - start, with);
    return bytes;
}

// A line as the writer would seal it.
QByteArray Sealed(const QByteArray& body) {
    // 32-bit FNV-1a, worked out here apart from the writer, so a change of the digest there shows
    // up as failing rows. An empty body keeps the start value and gives " #811c9dc5".
    quint32 h = 2166136261u;
    for (const char c : body) {
        // The cast matters where char is signed: a byte above 0x7f would otherwise be widened with
        // ones and change the upper bits too.
        h ^= quint8(c);
        h *= 16777619u;
    }
    // number drops leading zeros, so the digest is filled up to eight digits: 1a2b becomes
    // 00001a2b.
    return body + " #" + QByteArray::number(h, 16).rightJustified(8, '0');
}

} // namespace

void TstSyncState::roundTrip() {
    const SSyncState s = Sample();
    const QByteArray bytes = WriteSyncState(s);
    QVERIFY(bytes.startsWith("ORVSYNC 1\n"));
    QVERIFY(!bytes.contains("juergen")); // nothing but fields as given
    const SSyncStateRead r = ReadSyncState(bytes);
    QCOMPARE(int(r.file), int(SyncStateFile::Read));
    QVERIFY2(r.problems.isEmpty(), qPrintable(r.problems.join('\n')));
    QVERIFY(!r.rebuild);
    // Fields are compared on their own before the whole state, so a failure points at one of them.
    QCOMPARE(r.state.server, s.server);
    QCOMPARE(r.state.user, s.user);
    QCOMPARE(r.state.syncToken, s.syncToken);
    QCOMPARE(r.state.trusted, s.trusted);
    QCOMPARE(r.state.entries.size(), s.entries.size());
    for (qsizetype i = 0; i < s.entries.size(); ++i)
        QCOMPARE(r.state.entries[i], s.entries[i]);
    QCOMPARE(r.state.intents, s.intents);
    QVERIFY(r.state == s);
    QCOMPARE(r.state.TrustedFor(QStringLiteral("127.0.0.1:8443")), QByteArray(32, '\x7f'));
    // Trust goes by host and port together: the same host on another port has none.
    QVERIFY(r.state.TrustedFor(QStringLiteral("127.0.0.1:8444")).isEmpty());
}

// Three outcomes are told apart. A bad line in a readable file costs that line, one problem and a
// rebuild; a file that is not this format is Damaged and yields nothing; a later version yields
// nothing either, but asks for no rebuild. ReplaceLine changes b in place, hence the fresh copy of
// good before each change.
void TstSyncState::damaged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("file");     // SyncStateFile
    QTest::addColumn<int>("entries");  // entries read
    QTest::addColumn<int>("intents");  // intents read
    QTest::addColumn<int>("problems"); // reported
    QTest::addColumn<bool>("rebuild");
    QTest::addColumn<bool>("bound"); // the calendar address survived

    const QByteArray good = WriteSyncState(Sample());
    const int read = int(SyncStateFile::Read);
    // Lines: 0 header, 1 server, 2 user, 3 calendar, 4 token, 5 trust, 6-8 entries, 9-10 intents.
    QByteArray b;
    QTest::newRow("sound") << good << read << 3 << 2 << 0 << false << true;
    b = good;
    // The first a.ics is in the first entry's href. With z.ics the line is still well formed, so
    // the digest alone gives the change away.
    b[b.indexOf("a.ics")] = 'z';
    QTest::newRow("a character of an entry changed") << b << read << 2 << 2 << 1 << true << true;
    b = good;
    // As fields this would be a good entry; it is refused for having no digest.
    QTest::newRow("an entry's digest removed")
        << ReplaceLine(b, 6, "E a /a.ics - 1") << read << 2 << 2 << 1 << true << true;
    b = good;
    // Entries and intents are still read, but with the address gone the state is no longer bound
    // to a calendar.
    QTest::newRow("the calendar line damaged")
        << ReplaceLine(b, 3, "calendar http://x #00000000") << read << 3 << 2 << 1 << true << false;
    b = good;
    // From here to the unknown intent the replaced lines carry a right digest, so each row tests
    // how the fields are parsed.
    QTest::newRow("an entry without href")
        << ReplaceLine(b, 7, Sealed("E a - - 1")) << read << 2 << 2 << 1 << true << true;
    b = good;
    QTest::newRow("a bad escape") << ReplaceLine(b, 7, Sealed("E a%G1 /a.ics - 1")) << read << 2 << 2 << 1
                                  << true << true;
    b = good;
    QTest::newRow("an escape cut at the end")
        << ReplaceLine(b, 7, Sealed("E a /a.ics%2 - 1")) << read << 2 << 2 << 1 << true << true;
    b = good;
    QTest::newRow("not UTF-8") << ReplaceLine(b, 7, Sealed("E a%FF /a.ics - 1")) << read << 2 << 2 << 1
                               << true << true;
    b = good;
    // Seventeen hex digits, one more than 64 bits can hold; the value must be refused, not cut to
    // fit.
    QTest::newRow("a fingerprint too long")
        << ReplaceLine(b, 7, Sealed("E a /a.ics - 11112222333344445")) << read << 2 << 2 << 1 << true << true;
    b = good;
    QTest::newRow("bad base64") << ReplaceLine(b, 7, Sealed("E a /a.ics - 1 ***")) << read << 2 << 2 << 1
                                << true << true;
    b = good;
    // The line replaced is the trust line, so the entries and intents keep their full counts and
    // the loss shows in problems and rebuild.
    QTest::newRow("an unknown kind of line")
        << ReplaceLine(b, 5, Sealed("colour blue")) << read << 3 << 2 << 1 << true << true;
    b = good;
    // The sound token line stands just before this one. A rebuild drops that token as well, which
    // damaged() checks.
    QTest::newRow("a second token line")
        << ReplaceLine(b, 5, Sealed("token other")) << read << 3 << 2 << 1 << true << true;
    b = good;
    QTest::newRow("a bad trust line")
        << ReplaceLine(b, 5, Sealed("trust h:1 abcd")) << read << 3 << 2 << 1 << true << true;
    b = good;
    QTest::newRow("an unknown intent")
        << ReplaceLine(b, 9, Sealed("I MOVE a /a.ics - 1")) << read << 3 << 1 << 1 << true << true;
    b = good;
    QTest::newRow("an empty line") << ReplaceLine(b, 6, "") << read << 2 << 2 << 1 << true << true;
    b = good;
    // The inner search finds the line end before the first entry, and 1 more steps past it, so the
    // outer one finds that entry's own end. Three bytes back is the sixth of the digest's eight
    // digits.
    b[b.indexOf("\n", b.indexOf("\nE ") + 1) - 3] = '\0';
    QTest::newRow("a NUL byte") << b << read << 2 << 2 << 1 << true << true;
    b = good;
    // Changed line ends alone lose nothing: the CR must not count as part of a line, or every
    // digest would fail.
    b.replace('\n', "\r\n");
    QTest::newRow("CRLF line ends") << b << read << 3 << 2 << 0 << false << true;
    // A number parser would take +1 as 1; the header allows digits only.
    QTest::newRow("a version with a sign")
        << QByteArray("ORVSYNC +1\n") << int(SyncStateFile::Damaged) << 0 << 0 << 1 << true << false;
    // Too big to convert, yet made of digits, so it counts as a later version and not as damage.
    QTest::newRow("a version too large for a number")
        << QByteArray("ORVSYNC 99999999999999999999\n") << int(SyncStateFile::Newer) << 0 << 0 << 1 << false
        << false;
    b = good;
    // Takes the line end and four digits of the last digest, as when a write is interrupted. The
    // unfinished intent is dropped without a problem or a rebuild, and the one before it stays.
    b.chop(5);
    QTest::newRow("the last append cut short") << b << read << 3 << 1 << 0 << false << true;
    QTest::newRow("the header alone") << QByteArray("ORVSYNC 1") << read << 0 << 0 << 0 << false << false;
    QTest::newRow("empty") << QByteArray() << int(SyncStateFile::Damaged) << 0 << 0 << 1 << true << false;
    // The length is passed because the bytes include NULs; without it the array would end after
    // \x01.
    QTest::newRow("another format") << QByteArray("ORVMETA\n\x01\0\0\0", 12) << int(SyncStateFile::Damaged)
                                    << 0 << 0 << 1 << true << false;
    QTest::newRow("version 0") << QByteArray("ORVSYNC 0\n") << int(SyncStateFile::Damaged) << 0 << 0 << 1
                               << true << false;
    b = good;
    // The lines below the header are still sound, but none may be read under a version this reader
    // does not know.
    QTest::newRow("a later version") << b.replace("ORVSYNC 1", "ORVSYNC 2") << int(SyncStateFile::Newer) << 0
                                     << 0 << 1 << false << false;
    QTest::newRow("noise") << QByteArray(4096, '\xa5') << int(SyncStateFile::Damaged) << 0 << 0 << 1 << true
                           << false;
}

void TstSyncState::damaged() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, file);
    QFETCH(int, entries);
    QFETCH(int, intents);
    QFETCH(int, problems);
    QFETCH(bool, rebuild);
    QFETCH(bool, bound);
    const SSyncStateRead r = ReadSyncState(bytes);
    QCOMPARE(int(r.file), file);
    QCOMPARE(r.state.entries.size(), entries);
    QCOMPARE(r.state.intents.size(), intents);
    // QVERIFY2 instead of QCOMPARE, so a wrong count prints the problems themselves.
    QVERIFY2(r.problems.size() == problems, qPrintable(r.problems.join('\n')));
    QCOMPARE(r.rebuild, rebuild);
    QCOMPARE(r.state.IsBound(), bound);
    // Whatever was lost, the next sync asks for the whole calendar, not for the changes since a token.
    if (rebuild)
        QVERIFY(r.state.syncToken.isEmpty());
    for (const QString& p : r.problems)
        QVERIFY(!p.isEmpty());
    // The entries that were read are the sound ones, whole.
    const SSyncState s = Sample();
    for (const SSyncEntry& e : r.state.entries)
        QVERIFY(s.entries.contains(e));
}

void TstSyncState::rewrittenAfterDamage() {
    // What was read from a damaged file is written back sound: the damage does not come back.
    QByteArray b = WriteSyncState(Sample());
    ReplaceLine(b, 7, "garbage");
    SSyncStateRead r = ReadSyncState(b);
    QCOMPARE(r.problems.size(), 1);
    // The damage also cost r.state its sync token, so this shows that a state without one is
    // written and read back without a problem.
    const SSyncStateRead again = ReadSyncState(WriteSyncState(r.state));
    QVERIFY(again.problems.isEmpty());
    QVERIFY(again.state == r.state);
}

void TstSyncState::saveAndJournal() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString calendar = dir.filePath(QStringLiteral("cal.orv"));
    QString error;
    SSyncState s = Sample();
    // Emptied so that the intents found later can have come from AppendSyncIntent alone; with both
    // appended the state equals Sample again.
    s.intents.clear();
    QVERIFY(LoadSyncState(calendar).file == SyncStateFile::Missing);
    QVERIFY2(!AppendSyncIntent(calendar, Sample().intents[0], &error), "a journal needs its state file");
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(GetSyncStateName(calendar)));

    QVERIFY2(SaveSyncState(calendar, s, &error), qPrintable(error));
    QCOMPARE(GetSyncStateName(calendar), calendar + QStringLiteral(".sync"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(GetSyncStateName(calendar)).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    QCOMPARE(int(st.st_mode & 0777), 0600); // a user name and a server: for the owner only
    // cal.orv itself is never created here, so the one file counted is the state file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left

    for (const SSyncIntent& i : Sample().intents)
        QVERIFY2(AppendSyncIntent(calendar, i, &error), qPrintable(error));
    SSyncStateRead r = LoadSyncState(calendar);
    QCOMPARE(int(r.file), int(SyncStateFile::Read));
    QVERIFY(r.problems.isEmpty());
    QVERIFY(r.state == Sample());

    // A save replaces the journal with the state the sync arrived at.
    QVERIFY(SaveSyncState(calendar, s, &error));
    r = LoadSyncState(calendar);
    QVERIFY(r.state.intents.isEmpty());
    QVERIFY(r.state == s);
}

void TstSyncState::throughLink() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString target = dir.filePath(QStringLiteral("real/cal.orv"));
    // Creates the calendar file, so that the link leads to something that exists.
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString link = dir.filePath(QStringLiteral("cal.orv"));
    QVERIFY(QFile::link(target, link));
    QString error;
    QVERIFY2(SaveSyncState(link, Sample(), &error), qPrintable(error));
    QVERIFY(QFile::exists(GetSyncStateName(target))); // beside the file, as its sidecar
    QVERIFY(!QFile::exists(GetSyncStateName(link)));
    // Loading has to follow the link as saving did, or it would look beside the link and find
    // nothing.
    QVERIFY(LoadSyncState(link).state == Sample());
}

// What stands at the state file's path before anything is loaded or saved.
enum class Occupant {
    Folder,
    Huge,
    Fifo,
    NoRead,
};

// A folder or a FIFO is not replaced by a save, while a regular file is, even one that is too
// large or unreadable.
void TstSyncState::files_data() {
    QTest::addColumn<int>("occupant");
    QTest::addColumn<int>("file");
    QTest::addColumn<bool>("saves");
    QTest::newRow("a folder") << int(Occupant::Folder) << int(SyncStateFile::Unreadable) << false;
    QTest::newRow("a FIFO") << int(Occupant::Fifo) << int(SyncStateFile::Unreadable) << false;
    QTest::newRow("larger than any state") << int(Occupant::Huge) << int(SyncStateFile::Damaged) << true;
    // Mode bits do not hold root back: the file would open and, being empty, come out as Damaged
    // instead of Unreadable.
    if (::geteuid() != 0)
        QTest::newRow("not readable") << int(Occupant::NoRead) << int(SyncStateFile::Unreadable) << true;
}

void TstSyncState::files() {
    QFETCH(int, occupant);
    QFETCH(int, file);
    QFETCH(bool, saves);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString calendar = dir.filePath(QStringLiteral("cal.orv"));
    const QByteArray name = QFile::encodeName(GetSyncStateName(calendar));
    switch (Occupant(occupant)) {
    case Occupant::Folder:
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
        break;
    case Occupant::Fifo:
        // A plain open of a FIFO waits for its other end, so code that opened it that way would
        // hang here instead of failing.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        break;
    case Occupant::Huge:
    case Occupant::NoRead: {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        if (Occupant(occupant) == Occupant::Huge)
            QCOMPARE(::ftruncate(fd, kMaxSyncStateBytes + 1), 0); // sparse: no disk taken
        ::close(fd);
        // The mode is taken away after the file is made. The save must still succeed, which means
        // putting a new file in its place, as this one cannot be opened for writing.
        if (Occupant(occupant) == Occupant::NoRead)
            QCOMPARE(::chmod(name.constData(), 0), 0);
        break;
    }
    }
    const SSyncStateRead r = LoadSyncState(calendar);
    QCOMPARE(int(r.file), file);
    QCOMPARE(r.problems.size(), 1);
    QVERIFY(!r.state.IsBound());
    QString error;
    if (Occupant(occupant) == Occupant::Folder || Occupant(occupant) == Occupant::Fifo) {
        // A journal line is never written there, and nothing waits for a reader of a FIFO.
        QVERIFY(!AppendSyncIntent(calendar, Sample().intents[0], &error));
        QVERIFY(!error.isEmpty());
        // Without this, the check after the save could pass on the text the append left behind.
        error.clear();
    }
    QCOMPARE(SaveSyncState(calendar, Sample(), &error), saves);
    QCOMPARE(error.isEmpty(), saves);
    if (saves)
        QVERIFY(LoadSyncState(calendar).state == Sample());
    // No temporary file left beside what was there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 1);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TstSyncState)
#include "tst_syncstate.moc"

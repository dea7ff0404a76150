// Sessions finding each other over real local sockets: the private folder, titles and bringing
// forward across threads, and sockets of ended, silent or foreign sessions left out without a hang; the
// claim that has one session alert a calendar's reminders.
#include "platform/widgets/sessions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One running session: its server lives in a thread of its own, as in another process.
class CSessionThread : public QThread {
public:
    CSessionThread(QString folder, QString title) : m_folder(std::move(folder)), m_title(std::move(title)) {}
    ~CSessionThread() override {
        quit();
        wait();
    }
    bool Start() {
        start();
        m_ready.acquire();
        return !m_path.isEmpty();
    }
    QString Path() const { return m_path; }
    int Raised() const { return m_raised.load(); }

protected:
    void run() override {
        CSessionServer server([this] { return m_title; }, [this] { ++m_raised; });
        if (server.Listen(m_folder))
            m_path = server.SocketPath();
        m_ready.release();
        exec();
    }

private:
    QString m_folder;
    QString m_title;
    QString m_path;
    QSemaphore m_ready;
    std::atomic<int> m_raised{0};
};

// A Unix socket file at path: bound and closed (a session that died), or listening without ever
// answering (a session that hangs). Returns the descriptor to close, or -1.
int MakeRawSocket(const QString& path, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(addr.sun_path, native.constData(),
                size_t(qMin<qsizetype>(native.size(), sizeof addr.sun_path - 1)));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    if (!listening) {
        ::close(fd);
        return -1;
    }
    ::listen(fd, 4);
    return fd;
}

QStringList Titles(const QList<SSessionInfo>& sessions) {
    QStringList titles;
    for (const SSessionInfo& s : sessions)
        titles << s.title;
    titles.sort();
    return titles;
}

} // namespace

class TstSessions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void folder();
    void twoSessionsListAndComeForward();
    void ownSessionIsNotListed();
    void endedAndSilentSessionsAreSkipped();
    void foreignSocketsAreNotDriven();
    void oneSessionClaimsACalendar();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TstSessions::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("sessions"));
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(::chmod(QFile::encodeName(m_folder).constData(), 0700) == 0);
}

void TstSessions::folder() {
    // Made under the runtime folder with no access for others.
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->path()));
    QString error;
    const QString made = SessionFolder(&error);
    QCOMPARE(made, QDir(m_dir->path()).filePath(QStringLiteral("orvana")));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(made).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // A folder others can open is refused, and no session is served or found there.
    QVERIFY(::chmod(QFile::encodeName(made).constData(), 0755) == 0);
    QCOMPARE(SessionFolder(&error), QString());
    QVERIFY(error.contains(QStringLiteral("open to other users")));
    CSessionServer server([] { return QStringLiteral("x"); }, [] {});
    QVERIFY(!server.Listen(made));
    qputenv("XDG_RUNTIME_DIR", old);
    // A link to a private folder is not the folder.
    const QString link = m_dir->filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(m_folder, link));
    QVERIFY(!IsPrivateFolder(link, &error));
    QVERIFY(IsPrivateFolder(m_folder));
}

void TstSessions::twoSessionsListAndComeForward() {
    CSessionThread work(m_folder, QStringLiteral("Work.orv - Orvana"));
    CSessionThread home(m_folder, QStringLiteral("Home.orv - Orvana"));
    QVERIFY(work.Start());
    QVERIFY(home.Start());
    CLocalSessionFinder finder(m_folder);
    const QList<SSessionInfo> found = finder.FindSessions();
    QCOMPARE(Titles(found), (QStringList{"Home.orv - Orvana", "Work.orv - Orvana"}));
    QString workId;
    for (const SSessionInfo& s : found)
        if (s.title.startsWith(QLatin1String("Work")))
            workId = s.id;
    QCOMPARE(workId, work.Path());
    QVERIFY(finder.BringForward(workId));
    QTRY_COMPARE(work.Raised(), 1);
    QCOMPARE(home.Raised(), 0);
}

void TstSessions::ownSessionIsNotListed() {
    CSessionThread other(m_folder, QStringLiteral("Other - Orvana"));
    QVERIFY(other.Start());
    CLocalSessionFinder finder(m_folder);
    // Publishing makes this session a server in the same folder; it does not find itself.
    QVERIFY(finder.Publish([] { return QStringLiteral("Me - Orvana"); }, [] {}));
    QCOMPARE(Titles(finder.FindSessions()), QStringList{"Other - Orvana"});
    // The next session, asking from a thread of its own while this one serves, sees both.
    QList<SSessionInfo> seen;
    std::unique_ptr<QThread> next(
        QThread::create([this, &seen] { seen = CLocalSessionFinder(m_folder).FindSessions(); }));
    next->start();
    QTRY_VERIFY(next->isFinished());
    QCOMPARE(Titles(seen), (QStringList{"Me - Orvana", "Other - Orvana"}));
}

void TstSessions::endedAndSilentSessionsAreSkipped() {
    const QString dead = QDir(m_folder).filePath(QStringLiteral("session-1-dead.sock"));
    const QString silent = QDir(m_folder).filePath(QStringLiteral("session-2-silent.sock"));
    MakeRawSocket(dead, false);
    const int silentFd = MakeRawSocket(silent, true);
    QVERIFY(silentFd >= 0);
    QVERIFY(QFileInfo::exists(dead));
    CSessionThread alive(m_folder, QStringLiteral("Alive - Orvana"));
    QVERIFY(alive.Start());
    CLocalSessionFinder finder(m_folder);
    finder.SetTimeout(200);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Titles(finder.FindSessions()), QStringList{"Alive - Orvana"});
    // Bounded by the timeouts, not hanging on the silent one.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // The socket nobody listens on is cleared away; the silent one may still come back.
    QVERIFY(!QFileInfo::exists(dead));
    QVERIFY(QFileInfo::exists(silent));
    QVERIFY(!finder.BringForward(silent));
    ::close(silentFd);
}

void TstSessions::foreignSocketsAreNotDriven() {
    CSessionThread mine(m_folder, QStringLiteral("Mine - Orvana"));
    QVERIFY(mine.Start());
    CLocalSessionFinder finder(m_folder);
    // Only sockets of the session folder are driven.
    QTemporaryDir elsewhere;
    CSessionThread outside(elsewhere.path(), QStringLiteral("Outside - Orvana"));
    QVERIFY(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700) == 0);
    QVERIFY(outside.Start());
    QVERIFY(!finder.BringForward(outside.Path()));
    QCOMPARE(outside.Raised(), 0);
    // Files that are no session sockets are left alone.
    QFile plain(QDir(m_folder).filePath(QStringLiteral("session-3-plain.sock")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QCOMPARE(Titles(finder.FindSessions()), QStringList{"Mine - Orvana"});
    if (::geteuid() != 0)
        QSKIP("only root can hand a socket to another user");
    // A socket that belongs to another user is never asked.
    QVERIFY(::chown(QFile::encodeName(mine.Path()).constData(), 65534, 65534) == 0);
    QCOMPARE(finder.FindSessions().size(), 0);
    QVERIFY(!finder.BringForward(mine.Path()));
    QCOMPARE(mine.Raised(), 0);
}

// Of the sessions with one calendar open, one at a time alerts its reminders: the first to claim it,
// under any name of the file, until it lets go; then the next to ask.
void TstSessions::oneSessionClaimsACalendar() {
    const QString calendar = m_dir->filePath(QStringLiteral("home.orv"));
    const QString link = m_dir->filePath(QStringLiteral("link.orv"));
    QFile file(calendar);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::link(calendar, link));

    CCalendarClaim first(m_folder);
    CCalendarClaim second(m_folder);
    CCalendarClaim other(m_folder);
    first.SetCalendar(calendar);
    second.SetCalendar(link);
    other.SetCalendar(m_dir->filePath(QStringLiteral("other.orv")));
    QVERIFY(first.Holds());
    QVERIFY(!second.Holds());
    QVERIFY(other.Holds());
    QVERIFY(first.Holds());

    first.SetCalendar(QString()); // a new calendar
    QVERIFY(first.Holds());
    QVERIFY(second.Holds());
    first.SetCalendar(calendar);
    QVERIFY(!first.Holds());
    {
        CCalendarClaim ended(m_folder);
        second.SetCalendar(QString());
        ended.SetCalendar(calendar);
        QVERIFY(ended.Holds());
        QVERIFY(!first.Holds());
    }
    QVERIFY(first.Holds());

    // Without a private folder nothing can be settled: every session alerts.
    QTemporaryDir open;
    QVERIFY(::chmod(QFile::encodeName(open.path()).constData(), 0755) == 0);
    CCalendarClaim a(open.path());
    CCalendarClaim b(open.path());
    a.SetCalendar(calendar);
    b.SetCalendar(calendar);
    QVERIFY(a.Holds());
    QVERIFY(b.Holds());
}

QTEST_GUILESS_MAIN(TstSessions)
#include "tst_sessions.moc"

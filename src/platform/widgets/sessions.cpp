// Session sockets: the private folder, the server each session runs and the finder a new session uses;
// the claims on calendar files beside them.
// Protocol: one request line ("TITLE" or "RAISE"), one answer line ("T <title>" or "OK"), UTF-8; the
// request handler answers the others (a change from orvana-cli may take a longer line).
#include "platform/widgets/sessions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxLine = 4096;          // longest request or answer accepted
constexpr qsizetype kMaxChangeLine = 1 << 20; // longest change request accepted
constexpr int kServerIdleMs = 3000;           // a client that says nothing is dropped after this
const char kSocketPrefix[] = "session-";
const char kSocketSuffix[] = ".sock";

// A title must stay one line.
QString OneLine(QString text) {
    text.replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

} // namespace

// The system itself supplies the peer's user id, so the client has no say in it. A failed query
// counts as another user.
bool IsPeerSameUser(qintptr socketDescriptor) {
#if defined(SO_PEERCRED)
    struct ucred cred {};
    socklen_t length = sizeof cred;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == ::geteuid();
#else
    Q_UNUSED(socketDescriptor);
    return true; // the private folder alone keeps other users out
#endif
}

CSessionServer::CSessionServer(std::function<QString()> title, std::function<void()> raise, QObject* parent)
    : QObject(parent), m_title(std::move(title)), m_raise(std::move(raise)),
      m_server(new QLocalServer(this)) {
    // Set before Listen, because the access option is applied when the socket is created.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CSessionServer::OnNewConnection);
}

CSessionServer::~CSessionServer() {
    m_server->close();
}

bool CSessionServer::Listen(const QString& folder) {
    if (folder.isEmpty() || !IsPrivateFolder(folder))
        return false;
    // Each try draws a new random part: process 1234 with the number 0xab gives
    // session-1234-000000ab.sock. Names already there are skipped, and after eight tries the
    // session stays without a socket.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = QStringLiteral("%1%2-%3%4")
                                 .arg(QLatin1String(kSocketPrefix))
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                 .arg(QLatin1String(kSocketSuffix));
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            continue;
        if (m_server->listen(path))
            return true;
    }
    return false;
}

QString CSessionServer::SocketPath() const {
    return m_server->fullServerName();
}

void CSessionServer::OnNewConnection() {
    // One signal may stand for several waiting clients, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Checked before anything is read, so another user's bytes never reach the request
        // handler.
        if (!IsPeerSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        // Counts from the accept and is not restarted by incoming bytes, so a client that sends
        // slowly is cut off too. With the socket as context, the timer does nothing once the
        // socket is deleted.
        QTimer::singleShot(kServerIdleMs, socket, [socket] { socket->abort(); });
        // Bytes that arrived before readyRead was connected may bring no further signal, so they
        // are handled here.
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

// Runs at each arrival of data and returns until a whole line is there. Each connection carries
// one request: every answered path ends by disconnecting.
void CSessionServer::OnReadyRead(QLocalSocket* socket) {
    // peek leaves the bytes in place for readLine. While only part of "CHANGE " has arrived the
    // smaller limit applies, which does no harm to so few bytes.
    const qsizetype limit = m_handler && socket->peek(7) == "CHANGE " ? kMaxChangeLine : kMaxLine;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > limit)
            socket->abort();
        return;
    }
    const QByteArray request = socket->readLine(limit).trimmed();
    if (request == "TITLE") {
        // The "T " prefix goes out even for an empty title, so the finder can tell an untitled
        // session from one that gave no answer.
        socket->write("T " + OneLine(m_title ? m_title() : QString()).toUtf8() + '\n');
    } else if (request == "RAISE") {
        socket->write("OK\n");
        socket->flush();
        // Answer first: bringing the window forward may run for a while (a restore, a repaint).
        if (m_raise)
            QTimer::singleShot(0, this, [this] { m_raise(); });
    } else {
        // The handler sees the line without its newline and surrounding blanks. Its empty answer
        // closes the connection with nothing written, which Ask reports as ok false.
        const QByteArray answer = m_handler ? m_handler(request) : QByteArray();
        if (answer.isEmpty()) {
            socket->abort();
            return;
        }
        socket->write(answer + '\n');
    }
    socket->flush();
    // Unlike abort, this lets bytes still waiting to be written go out before the socket closes.
    socket->disconnectFromServer();
}

CLocalSessionFinder::CLocalSessionFinder(QString folder) : m_folder(std::move(folder)) {}

CLocalSessionFinder::~CLocalSessionFinder() = default;

QString CLocalSessionFinder::Folder() const {
    return m_folder.isEmpty() ? SessionFolder() : m_folder;
}

// Blocks the calling thread. Connecting and answering each get the full timeout, so with 500 ms
// one silent session can cost about a second. ok turns true only once a whole line has arrived.
QString CLocalSessionFinder::Ask(const QString& path, const QByteArray& request, bool& ok) {
    ok = false;
    if (!IsOwnSocket(path))
        return {};
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(m_timeoutMs)) {
        // Nobody listens: the session that made the socket has ended without removing it.
        const auto error = socket.error();
        // Only a refused or absent server counts as dead. A timeout may just mean a busy session,
        // whose socket must stay.
        if (error == QLocalSocket::ConnectionRefusedError || error == QLocalSocket::ServerNotFoundError)
            QLocalServer::removeServer(path);
        return {};
    }
    if (!IsPeerSameUser(socket.socketDescriptor()))
        return {};
    socket.write(request + '\n');
    const QDeadlineTimer deadline(m_timeoutMs);
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > kMaxLine || deadline.hasExpired() ||
            socket.state() != QLocalSocket::ConnectedState)
            break;
        // Waits at least 1 ms, since the deadline can run out after the check above; the next pass
        // then leaves the loop.
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    // Tested again because the loop also ends on an overlong answer, a timeout or a closed
    // connection.
    if (!socket.canReadLine())
        return {};
    const QByteArray line = socket.readLine(kMaxLine);
    socket.abort();
    ok = true;
    return QString::fromUtf8(line).chopped(line.endsWith('\n') ? 1 : 0);
}

QList<SSessionInfo> CLocalSessionFinder::FindSessions() {
    QList<SSessionInfo> sessions;
    const QString folder = Folder();
    if (folder.isEmpty() || !IsPrivateFolder(folder))
        return sessions;
    // Our own socket is skipped: on the thread that serves it, Ask would block the very event loop
    // that has to answer.
    const QString own = m_server ? m_server->SocketPath() : QString();
    const QDir dir(folder);
    // Sockets are neither plain files nor folders to QDir, so they are listed only with the System
    // filter.
    const QStringList names = dir.entryList(
        {QStringLiteral("%1*%2").arg(QLatin1String(kSocketPrefix), QLatin1String(kSocketSuffix))},
        QDir::System | QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (path == own)
            continue;
        bool ok = false;
        const QString answer = Ask(path, "TITLE", ok);
        // "T Work" is listed as "Work"; a session with any other answer is left out.
        if (ok && answer.startsWith(QLatin1String("T ")))
            sessions.append({path, answer.mid(2)});
    }
    return sessions;
}

bool CLocalSessionFinder::BringForward(const QString& id) {
    // Only sockets of our own folder are ever driven.
    const QString folder = Folder();
    // The id must lie directly in the folder: a socket in a subfolder or elsewhere is refused
    // before any connection is made.
    if (folder.isEmpty() || QFileInfo(id).absolutePath() != QFileInfo(folder).absoluteFilePath())
        return false;
    bool ok = false;
    const QString answer = Ask(id, "RAISE", ok);
    return ok && answer == QLatin1String("OK");
}

bool CLocalSessionFinder::Publish(std::function<QString()> title, std::function<void()> raise) {
    const QString folder = Folder();
    if (folder.isEmpty())
        return false;
    m_server = std::make_unique<CSessionServer>(std::move(title), std::move(raise));
    // Set before listening, so the first client already finds the handler. A server from an
    // earlier Publish was destroyed by the assignment above, which closes its socket.
    m_server->SetRequestHandler(m_handler);
    if (!m_server->Listen(folder)) {
        m_server.reset();
        return false;
    }
    return true;
}

void CLocalSessionFinder::SetRequestHandler(std::function<QByteArray(const QByteArray& request)> handler) {
    // Kept here as well as in the server, so the handler may be set before or after Publish.
    m_handler = std::move(handler);
    if (m_server)
        m_server->SetRequestHandler(m_handler);
}

CCalendarClaim::CCalendarClaim(QString folder) : m_folder(std::move(folder)) {}

CCalendarClaim::~CCalendarClaim() {
    Release();
}

void CCalendarClaim::Release() {
    // Closing the lock file lets go of the lock; the file stays for the next session.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_held = false;
    m_path.clear();
}

void CCalendarClaim::SetCalendar(const QString& path) {
    QString canonical;
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        // Resolves links, so two names of one file lead to the same lock.
        canonical = info.canonicalFilePath();
        if (canonical.isEmpty()) // not there (yet): the name as given
            canonical = info.absoluteFilePath();
    }
    // Setting the same calendar again keeps the claim, as letting go could hand it to another
    // session. If the lock file could not be opened last time, the attempt is repeated.
    if (canonical == m_path && (m_fd >= 0 || canonical.isEmpty()))
        return;
    Release();
    m_path = canonical;
    if (canonical.isEmpty())
        return;
    const QString folder = m_folder.isEmpty() ? SessionFolder() : m_folder;
    if (folder.isEmpty() || !IsPrivateFolder(folder))
        return;
    // The hash turns a path of any length, slashes included, into a fixed 40-digit file name that
    // every session works out alike.
    const QByteArray digest = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex();
    const QByteArray name = QFile::encodeName(
        QDir(folder).filePath(QStringLiteral("claim-%1.lock").arg(QString::fromLatin1(digest))));
    // O_CLOEXEC matters for the claim: a started program that inherited the descriptor would keep
    // the lock after this session closed it. O_NOFOLLOW refuses a link in place of the lock file.
    m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Tries for the lock at once, so the first session to open the calendar gets it. The result is
    // not needed, since later calls ask again.
    Holds();
}

// A waiting session takes over only by calling this again, as nothing announces a freed lock. Once
// held, the answer comes from m_held without asking the system.
bool CCalendarClaim::Holds() {
    if (m_path.isEmpty() || m_fd < 0)
        return true;
    if (!m_held) {
        int result;
        do
            result = ::flock(m_fd, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
        // EWOULDBLOCK means another session has the lock, so this one answers false and tries
        // again at the next call.
        if (result != 0 && errno != EWOULDBLOCK)
            return true; // no locks here: this session alerts, as every one would without claims
        m_held = result == 0;
    }
    return m_held;
}

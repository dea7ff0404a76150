// The session folder and a plain local-socket client of the sessions' one-line protocol.
#include "platform/sessionfolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Finds the sockets of running sessions in a folder that only this user may enter, and puts one
// question to a session over such a socket. SessionFolder makes or checks the folder,
// SessionSockets lists the sockets in it, and AskSession connects to one, sends a line and reads a
// line back. Kind and owner are tested with lstat before use, and one deadline covers all the
// waits of a question. The limit below is tested before each read, so an answer can pass it by up
// to one 4096-byte buffer.
constexpr qsizetype kMaxAnswer = 1 << 20; // longest answer line accepted

// Waits for the descriptor to become ready for events until the deadline; false on a time-out or error.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        // The time left is worked out anew on each round, so a wait broken by a signal does not
        // get the full time again.
        const int result = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        // A hang-up or socket error counts as ready too; the caller's next socket call then meets
        // it.
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

bool IsPrivateFolder(const QString& folder, QString* error) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(folder);
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // lstat looks at the name itself, so a link to a folder fails the folder test below.
    if (::lstat(native.constData(), &st) != 0)
        return fail(QStringLiteral("%1 does not exist").arg(folder));
    if (!S_ISDIR(st.st_mode))
        return fail(QStringLiteral("%1 is not a folder").arg(folder));
    if (st.st_uid != ::geteuid())
        return fail(QStringLiteral("%1 belongs to another user").arg(folder));
    // One group or other bit is enough to refuse: 0750 & 077 leaves 050, while 0700 leaves 0.
    if ((st.st_mode & 077) != 0)
        return fail(QStringLiteral("%1 is open to other users").arg(folder));
    return true;
}

QString SessionFolder(QString* error) {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) {
        if (error)
            *error = QStringLiteral("no runtime folder");
        return {};
    }
    const QString folder = QDir(base).filePath(QStringLiteral("orvana"));
    const QByteArray native = QFile::encodeName(folder);
    // A folder that already exists is accepted here, but its owner and mode are still unknown, so
    // old and new ones alike go through IsPrivateFolder.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return {};
    }
    if (!IsPrivateFolder(folder, error))
        return {};
    return folder;
}

QStringList SessionSockets(const QString& folder) {
    QStringList sockets;
    if (folder.isEmpty() || !IsPrivateFolder(folder))
        return sockets;
    const QDir dir(folder);
    // QDir lists sockets as system files, so without QDir::System none would be found.
    for (const QString& name : dir.entryList({QStringLiteral("session-*.sock")},
                                             QDir::System | QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (IsOwnSocket(path))
            sockets << path;
    }
    return sockets;
}

bool AskSession(const QString& path, const QByteArray& request, QByteArray& answer, int timeoutMs) {
    answer.clear();
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    // The path must leave room for a closing zero, which the zeroed address supplies: with the 108
    // bytes of Linux, 107 is the longest.
    if (!IsOwnSocket(path) || size_t(native.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(native.cbegin(), native.cend(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    bool ok = false;
    // The steps run in a lambda so that each early return still reaches the close below.
    [&] {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            if (errno != EINPROGRESS && errno != EAGAIN)
                return;
            if (!WaitFor(fd, POLLOUT, deadline))
                return;
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
                return;
        }
#if defined(SO_PEERCRED)
        // The owner of the socket file does not tell who listens, so the peer's user is compared
        // before the request is sent.
        struct ucred cred {};
        socklen_t credLength = sizeof cred;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &credLength) != 0 || cred.uid != ::geteuid())
            return;
#endif
        const QByteArray line = request + '\n';
        qsizetype sent = 0;
        while (sent < line.size()) {
            // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that
            // would end the program.
            const ssize_t n = ::send(fd, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL);
            if (n > 0) {
                sent += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLOUT, deadline))
                continue;
            return;
        }
        char buffer[4096];
        while (!answer.contains('\n')) {
            if (answer.size() > kMaxAnswer || !WaitFor(fd, POLLIN, deadline))
                return;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n > 0)
                answer.append(buffer, n);
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                return;
        }
        // Whatever came after the first line break is dropped.
        answer.truncate(answer.indexOf('\n'));
        ok = true;
    }();
    ::close(fd);
    // A partly read answer is not handed out on failure.
    if (!ok)
        answer.clear();
    return ok;
}

bool IsOwnSocket(const QString& path) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0)
        return false;
    return S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
}

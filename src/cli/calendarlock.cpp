// The calendar's lock file: flock on CAL.orv.lock, which the system drops when the process ends, so a
// run that dies leaves no lock behind (the empty file stays for the next run).
#include "cli/calendarlock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CCalendarLock::~CCalendarLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString CCalendarLock::LockName(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    return (target.isEmpty() ? path : target) + QStringLiteral(".lock");
}

bool CCalendarLock::Acquire(const QString& path, int timeoutMs, QString& error) {
    const QByteArray name = QFile::encodeName(LockName(path));
    if (m_fd < 0)
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A folder that takes no new file takes no save either: the save says why.
    if (m_fd < 0)
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = QCoreApplication::translate("CCalendarLock", "cannot lock %1: %2")
                        .arg(QFile::decodeName(name), QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (deadline.hasExpired()) {
            error = QCoreApplication::translate(
                "CCalendarLock", "another orvana-cli is changing the calendar; nothing was changed");
            return false;
        }
        QThread::msleep(10);
    }
}

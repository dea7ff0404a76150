// The password file reader and the Secret Service store.
#include "passwordsource.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef ORVANA_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace {

// Gets a password either at once from an owner-only file, or later from the desktop's store
// through a QtKeychain job. Both ways answer with an SPasswordRead whose ok stays false until a
// success sets it, so every early return is a refusal carrying a text for the user. The file
// reader opens first, then checks and reads through that one descriptor. The store's calls each
// build a job, set its key and hand it to RunJob, which turns the job's end into the callback's
// answer; a build without QtKeychain queues a refusal instead.
SPasswordRead Refused(QString error) {
    SPasswordRead r;
    r.error = std::move(error);
    return r;
}

} // namespace

SPasswordRead ReadPasswordFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // Not following a link, and not waiting on a FIFO: only a regular file is read.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Refused(QCoreApplication::translate("DavClient", "The password file %1 cannot be read: %2.")
                           .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // Closes the descriptor on every return below, the refusals included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // The checks ask the open descriptor, not the path, so they describe the very file that is
    // read even if the name is given to another file meanwhile.
    if (::fstat(fd, &st) != 0)
        return Refused(QCoreApplication::translate("DavClient", "The password file %1 cannot be read: %2.")
                           .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    if (!S_ISREG(st.st_mode))
        return Refused(QCoreApplication::translate("DavClient", "The password file %1 is not a regular file.")
                           .arg(path));
    if (st.st_uid != ::geteuid())
        return Refused(
            QCoreApplication::translate("DavClient", "The password file %1 belongs to another user.")
                .arg(path));
    // One bit for group or others is enough to refuse: 0640 fails on the group's read bit, while
    // 0600 and 0400 pass.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return Refused(QCoreApplication::translate(
                           "DavClient",
                           "Other users can open the password file %1; make it readable only by you "
                           "(chmod 600).")
                           .arg(path));
    if (st.st_size > kMaxPasswordFileBytes)
        return Refused(
            QCoreApplication::translate("DavClient", "The password file %1 is larger than 4 KB.").arg(path));
    // One byte more than the limit, so that a file that grew after fstat still shows: 4096 bytes
    // read are accepted, 4097 are refused below.
    QByteArray bytes(kMaxPasswordFileBytes + 1, '\0');
    qsizetype got = 0;
    // A read may return less than asked for, so this goes on until the end of the file or a full
    // buffer; a read interrupted by a signal is repeated.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Refused(
                QCoreApplication::translate("DavClient", "The password file %1 cannot be read: %2.")
                    .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        if (n == 0)
            break;
        got += n;
    }
    if (got > kMaxPasswordFileBytes)
        return Refused(
            QCoreApplication::translate("DavClient", "The password file %1 is larger than 4 KB.").arg(path));
    bytes.truncate(got);
    // "secret\r\nmore" is cut to "secret\r" and then to "secret". Without a newline the whole file
    // is the password; spaces are kept as part of it.
    const qsizetype end = bytes.indexOf('\n');
    if (end >= 0)
        bytes.truncate(end);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    SPasswordRead r;
    r.password = QString::fromUtf8(bytes);
    bytes.fill('\0');
    // Tested after the cut, so a file that begins with an empty line is refused even when later
    // lines hold text.
    if (r.password.isEmpty())
        return Refused(QCoreApplication::translate(
                           "DavClient", "The password file %1 holds no password on its first line.")
                           .arg(path));
    r.ok = true;
    return r;
}

bool CSecretPasswords::Built() {
#ifdef ORVANA_HAVE_KEYCHAIN
    return true;
#else
    return false;
#endif
}

#ifdef ORVANA_HAVE_KEYCHAIN
namespace {

// The key of one password in the Secret Service.
QString KeyOf(const QString& server, const QString& user) {
    // Read, Write and Remove must all build the key here; a different form would no longer find
    // the passwords already stored.
    return user + QLatin1Char('@') + server;
}

const QString kService = QStringLiteral("Orvana CalDAV");

// Runs a job and answers from its end; the job deletes itself.
void RunJob(QKeychain::Job* job, std::function<void(SPasswordRead)> done) {
    job->setAutoDelete(true);
    // The job is a child of the CSecretPasswords that made it: if that object is destroyed first,
    // the job goes with it and done is not called.
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* finished) {
        SPasswordRead r;
        if (finished->error() != QKeychain::NoError) {
            r.error = QCoreApplication::translate("DavClient", "The desktop's password store answered: %1")
                          .arg(finished->errorString());
        } else {
            r.ok = true;
            // The cast is null for a write or delete job, which therefore answers ok with an empty
            // password.
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
                r.password = read->textData();
        }
        done(std::move(r));
    });
    job->start();
}

} // namespace
#else
namespace {

// Answers from the event loop, as a job would, that no store is built in.
void RefuseLater(QObject* owner, std::function<void(SPasswordRead)> done) {
    QMetaObject::invokeMethod(
        owner,
        [done = std::move(done)] {
            done(Refused(QCoreApplication::translate(
                "DavClient", "This build keeps no passwords in the desktop's store.")));
        },
        Qt::QueuedConnection);
}

} // namespace
#endif

void CSecretPasswords::Read(const QString& server, const QString& user,
                            std::function<void(SPasswordRead)> done) {
#ifdef ORVANA_HAVE_KEYCHAIN
    auto* job = new QKeychain::ReadPasswordJob(kService, this);
    job->setKey(KeyOf(server, user));
    RunJob(job, std::move(done));
#else
    Q_UNUSED(server);
    Q_UNUSED(user);
    RefuseLater(this, std::move(done));
#endif
}

void CSecretPasswords::Write(const QString& server, const QString& user, const QString& password,
                             std::function<void(SPasswordRead)> done) {
#ifdef ORVANA_HAVE_KEYCHAIN
    auto* job = new QKeychain::WritePasswordJob(kService, this);
    job->setKey(KeyOf(server, user));
    job->setTextData(password);
    RunJob(job, std::move(done));
#else
    Q_UNUSED(server);
    Q_UNUSED(user);
    Q_UNUSED(password);
    RefuseLater(this, std::move(done));
#endif
}

void CSecretPasswords::Remove(const QString& server, const QString& user,
                              std::function<void(SPasswordRead)> done) {
#ifdef ORVANA_HAVE_KEYCHAIN
    auto* job = new QKeychain::DeletePasswordJob(kService, this);
    job->setKey(KeyOf(server, user));
    RunJob(job, std::move(done));
#else
    Q_UNUSED(server);
    Q_UNUSED(user);
    RefuseLater(this, std::move(done));
#endif
}

// Reading a calendar file as its records need, and saving one with its ".BAK" backup so that the file
// is never missing or half written.
#include "store/calendarfile.h"

#include "platform/archive.h"
#include "store/calendarformat.h"
#include "store/eventmeta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SDocResult Failure(const SDocError& error) {
    SDocResult result;
    result.ok = false;
    result.errors << error;
    return result;
}

SDocError FileError(DocError code, const QString& path) {
    return SDocError{code, path, QString(), 0};
}

SDocError ReadError(const QString& path, int error) {
    return SDocError{DocError::ReadError, path, qt_error_string(error), 0};
}

// The entry for a file that cannot be opened for reading, by the error of stat or open.
SDocError ReadOpenError(const QString& path, int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileError(DocError::NotFound, path);
    case EACCES:
    case EPERM:
        return FileError(DocError::AccessDenied, path);
    default:
        return ReadError(path, error);
    }
}

// The entry for a file that cannot be created or replaced at path.
SDocError WriteOpenError(const QString& path) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir())
        return FileError(DocError::IsFolder, path);
    if (!folder.isDir())
        return FileError(DocError::BadPath, path);
    if ((info.exists() && !info.isWritable()) || !folder.isWritable())
        return FileError(DocError::AccessDenied, path);
    return FileError(DocError::FailedToSave, path);
}

SDocError WriteFailedError(const QString& path, qsizetype bytes, int error) {
    if (error == ENOSPC || error == EDQUOT)
        return FileError(DocError::DiskFull, path);
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes)
        return FileError(DocError::DiskFull, path);
    return FileError(DocError::FailedToSave, path);
}

void Step(const char* name) {
    if (SaveTestHooks().step)
        SaveTestHooks().step(name);
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// The file a path names through any links; a dangling link gives the name it points to, so saving
// creates the file there and the link stays.
QString ResolveLinks(const QString& path) {
    QString current = path;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            break;
        current = next;
    }
    return current;
}

// Temporary names end in this mark, the host, the process id and six random letters.
const char kTemporaryMark[] = ".~orvana-";
constexpr qsizetype kMaxNameBytes = 255;
constexpr qsizetype kDigestBlock = 64 * 1024;

// This host as eight hex digits (FNV-1a of its name, the same on every run): a folder shared between
// machines never has one machine take another's temporary files for stale ones.
QString HostTag() {
    static const QString tag = [] {
        char name[HOST_NAME_MAX + 1] = {};
        ::gethostname(name, sizeof name - 1);
        quint32 hash = 2166136261u;
        for (const char* c = name; *c; ++c) {
            hash ^= quint8(*c);
            hash *= 16777619u;
        }
        return QStringLiteral("%1").arg(hash, 8, 16, QLatin1Char('0'));
    }();
    return tag;
}

// A name in folder that nothing has: "." + base, the mark, host, process id and six random letters; base
// is shortened where the whole would be too long a name.
QByteArray TemporaryName(const QString& folder, const QString& base) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix = QLatin1String(kTemporaryMark) + HostTag() + u'-' + QString::number(::getpid()) + u'-';
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    QString shown = base;
    while (!shown.isEmpty() && Native(u'.' + shown + suffix).size() > kMaxNameBytes)
        shown.chop(shown.size() > 1 && shown.back().isLowSurrogate() ? 2 : 1);
    return Native(folder + u'/' + u'.' + shown + suffix);
}

// Removes the temporary files in folder that a save of this program on this host left behind when its
// process ended first (killed, or the machine stopped). Those of running processes stay: they may be
// saving now.
void RemoveStaleTemporaries(const QString& folder) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\..*\\.~orvana-([0-9a-f]{8})-([1-9][0-9]{0,9})-[A-Za-z0-9]{6}$"));
    const QStringList names =
        QDir(folder).entryList({QStringLiteral(".*") + QLatin1String(kTemporaryMark) + u'*'},
                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch() || match.captured(1) != HostTag())
            continue;
        const qint64 pid = match.captured(2).toLongLong();
        if (pid > INT_MAX || pid == ::getpid())
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        const QByteArray path = Native(folder + u'/' + name);
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}

// A new file written beside the one it is to replace: unnamed until it is put in place, where the file
// system allows, else under a temporary name.
struct STemporary {
    int fd = -1;
    QByteArray name; // empty while unnamed
};

// Whether an unnamed file made in folder can be given a name there (O_TMPFILE, and linkat reaching it
// through /proc): tried once per file system with a file of no bytes.
bool TakesUnnamedFiles(const QString& folder, const QString& base) {
#ifdef O_TMPFILE
    static std::mutex lock;
    static QHash<quint64, bool> known; // by device
    struct stat info {};
    if (::access("/proc/self/fd", X_OK) != 0 || ::stat(Native(folder).constData(), &info) != 0)
        return false;
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = known.constFind(quint64(info.st_dev));
    if (found != known.cend())
        return *found;
    const int fd = ::open(Native(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false; // perhaps only this folder's fault: asked again next time
    const QByteArray name = TemporaryName(folder, base);
    const QByteArray descriptor = "/proc/self/fd/" + QByteArray::number(fd);
    const bool works =
        ::linkat(AT_FDCWD, descriptor.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    if (works)
        ::unlink(name.constData());
    ::close(fd);
    known.insert(quint64(info.st_dev), works);
    return works;
#else
    Q_UNUSED(folder);
    Q_UNUSED(base);
    return false;
#endif
}

// Creates a new file for writing in folder, unnamed or under a temporary name for base. False with errno
// set.
bool CreateTemporary(const QString& folder, const QString& base, mode_t mode, STemporary& file) {
    file = STemporary();
#ifdef O_TMPFILE
    if (!SaveTestHooks().noUnnamedFiles && TakesUnnamedFiles(folder, base)) {
        file.fd = ::open(Native(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (file.fd >= 0)
            return true;
        // Not every file system takes them: a named file, whose failure says what is wrong.
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.name = TemporaryName(folder, base);
        file.fd = ::open(file.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (file.fd >= 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    file = STemporary();
    return false;
}

// Closes a temporary file and removes its name, if it has one; errno stays.
void DiscardTemporary(STemporary& file) {
    const int error = errno;
    if (file.fd >= 0)
        ::close(file.fd);
    if (!file.name.isEmpty())
        ::unlink(file.name.constData());
    file = STemporary();
    errno = error;
}

bool WriteAllTo(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(qMin<qint64>(size, 1 << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Syncs and closes fd; false with errno set when either fails.
bool SyncAndClose(int fd) {
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced)
        errno = syncError;
    return synced && closed;
}

// Syncs a written temporary file; a named one is closed too, an unnamed one stays open until it is
// linked. False with errno set.
bool FinishTemporary(STemporary& file) {
    if (file.name.isEmpty())
        return ::fsync(file.fd) == 0;
    const bool done = SyncAndClose(file.fd);
    file.fd = -1;
    return done;
}

// Puts a finished temporary file at target, replacing what is there: an unnamed file first gets a
// temporary name (a link never replaces), then one rename does it. False with errno set, the temporary
// file gone.
bool PlaceTemporary(STemporary& file, const QString& folder, const QString& base, const QByteArray& target) {
    if (file.name.isEmpty()) {
        const QByteArray descriptor = "/proc/self/fd/" + QByteArray::number(file.fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            file.name = TemporaryName(folder, base);
            if (::linkat(AT_FDCWD, descriptor.constData(), AT_FDCWD, file.name.constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                break;
            const bool taken = errno == EEXIST;
            file.name.clear();
            if (!taken)
                break;
        }
        if (file.name.isEmpty()) {
            DiscardTemporary(file);
            return false;
        }
        ::close(file.fd);
        file.fd = -1;
    }
    if (::rename(file.name.constData(), target.constData()) != 0) {
        DiscardTemporary(file);
        return false;
    }
    file = STemporary();
    return true;
}

// The stamp of an open file, with the digest of bytes (what it holds).
SFileStamp StampOf(const struct stat& info, const QByteArray& bytes) {
    SFileStamp stamp;
    stamp.exists = true;
    stamp.size = info.st_size;
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    CContentDigest digest;
    digest.Add(bytes.constData(), bytes.size());
    stamp.digested = bytes.size();
    stamp.digest = digest.Value();
    return stamp;
}

// Keeps the old file's permissions and, where allowed, its owner on the file replacing it.
void TakeOwnerAndMode(int fd, const struct stat& old) {
    ::fchmod(fd, old.st_mode & 07777);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not the owner's to give: the file keeps ours, as any new file would.
        }
    }
}

// A second name for the old file in folder, a hard link: the old file stays at its path meanwhile.
bool LinkTemporary(const QByteArray& target, const QString& folder, const QString& base, QByteArray& name) {
    if (SaveTestHooks().noHardLinks)
        return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(folder, base);
        if (::link(target.constData(), name.constData()) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Where links are impossible, a synced copy of the old file in folder, unnamed or under a temporary name.
bool CopyTemporary(const QByteArray& target, const struct stat& old, const QString& folder,
                   const QString& base, STemporary& copy) {
    const int in = ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (in < 0)
        return false;
    if (!CreateTemporary(folder, base, S_IRUSR | S_IWUSR, copy)) {
        ::close(in);
        return false;
    }
    const int out = copy.fd;
    TakeOwnerAndMode(out, old);
    bool copied = true;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        if (!WriteAllTo(out, buffer.constData(), got)) {
            copied = false;
            break;
        }
    }
    ::close(in);
    copied = FinishTemporary(copy) && copied;
    if (!copied)
        DiscardTemporary(copy);
    return copied;
}

// Keeps the old file target as backup: a temporary second name for it, then a rename over the backup
// name, which replaces any old backup only once the new one is complete.
bool MakeBackup(const QByteArray& target, const struct stat& old, const QString& backup) {
    const QFileInfo info(backup);
    const QString folder = info.absolutePath();
    STemporary temporary;
    if (LinkTemporary(target, folder, info.fileName(), temporary.name)) {
        Step("backup-made");
        const QByteArray linked = temporary.name;
        if (!PlaceTemporary(temporary, folder, info.fileName(), Native(backup)))
            return false;
        // A rename between two names of one file leaves both (the backup was already a link to the old
        // file): the temporary name goes.
        struct stat left {};
        if (::lstat(linked.constData(), &left) == 0)
            ::unlink(linked.constData());
    } else {
        if (!CopyTemporary(target, old, folder, info.fileName(), temporary))
            return false;
        Step("backup-made");
        if (!PlaceTemporary(temporary, folder, info.fileName(), Native(backup)))
            return false;
    }
    Step("backup-in-place");
    return true;
}

// The folder's entries reach the disk: the rename survives a power cut.
void SyncFolder(const QString& folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd); // some file systems cannot sync a folder; the file itself is synced already
    ::close(fd);
}

// Reads the first size bytes of the open file fd into digest; false when it holds fewer or cannot be read.
bool DigestFile(int fd, qint64 size, CContentDigest& digest) {
    QByteArray buffer(int(qMin<qint64>(qMax<qint64>(size, 1), kDigestBlock)), Qt::Uninitialized);
    while (size > 0) {
        const ssize_t got = ::read(fd, buffer.data(), size_t(qMin<qint64>(size, buffer.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        digest.Add(buffer.constData(), got);
        size -= got;
    }
    return true;
}

} // namespace

namespace {

// One word into the digest: a multiply and a shift mix every bit of it into the value.
quint64 MixWord(quint64 value, quint64 word) {
    value = (value ^ word) * 0x9E3779B97F4A7C15ULL;
    return value ^ (value >> 29);
}

} // namespace

CContentDigest::CContentDigest() {
    // Seeded once per process: the digest is only ever compared within the session that made it.
    static const quint64 seed = QRandomGenerator::global()->generate64();
    for (int lane = 0; lane < 4; ++lane)
        m_lane[lane] = seed + quint64(lane);
}

void CContentDigest::Add(const char* data, qint64 size) {
    // The bytes as one stream of little words whatever the pieces: a word begun in one piece is
    // finished by the next, and the lanes go on where the last piece left them.
    m_total += size;
    const auto word = [this](quint64 w) {
        m_lane[m_nextLane] = MixWord(m_lane[m_nextLane], w);
        m_nextLane = (m_nextLane + 1) & 3;
    };
    const auto load = [](const char* at) {
        quint64 w = 0;
        std::memcpy(&w, at, 8);
        return qFromLittleEndian(w);
    };
    if (m_pending > 0) {
        while (size > 0 && m_pending < 8) {
            m_word |= quint64(quint8(*data++)) << (8 * m_pending++);
            --size;
        }
        if (m_pending < 8)
            return;
        word(m_word);
        m_word = 0;
        m_pending = 0;
    }
    for (; m_nextLane != 0 && size >= 8; data += 8, size -= 8)
        word(load(data));
    quint64 a = m_lane[0], b = m_lane[1], c = m_lane[2], d = m_lane[3];
    for (; size >= 32; data += 32, size -= 32) {
        a = MixWord(a, load(data));
        b = MixWord(b, load(data + 8));
        c = MixWord(c, load(data + 16));
        d = MixWord(d, load(data + 24));
    }
    m_lane[0] = a;
    m_lane[1] = b;
    m_lane[2] = c;
    m_lane[3] = d;
    for (; size >= 8; data += 8, size -= 8)
        word(load(data));
    for (; size > 0; --size)
        m_word |= quint64(quint8(*data++)) << (8 * m_pending++);
}

quint64 CContentDigest::Value() const {
    quint64 value = m_lane[0];
    for (int lane = 1; lane < 4; ++lane)
        value = MixWord(value, m_lane[lane]);
    return MixWord(MixWord(value, m_word), quint64(m_total));
}

FileChange CompareFileStamp(const QString& path, const SFileStamp& stamp, bool quick) {
    const QByteArray name = Native(QFileInfo(path).absoluteFilePath());
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return stamp.exists && (errno == ENOENT || errno == ENOTDIR) ? FileChange::Missing
                                                                     : FileChange::Changed;
    if (!stamp.exists || !S_ISREG(info.st_mode) || info.st_size != stamp.size)
        return FileChange::Changed;
    if (quick && quint64(info.st_dev) == stamp.device && quint64(info.st_ino) == stamp.inode &&
        qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec == stamp.modifiedNs)
        return FileChange::Same;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FileChange::Changed;
    CContentDigest digest;
    const bool read = DigestFile(fd, stamp.digested, digest);
    ::close(fd);
    return read && digest.Value() == stamp.digest ? FileChange::Same : FileChange::Changed;
}

SFileStamp StampFile(const QString& path) {
    const QByteArray name = Native(QFileInfo(path).absoluteFilePath());
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info {};
    if (fd < 0)
        return {};
    SFileStamp stamp;
    CContentDigest digest;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && DigestFile(fd, info.st_size, digest)) {
        stamp = StampOf(info, QByteArray());
        stamp.digested = info.st_size;
        stamp.digest = digest.Value();
    }
    ::close(fd);
    return stamp;
}

bool WouldReplaceCalendar(const QString& output, const QString& calendar) {
    struct stat out {};
    if (::stat(Native(QFileInfo(output).absoluteFilePath()).constData(), &out) != 0)
        return false;
    const QString full = QFileInfo(calendar).absoluteFilePath();
    for (const QString& file : {full, GetMetaName(ResolveLinks(full))}) {
        struct stat in {};
        if (::stat(Native(file).constData(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
            return true;
    }
    return false;
}

CCalendarFileReader::~CCalendarFileReader() {
    Close();
}

void CCalendarFileReader::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_size = 0;
    m_bytesRead = 0;
    m_readFailed = false;
    m_digest = CContentDigest();
}

SDocResult CCalendarFileReader::Open(const QString& path) {
    Close();
    m_path = QFileInfo(path).absoluteFilePath();
    const QByteArray name = Native(m_path);
    // Only a regular file is opened: a FIFO would wait for a writer, and a pipe or device streams
    // without end. The check comes first; opening without blocking covers a FIFO put in its place.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return Failure(ReadOpenError(m_path, errno));
    if (S_ISDIR(info.st_mode))
        return Failure(FileError(DocError::IsFolder, m_path));
    if (!S_ISREG(info.st_mode))
        return Failure(FileError(DocError::NotRegular, m_path));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Failure(ReadOpenError(m_path, errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failure(FileError(DocError::NotRegular, m_path));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    m_fd = fd;
    m_size = info.st_size;
    m_modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    m_device = quint64(info.st_dev);
    m_inode = quint64(info.st_ino);
    return {};
}

SFileStamp CCalendarFileReader::Stamp() const {
    SFileStamp stamp;
    stamp.exists = m_fd >= 0;
    stamp.size = m_size;
    stamp.modifiedNs = m_modifiedNs;
    stamp.device = m_device;
    stamp.inode = m_inode;
    stamp.digested = m_bytesRead;
    stamp.digest = m_digest.Value();
    return stamp;
}

SDocResult CCalendarFileReader::Read(const std::function<void(CArchive&)>& read) {
    if (m_fd < 0)
        return Failure(ReadError(m_path, EBADF));
    if (m_size == 0) // an empty file is an empty calendar, not read at all
        return {};
    int readError = 0;
    const ArchiveSource source = [this, &readError](char* out, qint64 n) -> qint64 {
        for (;;) {
            const ssize_t got = ::read(m_fd, out, size_t(qMin<qint64>(n, 1 << 30)));
            if (got >= 0) {
                m_bytesRead += got;
                m_digest.Add(out, got);
                if (m_copy)
                    m_copy->append(out, qsizetype(got));
                return got;
            }
            if (errno != EINTR) {
                readError = errno;
                return -1;
            }
        }
    };
    CArchive ar(source, m_size);
    read(ar);
    if (ar.Error() == ArchiveError::ReadFailed) {
        m_readFailed = true;
        return Failure(ReadError(m_path, readError));
    }
    if (ar.Failed())
        return UnexpectedFormat(ar, m_path);
    return {};
}

SDocResult ReadCalendarFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    CCalendarFileReader reader;
    SDocResult result = reader.Open(path);
    if (!result.ok)
        return result;
    // The records are read to find where they end; what was read up to there is the calendar.
    QByteArray copy;
    reader.m_copy = &copy;
    qint64 used = 0;
    const SDocResult read = reader.Read([&used](CArchive& ar) {
        ReadCalendar(ar, [](std::unique_ptr<CEventItem>) {});
        used = ar.Position();
    });
    if (reader.m_readFailed)
        return read;
    copy.truncate(qsizetype(used));
    bytes = std::move(copy);
    return result;
}

QString GetBackupName(const QString& path) {
    const qsizetype n = path.size();
    if (n < 4)
        return {};
    const QString tail = path.right(4);
    if (tail.compare(QLatin1String(".BAK"), Qt::CaseInsensitive) == 0)
        return {};
    // Replacing characters of the folder part would put the backup outside the file's folder,
    // and delete whatever file has that name there: such a short name gets ".BAK" appended.
    if (tail.contains(u'/') || tail.contains(QDir::separator()))
        return path + QLatin1String(".BAK");
    return path.left(n - 4) + QLatin1String(".BAK");
}

namespace {

// The new file's bytes: writes them to fd, giving the count written; false on a failure (errno set) or
// when the writer abandons the file (abandoned set, nothing replaced).
using BodyWriter = std::function<bool(int fd, qint64& written, bool& abandoned)>;

// SaveCalendarFile with the bytes from body; stampBytes, when given, are all of them (for newStamp).
SDocResult SaveFileFrom(const QString& path, const BodyWriter& body, bool saveBackup, QByteArray* meta,
                        SFileStamp* newStamp, const QByteArray* stampBytes, bool* abandonedOut) {
    SDocResult result;
    // Through a link, the file it points to is replaced and backed up; the link stays.
    const QString target = ResolveLinks(QFileInfo(path).absoluteFilePath());
    const QByteArray targetName = Native(target);
    const QString folder = QFileInfo(target).absolutePath();

    // Only a regular file is replaced: a device, FIFO or socket at the path is refused, for every
    // user (renaming over it would take the node away).
    struct stat old {};
    bool exists = false;
    if (::stat(targetName.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return Failure(FileError(DocError::IsFolder, target));
        if (!S_ISREG(old.st_mode))
            return Failure(FileError(DocError::NotRegular, target));
        // A read-only calendar is not replaced behind the user's back.
        if (::access(targetName.constData(), W_OK) != 0)
            return Failure(FileError(DocError::AccessDenied, target));
        exists = true;
    }

    // What earlier saves left when they were killed goes first.
    RemoveStaleTemporaries(folder);

    // The new file is written whole and synced beside the old one (unnamed, or under a temporary name),
    // with the old one's permissions, before anything else is touched.
    const QString base = QFileInfo(target).fileName();
    STemporary temporary;
    const mode_t mode = exists ? mode_t(S_IRUSR | S_IWUSR) : mode_t(0666); // a new file: as the umask says
    if (!CreateTemporary(folder, base, mode, temporary))
        return Failure(WriteOpenError(target));
    if (exists)
        TakeOwnerAndMode(temporary.fd, old);
    Step("created");
    qint64 size = 0;
    bool abandoned = false;
    const bool written = body(temporary.fd, size, abandoned);
    int error = errno;
    if (abandoned) {
        DiscardTemporary(temporary);
        if (abandonedOut)
            *abandonedOut = true;
        return result;
    }
    // The stamp of the new file (the sidecar's and the caller's): the rename keeps size and time.
    struct stat made {};
    const bool stamped = written && ::fstat(temporary.fd, &made) == 0;
    const bool synced = FinishTemporary(temporary);
    if (written && !synced)
        error = errno;
    if (!written || !synced) {
        errno = error;
        DiscardTemporary(temporary);
        return Failure(WriteFailedError(target, qsizetype(size), error));
    }
    Step("written");

    // The sidecar likewise, beside the file it describes; it goes into place just before the calendar,
    // whose events it still matches by their earlier fingerprints should the save stop in between.
    const QString metaPath = GetMetaName(target);
    const QByteArray metaName = Native(metaPath);
    const QString metaBase = QFileInfo(metaPath).fileName();
    STemporary metaTemporary;
    if (meta) {
        struct stat oldMeta {};
        const bool metaExists = ::stat(metaName.constData(), &oldMeta) == 0;
        if (metaExists && !S_ISREG(oldMeta.st_mode)) {
            DiscardTemporary(temporary);
            return Failure(
                FileError(S_ISDIR(oldMeta.st_mode) ? DocError::IsFolder : DocError::NotRegular, metaPath));
        }
        // The sidecar names the file it goes with by its size and modification time.
        if (stamped)
            StampEventMeta(*meta, made.st_size,
                           qint64(made.st_mtim.tv_sec) * 1000000000 + made.st_mtim.tv_nsec);
        if (!CreateTemporary(folder, metaBase, mode, metaTemporary)) {
            DiscardTemporary(temporary);
            return Failure(WriteOpenError(metaPath));
        }
        if (exists)
            TakeOwnerAndMode(metaTemporary.fd, old);
        const bool metaWritten = WriteAllTo(metaTemporary.fd, meta->constData(), meta->size());
        int metaError = errno;
        const bool metaSynced = FinishTemporary(metaTemporary);
        if (metaWritten && !metaSynced)
            metaError = errno;
        if (!metaWritten || !metaSynced) {
            DiscardTemporary(metaTemporary);
            DiscardTemporary(temporary);
            return Failure(WriteFailedError(metaPath, meta->size(), metaError));
        }
        Step("meta-written");
    }

    // The backup is a second name for the old file, which stays at its path meanwhile.
    const QString backup = saveBackup ? GetBackupName(target) : QString();
    if (!backup.isEmpty() && exists && !MakeBackup(targetName, old, backup))
        result.errors << FileError(DocError::BackupNotSaved, backup);

    if (meta) {
        if (!PlaceTemporary(metaTemporary, folder, metaBase, metaName)) {
            error = errno;
            DiscardTemporary(temporary);
            result.ok = false;
            result.errors << FileError(error == EACCES || error == EPERM ? DocError::AccessDenied
                                                                         : DocError::FailedToSave,
                                       metaPath);
            return result;
        }
        Step("meta-replaced");
    }

    // One rename puts the new file in place of the old.
    if (!PlaceTemporary(temporary, folder, base, targetName)) {
        error = errno;
        result.ok = false;
        result.errors << (error == EACCES || error == EPERM ? FileError(DocError::AccessDenied, target)
                                                            : FileError(DocError::FailedToSave, target));
        return result;
    }
    Step("replaced");
    SyncFolder(folder);
    Step("synced");
    if (newStamp) {
        struct stat placed {};
        if (stampBytes && (stamped || ::stat(targetName.constData(), &placed) == 0))
            *newStamp = StampOf(stamped ? made : placed, *stampBytes);
        else
            *newStamp = SFileStamp();
    }
    return result;
}

} // namespace

SDocResult SaveCalendarFile(const QString& path, const QByteArray& bytes, bool saveBackup, QByteArray* meta,
                            SFileStamp* newStamp) {
    const BodyWriter body = [&bytes](int fd, qint64& written, bool&) {
        written = bytes.size();
        return WriteAllTo(fd, bytes.constData(), bytes.size());
    };
    return SaveFileFrom(path, body, saveBackup, meta, newStamp, &bytes, nullptr);
}

SDocResult SaveFileInPieces(const QString& path, const std::function<bool(const FilePieceWriter&)>& produce,
                            bool& abandoned) {
    abandoned = false;
    const BodyWriter body = [&produce](int fd, qint64& written, bool& abandon) {
        bool failed = false;
        int error = 0;
        const FilePieceWriter write = [&](const char* data, qsizetype size) {
            if (failed)
                return false;
            if (!WriteAllTo(fd, data, size)) {
                failed = true;
                error = errno;
                return false;
            }
            written += size;
            return true;
        };
        abandon = !produce(write) && !failed;
        errno = error;
        return !failed;
    };
    return SaveFileFrom(path, body, false, nullptr, nullptr, nullptr, &abandoned);
}

SSaveTestHooks& SaveTestHooks() {
    static SSaveTestHooks hooks;
    return hooks;
}

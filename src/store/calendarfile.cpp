// Reading a calendar file as its records need, and saving one with its ".BAK" backup so that the file
// is never missing or half written.
#include "store/calendarfile.h"

#include "platform/archive.h"
#include "store/calendarformat.h"
#include "store/eventmeta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <cerrno>
#include <fcntl.h>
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

// A name in folder that nothing has: "." + base + "." and six random letters.
QByteArray TemporaryName(const QString& folder, const QString& base) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return Native(folder + u'/' + u'.' + base + u'.' + suffix);
}

// Creates a new file of a temporary name in folder; its descriptor, or -1 with errno set.
int CreateTemporary(const QString& folder, const QString& base, mode_t mode, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(folder, base);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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

// Where links are impossible, a synced copy of the old file under a temporary name in folder.
bool CopyTemporary(const QByteArray& target, const struct stat& old, const QString& folder,
                   const QString& base, QByteArray& name) {
    const int in = ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (in < 0)
        return false;
    const int out = CreateTemporary(folder, base, S_IRUSR | S_IWUSR, name);
    if (out < 0) {
        ::close(in);
        return false;
    }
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
    copied = SyncAndClose(out) && copied;
    if (!copied)
        ::unlink(name.constData());
    return copied;
}

// Keeps the old file target as backup: a temporary second name for it, then a rename over the backup
// name, which replaces any old backup only once the new one is complete.
bool MakeBackup(const QByteArray& target, const struct stat& old, const QString& backup) {
    const QFileInfo info(backup);
    const QString folder = info.absolutePath();
    QByteArray temporary;
    if (!LinkTemporary(target, folder, info.fileName(), temporary) &&
        !CopyTemporary(target, old, folder, info.fileName(), temporary))
        return false;
    Step("backup-made");
    if (::rename(temporary.constData(), Native(backup).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    // A rename between two names of one file leaves both (the backup was already a link to the old
    // file): the temporary name goes.
    struct stat left {};
    if (::lstat(temporary.constData(), &left) == 0)
        ::unlink(temporary.constData());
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

} // namespace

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
    return {};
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

SDocResult SaveCalendarFile(const QString& path, const QByteArray& bytes, bool saveBackup, QByteArray* meta) {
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

    // The new file is written whole and synced under a temporary name beside the old one, with the
    // old one's permissions, before anything else is touched.
    QByteArray temporary;
    const mode_t mode = exists ? mode_t(S_IRUSR | S_IWUSR) : mode_t(0666); // a new file: as the umask says
    const int fd = CreateTemporary(folder, QFileInfo(target).fileName(), mode, temporary);
    if (fd < 0)
        return Failure(WriteOpenError(target));
    if (exists)
        TakeOwnerAndMode(fd, old);
    Step("created");
    const bool written = WriteAllTo(fd, bytes.constData(), bytes.size());
    int error = errno;
    const bool synced = SyncAndClose(fd);
    if (written && !synced)
        error = errno;
    if (!written || !synced) {
        ::unlink(temporary.constData());
        return Failure(WriteFailedError(target, bytes.size(), error));
    }
    Step("written");

    // The sidecar likewise, beside the file it describes; it goes into place just before the calendar,
    // whose events it still matches by their earlier fingerprints should the save stop in between.
    const QString metaPath = GetMetaName(target);
    const QByteArray metaName = Native(metaPath);
    QByteArray metaTemporary;
    if (meta) {
        struct stat oldMeta {};
        const bool metaExists = ::stat(metaName.constData(), &oldMeta) == 0;
        if (metaExists && !S_ISREG(oldMeta.st_mode)) {
            ::unlink(temporary.constData());
            return Failure(
                FileError(S_ISDIR(oldMeta.st_mode) ? DocError::IsFolder : DocError::NotRegular, metaPath));
        }
        // The sidecar names the file it goes with by its size and modification time, which the rename
        // keeps.
        struct stat written {};
        if (::stat(temporary.constData(), &written) == 0)
            StampEventMeta(*meta, written.st_size,
                           qint64(written.st_mtim.tv_sec) * 1000000000 + written.st_mtim.tv_nsec);
        const int metaFd = CreateTemporary(folder, QFileInfo(metaPath).fileName(), mode, metaTemporary);
        if (metaFd < 0) {
            ::unlink(temporary.constData());
            return Failure(WriteOpenError(metaPath));
        }
        if (exists)
            TakeOwnerAndMode(metaFd, old);
        const bool metaWritten = WriteAllTo(metaFd, meta->constData(), meta->size());
        int metaError = errno;
        const bool metaSynced = SyncAndClose(metaFd);
        if (metaWritten && !metaSynced)
            metaError = errno;
        if (!metaWritten || !metaSynced) {
            ::unlink(metaTemporary.constData());
            ::unlink(temporary.constData());
            return Failure(WriteFailedError(metaPath, meta->size(), metaError));
        }
        Step("meta-written");
    }

    // The backup is a second name for the old file, which stays at its path meanwhile.
    const QString backup = saveBackup ? GetBackupName(target) : QString();
    if (!backup.isEmpty() && exists && !MakeBackup(targetName, old, backup))
        result.errors << FileError(DocError::BackupNotSaved, backup);

    if (meta) {
        if (::rename(metaTemporary.constData(), metaName.constData()) != 0) {
            error = errno;
            ::unlink(metaTemporary.constData());
            ::unlink(temporary.constData());
            result.ok = false;
            result.errors << FileError(error == EACCES || error == EPERM ? DocError::AccessDenied
                                                                         : DocError::FailedToSave,
                                       metaPath);
            return result;
        }
        Step("meta-replaced");
    }

    // One rename puts the new file in place of the old.
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        error = errno;
        ::unlink(temporary.constData());
        result.ok = false;
        result.errors << (error == EACCES || error == EPERM ? FileError(DocError::AccessDenied, target)
                                                            : FileError(DocError::FailedToSave, target));
        return result;
    }
    Step("replaced");
    SyncFolder(folder);
    Step("synced");
    return result;
}

SSaveTestHooks& SaveTestHooks() {
    static SSaveTestHooks hooks;
    return hooks;
}

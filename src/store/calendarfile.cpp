// Reading a calendar file whole, and saving one with its ".BAK" backup.
#include "store/calendarfile.h"

#include "res/strings.h"
#include "store/calendarformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QtEndian>

namespace {

// The framework's own texts for file errors; "%1" stands for the file's path.
const char* const kFailedToSave = "Failed to save document.";
const char* const kNotFound = "%1 was not found.";
const char* const kAccessDenied = "Access to %1 was denied.";
const char* const kIsFolder = "%1 is a folder, not a file.";
const char* const kBadPath = "%1 cannot be saved because its folder does not exist.";
const char* const kDiskFull = "There is not enough disk space to save %1.";
const char* const kReadError = "%1 could not be read: %2.";

SDocMessage Warning(const QString& text) {
    return SDocMessage{text, MessageIcon::Warning, 0};
}

SDocMessage FileMessage(const char* text, const QString& path) {
    return Warning(QString::fromUtf8(text).arg(QDir::toNativeSeparators(path)));
}

SDocMessage FileMessage(const char* text, const QString& path, const QString& reason) {
    return Warning(QString::fromUtf8(text).arg(QDir::toNativeSeparators(path), reason));
}

// Reads the whole file; on failure leaves the message naming the cause.
bool ReadWholeFile(const QString& path, QByteArray& bytes, SDocResult& result) {
    const QFileInfo info(path);
    if (!info.exists()) {
        result.messages << FileMessage(kNotFound, path);
        return false;
    }
    if (info.isDir()) {
        result.messages << FileMessage(kIsFolder, path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!info.isReadable() || file.error() == QFileDevice::PermissionsError)
            result.messages << FileMessage(kAccessDenied, path);
        else
            result.messages << FileMessage(kReadError, path, file.errorString());
        return false;
    }
    // A file of another version is refused on its first four bytes; the rest need not be read.
    const QByteArray head = file.peek(4);
    if (head.size() == 4 && qFromLittleEndian<std::int32_t>(head.constData()) != kCalendarFileVersion)
        bytes = head;
    else
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.messages << FileMessage(kReadError, path, file.errorString());
        return false;
    }
    return true;
}

// The message for a file that cannot be created or replaced at path.
SDocMessage WriteOpenMessage(const QString& path) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir())
        return FileMessage(kIsFolder, path);
    if (!folder.isDir())
        return FileMessage(kBadPath, path);
    if ((info.exists() && !info.isWritable()) || !folder.isWritable())
        return FileMessage(kAccessDenied, path);
    return Warning(QString::fromUtf8(kFailedToSave));
}

SDocMessage WriteFailedMessage(const QString& path, qsizetype bytes) {
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes)
        return FileMessage(kDiskFull, path);
    return Warning(QString::fromUtf8(kFailedToSave));
}

} // namespace

SDocResult ReadCalendarFile(const QString& path, QByteArray& bytes) {
    SDocResult result;
    if (!ReadWholeFile(QFileInfo(path).absoluteFilePath(), bytes, result))
        result.ok = false;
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

SDocResult SaveCalendarFile(const QString& path, const QByteArray& bytes, bool saveBackup) {
    SDocResult result;
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    // Through a link, the file it points to is replaced and backed up; the link stays.
    QString target = fullPath;
    const QFileInfo info(fullPath);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        target = info.canonicalFilePath();

    // The new file is written whole to a temporary file beside the old one (with its permissions)
    // before the old file is touched, so a failed write never costs the only good copy.
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        result.ok = false;
        result.messages << WriteOpenMessage(target);
        return result;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting(); // the temporary file goes with the QSaveFile
        result.ok = false;
        result.messages << WriteFailedMessage(target, bytes.size());
        return result;
    }

    QString backup;
    if (saveBackup)
        backup = GetBackupName(target);
    bool backedUp = false;
    // The old backup goes only when a file takes its place: with nothing at the path it may be the last
    // copy of a calendar.
    if (!backup.isEmpty() && QFileInfo::exists(target)) {
        QFile::remove(backup); // failure ignored: the rename below reports it
        backedUp = QFile::rename(target, backup);
        if (!backedUp)
            result.messages << Warning(FormatString(533, {QDir::toNativeSeparators(backup)}));
    }

    if (!file.commit()) {
        if (backedUp)
            QFile::rename(backup, target); // the old file goes back in its place
        result.ok = false;
        result.messages << WriteFailedMessage(target, bytes.size());
        return result;
    }
    return result;
}

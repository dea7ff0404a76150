// The texts of the store's outcomes, for the desktop program and orvana-cli alike.
#include "store/docresult.h"

#include "res/stringids.h"
#include "res/strings.h"

#include <QDir>

namespace {

// The framework's own texts for file errors; "%1" stands for the file's path.
const char* const kFailedToSave = "Failed to save document.";
const char* const kNotFound = "%1 was not found.";
const char* const kAccessDenied = "Access to %1 was denied.";
const char* const kIsFolder = "%1 is a folder, not a file.";
const char* const kNotRegular = "%1 is not a regular file.";
const char* const kBadPath = "%1 cannot be saved because its folder does not exist.";
const char* const kDiskFull = "There is not enough disk space to save %1.";
const char* const kReadError = "%1 could not be read: %2.";
const char* const kUnexpectedFormat = "Unexpected file format.";

QString WithPath(const char* text, const QString& path) {
    return QString::fromUtf8(text).arg(QDir::toNativeSeparators(path));
}

} // namespace

QString DocErrorText(const SDocError& error) {
    switch (error.code) {
    case DocError::NotFound:
        return WithPath(kNotFound, error.path);
    case DocError::AccessDenied:
        return WithPath(kAccessDenied, error.path);
    case DocError::IsFolder:
        return WithPath(kIsFolder, error.path);
    case DocError::NotRegular:
        return WithPath(kNotRegular, error.path);
    case DocError::BadPath:
        return WithPath(kBadPath, error.path);
    case DocError::DiskFull:
        return WithPath(kDiskFull, error.path);
    case DocError::ReadError:
        return QString::fromUtf8(kReadError).arg(QDir::toNativeSeparators(error.path), error.reason);
    case DocError::FailedToSave:
        return QString::fromUtf8(kFailedToSave);
    case DocError::NeedsNewerVersion:
        return FormatString(kStrNeedsNewerVersion, {QDir::toNativeSeparators(error.path), error.version});
    case DocError::UnexpectedFormat:
        return QString::fromUtf8(kUnexpectedFormat);
    case DocError::BackupNotSaved:
        return FormatString(kStrCannotSaveBackup, {QDir::toNativeSeparators(error.path)});
    }
    return QString::fromUtf8(kUnexpectedFormat);
}

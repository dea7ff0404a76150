// The texts of the store's outcomes, for the desktop program and orvana-cli alike.
#include "store/docresult.h"

#include "res/stringids.h"
#include "res/strings.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The framework's own texts for file errors; "%1" stands for the file's path.
const char* const kFailedToSave = QT_TRANSLATE_NOOP("DocResult", "Failed to save document.");
// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is;
// the lookup happens each time an error is turned into text, so the language installed at that
// moment is used.
const char* const kNotFound = QT_TRANSLATE_NOOP("DocResult", "%1 was not found.");
const char* const kAccessDenied = QT_TRANSLATE_NOOP("DocResult", "Access to %1 was denied.");
const char* const kIsFolder = QT_TRANSLATE_NOOP("DocResult", "%1 is a folder, not a file.");
const char* const kNotRegular = QT_TRANSLATE_NOOP("DocResult", "%1 is not a regular file.");
const char* const kBadPath =
    QT_TRANSLATE_NOOP("DocResult", "%1 cannot be saved because its folder does not exist.");
const char* const kDiskFull = QT_TRANSLATE_NOOP("DocResult", "There is not enough disk space to save %1.");
const char* const kReadError = QT_TRANSLATE_NOOP("DocResult", "%1 could not be read: %2.");
const char* const kUnexpectedFormat = QT_TRANSLATE_NOOP("DocResult", "Unexpected file format.");

// The context "DocResult" must equal the one the texts are marked with above, or the lookup finds
// no translation and gives the English text.
QString WithPath(const char* text, const QString& path) {
    return QCoreApplication::translate("DocResult", text).arg(QDir::toNativeSeparators(path));
}

} // namespace

// Every code has its own return and there is no default, so a compiler that checks switches over
// enums can point out a code added without a text.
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
        // Both arguments go into one arg call, which fills the markers in a single pass: a path
        // such as "/tmp/%2.orv" keeps its "%2", where a second chained call would put the reason
        // there.
        return QCoreApplication::translate("DocResult", kReadError)
            .arg(QDir::toNativeSeparators(error.path), error.reason);
    case DocError::FailedToSave:
        return QCoreApplication::translate("DocResult", kFailedToSave);
    case DocError::NeedsNewerVersion:
        return FormatString(kStrNeedsNewerVersion, {QDir::toNativeSeparators(error.path), error.version});
    case DocError::UnexpectedFormat:
        return QCoreApplication::translate("DocResult", kUnexpectedFormat);
    case DocError::BackupNotSaved:
        return FormatString(kStrCannotSaveBackup, {QDir::toNativeSeparators(error.path)});
    }
    // Reached only when code holds a value outside the enumerators.
    return QCoreApplication::translate("DocResult", kUnexpectedFormat);
}

// Reading and writing .ics files. The write is the calendar file's safe save without its backup.
#include "interchange/icalfile.h"

#include "res/ids_interchange.h"
#include "res/strings.h"
#include "store/calendarfile.h"

#include <QFile>
#include <filesystem>
#include <system_error>

using namespace InterchangeIds;

bool ReadICalendarFile(const QString& path, QByteArray& bytes, QString& problem) {
    std::error_code error;
    const std::filesystem::path name(QFile::encodeName(path).toStdString());
    const std::filesystem::file_status status = std::filesystem::status(name, error);
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // A FIFO or device would block or never end; a folder cannot be read.
        problem = LoadString(kStrFileNotRegular);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = FormatString(kStrFileNotReadable, {file.errorString()});
        return false;
    }
    if (file.size() > qint64(kMaxICalendarMegabytes) * 1024 * 1024) {
        problem = FormatString(kStrFileTooLarge, {kMaxICalendarMegabytes});
        return false;
    }
    // Read into a buffer of the file's size (readAll grows its own past it); a file that grew meanwhile
    // is read on to its end.
    bytes.resize(file.size());
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read >= 0 && read < bytes.size())
        bytes.resize(read);
    else if (read >= 0 && !file.atEnd())
        bytes += file.readAll();
    if (read < 0 || file.error() != QFileDevice::NoError) {
        problem = FormatString(kStrFileNotReadable, {file.errorString()});
        return false;
    }
    return true;
}

SDocResult WriteICalendarFile(const QString& path, const QByteArray& bytes) {
    return SaveCalendarFile(path, bytes, false);
}

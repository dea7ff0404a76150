// Reading and writing .ics files. The write is the calendar file's safe save without its backup.
#include "interchange/icalfile.h"

#include "platform/archive.h"
#include "res/ids_interchange.h"
#include "res/strings.h"
#include "store/calendarfile.h"
#include "store/calendarformat.h"
#include "store/eventarray.h"
#include "store/eventmeta.h"

#include <QFileInfo>

#include <QFile>
#include <filesystem>
#include <limits>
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
    // Read into a buffer of the file's size (readAll grows its own past it); a file that grew meanwhile,
    // or one that tells no size, is read on to its end.
    bytes.resize(file.size());
    const qint64 read = bytes.isEmpty() ? 0 : file.read(bytes.data(), bytes.size());
    if (read >= 0 && read < bytes.size())
        bytes.resize(read);
    else if (read >= 0)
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

namespace {

// The text is handed to the file in pieces of about this size.
constexpr qsizetype kPieceBytes = 1 << 20;

} // namespace

SDocResult WriteICalendarEvents(const QString& path, const EventList& events, SExportResult& result,
                                const SExportOptions& options) {
    result = SExportResult();
    bool abandoned = false;
    return SaveFileInPieces(
        path,
        [&](const FilePieceWriter& write) {
            CICalendarWriter writer(options);
            QByteArray text = CICalendarWriter::Header();
            text.reserve(kPieceBytes + 64 * 1024);
            for (const CEventItem* event : events) {
                if (event && writer.Write(*event, text, result.notes))
                    ++result.exported;
                if (text.size() >= kPieceBytes) {
                    if (!write(text.constData(), text.size()))
                        return false;
                    text.resize(0);
                }
            }
            text += CICalendarWriter::Footer();
            return write(text.constData(), text.size());
        },
        abandoned);
}

SDirectExport ExportCalendarFileDirect(const QString& calendar, const QString& path,
                                       const SExportOptions& options) {
    SDirectExport direct;
    const QString fullPath = QFileInfo(calendar).absoluteFilePath();
    CCalendarFileReader reader;
    if (!reader.Open(fullPath).ok || reader.Size() == 0)
        return direct;
    // What CVantryDoc::OnOpenDocument and AssignEventMeta give: entry i is record i only for a sidecar
    // written with this very file, holding an entry for each record and agreeing with every 16th and
    // the last, each record's fingerprint taken before its entry is assigned.
    const CEventMetaFile meta = ReadEventMeta(ReadEventMetaFile(fullPath));
    if (meta.Count() == 0 || meta.CalendarSize() != reader.Size() ||
        meta.CalendarModifiedNs() != reader.ModifiedNs())
        return direct;
    SExportResult& result = direct.result;
    bool abandoned = false;
    bool readWhole = false; // every record read and written: a failure after it is the .ics file's
    direct.saved = SaveFileInPieces(
        path,
        [&](const FilePieceWriter& write) {
            CICalendarWriter writer(options);
            QByteArray text = CICalendarWriter::Header();
            text.reserve(kPieceBytes + 64 * 1024);
            bool fits = true;
            bool writeFailed = false;
            size_t index = 0;
            DayKey lastKey = std::numeric_limits<DayKey>::min();
            // Each record is written when the next one has agreed, so the last can still be checked.
            std::unique_ptr<CEventItem> pending;
            quint64 pendingPrint = 0;
            const auto send = [&](const CEventItem& event) {
                if (writer.Write(event, text, result.notes))
                    ++result.exported;
                if (text.size() >= kPieceBytes) {
                    writeFailed = !write(text.constData(), text.size());
                    text.resize(0);
                }
            };
            const SDocResult read = reader.Read([&](CArchive& ar) {
                ReadCalendar(ar, [&](std::unique_ptr<CEventItem> event) {
                    if (!fits || writeFailed)
                        return;
                    const DayKey key = DayKeyOf(event->GetStartDate());
                    const quint64 print = EventFingerprint(*event);
                    if (index >= meta.Count() || key < lastKey ||
                        (index % 16 == 0 && print != meta.Fingerprint(index))) {
                        fits = false; // a calendar opened as a whole orders or names them otherwise
                        return;
                    }
                    lastKey = key;
                    meta.AssignTo(*event, index);
                    if (event->m_uid.IsNull())
                        event->m_uid = CEventUid::Create(); // as the store gives one on filing
                    ++index;
                    if (pending)
                        send(*pending);
                    pending = std::move(event);
                    pendingPrint = print;
                });
            });
            if (writeFailed)
                return false;
            if (!read.ok || !fits || index != meta.Count() || !pending ||
                pendingPrint != meta.Fingerprint(index - 1))
                return false;
            readWhole = true;
            send(*pending);
            if (writeFailed)
                return false;
            text += CICalendarWriter::Footer();
            return write(text.constData(), text.size());
        },
        abandoned);
    // A file that cannot be written before the calendar was read whole is told by the caller's own
    // export, after what it finds wrong with the calendar.
    direct.done = !abandoned && (direct.saved.ok || readWhole);
    if (!direct.done)
        direct = SDirectExport(); // what was counted before it declined
    return direct;
}

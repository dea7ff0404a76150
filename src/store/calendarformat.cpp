// Reading and writing the calendar file's bytes.
#include "store/calendarformat.h"

#include "platform/archive.h"

namespace {

// Smallest event record: 120 fixed bytes and two empty strings of one length byte each.
constexpr qsizetype kMinRecordSize = 122;
// A generous guess of one record's size, to size the save buffer once.
constexpr qsizetype kTypicalRecordSize = 192;
// Versions a later program could have written; any other number is damage, not a version.
constexpr std::int32_t kLastPlausibleVersion = 1000;

} // namespace

void WriteCalendar(CArchive& ar, const QList<CEventItem*>& events) {
    ar.Reserve(8 + qsizetype(events.size()) * kTypicalRecordSize);
    ar.WriteInt32(kCalendarFileVersion);
    ar.WriteInt32(std::int32_t(events.size()));
    for (CEventItem* event : events)
        event->Serialize(ar);
}

namespace {

// Reads version and count, then hands each record to sink; sized(count) first, once the count is
// known to fit in the bytes.
template <class Sized, class Sink> void ReadRecords(CArchive& ar, Sized sized, Sink sink) {
    const std::int32_t version = ar.ReadInt32();
    if (ar.Failed())
        return;
    if (version != kCalendarFileVersion) {
        ar.FailSchema(version);
        return;
    }
    const std::int32_t count = ar.ReadInt32();
    if (ar.Failed() || count <= 0)
        return;
    // A count the remaining bytes cannot hold is a damaged file, refused before any record is read
    // (over a file, the bytes its size says remain).
    if (count > ar.Remaining() / kMinRecordSize) {
        ar.SetError(ArchiveError::EndOfFile);
        return;
    }
    sized(count);
    for (std::int32_t i = 0; i < count; ++i) {
        auto event = std::make_unique<CEventItem>();
        event->Serialize(ar);
        if (ar.Failed())
            return;
        sink(std::move(event));
    }
}

} // namespace

void ReadCalendar(CArchive& ar, const std::function<void(std::unique_ptr<CEventItem>)>& sink) {
    ReadRecords(
        ar, [](std::int32_t) {}, sink);
}

void ReadCalendar(CArchive& ar, std::vector<std::unique_ptr<CEventItem>>& records) {
    ReadRecords(
        ar, [&records](std::int32_t count) { records.reserve(records.size() + size_t(count)); },
        [&records](std::unique_ptr<CEventItem> event) { records.push_back(std::move(event)); });
}

SDocResult UnexpectedFormat(const CArchive& ar, const QString& path) {
    SDocResult result;
    result.ok = false;
    const std::int32_t version = ar.BadSchemaVersion();
    if (ar.Error() == ArchiveError::BadSchema && version > kCalendarFileVersion &&
        version <= kLastPlausibleVersion)
        result.errors << SDocError{DocError::NeedsNewerVersion, path, QString(), int(version)};
    result.errors << SDocError{DocError::UnexpectedFormat, path, QString(), 0};
    return result;
}

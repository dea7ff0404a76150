// The sidecar FILE.orv.meta: what the calendar file cannot hold about its events (UID, modification
// time, sequence, and room for properties another calendar program gave an event), one entry per record
// in the calendar file's order. The calendar's bytes stay as they are; entries are matched to records by
// the fingerprint of their fields, so a sidecar that is missing, older, or from another copy of the
// calendar costs only the identities it cannot match.
//
// Format (little-endian), version 1:
//   "ORVMETA\n"  8 bytes
//   u32 version (1), u32 entry count
//   i64 size, i64 modified  the calendar file it was written with: its size and modification time in
//                           nanoseconds since 1970 (-1, 0 when not known)
//   per entry:
//     u64 fingerprint  EventFingerprint of the record as saved
//     u64 previous     the fingerprint the event had in the calendar file this save replaced (0: none)
//     i64 modified     milliseconds since 1970 UTC (0: unknown)
//     i32 sequence
//     u8  uid kind     0: a UUID, 16 bytes follow; 1: a text, u16 byte count and its UTF-8 follow
//     u32 kept         byte count of the iCalendar properties kept with the event (the blob of
//                      interchange/icalkept.h), then the bytes; an older copy of the program skips them
// A reader stops at the first entry that does not fit the file; what it read is used.
#pragma once

#include "model/eventitem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

constexpr quint32 kEventMetaVersion = 1;

// A 64-bit digest of every field the calendar file holds for the event (never 0).
quint64 EventFingerprint(const CEventItem& event);
// The sidecar's name for a calendar file.
QString GetMetaName(const QString& path);

// The bytes of the sidecar beside the calendar file at path (through links, as the save writes it);
// empty when there is none or it cannot be read: it only adds identities.
QByteArray ReadEventMetaFile(const QString& path);
// The sidecar of events in the order their records are written; each event's fingerprint goes to
// fingerprints too, when given.
QByteArray WriteEventMeta(const QList<CEventItem*>& events, std::vector<quint64>* fingerprints = nullptr);
// A sidecar as read: its header and where each of its whole entries starts in its bytes.
class CEventMetaFile {
public:
    size_t Count() const { return m_offsets.size(); }
    // The calendar file it was written with: size and modification time (-1, 0 when not known).
    qint64 CalendarSize() const { return m_calendarSize; }
    qint64 CalendarModifiedNs() const { return m_calendarModifiedNs; }
    quint64 Fingerprint(size_t i) const;
    quint64 Previous(size_t i) const;
    // Gives event the UID, modification time, sequence and kept properties of entry i.
    void AssignTo(CEventItem& event, size_t i) const;

private:
    friend CEventMetaFile ReadEventMeta(QByteArray bytes);
    QByteArray m_bytes;
    std::vector<quint32> m_offsets;
    qint64 m_calendarSize = -1;
    qint64 m_calendarModifiedNs = 0;
};

// Writes the size and modification time of the calendar file into a sidecar's header.
void StampEventMeta(QByteArray& meta, qint64 size, qint64 modifiedNs);
// The entries of a sidecar, as far as they can be read; none for another format or version.
CEventMetaFile ReadEventMeta(QByteArray bytes);
// Gives each record the identity of the entry that matches it and sets its saved fingerprint. Entries
// match by fingerprint, equal records taking equal entries in order; then the entries left by the
// fingerprint their event had before it was last changed (a calendar file older than its sidecar).
// Records left without an entry keep a null UID (the store gives them new ones).
// When the sidecar was written with this very file (its size and modification time, given; -1 when
// unknown), holds an entry for each record and agrees with a sample of them, entry i is record i.
void AssignEventMeta(const std::vector<std::unique_ptr<CEventItem>>& records, const CEventMetaFile& meta,
                     qint64 calendarSize = -1, qint64 calendarModifiedNs = 0);
// AssignEventMeta with the sidecar beside the calendar file at path (ReadEventMetaFile), the file read with
// the given size and modification time. A sidecar written with that very file is read a piece at a time,
// entry i going to record i as AssignEventMeta would give it; any other is read whole.
void AssignEventMetaFile(const std::vector<std::unique_ptr<CEventItem>>& records, const QString& path,
                         qint64 calendarSize, qint64 calendarModifiedNs);

// Writing, reading and matching the sidecar of a calendar file.
#include "store/eventmeta.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>
#include <cstring>
#include <unordered_map>

namespace {

constexpr char kMagic[8] = {'O', 'R', 'V', 'M', 'E', 'T', 'A', '\n'};
// Fixed part of an entry before its UID: fingerprint, previous, modified, sequence, kind.
constexpr qsizetype kEntryHead = 8 + 8 + 8 + 4 + 1;
// Magic, version, count, the calendar file's size and modification time.
constexpr qsizetype kHeaderSize = 8 + 4 + 4 + 8 + 8;
constexpr qsizetype kMaxUidBytes = 0xffff;
// A sidecar larger than this is not ours: a hundred bytes an event for ten million events.
constexpr qint64 kMaxMetaSize = qint64(1) << 30;

// A fast 64-bit mix of words: the fingerprint only has to tell records apart, not resist anyone.
class CFingerprint {
public:
    void Word(quint64 w) {
        m_h = (m_h ^ w) * 0x9E3779B97F4A7C15ULL;
        m_h ^= m_h >> 29;
    }
    void Int(std::int64_t v) { Word(quint64(v)); }
    void Double(double d) {
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        Word(bits);
    }
    void Date(const COleDateTime& date) {
        Double(date.m_dt);
        Int(std::int64_t(date.m_status));
    }
    void Text(const QString& text) {
        const qsizetype bytes = text.size() * qsizetype(sizeof(char16_t));
        Int(bytes);
        const char* data = reinterpret_cast<const char*>(text.constData());
        qsizetype i = 0;
        for (; i + 8 <= bytes; i += 8) {
            quint64 w = 0;
            std::memcpy(&w, data + i, 8);
            Word(w);
        }
        if (i < bytes) {
            quint64 w = 0;
            std::memcpy(&w, data + i, size_t(bytes - i));
            Word(w);
        }
    }
    void Time(const CEventTime& t) {
        Int((std::int64_t(t.GetHour()) << 40) ^ (std::int64_t(t.GetMinute()) << 8) ^ t.IsSet());
    }
    quint64 Value() const { return m_h ? m_h : 1; }

private:
    quint64 m_h = 0xcbf29ce484222325ULL;
};

// Reads little-endian values from bytes, failing for good at the first one that does not fit.
class CMetaReader {
public:
    explicit CMetaReader(const QByteArray& bytes) : m_bytes(bytes) {}
    bool Ok() const { return m_ok; }
    qsizetype Left() const { return m_bytes.size() - m_pos; }
    qsizetype Position() const { return m_pos; }
    const char* Take(qsizetype n) {
        if (!m_ok || n < 0 || n > Left()) {
            m_ok = false;
            return nullptr;
        }
        const char* p = m_bytes.constData() + m_pos;
        m_pos += n;
        return p;
    }
    template <typename T> T Get() {
        const char* p = Take(sizeof(T));
        return p ? qFromLittleEndian<T>(p) : T{};
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

// Adds value to set; false when it was there already.
bool Insert(QSet<CEventUid>& set, const CEventUid& value) {
    const qsizetype before = set.size();
    set.insert(value);
    return set.size() != before;
}

} // namespace

quint64 EventFingerprint(const CEventItem& event) {
    CFingerprint f;
    f.Text(event.m_description);
    f.Text(event.m_details);
    f.Int(event.m_priority);
    f.Date(event.m_startDate);
    f.Time(event.m_begin);
    f.Time(event.m_end);
    const CEventNotify& n = event.m_notify;
    f.Int((std::int64_t(n.m_on) << 48) ^ (std::int64_t(n.m_unit) << 32) ^ std::uint32_t(n.m_amount));
    f.Date(n.m_acknowledged);
    const CEventRepeat& r = event.m_repeat;
    f.Int((std::int64_t(r.m_on) << 32) ^ std::uint32_t(r.m_kind));
    f.Int((std::int64_t(r.m_first) << 32) ^ std::uint32_t(r.m_second));
    f.Int(r.m_third);
    std::int64_t days = 0;
    for (size_t i = 0; i < r.m_weekdays.size(); ++i)
        days |= std::int64_t(r.m_weekdays[i] & 0xff) << (8 * i);
    f.Int(days);
    f.Date(r.m_to);
    return f.Value();
}

QString GetMetaName(const QString& path) {
    return path + QLatin1String(".meta");
}

namespace {

// Opens the sidecar of the calendar file at path for reading; false when there is none to read.
bool OpenMetaFile(const QString& path, QFile& file) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    file.setFileName(GetMetaName(canonical.isEmpty() ? path : canonical));
    const QFileInfo info(file);
    return info.isFile() && info.size() <= kMaxMetaSize && file.open(QIODevice::ReadOnly);
}

} // namespace

QByteArray ReadEventMetaFile(const QString& path) {
    QFile file;
    if (!OpenMetaFile(path, file))
        return {};
    return file.readAll();
}

QByteArray WriteEventMeta(const QList<CEventItem*>& events, std::vector<quint64>* fingerprints) {
    // Sized for UUIDs, written through a pointer; a text UID grows the buffer first.
    constexpr qsizetype kUuidEntry = kEntryHead + 16 + 4;
    QByteArray out(kHeaderSize + events.size() * kUuidEntry, Qt::Uninitialized);
    char* p = out.data();
    const auto put = [&p](auto value) {
        qToLittleEndian(value, p);
        p += sizeof value;
    };
    std::memcpy(p, kMagic, sizeof kMagic);
    p += sizeof kMagic;
    put(quint32(kEventMetaVersion));
    put(quint32(events.size()));
    put(qint64(-1)); // the calendar file's size and time, stamped by the save
    put(qint64(0));
    if (fingerprints) {
        fingerprints->clear();
        fingerprints->reserve(size_t(events.size()));
    }
    for (qsizetype i = 0; i < events.size(); ++i) {
        const CEventItem* event = events[i];
        // Unchanged since the file was read or written: its fingerprint is the saved one.
        const quint64 print = event->m_changedSinceSaved || event->m_savedFingerprint == 0
                                  ? EventFingerprint(*event)
                                  : event->m_savedFingerprint;
        if (fingerprints)
            fingerprints->push_back(print);
        const bool isText = !event->m_uid.IsUuid();
        QByteArray text;
        if (isText) {
            text = event->m_uid.Text().toUtf8();
            text.truncate(kMaxUidBytes); // a longer UID cannot come from any file this program reads
            const qsizetype at = p - out.constData();
            out.resize(out.size() + 2 + text.size() - 16);
            p = out.data() + at;
        }
        put(print);
        put(event->m_savedFingerprint);
        put(qint64(event->m_modifiedTime));
        put(qint32(event->m_sequence));
        if (!isText) {
            put(quint8(0));
            // RFC 4122 byte order: the first three fields big-endian.
            const QUuid& uuid = event->m_uid.Uuid();
            qToBigEndian(uuid.data1, p);
            qToBigEndian(uuid.data2, p + 4);
            qToBigEndian(uuid.data3, p + 6);
            std::memcpy(p + 8, uuid.data4, 8);
            p += 16;
        } else {
            put(quint8(1));
            put(quint16(text.size()));
            std::memcpy(p, text.constData(), size_t(text.size()));
            p += text.size();
        }
        const QByteArray& kept = event->m_kept;
        if (!kept.isEmpty()) {
            const qsizetype at = p - out.constData();
            out.resize(out.size() + kept.size());
            p = out.data() + at;
        }
        put(quint32(kept.size()));
        if (!kept.isEmpty()) {
            std::memcpy(p, kept.constData(), size_t(kept.size()));
            p += kept.size();
        }
    }
    Q_ASSERT(p == out.constData() + out.size());
    return out;
}

void StampEventMeta(QByteArray& meta, qint64 size, qint64 modifiedNs) {
    if (meta.size() < kHeaderSize)
        return;
    const qint64 le[2] = {qToLittleEndian(size), qToLittleEndian(modifiedNs)};
    std::memcpy(meta.data() + sizeof kMagic + 8, le, sizeof le);
}

CEventMetaFile ReadEventMeta(QByteArray bytes) {
    CEventMetaFile file;
    CMetaReader in(bytes);
    const char* magic = in.Take(sizeof kMagic);
    if (!magic || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
        return file;
    if (in.Get<quint32>() != kEventMetaVersion)
        return file;
    const quint32 count = in.Get<quint32>();
    const qint64 size = in.Get<qint64>();
    const qint64 modified = in.Get<qint64>();
    if (!in.Ok())
        return file;
    // Each entry takes at least its head, a UID and a length: a count the bytes cannot hold is damage.
    file.m_offsets.reserve(size_t(qMin<qint64>(count, in.Left() / (kEntryHead + 2 + 4))));
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype at = in.Position();
        in.Take(kEntryHead - 1);
        const quint8 kind = in.Get<quint8>();
        if (kind == 0)
            in.Take(16);
        else if (kind == 1)
            in.Take(in.Get<quint16>());
        else
            break;
        in.Take(qsizetype(in.Get<quint32>()));
        if (!in.Ok())
            break;
        file.m_offsets.push_back(quint32(at));
    }
    file.m_calendarSize = size;
    file.m_calendarModifiedNs = modified;
    file.m_bytes = std::move(bytes);
    return file;
}

quint64 CEventMetaFile::Fingerprint(size_t i) const {
    return qFromLittleEndian<quint64>(m_bytes.constData() + m_offsets[i]);
}

quint64 CEventMetaFile::Previous(size_t i) const {
    return qFromLittleEndian<quint64>(m_bytes.constData() + m_offsets[i] + 8);
}

namespace {

// Gives event the identity of the entry at p, which was checked to fit.
void AssignEntry(CEventItem& event, const char* p) {
    event.m_modifiedTime = qFromLittleEndian<qint64>(p + 16);
    event.m_sequence = qFromLittleEndian<qint32>(p + 24);
    p += kEntryHead;
    if (p[-1] == 0) {
        event.m_uid = CEventUid(QUuid::fromRfc4122(QByteArrayView(p, 16)));
        p += 16;
    } else {
        const quint16 bytes = qFromLittleEndian<quint16>(p);
        event.m_uid = CEventUid::FromText(QString::fromUtf8(p + 2, bytes));
        p += 2 + bytes;
    }
    const quint32 kept = qFromLittleEndian<quint32>(p);
    event.m_kept = kept ? QByteArray(p + 4, qsizetype(kept)) : QByteArray();
}

// The entries of a sidecar file one after the other, read in pieces; each is whole where it is given.
class CMetaStream {
public:
    explicit CMetaStream(QFile& file) : m_file(file), m_left(file.size()) {}
    // The next entry, or null when it does not fit the file (or the file cannot be read).
    const char* NextEntry() {
        if (!Ensure(kEntryHead))
            return nullptr;
        const quint8 kind = quint8(m_bytes[m_pos + kEntryHead - 1]);
        qint64 size = kEntryHead;
        if (kind == 0) {
            size += 16;
        } else if (kind == 1) {
            if (!Ensure(size + 2))
                return nullptr;
            size += 2 + qFromLittleEndian<quint16>(m_bytes.constData() + m_pos + size);
        } else {
            return nullptr;
        }
        if (!Ensure(size + 4))
            return nullptr;
        size += 4 + qint64(qFromLittleEndian<quint32>(m_bytes.constData() + m_pos + size));
        if (!Ensure(size))
            return nullptr;
        const char* entry = m_bytes.constData() + m_pos;
        m_pos += qsizetype(size);
        return entry;
    }
    // The header's bytes.
    const char* Header() {
        if (!Ensure(kHeaderSize))
            return nullptr;
        m_pos += kHeaderSize;
        return m_bytes.constData() + m_pos - kHeaderSize;
    }

private:
    // n bytes readable at m_pos; never more asked of the file than it holds.
    bool Ensure(qint64 n) {
        const qsizetype have = m_bytes.size() - m_pos;
        if (have >= n)
            return true;
        if (n - have > m_left)
            return false;
        m_bytes.remove(0, m_pos);
        m_pos = 0;
        const qint64 want = qMin(m_left, qMax(n - have, kPiece));
        m_bytes.resize(have + qsizetype(want));
        qint64 filled = 0;
        while (filled < want) {
            const qint64 got = m_file.read(m_bytes.data() + have + filled, want - filled);
            if (got <= 0)
                break;
            filled += got;
        }
        m_bytes.resize(have + qsizetype(filled));
        m_left -= filled;
        if (filled < want)
            m_left = 0;
        return m_bytes.size() >= n;
    }

    static constexpr qint64 kPiece = 256 * 1024;
    QFile& m_file;
    qint64 m_left; // bytes of the file not yet taken
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

} // namespace

void CEventMetaFile::AssignTo(CEventItem& event, size_t i) const {
    // The entry was checked to fit when the sidecar was read.
    AssignEntry(event, m_bytes.constData() + m_offsets[i]);
}

void AssignEventMeta(const std::vector<std::unique_ptr<CEventItem>>& records, const CEventMetaFile& meta,
                     qint64 calendarSize, qint64 calendarModifiedNs) {
    const size_t entries = meta.Count();
    // A file's time can stand still for a few milliseconds: a sample of the records must agree too.
    const auto sampleAgrees = [&] {
        for (size_t i = 0; i < records.size(); i += 16)
            if (EventFingerprint(*records[i]) != meta.Fingerprint(i))
                return false;
        return EventFingerprint(*records.back()) == meta.Fingerprint(entries - 1);
    };
    if (calendarSize >= 0 && meta.CalendarSize() == calendarSize &&
        meta.CalendarModifiedNs() == calendarModifiedNs && !records.empty() && entries == records.size() &&
        sampleAgrees()) {
        for (size_t i = 0; i < records.size(); ++i) {
            meta.AssignTo(*records[i], i);
            records[i]->m_savedFingerprint = meta.Fingerprint(i);
            records[i]->m_changedSinceSaved = false;
        }
        return;
    }
    std::vector<quint64> prints(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        prints[i] = EventFingerprint(*records[i]);
        records[i]->m_savedFingerprint = prints[i];
        records[i]->m_changedSinceSaved = false;
    }
    // The sidecar this program wrote with the file: entry i is record i.
    size_t same = 0;
    while (same < records.size() && same < entries && prints[same] == meta.Fingerprint(same)) {
        meta.AssignTo(*records[same], same);
        ++same;
    }
    // A damaged sidecar may name one UID twice: the first record keeps it.
    const auto dropRepeatedUids = [&records] {
        QSet<CEventUid> seen;
        for (const auto& record : records)
            if (!record->m_uid.IsNull() && !Insert(seen, record->m_uid))
                record->m_uid = CEventUid();
    };
    if (same == records.size()) {
        dropRepeatedUids();
        return;
    }
    // Otherwise by content: each record takes the first entry left with its fingerprint, then with
    // the fingerprint its event had before the change that the calendar file may not hold yet.
    std::vector<bool> used(entries, false);
    std::vector<bool> matched(records.size(), false);
    const auto match = [&](bool byPrevious) {
        std::unordered_map<quint64, std::vector<size_t>> byPrint;
        for (size_t k = same; k < entries; ++k) {
            const quint64 key = byPrevious ? meta.Previous(k) : meta.Fingerprint(k);
            if (!used[k] && key != 0)
                byPrint[key].push_back(k);
        }
        std::unordered_map<quint64, size_t> next;
        for (size_t i = same; i < records.size(); ++i) {
            if (matched[i])
                continue;
            const auto it = byPrint.find(prints[i]);
            if (it == byPrint.end())
                continue;
            size_t& n = next[prints[i]];
            while (n < it->second.size() && used[it->second[n]])
                ++n;
            if (n == it->second.size())
                continue;
            const size_t k = it->second[n++];
            used[k] = true;
            matched[i] = true;
            meta.AssignTo(*records[i], k);
        }
    };
    match(false);
    match(true);
    dropRepeatedUids();
}

void AssignEventMetaFile(const std::vector<std::unique_ptr<CEventItem>>& records, const QString& path,
                         qint64 calendarSize, qint64 calendarModifiedNs) {
    if (records.empty())
        return;
    QFile file;
    if (!OpenMetaFile(path, file)) {
        AssignEventMeta(records, CEventMetaFile(), calendarSize, calendarModifiedNs);
        return;
    }
    // The sidecar written with this file: entry i is record i, as long as every entry is there and a
    // sample of them agrees (AssignEventMeta's test, made as the entries pass).
    CMetaStream in(file);
    const char* header = in.Header();
    size_t given = 0;
    bool agrees = header && std::memcmp(header, kMagic, sizeof kMagic) == 0 &&
                  qFromLittleEndian<quint32>(header + 8) == kEventMetaVersion &&
                  qFromLittleEndian<quint32>(header + 12) == records.size() && calendarSize >= 0 &&
                  qFromLittleEndian<qint64>(header + 16) == calendarSize &&
                  qFromLittleEndian<qint64>(header + 24) == calendarModifiedNs;
    for (; agrees && given < records.size(); ++given) {
        const char* entry = in.NextEntry();
        CEventItem& record = *records[given];
        const quint64 print = entry ? qFromLittleEndian<quint64>(entry) : 0;
        if (!entry ||
            ((given % 16 == 0 || given + 1 == records.size()) && EventFingerprint(record) != print)) {
            agrees = false;
            break;
        }
        AssignEntry(record, entry);
        record.m_savedFingerprint = print;
        record.m_changedSinceSaved = false;
    }
    if (agrees)
        return;
    // Otherwise by content, over the whole sidecar; the records given an entry above are as read again.
    const CEventItem fresh;
    for (size_t i = 0; i < given; ++i) {
        CEventItem& record = *records[i];
        record.m_uid = fresh.m_uid;
        record.m_modifiedTime = fresh.m_modifiedTime;
        record.m_sequence = fresh.m_sequence;
        record.m_kept = fresh.m_kept;
        record.m_savedFingerprint = fresh.m_savedFingerprint;
        record.m_changedSinceSaved = fresh.m_changedSinceSaved;
    }
    file.seek(0);
    AssignEventMeta(records, ReadEventMeta(file.size() <= kMaxMetaSize ? file.readAll() : QByteArray()),
                    calendarSize, calendarModifiedNs);
}

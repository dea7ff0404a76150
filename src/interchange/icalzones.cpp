// TZID to system zone: the zone database's own names and links, a vendor's prefix, Windows names.
#include "interchange/icalzones.h"

#include "interchange/windowszones.h"

#include <QFileInfo>
#include <QList>
#include <algorithm>

namespace {

// A name that can only name a file below the zone database's folder: letters, digits, "_", "-",
// "+" and "/" between parts, no part "." or "..".
bool IsZoneFileName(const QByteArray& name) {
    if (name.isEmpty() || name.size() > 64 || name.startsWith('/') || name.endsWith('/'))
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c == '+' || c == '/'))
            return false;
    for (const QByteArray& part : name.split('/'))
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    return true;
}

// Qt lists only the zones of zone1970.tab (no links such as US/Central or Asia/Calcutta), so a name is
// also taken where the zone database holds a file of that name.
QTimeZone ZoneOfName(const QByteArray& name) {
    if (name.isEmpty())
        return {};
    if (QTimeZone::isTimeZoneIdAvailable(name))
        return QTimeZone(name);
    if (!IsZoneFileName(name))
        return {};
    for (const char* folder : {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/", "/usr/share/lib/zoneinfo/"}) {
        const QFileInfo file(QString::fromLatin1(folder) + QString::fromLatin1(name));
        if (file.isFile()) {
            const QTimeZone zone(name);
            return zone.isValid() ? zone : QTimeZone();
        }
    }
    return {};
}

} // namespace

QTimeZone SystemZoneOfTzid(const QByteArray& tzid) {
    const QByteArray id = tzid.trimmed();
    if (id.isEmpty())
        return {};
    if (const QByteArray iana = IanaOfWindowsZone(id); !iana.isEmpty())
        if (const QTimeZone zone = ZoneOfName(iana); zone.isValid())
            return zone;
    QList<QByteArray> candidates{id};
    for (qsizetype slash = id.indexOf('/'); slash >= 0; slash = id.indexOf('/', slash + 1))
        candidates << id.mid(slash + 1);
    for (const QByteArray& candidate : std::as_const(candidates))
        if (const QTimeZone zone = ZoneOfName(candidate); zone.isValid())
            return zone;
    return {};
}

QDate AllDayUntilDay(QDate utcDate, int hour, int minute) {
    if (!utcDate.isValid())
        return {};
    if (hour == 23 && minute == 59)
        return utcDate;
    // Local midnight of UTC+13 .. UTC-10 lies from 11:00 the day before to 10:00 of the day.
    return hour >= 11 ? utcDate.addDays(1) : utcDate;
}

COffsetTable::COffsetTable(const QTimeZone& zone) {
    m_first = zone.offsetFromUtc(QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC));
    int current = m_first;
    // Year by year: over a longer span Qt gives only the changes the zone file lists (up to 2037), not
    // those of its rule for the years after.
    for (int year = 1900; year <= 2100; ++year) {
        const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
        const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
        for (const QTimeZone::OffsetData& change : zone.transitions(from, to)) {
            const qint64 at = change.atUtc.toSecsSinceEpoch();
            if (change.offsetFromUtc == current || (!m_at.empty() && at <= m_at.back()))
                continue;
            m_at.push_back(at);
            m_offsets.push_back(change.offsetFromUtc);
            current = change.offsetFromUtc;
        }
    }
}

int COffsetTable::OffsetAt(qint64 utc) const {
    const auto it = std::upper_bound(m_at.begin(), m_at.end(), utc);
    return it == m_at.begin() ? m_first : m_offsets[size_t(it - m_at.begin() - 1)];
}

qint64 COffsetTable::MomentOf(qint64 wall) const {
    // The offsets a day before and after: changes of the clock lie further apart than that.
    const int before = OffsetAt(wall - 86400);
    const int after = OffsetAt(wall + 86400);
    const qint64 early = wall - before;
    const qint64 late = wall - after;
    const bool earlyFits = OffsetAt(early) == before;
    const bool lateFits = OffsetAt(late) == after;
    if (earlyFits && lateFits)
        return std::min(early, late);
    if (lateFits)
        return late;
    return early;
}

// The events of one date key, in the order they were added.
#include "store/eventarray.h"

#include "model/calendar.h"

#include <algorithm>

// The inverse of DayKeyFromText: kNoDayKey becomes an empty text, and kUnsplitDayKey the text
// GetDateKey gives an invalid date.
QString DayKeyText(DayKey key) {
    if (key == kNoDayKey)
        return {};
    return GetDateKey(key == kUnsplitDayKey ? COleDateTime::Invalid()
                                            : COleDateTime(double(key), DateTimeStatus::Valid));
}

DayKey DayKeyFromText(const QString& text) {
    if (text.size() == 8 &&
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        const COleDateTime date(text.left(4).toInt(), text.mid(4, 2).toInt(), text.right(2).toInt(), 0, 0, 0);
        // Formatting the date back catches days that do not exist: "20240230" gives kNoDayKey
        // whether the date is refused or moved into March.
        if (date.IsValid() && GetDateKey(date) == text)
            return DayKeyOf(date);
        return kNoDayKey;
    }
    return text == GetDateKey(COleDateTime::Invalid()) ? kUnsplitDayKey : kNoDayKey;
}

// Compares addresses, not contents, so an equal copy of an event is not found; the result is -1
// then.
qsizetype CEventArray::Find(const CEventItem* event) const {
    const auto it = std::find_if(m_events.begin(), m_events.end(),
                                 [event](const std::unique_ptr<CEventItem>& e) { return e.get() == event; });
    return it == m_events.end() ? -1 : qsizetype(it - m_events.begin());
}

// The index must be within the array, so a -1 from Find has to be ruled out first.
std::unique_ptr<CEventItem> CEventArray::TakeAt(qsizetype index) {
    std::unique_ptr<CEventItem> event = std::move(m_events[size_t(index)]);
    m_events.erase(m_events.begin() + index);
    return event;
}

// The indexes must ascend without repeats, as one cursor follows them through a single pass. With
// events a to e and indexes {1, 3}, b and d are taken, and a, c and e close up into slots 0 to 2.
std::vector<std::unique_ptr<CEventItem>> CEventArray::TakeAt(const std::vector<qsizetype>& indexes) {
    std::vector<std::unique_ptr<CEventItem>> taken;
    taken.reserve(indexes.size());
    size_t kept = 0;
    size_t next = 0;
    for (size_t i = 0; i < m_events.size(); ++i) {
        if (next < indexes.size() && size_t(indexes[next]) == i) {
            taken.push_back(std::move(m_events[i]));
            ++next;
        } else {
            if (kept != i)
                m_events[kept] = std::move(m_events[i]);
            ++kept;
        }
    }
    // The slots cut off here were all moved from, so no event is destroyed.
    m_events.resize(kept);
    return taken;
}

void CEventArray::InsertAt(qsizetype index, std::unique_ptr<CEventItem> event) {
    const qsizetype at = std::clamp<qsizetype>(index, 0, GetSize());
    m_events.insert(m_events.begin() + at, std::move(event));
}

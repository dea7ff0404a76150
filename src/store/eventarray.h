// CEventArray: the events filed under one date key, in the order they were added. Owns them.
#pragma once

#include "model/eventitem.h"

#include <QString>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

// The day table's key of a date: its day number (0 = 30 December 1899), one for every moment of the
// day; kUnsplitDayKey for all dates that cannot be split into fields, which share one text key too.
// Keys order as the text keys "%04d%02d%02d" do, so the day table keeps the same order.
using DayKey = std::int64_t;
constexpr DayKey kUnsplitDayKey = std::numeric_limits<DayKey>::min();
// No key: no day named.
constexpr DayKey kNoDayKey = std::numeric_limits<DayKey>::max();

inline DayKey DayKeyOf(const COleDateTime& date) {
    long day = 0;
    return date.GetDayNumber(day) ? DayKey(day) : kUnsplitDayKey;
}
// The text key of the dates of a key (GetDateKey); empty for kNoDayKey.
QString DayKeyText(DayKey key);
// The key whose text key is text; kNoDayKey when no date has that text key.
DayKey DayKeyFromText(const QString& text);

class CEventArray {
public:
    qsizetype GetSize() const { return qsizetype(m_events.size()); }
    CEventItem* GetAt(qsizetype index) const { return m_events[size_t(index)].get(); }
    void Add(std::unique_ptr<CEventItem> event) { m_events.push_back(std::move(event)); }
    // Room for count more events without a reallocation.
    void Reserve(qsizetype count) { m_events.reserve(m_events.size() + size_t(count)); }
    // Puts the event at index (clamped to the array's end).
    void InsertAt(qsizetype index, std::unique_ptr<CEventItem> event);
    // Index of the event, or -1.
    qsizetype Find(const CEventItem* event) const;
    // Takes the event at index out of the array and hands it back.
    std::unique_ptr<CEventItem> TakeAt(qsizetype index);
    // Takes the events at the indexes (ascending, distinct, in range) out in one pass and hands them
    // back in that order; the others keep their order.
    std::vector<std::unique_ptr<CEventItem>> TakeAt(const std::vector<qsizetype>& indexes);

private:
    std::vector<std::unique_ptr<CEventItem>> m_events;
};

// CEventArray: the events filed under one date key, in the order they were added. Owns them.
#pragma once

#include "model/eventitem.h"

#include <memory>
#include <vector>

class CEventArray {
public:
    qsizetype GetSize() const { return qsizetype(m_events.size()); }
    CEventItem* GetAt(qsizetype index) const { return m_events[size_t(index)].get(); }
    void Add(std::unique_ptr<CEventItem> event) { m_events.push_back(std::move(event)); }
    // Puts the event at index (clamped to the array's end).
    void InsertAt(qsizetype index, std::unique_ptr<CEventItem> event);
    // Index of the event, or -1.
    qsizetype Find(const CEventItem* event) const;
    // Takes the event at index out of the array and hands it back.
    std::unique_ptr<CEventItem> TakeAt(qsizetype index);

private:
    std::vector<std::unique_ptr<CEventItem>> m_events;
};

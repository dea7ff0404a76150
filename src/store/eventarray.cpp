// The events of one date key, in the order they were added.
#include "store/eventarray.h"

#include <algorithm>

qsizetype CEventArray::Find(const CEventItem* event) const {
    const auto it = std::find_if(m_events.begin(), m_events.end(),
                                 [event](const std::unique_ptr<CEventItem>& e) { return e.get() == event; });
    return it == m_events.end() ? -1 : qsizetype(it - m_events.begin());
}

std::unique_ptr<CEventItem> CEventArray::TakeAt(qsizetype index) {
    std::unique_ptr<CEventItem> event = std::move(m_events[size_t(index)]);
    m_events.erase(m_events.begin() + index);
    return event;
}

void CEventArray::InsertAt(qsizetype index, std::unique_ptr<CEventItem> event) {
    const qsizetype at = std::clamp<qsizetype>(index, 0, GetSize());
    m_events.insert(m_events.begin() + at, std::move(event));
}

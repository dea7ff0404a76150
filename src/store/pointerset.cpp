// The pointer set: open addressing with linear probing over a table kept at most half full.
#include "store/pointerset.h"

namespace {

std::size_t TableFor(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    return size;
}

} // namespace

CPointerSet::CPointerSet(std::size_t count) : m_slots(TableFor(count)) {}

std::size_t CPointerSet::SlotOf(const void* pointer) const {
    // The pointer's bits mixed (events are aligned, so the low bits alone would crowd the table).
    std::uint64_t x = std::uint64_t(reinterpret_cast<std::uintptr_t>(pointer));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = std::size_t(x) & mask;
    while (m_slots[slot].pointer && m_slots[slot].pointer != pointer)
        slot = (slot + 1) & mask;
    return slot;
}

void CPointerSet::Grow() {
    std::vector<SSlot> old(m_slots.size() * 2);
    old.swap(m_slots);
    for (const SSlot& s : old)
        if (s.pointer)
            m_slots[SlotOf(s.pointer)] = s;
}

bool CPointerSet::Insert(const void* pointer) {
    if (!pointer)
        return false;
    if (2 * (m_size + 1) > m_slots.size())
        Grow();
    SSlot& slot = m_slots[SlotOf(pointer)];
    if (slot.pointer)
        return false;
    slot = {pointer, std::int32_t(m_size++)};
    return true;
}

std::int32_t CPointerSet::Find(const void* pointer) const {
    if (!pointer || m_size == 0)
        return -1;
    return m_slots[SlotOf(pointer)].number;
}

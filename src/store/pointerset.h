// CPointerSet: pointers (events, day arrays) numbered in the order they were added, looked up without a
// node per entry, for the operations and lists that name hundreds of thousands of events at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CPointerSet {
public:
    // Room for count pointers without growing.
    explicit CPointerSet(std::size_t count = 0);

    // Adds the pointer as number Size(); false (and nothing added) when it is in the set already or null.
    bool Insert(const void* pointer);
    // The pointer's number, -1 when it is not in the set.
    std::int32_t Find(const void* pointer) const;
    bool Contains(const void* pointer) const { return Find(pointer) >= 0; }
    std::size_t Size() const { return m_size; }

private:
    struct SSlot {
        const void* pointer = nullptr;
        std::int32_t number = -1;
    };
    std::size_t SlotOf(const void* pointer) const;
    void Grow();

    std::vector<SSlot> m_slots; // a power of two, at most half full
    std::size_t m_size = 0;
};

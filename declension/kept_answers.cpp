// The one store of the declension's kept answers: a place per kind of table, per thread.

#include "declension/kept_answers.h"

#include <atomic>
#include <vector>

namespace varek::declension::kept_store {

std::size_t NewSlot()
{
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Slot& SlotHere(std::size_t slot)
{
    thread_local std::vector<Slot> store;
    if (slot >= store.size())
        store.resize(slot + 1);
    return store[slot];
}

} // namespace varek::declension::kept_store

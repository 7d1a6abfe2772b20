// The places of the declension's kept answers: one per kind of table, the same on every thread.

#include "declension/kept_answers.h"

#include <atomic>

namespace varek::declension::kept_store {

std::size_t NewSlot()
{
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace varek::declension::kept_store

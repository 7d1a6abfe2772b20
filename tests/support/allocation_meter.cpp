// The counting operator new and delete that the allocation meter reads.
#include "tests/support/allocation_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};
std::atomic<long long> g_total{0};

void* Allocate(std::size_t size)
{
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    const auto bytes = static_cast<long long>(malloc_usable_size(p));
    g_total += bytes;
    const long long live = g_live += bytes;
    long long peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void Free(void* p) noexcept
{
    if (p != nullptr) {
        g_live -= static_cast<long long>(malloc_usable_size(p));
        std::free(p);
    }
}

} // namespace

// The other forms (arrays, nothrow) of the standard library call these.
void* operator new(std::size_t size)
{
    return Allocate(size);
}

void operator delete(void* p) noexcept
{
    Free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    Free(p);
}

namespace varek::testing {

AllocationMeter::AllocationMeter() : startTotal(g_total.load()), startLive(g_live.load())
{
    g_peak = startLive;
}

std::size_t AllocationMeter::TotalBytes() const
{
    return static_cast<std::size_t>(g_total.load() - startTotal);
}

std::size_t AllocationMeter::PeakBytes() const
{
    return static_cast<std::size_t>(g_peak.load() - startLive);
}

} // namespace varek::testing

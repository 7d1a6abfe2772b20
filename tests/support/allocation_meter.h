// AllocationMeter, the heap use of the code run while it lives.
#pragma once

#include <cstddef>

namespace varek::testing {

// Measures the heap use of the code run while it lives: every operator new and delete of the
// test program is counted (the program that links allocation_meter.cpp replaces them). One
// meter at a time, on one thread.
class AllocationMeter {
public:
    AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    // Bytes handed out since the meter was made, however soon they were freed.
    std::size_t TotalBytes() const;
    // The most bytes live at one time since the meter was made, above what was live then.
    std::size_t PeakBytes() const;

private:
    long long startTotal;
    long long startLive;
};

} // namespace varek::testing

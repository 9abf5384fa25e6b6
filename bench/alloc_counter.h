#pragma once
// Counts heap allocations made through operator new while a counter is open, so a benchmark can
// show that its steady state allocates nothing. Outside a counter the replaced operator new costs
// one predictable branch, so the other benchmarks in the program run as before.

#include <cstdint>

namespace rm::bench {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /// Allocations since this counter was opened.
    uint64_t count() const;

private:
    uint64_t start_;
};

}  // namespace rm::bench

// The program-wide replacement of operator new and delete behind AllocationCounter. It allocates
// with malloc and frees with free, as the standard library's own versions do on this platform.

#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// A count rather than a flag, so counters may nest or overlap: counting stops when the last one
// closes.
std::atomic<int> g_open{0};
std::atomic<uint64_t> g_allocations{0};

// Called before the memory is requested, so an attempt that ends in bad_alloc is counted too.
void Note() {
    if (g_open.load(std::memory_order_relaxed) > 0) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
    Note();
    // malloc(0) may return null, which would be taken for a failure and thrown.
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Note();
    const auto a = static_cast<std::size_t>(align);
    // For size 20 and alignment 16, 35 / 16 * 16 gives 32. Size 0 gives 0, so one whole alignment
    // unit is requested instead.
    const std::size_t rounded = (size + a - 1) / a * a;  // aligned_alloc wants a multiple
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// free takes memory from both malloc and aligned_alloc, so every form of delete can ignore the
// size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace rm::bench {

AllocationCounter::AllocationCounter() : start_(g_allocations.load(std::memory_order_relaxed)) {
    g_open.fetch_add(1, std::memory_order_relaxed);
}

AllocationCounter::~AllocationCounter() { g_open.fetch_sub(1, std::memory_order_relaxed); }

// Opened at totals 100 and 140, two counters read 50 and 10 once the total is 150. Allocations
// from all threads are included.
uint64_t AllocationCounter::count() const { return g_allocations.load(std::memory_order_relaxed) - start_; }

}  // namespace rm::bench

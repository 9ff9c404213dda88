// Counts heap allocations by replacing the global allocation functions of the benchmark program that
// includes this header (include it in exactly one source file of the program).
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {

inline std::atomic<long long> g_allocations{0};

inline long long Count() {
    return g_allocations.load(std::memory_order_relaxed);
}

inline void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a + (size == 0 ? a : 0))) return p;
    throw std::bad_alloc();
}

// Allocations per iteration since `before`, as a benchmark counter.
inline benchmark::Counter PerIteration(long long before) {
    return benchmark::Counter(static_cast<double>(Count() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace benchalloc

void* operator new(std::size_t size) {
    return benchalloc::Allocate(size);
}
void* operator new[](std::size_t size) {
    return benchalloc::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return benchalloc::AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return benchalloc::AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

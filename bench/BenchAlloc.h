// Counts heap allocations by replacing the global allocation functions of the benchmark program that
// includes this header (include it in exactly one source file of the program).
#pragma once

#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QV_BENCH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define QV_BENCH_TOGGLE_COLLECT() ((void)0)
#endif

namespace benchalloc {

inline std::atomic<long long> g_allocations{0};
// Stacks of allocations made while a Watch is open, printed to stderr (QV_BENCH_ALLOC_TRACE=N: the first N).
inline bool g_watching = false;
inline bool g_inTrace = false;
inline int g_traceLeft = -1;  // -1: not read from the environment yet

inline long long Count() {
    return g_allocations.load(std::memory_order_relaxed);
}

inline void TraceAllocation(std::size_t size) {
    if (!g_watching || g_inTrace || g_traceLeft == 0) return;
    g_inTrace = true;
    if (g_traceLeft < 0) {
        const char* n = std::getenv("QV_BENCH_ALLOC_TRACE");
        g_traceLeft = n != nullptr ? std::atoi(n) : 0;
    }
    if (g_traceLeft > 0) {
        --g_traceLeft;
        char line[64];
        const int len = std::snprintf(line, sizeof line, "-- allocation of %zu bytes in a watched frame\n", size);
        if (len > 0) (void)!::write(2, line, static_cast<std::size_t>(len));
        void* frames[32];
        backtrace_symbols_fd(frames, backtrace(frames, 32), 2);
    }
    g_inTrace = false;
}

// Opens a watch over the code that must not allocate (a steady frame) for the tracer above. Under callgrind
// (--collect-atstart=no) it also collects instructions inside the watch only: the total over the frames
// watched is their cost.
class Watch {
public:
    Watch() {
        g_watching = true;
        QV_BENCH_TOGGLE_COLLECT();
    }
    ~Watch() {
        QV_BENCH_TOGGLE_COLLECT();
        g_watching = false;
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
};

// --fail_on_alloc (taken out of argv before the benchmark library reads it): the program exits non-zero
// when a case that must be free of allocation made one; without it the counts are reported only.
inline bool g_failOnAlloc = false;
inline int g_allocFailures = 0;

inline void ParseFlags(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fail_on_alloc") == 0) {
            g_failOnAlloc = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[kept] = nullptr;
}

// Reports a case whose steady frames allocated; counted as a failure under --fail_on_alloc.
inline void ExpectNoAllocations(const std::string& name, double perFrame) {
    if (perFrame <= 0.0) return;
    std::fprintf(stderr, "%s: %s allocates %.2f times per steady frame (must be 0)\n",
                 g_failOnAlloc ? "FAIL" : "warning", name.c_str(), perFrame);
    ++g_allocFailures;
}

// The program's exit status for the allocation check.
inline int AllocationStatus() {
    if (g_allocFailures == 0) return 0;
    std::fprintf(stderr, "%d case(s) allocate in steady frames\n", g_allocFailures);
    return g_failOnAlloc ? 3 : 0;
}

inline void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    TraceAllocation(size);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    TraceAllocation(size);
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

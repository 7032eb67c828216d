#pragma once
// Counts the program's heap allocations, to show that a warm loop makes none. Include it in
// exactly one file of a benchmark program: it replaces the global operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace bench {
inline std::atomic<long long> g_allocations{0};
inline long long allocationCount() { return g_allocations.load(std::memory_order_relaxed); }

// The benchmark's loop, one `step()` an iteration, reporting the heap allocations per step.
template <typename Step>
void countAllocationsPerStep(benchmark::State& state, Step&& step) {
  const long long before = allocationCount();
  long long steps = 0;
  for (auto _ : state) {
    step();
    ++steps;
  }
  state.counters["allocs_per_frame"] = steps ? static_cast<double>(allocationCount() - before) / static_cast<double>(steps) : 0.0;
}
}  // namespace bench

void* operator new(std::size_t size) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC 12 takes free() inside a replacement operator delete for a mismatched pair, although
// every pointer here came from the malloc above; the pairing is right by construction.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

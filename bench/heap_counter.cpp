// Kept in its own file: defined beside its callers, g++ 12 inlines the
// replaced operators into library code and reports false bounds errors.
#include "bench/heap_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<std::size_t> totalBytes{0};
}  // namespace

namespace pelorine::bench::heap {
std::size_t Live() { return liveBytes.load(); }
std::size_t Peak() { return peakBytes.load(); }
std::size_t Total() { return totalBytes.load(); }
void ResetPeak(std::size_t to) { peakBytes = to; }
}  // namespace pelorine::bench::heap

void* operator new(std::size_t size) {
  void* p = std::malloc(size + sizeof(std::max_align_t));
  if (p == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(p) = size;
  const std::size_t live = liveBytes += size;
  totalBytes += size;
  std::size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(p) + sizeof(std::max_align_t);
}

void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  void* base = static_cast<char*>(p) - sizeof(std::max_align_t);
  liveBytes -= *static_cast<std::size_t*>(base);
  std::free(base);
}

void operator delete(void* p, std::size_t /*size*/) noexcept { operator delete(p); }

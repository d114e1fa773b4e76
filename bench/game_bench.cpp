// The game screen headless: one frame of a level in play (target under
// 0.5 ms), and the heap and peak memory of a level's first build, from
// LoadGamePage to the last tile landing, on the largest shipped catalogue.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/headless_game.h"

// Counts heap bytes so the build's allocations can be reported.
namespace {
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<std::size_t> totalBytes{0};
}  // namespace

// GCC sees the replaced operators inlined into new/delete expressions and
// takes free() for a mismatch; they are a matched malloc/free pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  void* p = std::malloc(size);
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t bytes = malloc_usable_size(p);
  const std::size_t live = liveBytes += bytes;
  totalBytes += bytes;
  std::size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  liveBytes -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

using namespace pelorine;

long PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The game at `level` of `language`, booted into the game scene by Boot().
app::HeadlessGame::Options At(const char* language, int level) {
  app::HeadlessGame::Options options;
  options.language = language;
  options.savedLevel = level;
  return options;
}

// Level 1051 of the Russian catalogue: 11 hidden words on 9 × 9, the most
// words of any shipped level (no shipped level has 15).
void BM_FirstBuildOfLargestLevel(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
    app::HeadlessGame game(At("ru", 1051));
    // Start of the scene: the catalogue and dictionary load, then the first build.
    std::size_t liveBefore = liveBytes.load();
    peakBytes = liveBefore;
    if (auto booted = game.Boot(); !booted) {
      state.SkipWithError(booted.error().message.c_str());
      return;
    }
    game.Settle();
    state.counters["start_peak_heap_bytes"] = static_cast<double>(peakBytes.load() - liveBefore);
    state.counters["start_live_heap_bytes"] = static_cast<double>(liveBytes.load() - liveBefore);
    // The level alone: LoadGamePage to the last tile landing, a second time.
    const std::size_t totalBefore = totalBytes.load();
    liveBefore = liveBytes.load();
    peakBytes = liveBefore;
    game.Page().LoadGamePage(-1, "normal");
    game.Settle();
    state.counters["build_allocated_bytes"] = static_cast<double>(totalBytes.load() - totalBefore);
    state.counters["build_peak_extra_bytes"] = static_cast<double>(peakBytes.load() - liveBefore);
    state.counters["process_peak_rss_kib"] = static_cast<double>(PeakRssKiB());
  }
}
BENCHMARK(BM_FirstBuildOfLargestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame of the English level 1051 in play (8 × 9, 11 words), idle.
void BM_FrameOfLevelInPlay(benchmark::State& state) {
  app::HeadlessGame game(At("en", 1051));
  if (auto booted = game.Boot(); !booted) {
    state.SkipWithError(booted.error().message.c_str());
    return;
  }
  game.Settle();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
    game.Engine().RunFrame();
  }
}
BENCHMARK(BM_FrameOfLevelInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace

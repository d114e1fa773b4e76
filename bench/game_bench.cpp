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

#include "app/users_db_owner.h"
#include "engine/backends/headless/headless_backend.h"
#include "game/game_page.h"
#include "services/desktop_services.h"
#include "services/scratch_folder.h"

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

// The game at `level` of `language`, booted into the game scene.
class BenchGame {
 public:
  BenchGame(const char* language, int level) {
    services::DesktopServiceOptions options;
    options.dataFolder = folder_.path();
    options.seed = 1;
    options.log = std::make_unique<services::MemoryLog>();
    services_ = services::MakeDesktopServices(std::move(options));
    controllers_.Add("GamePage", [this](engine::Engine& e) {
      return std::make_unique<game::GamePage>(
          e, game::GameContext{services_.context, owner_->Manager(), owner_->lclz()});
    });
    engine::EngineConfig config;
    config.resourceRoots = {PELORINE_DATA_DIR};
    config.dataFolder = folder_.path();
    engine_ = std::make_unique<engine::Engine>(backend_, clock_, controllers_, config);
    owner_ = std::make_unique<app::UsersDbOwner>(*engine_, *services_.context.log);
    (void)owner_->Load(language);
    owner_->usersDb().userTable[static_cast<std::size_t>(save::SaveManager::getUserSira(language))].level =
        level;
  }
  void Boot() { (void)engine_->Boot(1); }
  game::GamePage& Page() { return *engine_->FindController<game::GamePage>(); }
  engine::Engine& Engine() { return *engine_; }
  // Frames until the grid is built and every tile has landed.
  void Settle() {
    for (int i = 0; i < 600 && !(Page().ReadyForSwipe() && Engine().Tweens().RunningCount() == 0); ++i)
      Engine().RunFrame();
  }

 private:
  services::ScratchFolder folder_;
  engine::HeadlessBackend backend_;
  base::VirtualClock clock_{base::LocalDateTime{2026, 1, 1, 12, 0, 0}};
  services::DesktopServices services_;
  engine::ControllerRegistry controllers_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<app::UsersDbOwner> owner_;
};

// Level 1051 of the Russian catalogue: 11 hidden words on 9 × 9, the most
// words of any shipped level (no shipped level has 15).
void BM_FirstBuildOfLargestLevel(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
    BenchGame game("ru", 1051);
    // Start of the scene: the catalogue and dictionary load, then the first build.
    std::size_t liveBefore = liveBytes.load();
    peakBytes = liveBefore;
    game.Boot();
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
  BenchGame game("en", 1051);
  game.Boot();
  game.Settle();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
    game.Engine().RunFrame();
  }
}
BENCHMARK(BM_FrameOfLevelInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace

// Frames of the game screen while the levels map fills, headless: the map is
// opened at saved level 1000 and run frame by frame until every group row is
// built and the player's group is open, on the shipped English catalogue
// (argument 0) and on a generated one of 9665 records, the largest the game
// knows: 19165 levels, 384 groups (argument 1). Reported: the fill's frames,
// the longest and the mean frame (a frame at 60 fps has 16.7 ms).
// BM_WindowFramesWhileTheMapFills presents each of those frames in a real
// window as well (engine frame + present, pacing left out):
//   xvfb-run -a -s "-screen 0 540x1170x24" bench/pelorine_levels_map_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "base/resources.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "game/game_page.h"

namespace {

using namespace pelorine;  // NOLINT(google-build-using-namespace)

// An English catalogue of `records` two-word levels in a folder of its own.
std::filesystem::path WriteCatalogue(int records) {
  auto root = std::filesystem::temp_directory_path() / ("pelorine-map-bench-" + std::to_string(records));
  std::filesystem::create_directories(root / "database");
  std::ofstream out(root / "database" / "LogoListEN.json");
  out << R"({"logosarray":[)";
  for (int level = 1; level <= records; ++level) {
    out << (level > 1 ? "," : "") << R"({"level":)" << level
        << R"(,"subject":"Friends","row":3,"column":3,"quote":"The cat and the dog are friends.",)"
        << R"("words":["CAT","DOG"],"generated_set":"000CATDOG"})";
  }
  out << "]}";
  return root;
}

// Frames of one fill of the map; each one is also presented in `window` when given.
struct FillTimes {
  double longest = 0, total = 0;
  long frames = 0, slow = 0;  // slow: over a 60 fps frame
  std::size_t rows = 0;
  long slowestAt = 0;
};
FillTimes FillOnce(app::HeadlessGame& game, engine::SdlWindowBackend* window) {
  game::LevelsMapPart& map = game.Page().LevelsMap();
  FillTimes times;
  std::vector<engine::PlatformEvent> events;
  map.LevelsButtonClick();
  while (map.OpenGroup() == 0 && times.frames < 100000) {
    const auto before = std::chrono::steady_clock::now();
    game.Engine().RunFrame();
    if (window != nullptr) {
      events.clear();
      window->PollEvents(events);
      window->Present(game.LastFrame());
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    if (ms > times.longest) times.slowestAt = times.frames;
    times.longest = std::max(times.longest, ms);
    times.slow += ms > 1000.0 / 60 ? 1 : 0;
    times.total += ms;
    ++times.frames;
  }
  times.rows = map.GroupRowCount();
  game.Page().HandleBackPress();  // closes the map; the next fill builds it again
  game.Engine().RunFrame();
  return times;
}

// Fills the map once per iteration (argument: shipped or the largest catalogue).
void MeasureFills(benchmark::State& state, engine::SdlWindowBackend* window) {
  app::HeadlessGame::Options options;
  options.savedLevel = 1000;
  options.screen = engine::ScreenInfo{540, 1170, 96};
  if (state.range(0) == 1) options.resourceRoots.push_back(WriteCatalogue(9665));
  app::HeadlessGame game(options);
  if (auto booted = game.Boot(); !booted) {
    state.SkipWithError(booted.error().message.c_str());
    return;
  }
  for (int i = 0; i < 30; ++i) game.Engine().RunFrame();  // home settles
  if (window != nullptr) (void)FillOnce(game, window);    // fonts open, texts render a first time
  double longest = 0, total = 0;
  long frames = 0, slow = 0, slowestAt = 0;
  std::size_t rows = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
    const FillTimes times = FillOnce(game, window);
    state.SetIterationTime(times.total / 1000);
    total += times.total;
    frames += times.frames;
    slow += times.slow;
    if (times.longest >= longest) slowestAt = times.slowestAt;
    longest = std::max(longest, times.longest);
    rows = times.rows;
  }
  state.counters["group_rows"] = static_cast<double>(rows);
  state.counters["fill_frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["longest_frame_ms"] = longest;
  state.counters["mean_frame_ms"] = frames > 0 ? total / static_cast<double>(frames) : 0;
  state.counters["frames_over_16_7ms"] = static_cast<double>(slow) / static_cast<double>(state.iterations());
  state.counters["longest_at_frame"] = static_cast<double>(slowestAt);
}

void BM_FramesWhileTheMapFills(benchmark::State& state) { MeasureFills(state, nullptr); }
BENCHMARK(BM_FramesWhileTheMapFills)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The same frames presented in a real window (skipped without a display).
void BM_WindowFramesWhileTheMapFills(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");  // NOLINT(concurrency-mt-unsafe): read before any thread
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // NOLINT(concurrency-mt-unsafe)
  static const base::ResourceLocator locator(std::vector<std::filesystem::path>{PELORINE_DATA_DIR});
  engine::SdlBackendOptions options;
  options.resources = &locator;
  std::string error;
  auto window = engine::CreateSdlWindow(options, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  MeasureFills(state, window.get());
}
BENCHMARK(BM_WindowFramesWhileTheMapFills)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

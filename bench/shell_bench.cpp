// Start-up cost without a window: services, the start-up scene, the save,
// the 0.05 s bar (three virtual frames) and the game scene up to the first
// home frame. The windowed cold start adds the process, SDL and fonts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backends/headless/headless_backend.h"
#include "game/game_page.h"
#include "save/new_record.h"
#include "save/nrbf_writer.h"
#include "save/save_manager.h"
#include "services/desktop_services.h"
#include "services/scratch_folder.h"
#include "shell/shell_controllers.h"
#include "shell/splash_screen.h"

namespace {

using namespace pelorine;

// `language`: the record's language; its dictionary is the largest cost of the start.
void BM_StartupToFirstHomeFrame(benchmark::State& state, const std::string& language) {
  services::ScratchFolder folder;
  // A player past level 1 opens on the home screen.
  auto db = save::NewDatabase(base::LocalDateTime{2026, 1, 1, 12, 0, 0}, language);
  db.userTable[static_cast<std::size_t>(save::SaveManager::getUserSira(language))].level = 12;
  std::ofstream(folder.path() / "Users_v1.dat", std::ios::binary) << save::nrbf::WriteDatabase(db);
  int frames = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
    services::DesktopServiceOptions options;
    options.dataFolder = folder.path();
    options.seed = 1;
    options.log = std::make_unique<services::MemoryLog>();
    auto services = services::MakeDesktopServices(std::move(options));
    engine::ControllerRegistry registry;
    shell::AddShellControllers(registry, services.context);
    registry.Add("GamePage", [&services](engine::Engine& e) {
      auto* splash = e.FindController<shell::SplashScreen>();
      return std::make_unique<game::GamePage>(
          e, game::GameContext{services.context, splash->savemanager(), splash->lclz});
    });
    engine::HeadlessBackend backend;
    base::VirtualClock clock{base::LocalDateTime{2026, 1, 1, 12, 0, 0}};
    engine::EngineConfig config;
    config.resourceRoots = {PELORINE_DATA_DIR};
    config.dataFolder = folder.path();
    // Timed from here to the first home frame: tearing the scene down (which
    // waits for a dictionary still loading) is not part of the start.
    const auto started = std::chrono::steady_clock::now();
    engine::Engine engine(backend, clock, registry, config);
    if (!engine.Boot(0)) {
      state.SkipWithError("boot failed");
      break;
    }
    frames = 0;
    const engine::Node* home = nullptr;
    while (frames < 120 && (home == nullptr || !home->ActiveInHierarchy())) {
      engine.RunFrame();
      ++frames;
      if (engine.SceneIndex() == 1) home = engine.FindNode("homePanel");
    }
    if (home == nullptr || !home->ActiveInHierarchy()) {
      state.SkipWithError("home never showed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  state.counters["frames"] = frames;
}
BENCHMARK_CAPTURE(BM_StartupToFirstHomeFrame, en, std::string("en"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupToFirstHomeFrame, cs, std::string("cs"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

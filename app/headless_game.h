// The game scene on the headless backend over a scratch data folder, with its
// own record holder: what the game's tests and its benchmark build, so both
// drive the real screens the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/users_db_owner.h"
#include "base/local_clock.h"
#include "base/result.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "game/game_page.h"
#include "services/desktop_services.h"
#include "services/scratch_folder.h"

namespace pelorine::app {

class HeadlessGame {
 public:
  struct Options {
    std::string language = "en";
    int savedLevel = 1;  // the record's level of `language`
    // Looked up before the shipped data (a fixture catalogue, say).
    std::vector<std::filesystem::path> resourceRoots;
    std::uint64_t seed = 1;  // the engine's random streams
    // The save's file operations, for a test that fails them; it outlives the game.
    save::FileSystem* files = nullptr;
    engine::ScreenInfo screen;  // what the headless screen reports
    // The cloud service to talk to over HTTP; the in-memory stand-in when empty.
    std::string cloudUrl;
    std::string signInToken;  // signed in to Facebook with it when set
    // The services' answers are handed over after every script command; a
    // test that counts them itself turns this off.
    bool handOverServiceAnswers = true;
  };

  // Loads a first-run record and moves it to the saved level; Boot() opens the scene.
  explicit HeadlessGame(Options options);

  // Opens the game scene (build index 1).
  Status Boot();
  // Runs script lines (swipes, waits, taps, expectations) against the game.
  Status Play(std::string_view script);
  // Frames until the grid is built and every tile has landed.
  void Settle();

  game::GamePage& Page();
  save::SaveManager& Save() { return owner_->Manager(); }
  engine::Engine& Engine() { return *engine_; }
  // The draw list of the last frame.
  [[nodiscard]] const engine::DrawList& LastFrame() const { return backend_.LastFrame(); }
  base::VirtualClock& Clock() { return clock_; }
  // The local store the game buys from.
  services::LocalPurchaseService& Store() { return *services_.store; }
  services::StandInAdService& Ads() { return *services_.ads; }
  UsersDbOwner& Owner() { return *owner_; }
  [[nodiscard]] const std::filesystem::path& Folder() const { return folder_.path(); }
  // Every line the services logged.
  services::MemoryLog& Log() { return *log_; }
  // The outside services; nothing drains their answers but a test's own
  // callbacks->RunPending() (start-up's ServicesInit is not in this scene).
  services::ServiceContext& Services() { return services_.context; }
  // Whatever Load() reported (a test asserts it).
  [[nodiscard]] const Status& Loaded() const { return loaded_; }

 private:
  services::ScratchFolder folder_;
  engine::HeadlessBackend backend_;
  base::VirtualClock clock_{base::LocalDateTime{2026, 1, 1, 12, 0, 0}};
  services::DesktopServices services_;
  engine::ControllerRegistry controllers_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<UsersDbOwner> owner_;
  services::MemoryLog* log_ = nullptr;
  Status loaded_;
  bool handOverServiceAnswers_ = true;
};

}  // namespace pelorine::app

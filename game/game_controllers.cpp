/*
 * Builds the game controller only when the factory runs, looking up the start-up screen at that
 * moment.
 */
#include "game/game_controllers.h"

#include <stdexcept>

#include "game/game_page.h"
#include "shell/splash_screen.h"

namespace pelorine::game {

engine::ControllerFactory GamePageOnStartupRecord(services::ServiceContext& services) {
  return [&services](engine::Engine& e) -> std::unique_ptr<engine::SceneController> {
    auto* splash = e.FindController<shell::SplashScreen>();
    if (splash == nullptr) throw std::logic_error("the game scene opened without the start-up screen");
    // GameContext stores references, so this save manager and lclz must outlive the page.
    return std::make_unique<GamePage>(e, GameContext{services, splash->savemanager(), splash->lclz});
  };
}

}  // namespace pelorine::game

/*
 * Builds a windowless game and drives it by script. The constructor wires services, engine and
 * record holder together; Boot then opens scene 1, and Page throws until its controller exists.
 * Play parses the whole script before running any of it, so a parse error leaves the game
 * untouched.
 */
#include "app/headless_game.h"

#include <sstream>
#include <stdexcept>

#include "app/script.h"
#include "app/script_runner.h"

namespace pelorine::app {

HeadlessGame::HeadlessGame(Options options)
    : backend_(options.screen), handOverServiceAnswers_(options.handOverServiceAnswers) {
  services::DesktopServiceOptions serviceOptions;
  serviceOptions.dataFolder = folder_.path();
  serviceOptions.seed = 1;
  serviceOptions.cloudUrl = options.cloudUrl;
  serviceOptions.signInToken = options.signInToken;
  auto log = std::make_unique<services::MemoryLog>();
  // Taken before ownership moves into the options, so Log() can still reach the lines.
  log_ = log.get();
  serviceOptions.log = std::move(log);
  services_ = services::MakeDesktopServices(std::move(serviceOptions));
  // owner_ is still null here; the factory dereferences it only when a scene creates the page.
  controllers_.Add("GamePage", [this](engine::Engine& e) {
    return std::make_unique<game::GamePage>(
        e, game::GameContext{services_.context, owner_->Manager(), owner_->lclz()});
  });
  engine::EngineConfig config;
  config.resourceRoots = std::move(options.resourceRoots);
  config.resourceRoots.emplace_back(PELORINE_DATA_DIR);
  config.dataFolder = folder_.path();
  config.seed = options.seed;
  engine_ = std::make_unique<engine::Engine>(backend_, clock_, controllers_, config);
  owner_ = std::make_unique<UsersDbOwner>(*engine_, *services_.context.log, options.files);
  loaded_ = owner_->Load(options.language);
  // Level 1 needs no move, and a failed load stays in loaded_ for the caller to check.
  if (loaded_ && options.savedLevel > 1) loaded_ = owner_->MoveToLevel(options.language, options.savedLevel);
}

Status HeadlessGame::Boot() { return engine_->Boot(1); }

Status HeadlessGame::Play(std::string_view script) {
  auto commands = ParseScript(script);
  if (!commands) return commands.error();
  std::ostringstream out;
  ScriptRunner runner(*engine_, &clock_, out);
  // No start-up scene here to hand the services' answers over: they are
  // handed over after each command.
  if (!handOverServiceAnswers_) return runner.Run(*commands);
  // Answers already waiting are delivered first, so the first command sees their effects.
  services_.context.callbacks->RunPending();
  for (const ScriptCommand& command : *commands) {
    if (auto ran = runner.Run(std::span(&command, 1)); !ran) return ran;
    services_.context.callbacks->RunPending();
  }
  return Ok();
}

void HeadlessGame::Settle() {
  // Gives up silently after 600 frames if tiles or tweens never come to rest.
  for (int i = 0; i < 600 && !(Page().ReadyForSwipe() && engine_->Tweens().RunningCount() == 0); ++i) {
    engine_->RunFrame();
  }
}

game::GamePage& HeadlessGame::Page() {
  auto* page = engine_->FindController<game::GamePage>();
  if (page == nullptr) throw std::logic_error("HeadlessGame: the game scene is not open");
  return *page;
}

}  // namespace pelorine::app

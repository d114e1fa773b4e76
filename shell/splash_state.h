// What scripted play sees of the start-up scene: the shown panels, the
// record's language and rows, the readiness flags and the consent answer.
#pragma once

#include "engine/engine.h"
#include "engine/script_host.h"
#include "services/service_context.h"

namespace pelorine::shell {

// Lives only in the start-up scene, so the game scene's own host answers there.
class SplashState final : public engine::SceneController, public engine::ScriptHost {
 public:
  SplashState(engine::Engine& engine, services::ServiceContext& services)
      : SceneController(engine), services_(services) {}

  [[nodiscard]] std::string StateJson() override;
  [[nodiscard]] std::optional<engine::Vec2> CellPosition(int /*cell*/) override { return std::nullopt; }

 private:
  services::ServiceContext& services_;
};

}  // namespace pelorine::shell

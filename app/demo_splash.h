// Stand-in start-up screen until the real one exists: fills a loading bar,
// then switches to the game scene (build index 1) and lives on across it.
#pragma once

#include "engine/engine.h"

namespace pelorine::app {

class DemoSplash final : public engine::SceneController {
 public:
  using SceneController::SceneController;
  void Start() override;
  [[nodiscard]] int Switches() const { return switches_; }

 private:
  engine::Task Load();
  int switches_ = 0;
};

}  // namespace pelorine::app

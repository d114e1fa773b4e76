// Switches from the start-up screen to the game scene.
#pragma once

namespace pelorine::engine {
class Engine;
}

namespace pelorine::shell {

inline constexpr int kGameSceneIndex = 1;

class SceneLoader {
 public:
  explicit SceneLoader(engine::Engine& engine) : engine_(engine) {}
  // The switch happens at the start of the next frame.
  void LoadGamePage();

 private:
  engine::Engine& engine_;
};

}  // namespace pelorine::shell

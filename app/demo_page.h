// Stand-in game scene proving the engine layer: a coin button with a punch,
// a settings panel and the back key, and a 3x3 grid of letter tiles that a
// swipe along a row or column spells into a word.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/script_host.h"

namespace pelorine::app {

class DemoPage final : public engine::SceneController, public engine::ScriptHost {
 public:
  using SceneController::SceneController;
  void Start() override;
  void Update() override;
  void OnPause(bool paused) override { paused_ = paused; }

  [[nodiscard]] std::string StateJson() override;
  [[nodiscard]] std::optional<engine::Vec2> CellPosition(int cell) override;

 private:
  static constexpr int kSize = 3;
  void PlayButtonClick();
  void SettingsButtonClick();
  void CloseButtonClick();
  void Touch();
  engine::Task BuildGrid();
  void Judge();

  engine::Node* coinText_ = nullptr;
  engine::Node* wordText_ = nullptr;
  engine::Node* settingsPanel_ = nullptr;
  engine::Node* letterPanel_ = nullptr;
  std::vector<engine::Node*> tiles_;
  std::vector<int> selection_;
  std::string letters_ = "CATOWNSUN";
  std::vector<std::string> found_;
  int coins_ = 0;
  bool paused_ = false;
};

}  // namespace pelorine::app

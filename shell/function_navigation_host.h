// A navigation host made of callbacks, so the game screen can lend its level
// flow to home and navigation without deriving from another interface.
#pragma once

#include <functional>
#include <string_view>

#include "shell/navigation_host.h"

namespace pelorine::shell {

// NOLINTBEGIN(misc-non-private-member-variables-in-classes)
class FunctionNavigationHost final : public NavigationHost {
 public:
  explicit FunctionNavigationHost(int& stateback) : stateback_(stateback) {}

  int& stateback() override { return stateback_; }
  void LoadGamePage(int level, std::string_view playType) override {
    if (loadGamePage) loadGamePage(level, playType);
  }
  void LoadHomePage() override {
    if (loadHomePage) loadHomePage();
  }
  void SetLevelText(std::string_view playType, int level) override {
    if (setLevelText) setLevelText(playType, level);
  }
  void HideTutorial() override {
    if (hideTutorial) hideTutorial();
  }
  void DestroyLetterTiles() override {
    if (destroyLetterTiles) destroyLetterTiles();
  }
  void checkRetentionGold() override {
    if (retentionCheck) retentionCheck();
  }
  [[nodiscard]] bool PlayingDaily() const override { return playingDaily && playingDaily(); }
  [[nodiscard]] int loadlevel() const override { return loadLevel ? loadLevel() : -1; }

  std::function<void(int, std::string_view)> loadGamePage;
  std::function<void()> loadHomePage;
  std::function<void(std::string_view, int)> setLevelText;
  std::function<void()> hideTutorial;
  std::function<void()> destroyLetterTiles;
  std::function<void()> retentionCheck;
  std::function<bool()> playingDaily;
  std::function<int()> loadLevel;

 private:
  int& stateback_;
};
// NOLINTEND(misc-non-private-member-variables-in-classes)

}  // namespace pelorine::shell

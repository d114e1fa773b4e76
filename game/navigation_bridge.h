// What home and navigation ask of the game screen, answered by GamePage's
// level flow: navigation sits below the game scene and knows it only as
// this host.
#pragma once

#include "game/game_page.h"
#include "shell/navigation_host.h"

namespace pelorine::game {

class GamePage::NavigationBridge final : public shell::NavigationHost {
 public:
  explicit NavigationBridge(GamePage& page) : page_(page) {}

  int& stateback() override { return page_.flow_.stateback; }
  void LoadGamePage(int level, std::string_view playType) override {
    if (page_.flow_.HasContent()) page_.LoadGamePage(level, playType);
  }
  void LoadHomePage() override { page_.LoadHomePage(); }
  void SetLevelText(std::string_view playType, int level) override { page_.SetLevelText(playType, level); }
  void HideTutorial() override { page_.HideTutorial(); }
  void DestroyLetterTiles() override { page_.DestroyTiles(); }
  // The retention gift, else level 1 for a new player, else home; without
  // content only home can be shown.
  void checkRetentionGold() override {
    if (page_.flow_.HasContent()) {
      page_.checkRetentionGold();
    } else {
      page_.LoadHomePage();
    }
  }
  void HideBanner() override { page_.ads_->HideBanner(); }
  [[nodiscard]] bool PlayingDaily() const override { return page_.flow_.loadPlayType == "daily"; }
  [[nodiscard]] int loadlevel() const override { return page_.flow_.loadlevel; }
  [[nodiscard]] int userlevelno() const override { return page_.flow_.userlevelno; }
  void DestroyCalendar() override { page_.daily_->DestroyCalendar(); }
  void DestroyLevelsMap() override { page_.levelsMap_->DestroyLevelsMap(); }
  void FacebookLogin(std::string_view language, std::function<void()> onSignedIn) override {
    page_.CloudSave().FacebookLogin(language, std::move(onSignedIn));
  }

 private:
  GamePage& page_;
};

}  // namespace pelorine::game

// What home and navigation ask of the game screen that owns them: the level
// flow, the level text, the tutorial, the grid and the panels of other parts.
#pragma once

#include <functional>
#include <string_view>

namespace pelorine::shell {

class NavigationHost {
 public:
  virtual ~NavigationHost() = default;

  // 0 on the home screen, 1 while a level or daily puzzle is open; the
  // level flow sets it too, so there is one copy and the host keeps it.
  virtual int& stateback() = 0;
  virtual void LoadGamePage(int level, std::string_view playType) = 0;
  // The game screen's whole way home; it ends in HomeNavigation::LoadHomePage.
  virtual void LoadHomePage() = 0;
  virtual void SetLevelText(std::string_view playType, int level) = 0;
  virtual void HideTutorial() = 0;
  // Every letter tile of the grid, when a level is left for home.
  virtual void DestroyLetterTiles() = 0;
  // The retention gift check at start; it ends in LoadHomePage or a level.
  virtual void checkRetentionGold() = 0;
  // A daily puzzle is open (loadPlayType "daily"), and its day (loadlevel).
  [[nodiscard]] virtual bool PlayingDaily() const = 0;
  [[nodiscard]] virtual int loadlevel() const = 0;
  // The level being played; the level flow keeps it as levels advance.
  [[nodiscard]] virtual int userlevelno() const = 0;
  // Facebook sign-in for the cloud save; `onSignedIn` refreshes the label.
  virtual void FacebookLogin(std::string_view language, std::function<void()> onSignedIn) = 0;

  // The daily calendar, the levels map and the banner are other parts' own.
  virtual void DestroyCalendar() = 0;
  virtual void DestroyLevelsMap() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace pelorine::shell

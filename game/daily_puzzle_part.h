// The daily puzzle calendar: the month's days in Monday-first weeks, one
// week row a frame, the play button with its price for an earlier day, the
// rewarded video that unlocks one, and the congratulation panel with the
// month milestones after a solve.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/logo_list.h"
#include "game/game_part.h"

namespace pelorine::game {

// One cell of the calendar; a filler has only `root`.
struct DayClass {
  engine::Node* root = nullptr;
  engine::Node* DayImage = nullptr;
  engine::Node* DayText = nullptr;
  engine::Node* DayStarImage = nullptr;
  engine::Node* DayButton = nullptr;
  int day = 0;  // 0 for a filler
};

class DailyPuzzlePart final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {
      // the calendar
      "dailyPuzzlePanel", "dailyPuzzlePanelTitle", "monthText", "dailyCalendarPanel", "dailyNoPuzzleText",
      "dailyProgressIcImage", "dailyProgressText", "dailyProgressStarImage", "dailyMarker25", "dailyMarker50",
      "dailyMarker100", "dailyMarker500",
      // the play, continue and watch buttons
      "dailyPuzzlePlayButton", "dailyPuzzlePlayButtonText", "dailyButtonDatePanel", "dailyPlayButtonDayText",
      "dailyPlayButtonGoldPanel", "dailyPlayButtonCoinText", "dailyLevelPlayButton",
      "dailyLevelPlayButtonText", "dailyPuzzleWatchButton", "dailyPuzzleWatchButtonText",
      // the congratulation panel
      "dailySuccessPanel", "dailyCongratsText", "dailySuccessQuoteText", "dailySuccessSubjectText",
      "dailyCoinPanel", "dailyCoinImage", "dailyRewardCoinText", "dailyStarPanel", "dailyStarImage",
      "dailyCollectCoinButton", "dailyCollectCoinButtonText", "dailyCollectStarButton",
      "dailyCollectStarButtonText",
      // what the calendar hides and shows around it
      "dailyPuzzleButton", "homePanel", "gamePanel", "shopButton", "settingsButton", "levelsButton",
      "backButton"};

  explicit DailyPuzzlePart(PartContext context) : GamePart(context) {}

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  void OnLevelStart() override;
  void OnHome() override { DestroyCalendar(); }
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  void DailyPuzzleButtonClick();
  engine::Task AddMonthPanel();
  engine::Task DayPanelButtonClick(int dayno);
  void DailyPlayButtonClick();
  // After a daily solve (the completion's wait is over): the calendar again,
  // with the congratulation panel.
  void DialogSuccessDailyPuzzle();
  void DailyCollectCoinButtonClick();
  void DailyCollectStarButtonClick();
  // Leaving the calendar: its rows and cells go.
  void DestroyCalendar();

 private:
  [[nodiscard]] bool HasPuzzle(int day) const;
  [[nodiscard]] int Price() const;
  void AddDayCell(engine::Node& row, int day, int today);
  void ShowProgress(int solved, int days);
  void ShrinkSuccessPanel(float delay);

  std::vector<int> solvedPuzzleDayList;
  std::vector<int> freePlayablePuzzleDayList;
  int selectedDayno = 0;
  int dailypuzzlekazanilanaltin = 0;
  std::vector<engine::Node*> monthPanelList;
  std::vector<DayClass> dayPanelList;
  // The language's daily records, for which days have a puzzle.
  std::vector<core::LogoView> dailyList_;
  // A newer build or a closed calendar stops the build in progress.
  int generation_ = 0;
};

}  // namespace pelorine::game

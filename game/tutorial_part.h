// The tutorial of the first levels: on level 1 a see-through overlay that
// tells the player to swipe a word, closed by the first found word; on
// levels 1 to 3 a hand that slides over one remaining word every 3 s; and at
// the no-ads level the no-ads offer instead of an overlay.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/game_part.h"

namespace pelorine::game {

// NOLINTBEGIN(misc-non-private-member-variables-in-classes)
struct TutorialState {
  bool tutorialcontrol = false;                    // the level's grid is ready
  std::vector<std::int32_t> tutorialWordButtonid;  // cells of the word the hand shows
  bool playhandbitti = true;                       // no hand cycle is waiting
  std::size_t remainingSeen = 0;                   // remaining words when the hand's word was chosen
  int handSlides = 0;                              // slides started this level
  int generation = 0;                              // a cycle of an earlier level shows nothing
};
// NOLINTEND(misc-non-private-member-variables-in-classes)

class TutorialPart final : public GamePart {
 public:
  static constexpr std::int32_t kNoAdsLevel = 12;
  static constexpr std::int32_t kLastHandLevel = 3;

  static constexpr std::string_view kWidgets[] = {
      "tutorialPanel",  "tutorialInfoPanel", "tutorialText",      "tutorialOkButton",
      "tutorialOkText", "arrowImage",        "tutorialHandImage", "wordFieldButton",
      "noAdsIapPanel",  "hintBucketButton",  "shuffleButton",     "searchLetterButton"};

  explicit TutorialPart(PartContext context) : GamePart(context) {}

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  void OnLevelStart() override;
  void OnHome() override { HideTutorial(); }
  void Update() override;
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  void CheckTutorial();
  void HideTutorial();
  engine::Task DelayedHideTutorial();
  void TutorialOkButtonClick();
  [[nodiscard]] std::vector<std::int32_t> getWordforTutorial() const;
  engine::Task playHand(std::vector<std::int32_t> tutorialWordButtonid1, float time);

  [[nodiscard]] const TutorialState& State() const { return state_; }

 private:
  [[nodiscard]] std::int32_t PlayedLevel() const;
  void StopArrow();
  void StopHand();

  TutorialState state_;
  engine::TweenHandle arrowImageTween;
  std::vector<engine::TweenHandle> handTweens_;
};

}  // namespace pelorine::game

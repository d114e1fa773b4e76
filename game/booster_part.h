// The boosters on the game screen: finder, shuffle, the bonus-word bucket and
// its payout, the free-count badges and the idle nudge of the finder.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/game_part.h"

namespace pelorine::game {

// NOLINTBEGIN(misc-non-private-member-variables-in-classes)
struct BoosterState {
  std::int32_t freesearchcount = 0;
  std::int32_t freeshufflecount = 0;
  std::vector<std::int32_t> buldumkelimebuttonid;  // the finder's target tiles
  std::int32_t buldumkelimebuttonidindex = 0;      // how many of them are marked
  bool nudgeToggle = false;  // flips every idle 30 s; the finder shakes when it turns on
  bool shuffling = false;
};
// NOLINTEND(misc-non-private-member-variables-in-classes)

class BoosterPart final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {
      // the finder and the shuffle
      "searchLetterButton", "searchLetterFreePanel", "searchLetterFreeText", "searchLetterPricePanel",
      "searchLetterCoinText", "shuffleButton", "shuffleFreePanel", "shuffleFreeText", "shufflePricePanel",
      "shuffleCoinText",
      // the bucket, its panel and its payout
      "hintBucketButton", "bucketPunchImage", "hintBucketText", "hintPanel", "letterPanelBack", "kovaPanel",
      "kovaBucketText", "kovaCloseButton", "kovaBucketButton", "kovaColumn1", "kovaColumn2", "kovaColumn3",
      // the top bar, locked while the bucket is open
      "backButton", "settingsButton", "shopButton"};

  explicit BoosterPart(PartContext context) : GamePart(context) {}

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  void OnLevelStart() override;
  bool OnBackKey() override;
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  void SearchLetterButtonClick();
  bool SearchLetterButtonUcretAl();
  void ShuffleButtonClick();
  void HintBucketButtonClick();
  void CloseKova();
  engine::Task BucketReward();
  void IdleNudge();

  // The level's free counts from the record, and their badges.
  void LoadFreeCounts();
  void SetBoosterBadges();
  void SetShuffling(bool shuffling) { state_.shuffling = shuffling; }
  // The finder's marks: shown again orange after a wrong swipe, or dropped
  // (tiles blue again) once a word is found or the grid is shuffled.
  void ShowMarks() const;
  void UnmarkTiles();
  void ClearMarks();

  [[nodiscard]] const BoosterState& State() const { return state_; }

 private:
  [[nodiscard]] int SearchPrice() const;
  [[nodiscard]] int ShufflePrice() const;

  BoosterState state_;
};

}  // namespace pelorine::game

// The one-off rewards of the game screen: the surprise gift (three boxes, a
// random prize, doubled by a video if wanted), the retention gift for a
// player back after days away, and the welcome gift; and the two helpers
// every coin payout shares (the collect sound, the delayed next level).
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_part.h"
#include "progress/gift_rules.h"

namespace pelorine::game {

// NOLINTBEGIN(misc-non-private-member-variables-in-classes)
struct GiftState {
  std::vector<progress::Gift> gift_products_array;  // the working list of this screen start
  progress::Gift prize;                             // the last box's prize
  std::string claimButtonType = "claim";            // "claimx2" once a doubling video has paid
  int pickedBox = 0;                                // 1..3 while a box is open, else 0
  bool collected = false;
};
// NOLINTEND(misc-non-private-member-variables-in-classes)

class GiftPart final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {
      // the surprise gift
      "giftPanel", "giftTitleText", "giftCongsText", "giftInstructionText", "gift1Button", "gift2Button",
      "gift3Button", "giftAfterClickPanel", "giftHaloImage", "giftPrizeImage", "giftPrizeText",
      "giftCollectButton", "giftCollectText", "giftCollectx2Button", "giftCollectx2Text",
      // the retention gift
      "retentionPanel", "retentionTitleText", "retentionMessageText", "retentionAmountText",
      "retentionCoinImage", "retentionCollectButton", "retentionCollectText",
      // the welcome gift
      "wellcomePanel", "wellcomeCongsText", "wellcomeEnjoyText", "wellcomeAmountText", "wellcomeCoinImage",
      "wellcomeCollectButton", "wellcomeCollectText",
      // what the panels hide or lock, and where coins burst from
      "successPanel", "settingsButton", "shopButton", "backButton", "levelsButton", "earnCoinPanel"};

  explicit GiftPart(PartContext context);

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  void OnLevelStart() override;
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  void showGift();
  void GiftSelected(int giftboxnumber);
  void GiftCollectButtonClick();
  void checkRetentionGold();
  void ShowRetentionGold();
  void RetentionCollectButtonClick();
  void ShowWellcomePanel();
  void WellcomeCollectButtonClick();
  void CollectCoinSound(float delay);
  engine::Task DelayedLoadGamePage(float delay_time);

  [[nodiscard]] const GiftState& State() const { return state_; }
  // The working list, for a test that needs one prize for sure.
  void SetGiftProducts(std::vector<progress::Gift> list) { state_.gift_products_array = std::move(list); }

 private:
  void SetTexts();
  void RevealPrize(engine::Node& box, engine::Vec2 home, bool moved);
  // A collect panel's way out: shrink after 1.2 s, hide, then grow back hidden.
  void ClosePanelAfterPayout(std::string_view panel, std::function<void()> then);

  GiftState state_;
  std::mt19937 rng_;
};

}  // namespace pelorine::game

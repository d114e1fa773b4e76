// The completion dialog on the game screen: both progress bars, the outcome
// and its claim, the Next chain of one-off panels, the end-of-content dialog
// and the daily puzzle's way home.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game_part.h"
#include "progress/completion_rules.h"

namespace pelorine::game {

// NOLINTBEGIN(misc-non-private-member-variables-in-classes)
struct CompletionState {
  std::string claimButtonType = "claim";
  bool dialogOpen = false;
  bool claimed = false;
  std::string outcome;  // "coins", "picture", "none" (for the state line)
};
// NOLINTEND(misc-non-private-member-variables-in-classes)

class CompletionPart final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {
      // the dialog and what it hides
      "successPanel", "successFramePanel", "successSonPanel", "sonInfoText", "hintPanel", "hintBucketText",
      "backButton", "letterPanel", "letterPanelBack", "congratsText", "successQuotePanel", "successQuoteText",
      "successSubjectText",
      // the bars and their rewards
      "goldBarPanel", "goldBarBack", "goldBarFill", "goldBarText", "goldCoinImage", "coinAmountText",
      "pictureBarPanel", "pictureBarBack", "pictureBarFill", "pictureBarText", "pictureThumbImage",
      "pictureCaptionText", "largeCoinAnchor", "largeCoinTextAnchor", "RotationBackImage",
      "overlayBackgroundImage", "backgroundImage",
      // the claim and its coins
      "claimPanel", "coinRewardPanel", "pictureRewardPanel", "claimPictureImage", "claimCollectButton",
      "claimCollectx2Button", "earnCoinPanel", "earnCoinImage0", "earnCoinImage6",
      // the buttons and the Next chain
      "completeNextButton", "completeRestartButton", "completeHomeButton", "giftPanel", "rateUsPanel",
      "whatsappSharePanel", "wellcomePanel", "dailyUnlockPanel", "oneTimeOfferPanel", "dailyUnlockTitleText",
      "dailyUnlockInfoText", "dailyUnlockHomeText", "dailyUnlockContinueText"};

  explicit CompletionPart(PartContext context) : GamePart(context) {}

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  void OnLevelStart() override;
  void OnHome() override { state_.dialogOpen = false; }
  void AddState(engine::JsonObjectWriter& json) const override { json.Add("outcome", state_.outcome); }
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  engine::Task DialogSuccess(float delaytime);
  engine::Task DialogSuccessSon(std::int32_t where);
  engine::Task DialogSuccessDailyPuzzle(float delaytime);
  void ClaimCollectButtonClick();
  void completeNextButtonClick();
  void completeRestartButtonClick();
  void completeHomeButtonClick();
  void NextChainPanel(std::string_view panel);
  void ClosePlaceholderPanel();

  [[nodiscard]] const CompletionState& State() const { return state_; }

 private:
  void ClickToHome();
  void FinishClaim(std::initializer_list<const char*> reward, std::initializer_list<const char*> bar,
                   const char* label);
  // The steps of DialogSuccess (completion_dialog.cpp).
  engine::Task PayBucket(float delaytime);
  void OpenDialog();
  void ResetRewards(bool early, std::int32_t next);
  void GrowDialog();
  void FillBars(const progress::CompletionPlan& plan);
  void ShowNextButton();
  void ShowReward(bool coins, std::int32_t L, bool early, std::int32_t next);
  void ShowQuote();
  void PlaySuccess();
  void ArmDoubledClaim();
  void ShowPlainClaimAtMidpoint();

  // The gifts and the one-time offer are parts of their own; panels stand in
  // for the rate-us and share screens of the Next chain.
  void showOneTimeOffer();
  void showGift();
  void showRateUs() { NextChainPanel("rateUsPanel"); }
  void showWhatsappShare() { NextChainPanel("whatsappSharePanel"); }
  void ShowWellcomePanel();
  void showDailyPuzzleUnlockPanel();
  [[nodiscard]] bool CheckIfAppInstalled() const { return false; }

  CompletionState state_;
  // Where the dialog's reward widgets sit before they fly to the large-coin anchors.
  std::vector<std::pair<engine::Node*, engine::Vec2>> rewardHomes_;
  std::optional<float> claimMidpointY_;  // from the claim buttons' places in the scene
};

}  // namespace pelorine::game

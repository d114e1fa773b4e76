// Ads on the game screen. Rewarded videos: the button that starts one names
// its purpose (`videopage`), and the part that owns that purpose says what
// paying it and closing it early do, so no other part talks to the ad
// service about rewards.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string_view>

#include "game/game_part.h"
#include "services/ad_service.h"

namespace pelorine::game {

struct AdsState {
  int videopage = 0;     // purpose of the video being shown
  int adLeaveCheck = 0;  // 1 once a video started, 2 once its reward was paid
};

class AdsPart final : public GamePart, public services::AdListener {
 public:
  // What a rewarded video was started for.
  enum VideoPage : int { kShopVideo = 2, kGameVideo = 3, kDailyVideo = 4, kClaimVideo = 5, kGiftVideo = 6 };

  struct Reward {
    std::function<void()> paid;         // the video ran to its end
    std::function<void()> closedEarly;  // closed before its end: nothing is paid
  };

  static constexpr std::string_view kWidgets[] = {"dailyPuzzleWatchButton"};

  explicit AdsPart(PartContext context);
  ~AdsPart() override;
  AdsPart(const AdsPart&) = delete;
  AdsPart& operator=(const AdsPart&) = delete;

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  // The owner of a purpose says what its reward is; one owner per purpose.
  void SetReward(int videopage, Reward reward);
  void watchVideoButtonClick(int videopage);
  void ShowRewardedAd();
  [[nodiscard]] bool RewardedVideoReady() const;
  void RequestRewardedVideo();
  // Height kept free for the banner at the bottom of the grid and of
  // full-screen panels; 0 while no banner is shown.
  [[nodiscard]] float admob_yukseklik() const { return admob_yukseklik_; }

  [[nodiscard]] const AdsState& State() const { return state_; }

  void OnRewardedReceivedReward(std::string_view unitId, const services::AdReward& reward,
                                const services::AdInfo& info) override;
  void OnRewardedHidden(std::string_view unitId, const services::AdInfo& info) override;
  void OnRewardedDisplayFailed(std::string_view unitId, const services::AdError& error,
                               const services::AdInfo& info) override;

 private:
  [[nodiscard]] services::AdService* Service() const;
  void HideVideoButtons();

  AdsState state_;
  float admob_yukseklik_ = 0;
  std::map<int, Reward> rewards_;
};

}  // namespace pelorine::game

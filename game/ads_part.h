// Ads on the game screen: the banner and the room kept for it, the
// interstitials between levels and on return from the background, and the
// rewarded videos. A button that starts a video names its purpose
// (`videopage`), and the part that owns that purpose says what paying it and
// closing it early do, so no other part talks to the ad service about rewards.
// House ads that the service leaves to the game are drawn here too
// (house_ads_view.cpp).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "base/local_clock.h"
#include "game/game_part.h"
#include "services/ad_service.h"

namespace pelorine::game {

// NOLINTBEGIN(misc-non-private-member-variables-in-classes)
struct AdsState {
  int videopage = 0;     // purpose of the video being shown
  int adLeaveCheck = 0;  // 1 once a video started, 2 once its reward was paid
  int isBannerShowing = 0;
  int weHaveInters = 0;  // a regular interstitial was asked for and not used yet
  int intersforapplicationpause = 0;
  int coinwillearn = 0;
  int watchedRewardedCount = 0;
  bool isRequestingInterstitialDelayed = false;
  bool isRequestingRewardedDelayed = false;
  std::optional<base::LocalClock::TimePoint> backgroundtTime;
  // Loads asked of the service in this scene, by kind (for the state line).
  int interstitialRequests = 0, appOpenRequests = 0, rewardedRequests = 0, bannerRequests = 0;
};
// NOLINTEND(misc-non-private-member-variables-in-classes)

class AdsPart final : public GamePart, public services::AdListener {
 public:
  // What a rewarded video was started for.
  enum VideoPage : int { kShopVideo = 2, kGameVideo = 3, kDailyVideo = 4, kClaimVideo = 5, kGiftVideo = 6 };

  struct Reward {
    std::function<void()> paid;         // the video ran to its end
    std::function<void()> closedEarly;  // closed before its end: nothing is paid
  };

  static constexpr std::string_view kWidgets[] = {
      // the game screen's video button, its coins, the shop's video offer
      "gamePageWatchVideoButton", "gamePageWatchVideoShine", "gamePageWatchVideoCounterPanel",
      "gamePageWatchVideoCounterText", "gamePageVideoCoinPanel", "gamePageVideoCoinText", "watchVideoPanel",
      "watchVideoText", "shopPagewatchVideoButton", "shopPagewatchVideoText", "watchVideoCloseButton",
      "backButton", "completeNextButton", "successPanel", "kovaPanel", "gamePanel", "shopPage",
      "settingsPanel", "homePanel", "dailyPuzzlePanel", "claimCollectx2Button",
      // the loading panel before an app-open interstitial
      "splashPanel", "splashPanelFill",
      // house ads
      "houseAdCard", "houseAdPicture", "houseAdAppName", "houseAdFeatureIcon", "houseAdFeatureText",
      "houseAdProgress", "houseAdProgressFill", "houseAdCountdownText", "houseAdCloseButton", "houseAdBanner",
      "houseAdBannerIcon", "houseAdBannerText"};

  // Buttons of the daily puzzle and the gift panel, which this part hides or
  // shrinks while their video runs; it does without them until they exist.
  static constexpr std::string_view kLaterWidgets[] = {"dailyPuzzleWatchButton", "giftCollectx2Button"};

  explicit AdsPart(PartContext context);
  ~AdsPart() override;
  AdsPart(const AdsPart&) = delete;
  AdsPart& operator=(const AdsPart&) = delete;

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  void OnLevelStart() override;
  // A house ad on screen takes the back key, as a full-screen ad would.
  bool OnBackKey() override;
  void Update() override;
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  // The owner of a purpose says what its reward is; one owner per purpose.
  void SetReward(int videopage, Reward reward);
  void watchVideoButtonClick(int videopage);
  void ShowRewardedAd();
  [[nodiscard]] bool RewardedVideoReady() const;
  void RequestRewardedVideo();
  void LoadRewardedAd();
  void RequestBanner();
  void RequestInterstitial();
  void RequestInterstitialAppOpen();
  void HideBanner();
  // Height kept free for the banner at the bottom of the grid and of
  // full-screen panels; 0 while no banner is shown.
  [[nodiscard]] float admob_yukseklik() const { return admob_yukseklik_; }
  // The level set-up's banner space, from the cell sizing: the banner's
  // height, and the room the bucket and success panels keep at their bottom.
  void SetBannerSpace(float height, float bottomOffset);
  [[nodiscard]] bool AdServiceInitialized() const;
  [[nodiscard]] bool IsTablet() const;
  [[nodiscard]] bool Premium() const;

  // The level flow's calls: a level opened (the interstitial request and the
  // video button), the interstitial instead of the completion dialog, the
  // Next button of the completion chain, the app going away and coming back.
  void LevelStartAds();
  void showInterstitial();
  void AfterLevelNext(std::int32_t level, bool currentLevel, int arareklam);
  void OnApplicationPause(bool paused);

  [[nodiscard]] const AdsState& State() const { return state_; }

  void OnInterstitialLoadFailed(std::string_view unitId, const services::AdError& error) override;
  void OnInterstitialDisplayFailed(std::string_view unitId, const services::AdError& error,
                                   const services::AdInfo& info) override;
  void OnInterstitialHidden(std::string_view unitId, const services::AdInfo& info) override;
  void OnRewardedLoaded(std::string_view unitId, const services::AdInfo& info) override;
  void OnRewardedLoadFailed(std::string_view unitId, const services::AdError& error) override;
  void OnRewardedDisplayed(std::string_view unitId, const services::AdInfo& info) override;
  void OnRewardedReceivedReward(std::string_view unitId, const services::AdReward& reward,
                                const services::AdInfo& info) override;
  void OnRewardedHidden(std::string_view unitId, const services::AdInfo& info) override;
  void OnRewardedDisplayFailed(std::string_view unitId, const services::AdError& error,
                               const services::AdInfo& info) override;
  void OnBannerLoaded(std::string_view unitId, const services::AdInfo& info) override;
  void OnAdRevenuePaid(services::AdFormat format, std::string_view unitId,
                       const services::AdInfo& info) override;

 private:
  [[nodiscard]] services::AdService* Service() const;
  void Log(const std::string& line) const;
  void HideVideoButtons();
  void CreateWidgets();
  void OfferVideoButton();
  void CheckVideoButton();
  void PayCoinVideo(int videopage);
  void InterstitialEnded(std::string_view unitId, bool closed);
  engine::Task ShowInterstitialAfterWait();
  engine::Task LoadDelayed(bool& pending, void (AdsPart::*request)());
  engine::Task LoadInterstitialDelayed();
  engine::Task LoadRewardedDelayed();
  engine::Task ShowAppOpenAfterLoading();

  // house_ads_view.cpp: the card and banner of house ads.
  void DrawHouseAds();
  void HouseAdCloseButtonClick();

  AdsState state_;
  float admob_yukseklik_ = 0;
  float videoCheckTime_ = 0;
  std::map<int, Reward> rewards_;
  // The bucket and success panels' own size and place, before any banner room.
  std::map<std::string, std::pair<engine::Vec2, engine::Vec2>, std::less<>> panelHomes_;
};

}  // namespace pelorine::game

// The ad service the desktop build ships: house ads, no network. It behaves
// like a mediation service (initialisation with consent, load / ready / show
// per unit, load and display failures on demand, notifications with the ad's
// details and revenue) and what it shows are cards of the game's own features
// that the game draws in its own window (AdStage): an interstitial closable
// after a countdown, a rewarded card that pays only when its countdown runs
// out, a banner strip. Tests may instead have shown ads close at once or wait
// for FinishAd.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "services/ad_service.h"
#include "services/callback_queue.h"
#include "services/guarded_poster.h"
#include "services/log.h"

namespace pelorine::services {

inline constexpr std::string_view kAdConsentFileName = "ad-consent";

struct StandInAdSettings {
  enum class Initialization {
    kImmediate,  // ready on the next callback run
    kManual,     // ready when CompleteInitialization() is called
    kNever,
  };
  enum class Closing {
    kAutomatic,  // a shown ad closes at once; rewarded ones pay
    kManual,     // a shown ad stays up until FinishAd()
    kCard,       // a shown ad is a card with a countdown (AdStage), or FinishAd()
  };

  Initialization initialization = Initialization::kImmediate;
  bool consentRulesApply = false;
  bool isTablet = false;
  bool fill = true;           // loads succeed
  int fillEvery = 0;          // when above 0: only every Nth load of a format succeeds
  bool displayFails = false;  // ready ads fail to show
  Closing closing = Closing::kAutomatic;
  double interstitialSeconds = 5;  // until a card can be closed
  double rewardedSeconds = 10;     // until a rewarded card pays
  // House ads earn nothing; a figure here is for tests of the revenue path.
  double revenuePerImpressionUsd = 0.0;
  std::string networkName = "House";
  // Where the consent answer is kept between runs; empty keeps it in memory.
  std::filesystem::path consentFile;
};

class StandInAdService final : public AdService, public AdStage {
 public:
  enum class Outcome { kClosed, kRewarded };

  StandInAdService(StandInAdSettings settings, CallbackQueue& callbacks, Log& log);
  StandInAdService(const StandInAdService&) = delete;
  StandInAdService& operator=(const StandInAdService&) = delete;

  void SetSdkKey(std::string_view key) override { sdkKey_ = key; }
  void Initialize(std::function<void(const AdInitResult&)> onInitialized) override;
  void SetHasUserConsent(bool consent) override;
  void SetListener(AdListener* listener) override { listener_ = listener; }
  // A tablet by setting, or by a screen at least 600 density-independent
  // pixels on its short side (SetScreen).
  [[nodiscard]] bool IsTablet() const override;

  void LoadInterstitial(std::string_view unitId) override { Load(AdFormat::kInterstitial, unitId); }
  [[nodiscard]] bool IsInterstitialReady(std::string_view unitId) const override;
  void ShowInterstitial(std::string_view unitId) override { Show(AdFormat::kInterstitial, unitId); }

  void LoadRewarded(std::string_view unitId) override { Load(AdFormat::kRewarded, unitId); }
  [[nodiscard]] bool IsRewardedReady(std::string_view unitId) const override;
  void ShowRewarded(std::string_view unitId) override { Show(AdFormat::kRewarded, unitId); }

  void SetBannerExtraParameter(std::string_view unitId, std::string_view key,
                               std::string_view value) override;
  void CreateBanner(std::string_view unitId, BannerPosition position) override;
  void ShowBanner(std::string_view unitId) override;
  void HideBanner(std::string_view unitId) override;
  AdStage* Stage() override {
    return settings_.closing == StandInAdSettings::Closing::kCard ? this : nullptr;
  }

  // AdStage: the card and banner the game draws.
  [[nodiscard]] const AdCard* Card() const override { return card_ ? &*card_ : nullptr; }
  [[nodiscard]] bool BannerVisible(std::string_view unitId) const override { return IsBannerVisible(unitId); }
  [[nodiscard]] int BannerCreative(std::string_view unitId) const override;
  [[nodiscard]] std::string BannerParameter(std::string_view unitId, std::string_view key) const override;
  void Advance(double seconds) override;
  bool CloseCard() override;

  // The device's screen in pixels and dots per inch, for IsTablet.
  void SetScreen(int widthPx, int heightPx, float dpi);

  // Driving the stand-in.
  StandInAdSettings& Settings() { return settings_; }
  // Finishes a held initialisation (Initialization::kManual).
  void CompleteInitialization();
  // Ends the ad on screen (Closing::kManual); kRewarded pays a rewarded ad
  // before it closes, kClosed closes it unpaid. False when none is up.
  bool FinishAd(Outcome outcome);

  // Looking at it.
  [[nodiscard]] bool IsInitialized() const { return initialized_; }
  [[nodiscard]] const std::string& SdkKey() const { return sdkKey_; }
  [[nodiscard]] std::optional<bool> StoredConsent() const { return storedConsent_; }
  [[nodiscard]] bool IsAdShowing() const { return showing_.has_value(); }
  [[nodiscard]] bool IsBannerCreated(std::string_view unitId) const;
  [[nodiscard]] bool IsBannerVisible(std::string_view unitId) const;

 private:
  struct Showing {
    AdFormat format;
    std::string unitId;
  };
  struct Banner {
    std::map<std::string, std::string, std::less<>> parameters;
    bool created = false;
    bool visible = false;
    int creative = 0;
  };

  void Load(AdFormat format, std::string_view unitId);
  void Show(AdFormat format, std::string_view unitId);
  void Close(bool paid);
  [[nodiscard]] bool Fills(AdFormat format);
  AdInfo InfoFor(AdFormat format, std::string_view unitId) const;
  // Queues a notification for whoever listens when it is delivered.
  void Notify(std::function<void(AdListener&)> notification);
  void LoadStoredConsent();

  StandInAdSettings settings_;
  GuardedPoster poster_;
  Log& log_;
  AdListener* listener_ = nullptr;
  std::string sdkKey_;
  bool initialized_ = false;
  std::function<void(const AdInitResult&)> pendingInit_;
  std::optional<bool> storedConsent_;
  std::set<std::pair<AdFormat, std::string>> ready_;
  std::optional<Showing> showing_;
  std::optional<AdCard> card_;
  int impressions_ = 0;
  std::map<AdFormat, int> loads_;
  float smallestSideDp_ = 0;
  std::map<std::string, Banner, std::less<>> banners_;
};

}  // namespace pelorine::services

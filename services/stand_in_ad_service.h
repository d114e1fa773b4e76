// The ad service the desktop build ships: no network, no pictures. Whether it
// initialises and whether consent rules apply are settings; loads answer at
// once, and shown ads either close by themselves or wait for the caller
// (tests, scripted runs) to say how they ended.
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
  };

  Initialization initialization = Initialization::kImmediate;
  bool consentRulesApply = false;
  bool isTablet = false;
  bool fill = true;           // loads succeed
  bool displayFails = false;  // ready ads fail to show
  Closing closing = Closing::kAutomatic;
  double revenuePerImpressionUsd = 0.0;
  std::string networkName = "StandIn";
  // Where the consent answer is kept between runs; empty keeps it in memory.
  std::filesystem::path consentFile;
};

class StandInAdService final : public AdService {
 public:
  enum class Outcome { kClosed, kRewarded };

  StandInAdService(StandInAdSettings settings, CallbackQueue& callbacks, Log& log);
  StandInAdService(const StandInAdService&) = delete;
  StandInAdService& operator=(const StandInAdService&) = delete;

  void SetSdkKey(std::string_view key) override { sdkKey_ = key; }
  void Initialize(std::function<void(const AdInitResult&)> onInitialized) override;
  void SetHasUserConsent(bool consent) override;
  void SetListener(AdListener* listener) override { listener_ = listener; }
  [[nodiscard]] bool IsTablet() const override { return settings_.isTablet; }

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
  [[nodiscard]] std::optional<std::string> BannerParameter(std::string_view unitId,
                                                           std::string_view key) const;

 private:
  struct Showing {
    AdFormat format;
    std::string unitId;
  };
  struct Banner {
    std::map<std::string, std::string, std::less<>> parameters;
    bool created = false;
    bool visible = false;
  };

  void Load(AdFormat format, std::string_view unitId);
  void Show(AdFormat format, std::string_view unitId);
  void Close(bool paid);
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
  std::map<std::string, Banner, std::less<>> banners_;
};

}  // namespace pelorine::services

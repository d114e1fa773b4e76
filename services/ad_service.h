// Ad mediation service: start-up with the consent question, interstitial,
// rewarded and banner units, and the notifications the ads policy reacts to.
// Every notification arrives on the main thread, never from inside a call.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pelorine::services {

enum class AdFormat { kInterstitial, kRewarded, kBanner };

enum class AdErrorCode {
  kUnspecified,
  kNoFill,
  kNetworkError,
  kNetworkTimeout,
  kNotInitialized,
  kAdNotReady,
  kDisplayFailed
};
// The code's name as log lines print it ("NoFill").
std::string_view AdErrorCodeName(AdErrorCode code);

struct AdError {
  AdErrorCode code = AdErrorCode::kUnspecified;
  std::string message;
};

// What the service tells about one ad.
struct AdInfo {
  std::string networkName;
  std::string adUnitId;
  std::string placement;
  double revenueUsd = 0.0;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct AdInitResult {
  // Consent rules (such as the GDPR) apply to this user.
  bool consentRulesApply = false;
  // The service already holds an answer from an earlier start.
  bool hasStoredConsent = false;
};

enum class BannerPosition { kBottomCenter };

// Ad notifications; every method has an empty default so a listener takes
// only what it handles.
class AdListener {
 public:
  virtual ~AdListener() = default;

  virtual void OnInterstitialLoaded(std::string_view /*unitId*/, const AdInfo& /*info*/) {}
  virtual void OnInterstitialLoadFailed(std::string_view /*unitId*/, const AdError& /*error*/) {}
  virtual void OnInterstitialDisplayed(std::string_view /*unitId*/, const AdInfo& /*info*/) {}
  virtual void OnInterstitialDisplayFailed(std::string_view /*unitId*/, const AdError& /*error*/,
                                           const AdInfo& /*info*/) {}
  virtual void OnInterstitialHidden(std::string_view /*unitId*/, const AdInfo& /*info*/) {}

  virtual void OnRewardedLoaded(std::string_view /*unitId*/, const AdInfo& /*info*/) {}
  virtual void OnRewardedLoadFailed(std::string_view /*unitId*/, const AdError& /*error*/) {}
  virtual void OnRewardedDisplayed(std::string_view /*unitId*/, const AdInfo& /*info*/) {}
  virtual void OnRewardedDisplayFailed(std::string_view /*unitId*/, const AdError& /*error*/,
                                       const AdInfo& /*info*/) {}
  virtual void OnRewardedHidden(std::string_view /*unitId*/, const AdInfo& /*info*/) {}
  virtual void OnRewardedReceivedReward(std::string_view /*unitId*/, const AdReward& /*reward*/,
                                        const AdInfo& /*info*/) {}

  virtual void OnBannerLoaded(std::string_view /*unitId*/, const AdInfo& /*info*/) {}
  virtual void OnBannerLoadFailed(std::string_view /*unitId*/, const AdError& /*error*/) {}

  // An impression of any format earned revenue.
  virtual void OnAdRevenuePaid(AdFormat /*format*/, std::string_view /*unitId*/, const AdInfo& /*info*/) {}
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void SetSdkKey(std::string_view key) = 0;
  // onInitialized runs once, when the service is ready.
  virtual void Initialize(std::function<void(const AdInitResult&)> onInitialized) = 0;
  // The user's consent answer; the service stores it for later starts.
  virtual void SetHasUserConsent(bool consent) = 0;
  // One listener at a time; nullptr stops notifications.
  virtual void SetListener(AdListener* listener) = 0;
  [[nodiscard]] virtual bool IsTablet() const = 0;

  virtual void LoadInterstitial(std::string_view unitId) = 0;
  [[nodiscard]] virtual bool IsInterstitialReady(std::string_view unitId) const = 0;
  virtual void ShowInterstitial(std::string_view unitId) = 0;

  virtual void LoadRewarded(std::string_view unitId) = 0;
  [[nodiscard]] virtual bool IsRewardedReady(std::string_view unitId) const = 0;
  virtual void ShowRewarded(std::string_view unitId) = 0;

  virtual void SetBannerExtraParameter(std::string_view unitId, std::string_view key,
                                       std::string_view value) = 0;
  virtual void CreateBanner(std::string_view unitId, BannerPosition position) = 0;
  virtual void ShowBanner(std::string_view unitId) = 0;
  virtual void HideBanner(std::string_view unitId) = 0;
};

}  // namespace pelorine::services

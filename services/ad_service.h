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

// What a house ad puts on the game's own screen, for the game to draw: a
// service that draws its own ads (a real mediation SDK) has none.
struct AdCard {
  AdFormat format = AdFormat::kInterstitial;  // interstitial (both units) or rewarded
  std::string unitId;
  int creative = 0;        // which of the game's own features it advertises, counting up
  double seconds = 0;      // the whole countdown
  double secondsLeft = 0;  // 0 once it has run out
  bool closable = false;   // an interstitial after its countdown; a rewarded card always
  bool paid = false;       // a rewarded card whose countdown ran out
};

class AdStage {
 public:
  virtual ~AdStage() = default;
  // The full-screen ad up now, or null.
  [[nodiscard]] virtual const AdCard* Card() const = 0;
  [[nodiscard]] virtual bool BannerVisible(std::string_view unitId) const = 0;
  [[nodiscard]] virtual int BannerCreative(std::string_view unitId) const = 0;
  // What the game last set on a banner unit (SetBannerExtraParameter); "" when nothing.
  [[nodiscard]] virtual std::string BannerParameter(std::string_view unitId, std::string_view key) const = 0;
  // The game's frame time: countdowns run only while the game is in front.
  virtual void Advance(double seconds) = 0;
  // The player closed the card; false while it cannot be closed yet.
  virtual bool CloseCard() = 0;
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

  // Ads the game draws itself; null for a service that draws its own.
  [[nodiscard]] virtual AdStage* Stage() { return nullptr; }
};

}  // namespace pelorine::services

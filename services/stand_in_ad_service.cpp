/*
 * Imitates an ad network, with settings deciding whether loads fill, shows fail and how an ad
 * closes. Results reach the listener through posted callbacks, not inside the call. Once
 * initialization has completed, Load marks a format and unit ready, Show uses that mark up and
 * fills showing_, and Close empties it. Closing comes from Show itself, from FinishAd, or from the
 * card that Advance counts down and CloseCard dismisses. Banners keep their own state per unit,
 * and the consent answer is kept in a small file.
 */
#include "services/stand_in_ad_service.h"

#include <algorithm>
#include <utility>

#include "services/file_io.h"

namespace pelorine::services {

std::string_view AdErrorCodeName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::kUnspecified:
      return "Unspecified";
    case AdErrorCode::kNoFill:
      return "NoFill";
    case AdErrorCode::kNetworkError:
      return "NetworkError";
    case AdErrorCode::kNetworkTimeout:
      return "NetworkTimeout";
    case AdErrorCode::kNotInitialized:
      return "NotInitialized";
    case AdErrorCode::kAdNotReady:
      return "AdNotReady";
    case AdErrorCode::kDisplayFailed:
      return "DisplayFailed";
  }
  return "Unknown";
}

namespace {

std::string_view PlacementOf(AdFormat format) {
  switch (format) {
    case AdFormat::kInterstitial:
      return "INTER";
    case AdFormat::kRewarded:
      return "REWARDED";
    case AdFormat::kBanner:
      return "BANNER";
  }
  return "";
}

}  // namespace

StandInAdService::StandInAdService(StandInAdSettings settings, CallbackQueue& callbacks, Log& log)
    : settings_(std::move(settings)), poster_(callbacks), log_(log) {
  LoadStoredConsent();
}

void StandInAdService::LoadStoredConsent() {
  // With no file configured, consent lives in memory only.
  if (settings_.consentFile.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(settings_.consentFile, ec)) return;
  const auto text = ReadWholeFile(settings_.consentFile);
  // Only these two exact texts count, newline included; anything else leaves the answer unset,
  // which differs from a stored no.
  if (text && (text.value() == "1\n" || text.value() == "0\n")) {
    storedConsent_ = text.value() == "1\n";
    return;
  }
  log_.Warning("Ad consent file " + settings_.consentFile.string() +
               " is unreadable or corrupt; ignoring it");
}

void StandInAdService::Notify(std::function<void(AdListener&)> notification) {
  poster_.Post([this, notification = std::move(notification)] {
    // The listener is looked up on delivery, not when posting, so one that was removed meanwhile
    // gets nothing and a new one gets the message.
    if (listener_ != nullptr) notification(*listener_);
  });
}

void StandInAdService::Initialize(std::function<void(const AdInitResult&)> onInitialized) {
  pendingInit_ = std::move(onInitialized);
  if (settings_.initialization == StandInAdSettings::Initialization::kImmediate) CompleteInitialization();
}

void StandInAdService::CompleteInitialization() {
  // Does nothing without a waiting callback. The exchange below empties pendingInit_, so a second
  // call cannot report twice.
  if (!pendingInit_ || settings_.initialization == StandInAdSettings::Initialization::kNever) return;
  poster_.Post([this, done = std::exchange(pendingInit_, nullptr)] {
    // Set when the posted callback runs, so a Load made before that still fails with
    // kNotInitialized.
    initialized_ = true;
    // The second value says whether an answer is known, be it yes or no.
    done(AdInitResult{settings_.consentRulesApply, storedConsent_.has_value()});
  });
}

void StandInAdService::SetHasUserConsent(bool consent) {
  // Memory is updated before the file, so a failed write still leaves the answer in force for this
  // run.
  storedConsent_ = consent;
  if (settings_.consentFile.empty()) return;
  if (auto written = WriteFileAtomically(settings_.consentFile, consent ? "1\n" : "0\n"); !written) {
    log_.Error("Cannot store the ad consent answer (" + written.error().message + ")");
  }
}

AdInfo StandInAdService::InfoFor(AdFormat format, std::string_view unitId) const {
  return AdInfo{settings_.networkName, std::string(unitId), std::string(PlacementOf(format)),
                settings_.revenuePerImpressionUsd};
}

bool StandInAdService::IsInterstitialReady(std::string_view unitId) const {
  return ready_.contains({AdFormat::kInterstitial, std::string(unitId)});
}

bool StandInAdService::IsRewardedReady(std::string_view unitId) const {
  return ready_.contains({AdFormat::kRewarded, std::string(unitId)});
}

bool StandInAdService::IsTablet() const { return settings_.isTablet || smallestSideDp_ >= 600; }

void StandInAdService::SetScreen(int widthPx, int heightPx, float dpi) {
  // 160 dpi counts as density 1, and so does an unknown dpi of 0 or less. A 1200 by 1920 screen at
  // 320 dpi has density 2 and a smallest side of 600 dp, just enough for IsTablet.
  const float density = dpi > 0 ? dpi / 160.0F : 1.0F;
  smallestSideDp_ = static_cast<float>(std::min(widthPx, heightPx)) / density;
}

bool StandInAdService::Fills(AdFormat format) {
  if (!settings_.fill) return false;
  if (settings_.fillEvery <= 0) return true;
  // Counted separately per format: with fillEvery 3, loads 1 and 2 fail and load 3 fills.
  return ++loads_[format] % settings_.fillEvery == 0;
}

void StandInAdService::Load(AdFormat format, std::string_view unitId) {
  // Copied because the callback may run after the caller's view has expired.
  std::string unit(unitId);
  // Fills is not called before initialization, so such attempts do not advance its count.
  if (!initialized_ || !Fills(format)) {
    const AdError error = initialized_ ? AdError{AdErrorCode::kNoFill, "the stand-in has no fill"}
                                       : AdError{AdErrorCode::kNotInitialized, "not initialized"};
    Notify([format, unit, error](AdListener& listener) {
      if (format == AdFormat::kInterstitial) listener.OnInterstitialLoadFailed(unit, error);
      if (format == AdFormat::kRewarded) listener.OnRewardedLoadFailed(unit, error);
    });
    return;
  }
  // Ready together with the notification, as a real service reports it.
  poster_.Post([this, format, unit, info = InfoFor(format, unitId)] {
    // Comes before the listener check, so the ad becomes ready even when nobody is listening.
    ready_.insert({format, unit});
    if (listener_ == nullptr) return;
    if (format == AdFormat::kInterstitial) listener_->OnInterstitialLoaded(unit, info);
    if (format == AdFormat::kRewarded) listener_->OnRewardedLoaded(unit, info);
  });
}

void StandInAdService::Show(AdFormat format, std::string_view unitId) {
  std::string unit(unitId);
  const AdInfo info = InfoFor(format, unitId);
  // Takes the ad out even if showing it then fails, so another attempt needs a new Load.
  const bool ready = ready_.erase({format, unit}) > 0;
  // showing_ holds a single ad; a ready ad asked for while another is up is reported as
  // kDisplayFailed.
  if (!ready || settings_.displayFails || showing_) {
    const AdError error = ready ? AdError{AdErrorCode::kDisplayFailed, "the stand-in failed to show it"}
                                : AdError{AdErrorCode::kAdNotReady, "no ad is ready"};
    Notify([format, unit, error, info](AdListener& listener) {
      if (format == AdFormat::kInterstitial) listener.OnInterstitialDisplayFailed(unit, error, info);
      if (format == AdFormat::kRewarded) listener.OnRewardedDisplayFailed(unit, error, info);
    });
    return;
  }
  showing_ = Showing{format, unit};
  if (settings_.closing == StandInAdSettings::Closing::kCard) {
    const bool rewarded = format == AdFormat::kRewarded;
    const double seconds = rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    // Takes the count before it goes up below; banners draw their creative number from the same
    // counter.
    card_ = AdCard{format, unit, impressions_, seconds, seconds, rewarded, false};
  }
  ++impressions_;
  // Revenue is reported in the same callback, straight after the display.
  Notify([format, unit, info](AdListener& listener) {
    if (format == AdFormat::kInterstitial) listener.OnInterstitialDisplayed(unit, info);
    if (format == AdFormat::kRewarded) listener.OnRewardedDisplayed(unit, info);
    listener.OnAdRevenuePaid(format, unit, info);
  });
  // Posts the hidden notification behind the displayed one; a rewarded ad pays out.
  if (settings_.closing == StandInAdSettings::Closing::kAutomatic) Close(true);
}

bool StandInAdService::FinishAd(Outcome outcome) {
  // Also protects Close, which dereferences showing_ without a check.
  if (!showing_) return false;
  // A card that already paid closes without paying twice.
  Close(outcome == Outcome::kRewarded && !(card_ && card_->paid));
  return true;
}

void StandInAdService::Advance(double seconds) {
  // A card already at zero stops here, so later calls do not post the reward again.
  if (!card_ || card_->secondsLeft <= 0) return;
  // Clamped at zero: with 0.5 seconds left, an Advance of 2 gives 0, not -1.5.
  card_->secondsLeft = std::max(0.0, card_->secondsLeft - seconds);
  if (card_->secondsLeft > 0) return;
  card_->closable = true;
  if (card_->format != AdFormat::kRewarded) return;
  // Tells FinishAd that the reward has gone out before the card was closed.
  card_->paid = true;
  Notify([unit = card_->unitId, info = InfoFor(AdFormat::kRewarded, card_->unitId)](AdListener& listener) {
    listener.OnRewardedReceivedReward(unit, AdReward{"coins", 1}, info);
  });
}

bool StandInAdService::CloseCard() {
  if (!card_ || !card_->closable) return false;
  // Passes false because a rewarded card was already paid when its countdown ended.
  Close(false);
  return true;
}

void StandInAdService::Close(bool paid) {
  card_.reset();
  // Requires an ad on screen. The state is emptied before the notification is delivered, so a
  // listener can show the next ad from its hidden callback.
  const Showing shown = *std::exchange(showing_, std::nullopt);
  Notify([shown, paid, info = InfoFor(shown.format, shown.unitId)](AdListener& listener) {
    if (shown.format == AdFormat::kInterstitial) {
      listener.OnInterstitialHidden(shown.unitId, info);
      return;
    }
    // The reward precedes the hidden call, so the listener knows the result by the time the ad is
    // gone.
    if (paid) listener.OnRewardedReceivedReward(shown.unitId, AdReward{"coins", 1}, info);
    listener.OnRewardedHidden(shown.unitId, info);
  });
}

void StandInAdService::SetBannerExtraParameter(std::string_view unitId, std::string_view key,
                                               std::string_view value) {
  // Makes the entry if there is none, so parameters may be set before CreateBanner, which leaves
  // them in place.
  banners_[std::string(unitId)].parameters.insert_or_assign(std::string(key), std::string(value));
}

void StandInAdService::CreateBanner(std::string_view unitId, BannerPosition /*position*/) {
  std::string unit(unitId);
  if (!initialized_ || !Fills(AdFormat::kBanner)) {
    const AdError error = initialized_ ? AdError{AdErrorCode::kNoFill, "the stand-in has no fill"}
                                       : AdError{AdErrorCode::kNotInitialized, "not initialized"};
    Notify([unit, error](AdListener& listener) { listener.OnBannerLoadFailed(unit, error); });
    return;
  }
  banners_[unit].created = true;
  // Creating the same unit again gives it a new creative number.
  banners_[unit].creative = impressions_++;
  Notify([unit, info = InfoFor(AdFormat::kBanner, unitId)](AdListener& listener) {
    listener.OnBannerLoaded(unit, info);
  });
}

void StandInAdService::ShowBanner(std::string_view unitId) {
  const auto it = banners_.find(unitId);
  // A repeated call while visible earns nothing more; hiding and showing again reports revenue
  // once more.
  if (it == banners_.end() || !it->second.created || it->second.visible) return;
  it->second.visible = true;
  Notify([unit = std::string(unitId), info = InfoFor(AdFormat::kBanner, unitId)](AdListener& listener) {
    listener.OnAdRevenuePaid(AdFormat::kBanner, unit, info);
  });
}

void StandInAdService::HideBanner(std::string_view unitId) {
  // The banner stays created and keeps its parameters, so ShowBanner can bring it back.
  if (const auto it = banners_.find(unitId); it != banners_.end()) it->second.visible = false;
}

bool StandInAdService::IsBannerCreated(std::string_view unitId) const {
  const auto it = banners_.find(unitId);
  // An entry alone is not enough, since setting a parameter also makes one.
  return it != banners_.end() && it->second.created;
}

bool StandInAdService::IsBannerVisible(std::string_view unitId) const {
  const auto it = banners_.find(unitId);
  return it != banners_.end() && it->second.visible;
}

int StandInAdService::BannerCreative(std::string_view unitId) const {
  const auto it = banners_.find(unitId);
  return it == banners_.end() ? 0 : it->second.creative;
}

std::string StandInAdService::BannerParameter(std::string_view unitId, std::string_view key) const {
  const auto banner = banners_.find(unitId);
  if (banner == banners_.end()) return "";
  const auto it = banner->second.parameters.find(key);
  // An unknown unit and an unset key both give an empty string.
  return it == banner->second.parameters.end() ? "" : it->second;
}

}  // namespace pelorine::services

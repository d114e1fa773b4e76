#include "progress/ads_rules.h"

#include <algorithm>

namespace pelorine::progress {

bool AdsOn(bool premium, std::int32_t userlevelno) { return !premium && userlevelno >= noAdsLevel; }

LevelStartInterstitial InterstitialAtLevelStart(std::int32_t level, bool daily, int weHaveInters) {
  LevelStartInterstitial out{weHaveInters, false};
  if ((level > 20 && level % 2 == 1) || daily) out.weHaveInters = 0;
  const bool listed = std::find(admob_array.begin(), admob_array.end(), level) != admob_array.end();
  out.request = (listed || daily || level > 20) && out.weHaveInters == 0;
  return out;
}

bool LongPlay(float played, bool premium, std::int32_t level) {
  return played > kLongPlaySeconds && !premium && level > 20;
}

EndOfLevel EndOfLevelStep(const LevelEnd& end) {
  if (end.daily) return end.premium ? EndOfLevel::kDailyDialog : EndOfLevel::kInterstitial;
  if (end.totallevel < end.savedLevel) return EndOfLevel::kEndOfContent;
  if (end.premium) return EndOfLevel::kDialog;
  const std::int32_t L = end.level;
  if (std::find(admob_array.begin(), admob_array.end(), L) != admob_array.end())
    return EndOfLevel::kInterstitial;
  if (L > 20 && (L % 2 == 0 || end.arareklam == 1)) return EndOfLevel::kInterstitial;
  return EndOfLevel::kDialog;
}

bool KeepsInterstitialForNext(std::int32_t level, bool currentLevel, int arareklam) {
  return level > 20 && level % 2 == 1 && currentLevel && arareklam == 0;
}

bool ShowsAppOpen(const AppReturn& r) {
  return r.remoteFlag == 1 && r.userlevelno >= 0 && r.awaySeconds > kAppOpenAwaySeconds && !r.premium &&
         r.initialized && r.ready;
}

bool IsCappedLanguage(std::string_view language) {
  static constexpr std::array<std::string_view, 10> capped{"ja", "en", "de", "fr", "nl",
                                                           "no", "sv", "fi", "da", "ko"};
  return std::find(capped.begin(), capped.end(), language) != capped.end();
}

VideoButtonOffer OfferVideoButton(std::string_view language, int watchedRewardedCount) {
  if (!IsCappedLanguage(language)) return {true, false, ""};
  if (watchedRewardedCount > kDailyVideoCap - 1) return {};
  return {true, true, std::to_string(kDailyVideoCap - watchedRewardedCount)};
}

float DialogDelayAfterAd(bool bonusWords) { return bonusWords ? 1.2F : 0.2F; }

}  // namespace pelorine::progress

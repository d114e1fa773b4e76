// When ads are loaded and shown, as plain rules: the level thresholds, the
// end-of-level choice between the completion dialog and an interstitial, the
// app-open return, and the game-screen video button's daily cap.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelorine::progress {

inline constexpr std::int32_t noAdsLevel = 12;
inline constexpr std::array<std::int32_t, 3> admob_array{11, 15, 18};
inline constexpr float kLongPlaySeconds = 120;
inline constexpr double kAppOpenAwaySeconds = 120;
inline constexpr float kReloadDelaySeconds = 10;
inline constexpr int kDailyVideoCap = 6;

// Banner and ads at all: a player without ad removal at the no-ads level or above.
[[nodiscard]] bool AdsOn(bool premium, std::int32_t userlevelno);

// The level being opened (main sequence or daily) for a player without ad
// removal: what `weHaveInters` becomes and whether an interstitial is asked for.
struct LevelStartInterstitial {
  int weHaveInters = 0;
  bool request = false;
};
[[nodiscard]] LevelStartInterstitial InterstitialAtLevelStart(std::int32_t level, bool daily,
                                                              int weHaveInters);

// The last word of the player's current main-sequence level was found after
// `played` seconds: a long-play interstitial is due.
[[nodiscard]] bool LongPlay(float played, bool premium, std::int32_t level);

enum class EndOfLevel {
  kDailyDialog,   // the daily puzzle's completion dialog after 1.2 s
  kInterstitial,  // showInterstitial()
  kEndOfContent,  // the end-of-content dialog
  kDialog,        // the completion dialog after 1.2 s
};
struct LevelEnd {
  bool daily = false;
  bool premium = false;
  std::int32_t level = 0;       // L, the level just played
  std::int32_t savedLevel = 0;  // after the advance
  std::int32_t totallevel = 0;
  int arareklam = 0;
};
[[nodiscard]] EndOfLevel EndOfLevelStep(const LevelEnd& end);

// After the Next button: an odd level above 20, the current one, that used
// no interstitial leaves the one loaded for the next level.
[[nodiscard]] bool KeepsInterstitialForNext(std::int32_t level, bool currentLevel, int arareklam);

// Coming back from the background after `awaySeconds`.
struct AppReturn {
  int remoteFlag = 0;  // "enters_foreground_inters"
  std::int32_t userlevelno = 0;
  double awaySeconds = 0;
  bool premium = false;
  bool initialized = false;
  bool ready = false;  // the app-open interstitial
};
[[nodiscard]] bool ShowsAppOpen(const AppReturn& r);

// The languages whose game-screen video button counts down the day's videos.
[[nodiscard]] bool IsCappedLanguage(std::string_view language);

struct VideoButtonOffer {
  bool offered = false;
  bool counter = false;     // the counter panel is shown
  std::string counterText;  // videos left today
};
[[nodiscard]] VideoButtonOffer OfferVideoButton(std::string_view language, int watchedRewardedCount);

// Completion dialog's delay once an interstitial has closed.
[[nodiscard]] float DialogDelayAfterAd(bool bonusWords);

}  // namespace pelorine::progress

/*
 * Turns moments of play into named events and hands them to the services it was given. Most
 * analytics events go through Count, which sends a single "count" of 1; the level-up event carries
 * the level and play time instead. SendLevelCompleted ties together what a finished level sends,
 * attribution first.
 */
#include "analytics/check_analytics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace pelorine::analytics {
namespace {

// Finished levels that get an event of their own. A number added here also needs its LEVEL_ row in
// the catalogue, or the guarded service drops the event.
constexpr std::array<std::int32_t, 18> kLevelMilestones{
    1, 10, 20, 50, 100, 200, 400, 800, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 9665, 14000, 19165};

}  // namespace

void CheckAnalytics::Count(std::string_view name) { service_.LogEvent(name, "count", 1); }

void CheckAnalytics::CheckAnalyticsLevel(std::string_view /*language*/, std::int32_t level) {
  // `level` is the saved level, one past the level just finished: 51 gives 50 and sends LEVEL_50,
  // while 53 gives 52 and sends nothing.
  const std::int32_t finished = level - 1;
  if (std::find(kLevelMilestones.begin(), kLevelMilestones.end(), finished) == kLevelMilestones.end()) return;
  Count("LEVEL_" + std::to_string(finished));
}

void CheckAnalytics::SendCompleteLevelPlaytime(std::int32_t level, std::int32_t playtime) {
  // The order, level then score, and the 64-bit integers must agree with the catalogue, which
  // compares parameters by position and type.
  const std::array<services::AnalyticsParameter, 2> parameters{
      services::AnalyticsParameter{std::string(services::kLevelParameter), std::int64_t{level}},
      services::AnalyticsParameter{std::string(services::kScoreParameter), std::int64_t{playtime}}};
  service_.LogEvent(services::kLevelUpEvent, parameters);
}

void CheckAnalytics::DialogSuccessDailyPuzzle(std::string_view /*language*/) { Count("DAILY_PUZZLE"); }

void CheckAnalytics::DailyPuzzleReward(std::string_view /*language*/, std::int32_t reward) {
  switch (reward) {
    case 25:
      Count("DAILY_PUZZLE_2GUN");
      break;
    case 50:
      Count("DAILY_PUZZLE_10GUN");
      break;
    case 100:
      Count("DAILY_PUZZLE_20GUN");
      break;
    case 500:
      Count("DAILY_PUZZLE_30GUN");
      break;
    default:
      break;
  }
}

// The count is not range-checked here: 4 gives RATE_STAR_4, while 6 gives a name the catalogue
// does not hold.
void CheckAnalytics::RateStar(std::int32_t starcount) { Count("RATE_STAR_" + std::to_string(starcount)); }
void CheckAnalytics::NotEnoughDiskSpace() { Count("NOT_ENOUGH_DISK_SPACE"); }
void CheckAnalytics::NotEnoughDiskSpaceOriginal() { Count("NOT_ENOUGH_DISK_SPACE_ORIGINAL"); }
void CheckAnalytics::CloudDataUpdate() { Count("CLOUD_DATA_UPDATE"); }

void AttributionAnalytics::SendCompleteLevelInfo(std::int32_t level, std::int32_t /*playtime*/,
                                                 std::string_view /*user_language*/) {
  if (level != 50) return;
  service_.SendEvent(services::kAchievementUnlockedEvent,
                     {{std::string(services::kDescriptionKey), "Level_50"}});
}

void SendLevelCompleted(services::AnalyticsService& analytics, services::AttributionService& attribution,
                        std::string_view language, std::int32_t savedLevel, double secondsPlayed) {
  // nearbyint rounds halves to even in the default rounding mode.
  const auto playtime = static_cast<std::int32_t>(std::nearbyint(std::max(0.0, secondsPlayed)));
  // This call and the level-up take the finished level, but CheckAnalyticsLevel subtracts 1 itself
  // and so takes the saved one. With savedLevel 51 and 300.5 seconds, attribution gets 50, then
  // LEVEL_50 is sent, then level_up with level 50 and score 300.
  AttributionAnalytics(attribution).SendCompleteLevelInfo(savedLevel - 1, playtime, language);
  CheckAnalytics(analytics).CheckAnalyticsLevel(language, savedLevel);
  CheckAnalytics(analytics).SendCompleteLevelPlaytime(savedLevel - 1, playtime);
}

}  // namespace pelorine::analytics

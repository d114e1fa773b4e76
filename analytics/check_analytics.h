// The game's progress and action events, and its one attribution event. Each
// call builds its event and hands it to the service at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "services/analytics_service.h"

namespace pelorine::analytics {

class CheckAnalytics {
 public:
  explicit CheckAnalytics(services::AnalyticsService& service) : service_(service) {}

  // "LEVEL_" + (level − 1) when level − 1 is a milestone; nothing otherwise.
  void CheckAnalyticsLevel(std::string_view language, std::int32_t level);
  void SendCompleteLevelPlaytime(std::int32_t level, std::int32_t playtime);
  void DialogSuccessDailyPuzzle(std::string_view language);
  // A month milestone's reward names its event (25, 50, 100, 500); other amounts send nothing.
  void DailyPuzzleReward(std::string_view language, std::int32_t reward);
  void RateStar(std::int32_t starcount);
  void NotEnoughDiskSpace();
  void NotEnoughDiskSpaceOriginal();
  void CloudDataUpdate();

 private:
  void Count(std::string_view name);
  services::AnalyticsService& service_;
};

class AttributionAnalytics {
 public:
  explicit AttributionAnalytics(services::AttributionService& service) : service_(service) {}

  // Level 50 reached; play time and language are not sent.
  void SendCompleteLevelInfo(std::int32_t level, std::int32_t playtime, std::string_view user_language);

 private:
  services::AttributionService& service_;
};

// The level-complete dialog's events, in their order: attribution at level 50,
// the milestone, then the level-up with the play time (seconds since the
// level opened, to the nearest integer, halves to even).
void SendLevelCompleted(services::AnalyticsService& analytics, services::AttributionService& attribution,
                        std::string_view language, std::int32_t savedLevel, double secondsPlayed);

}  // namespace pelorine::analytics

// Analytics and attribution services: where the game hands its events. The
// services own batching and delivery; the game never waits for a result.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pelorine::services {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

// The service's standard level-up event and its parameters.
inline constexpr std::string_view kLevelUpEvent = "level_up";
inline constexpr std::string_view kLevelParameter = "level";
inline constexpr std::string_view kScoreParameter = "score";

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Parameters keep their order.
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;

  void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
    const AnalyticsParameter only{std::string(parameter), value};
    LogEvent(name, std::span(&only, 1));
  }
};

// The attribution service's standard achievement event and its key.
inline constexpr std::string_view kAchievementUnlockedEvent = "achievement_unlocked";
inline constexpr std::string_view kDescriptionKey = "description";

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace pelorine::services

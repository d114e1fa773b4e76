/*
 * Holds the table of permitted events and decides whether a given event fits it. Each row names an
 * event, its service and the parameters it takes; lookups go by service and name together, so a
 * name is valid for one service without being valid for the other. Misfit and AttributionMisfit
 * find the row, compare what was passed with it and return the first difference as text, or
 * nullopt. The table is constant and built at compile time, so the pointers and spans handed out
 * stay valid for the whole run.
 */
#include "analytics/event_catalogue.h"

#include <algorithm>
#include <array>
#include <variant>

namespace pelorine::analytics {
namespace {

using T = ParameterType;
constexpr Service kA = Service::kAnalytics;

// Shared by all the counting events. The parameter arrays have static storage, which the spans in
// the table rows need, as they point here and copy nothing.
constexpr std::array<ParameterSpec, 1> kCount{{{"count", T::kInt}}};
// The order is part of the rule: Misfit compares by position, so score before level would be
// refused.
constexpr std::array<ParameterSpec, 2> kLevelUp{{{"level", T::kInt}, {"score", T::kInt}}};
constexpr std::array<ParameterSpec, 6> kAdImpression{{{"ad_platform", T::kString},
                                                      {"ad_source", T::kString},
                                                      {"ad_unit_name", T::kString},
                                                      {"ad_format", T::kString},
                                                      {"value", T::kDouble},
                                                      {"currency", T::kString}}};
constexpr std::array<ParameterSpec, 1> kAchievement{{{"description", T::kString}}};

// The array's length is deduced from the rows, so a new event needs just its row. Levels are
// listed one by one and must be kept in step with the milestones in check_analytics.cpp.
constexpr std::array kEvents{
    // Level milestones (saved level one past the number).
    EventSpec{"LEVEL_1", kA, kCount},
    EventSpec{"LEVEL_10", kA, kCount},
    EventSpec{"LEVEL_20", kA, kCount},
    EventSpec{"LEVEL_50", kA, kCount},
    EventSpec{"LEVEL_100", kA, kCount},
    EventSpec{"LEVEL_200", kA, kCount},
    EventSpec{"LEVEL_400", kA, kCount},
    EventSpec{"LEVEL_800", kA, kCount},
    EventSpec{"LEVEL_1000", kA, kCount},
    EventSpec{"LEVEL_1500", kA, kCount},
    EventSpec{"LEVEL_2000", kA, kCount},
    EventSpec{"LEVEL_3000", kA, kCount},
    EventSpec{"LEVEL_4000", kA, kCount},
    EventSpec{"LEVEL_5000", kA, kCount},
    EventSpec{"LEVEL_6000", kA, kCount},
    EventSpec{"LEVEL_9665", kA, kCount},
    EventSpec{"LEVEL_14000", kA, kCount},
    EventSpec{"LEVEL_19165", kA, kCount},
    // Every finished level: the level and its play time in seconds.
    EventSpec{services::kLevelUpEvent, kA, kLevelUp},
    // Daily puzzle: a solve, and the month's milestones.
    EventSpec{"DAILY_PUZZLE", kA, kCount},
    EventSpec{"DAILY_PUZZLE_2GUN", kA, kCount},
    EventSpec{"DAILY_PUZZLE_10GUN", kA, kCount},
    EventSpec{"DAILY_PUZZLE_20GUN", kA, kCount},
    EventSpec{"DAILY_PUZZLE_30GUN", kA, kCount},
    // Rating, sharing, cloud, full storage.
    EventSpec{"RATE_STAR_1", kA, kCount},
    EventSpec{"RATE_STAR_2", kA, kCount},
    EventSpec{"RATE_STAR_3", kA, kCount},
    EventSpec{"RATE_STAR_4", kA, kCount},
    EventSpec{"RATE_STAR_5", kA, kCount},
    EventSpec{"WHATSAPP_SHARE", kA, kCount},
    EventSpec{"CLOUD_DATA_UPDATE", kA, kCount},
    EventSpec{"NOT_ENOUGH_DISK_SPACE", kA, kCount},
    EventSpec{"NOT_ENOUGH_DISK_SPACE_ORIGINAL", kA, kCount},
    // Ad revenue, and the interstitial counters sent after it.
    EventSpec{"custom_ad_impression", kA, kAdImpression},
    EventSpec{"INTERS_REGULAR_COUNT", kA, kCount},
    EventSpec{"APP_OPEN_COUNT", kA, kCount},
    // Attribution: level 50 reached.
    EventSpec{services::kAchievementUnlockedEvent, Service::kAttribution, kAchievement},
};

// Maps the alternative held by the value to the catalogue's type. Whatever is neither a 64-bit
// integer nor a double is reported as a string, so a new alternative would need its own line here.
ParameterType TypeOf(const services::AnalyticsValue& value) {
  if (std::holds_alternative<std::int64_t>(value)) return T::kInt;
  if (std::holds_alternative<double>(value)) return T::kDouble;
  return T::kString;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::span<const EventSpec> Catalogue() { return kEvents; }

// Searches the rows in order and returns a pointer into the table, or null when the service has no
// event of that name. LEVEL_1 is found for analytics but not for attribution.
const EventSpec* FindEvent(Service service, std::string_view name) {
  const auto* it = std::find_if(kEvents.begin(), kEvents.end(), [&](const EventSpec& event) {
    return event.service == service && event.name == name;
  });
  return it == kEvents.end() ? nullptr : &*it;
}

std::string_view TypeName(ParameterType type) {
  switch (type) {
    case T::kInt:
      return "int";
    case T::kDouble:
      return "double";
    case T::kString:
      return "string";
  }
  // Reached just for a value outside the enumeration; the switch covers all three types.
  return "?";
}

std::optional<std::string> Misfit(std::string_view name,
                                  std::span<const services::AnalyticsParameter> parameters) {
  const EventSpec* event = FindEvent(Service::kAnalytics, name);
  if (event == nullptr) return Quoted(name) + " is not an event of the catalogue";
  // Must come before the loop, which uses one index for both lists and would otherwise run past
  // the shorter one.
  if (parameters.size() != event->parameters.size()) {
    return Quoted(name) + " takes " + std::to_string(event->parameters.size()) + " parameters, got " +
           std::to_string(parameters.size());
  }
  // Compares position by position and stops at the first difference, the name before the type.
  // Passing "player" to LEVEL_1 fails at i = 0 and is reported as parameter 1, since the message
  // counts from 1.
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const ParameterSpec& want = event->parameters[i];
    if (parameters[i].name != want.name) {
      return Quoted(name) + " parameter " + std::to_string(i + 1) + " is " + Quoted(want.name) + ", got " +
             Quoted(parameters[i].name);
    }
    // Types must be identical, with no conversion: a double is refused where an integer is listed,
    // even if its value is whole.
    if (TypeOf(parameters[i].value) != want.type) {
      return Quoted(name) + " parameter " + Quoted(want.name) + " is " + std::string(TypeName(want.type)) +
             ", got " + std::string(TypeName(TypeOf(parameters[i].value)));
    }
  }
  return std::nullopt;
}

// Attribution values are text in a map, so neither order nor type is compared, just the number of
// values and the names.
std::optional<std::string> AttributionMisfit(std::string_view name,
                                             const std::map<std::string, std::string>& values) {
  const EventSpec* event = FindEvent(Service::kAttribution, name);
  if (event == nullptr) return Quoted(name) + " is not an attribution event of the catalogue";
  // With the counts equal and map keys unique, finding each wanted name below also proves that no
  // extra name was passed. A description plus a language is refused here, as 2 values against 1.
  if (values.size() != event->parameters.size()) {
    return Quoted(name) + " takes " + std::to_string(event->parameters.size()) + " values, got " +
           std::to_string(values.size());
  }
  for (const ParameterSpec& want : event->parameters) {
    if (!values.contains(std::string(want.name))) return Quoted(name) + " lacks " + Quoted(want.name);
  }
  return std::nullopt;
}

}  // namespace pelorine::analytics

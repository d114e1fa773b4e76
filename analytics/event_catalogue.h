// Every event the game may report, with its parameters and their types, in
// order. Nothing outside this table reaches the analytics or attribution
// service (CataloguedAnalytics drops it), and a test holds every call site in
// the sources to it.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "services/analytics_service.h"

namespace pelorine::analytics {

enum class ParameterType { kInt, kDouble, kString };
enum class Service { kAnalytics, kAttribution };

struct ParameterSpec {
  std::string_view name;
  ParameterType type;
};

struct EventSpec {
  std::string_view name;
  Service service;
  std::span<const ParameterSpec> parameters;
};

[[nodiscard]] std::span<const EventSpec> Catalogue();
[[nodiscard]] const EventSpec* FindEvent(Service service, std::string_view name);
[[nodiscard]] std::string_view TypeName(ParameterType type);  // "int", "double", "string"

// Why an event does not fit the catalogue, or nullopt when it does: a name
// it does not hold, or parameters other than its own (names, order, types).
[[nodiscard]] std::optional<std::string> Misfit(std::string_view name,
                                                std::span<const services::AnalyticsParameter> parameters);
[[nodiscard]] std::optional<std::string> AttributionMisfit(std::string_view name,
                                                           const std::map<std::string, std::string>& values);

}  // namespace pelorine::analytics

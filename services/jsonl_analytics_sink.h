// Desktop analytics and attribution: every event becomes one JSON line in
// "analytics.jsonl" in the data folder, so QA and tests can read what the
// game reported.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "services/analytics_service.h"
#include "services/log.h"

namespace pelorine::services {

inline constexpr std::string_view kAnalyticsFileName = "analytics.jsonl";

// {"kind":"analytics","name":"LEVEL_1","parameters":{"count":1}}
// {"kind":"attribution","name":"achievement_unlocked","parameters":{"description":"Level_50"}}
class JsonlAnalyticsSink final : public AnalyticsService, public AttributionService {
 public:
  JsonlAnalyticsSink(std::filesystem::path file, Log& log);

  using AnalyticsService::LogEvent;
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

  static std::string AnalyticsLine(std::string_view name, std::span<const AnalyticsParameter> parameters);
  static std::string AttributionLine(std::string_view name, const std::map<std::string, std::string>& values);

 private:
  void Append(const std::string& line);

  std::filesystem::path file_;
  Log& log_;
  std::ofstream out_;
  // Logged once per run of failures, not once per event.
  bool failing_ = false;
};

}  // namespace pelorine::services

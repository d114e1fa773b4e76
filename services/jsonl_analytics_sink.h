// Desktop analytics: every event becomes one JSON line in "analytics.jsonl"
// in the data folder, so QA and tests can read what the game reported.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/analytics_service.h"
#include "services/json_lines_file.h"

namespace pelorine::services {

inline constexpr std::string_view kAnalyticsFileName = "analytics.jsonl";

// {"kind":"analytics","name":"LEVEL_1","parameters":{"count":1}}
class JsonlAnalyticsSink final : public AnalyticsService {
 public:
  explicit JsonlAnalyticsSink(std::shared_ptr<JsonLinesFile> file) : file_(std::move(file)) {}

  using AnalyticsService::LogEvent;
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
    file_->Append(Line(name, parameters));
  }

  static std::string Line(std::string_view name, std::span<const AnalyticsParameter> parameters);

 private:
  std::shared_ptr<JsonLinesFile> file_;
};

}  // namespace pelorine::services

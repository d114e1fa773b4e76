// Desktop analytics: every event becomes one JSON line in "analytics.jsonl"
// in the data folder, so QA and tests can read what the game reported.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/local_clock.h"
#include "services/analytics_service.h"
#include "services/json_lines_file.h"

namespace pelorine::services {

inline constexpr std::string_view kAnalyticsFileName = "analytics.jsonl";

// {"time":"2026-01-01T12:00:03","kind":"analytics","name":"LEVEL_1","parameters":{"count":1},
//  "types":{"count":"int"}} — types are "int" (64-bit), "double" or "string".
class JsonlAnalyticsSink final : public AnalyticsService {
 public:
  // Without a clock the lines carry no time.
  explicit JsonlAnalyticsSink(std::shared_ptr<JsonLinesFile> file, const base::LocalClock* clock = nullptr)
      : file_(std::move(file)), clock_(clock) {}

  using AnalyticsService::LogEvent;
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
    file_->Append(Line(name, parameters, clock_ != nullptr ? clock_->Now().ToString() : std::string()));
  }

  static std::string Line(std::string_view name, std::span<const AnalyticsParameter> parameters,
                          std::string_view time = {});

 private:
  std::shared_ptr<JsonLinesFile> file_;
  const base::LocalClock* clock_;
};

}  // namespace pelorine::services

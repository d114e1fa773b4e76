// Desktop attribution: events go to the same JSON-lines file as analytics,
// marked "kind":"attribution" so readers tell them apart.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/local_clock.h"
#include "services/analytics_service.h"
#include "services/json_lines_file.h"

namespace pelorine::services {

// {"time":…,"kind":"attribution","name":"achievement_unlocked","parameters":{"description":"Level_50"},
//  "types":{"description":"string"}}
class JsonlAttributionSink final : public AttributionService {
 public:
  explicit JsonlAttributionSink(std::shared_ptr<JsonLinesFile> file, const base::LocalClock* clock = nullptr)
      : file_(std::move(file)), clock_(clock) {}

  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
    file_->Append(Line(name, values, clock_ != nullptr ? clock_->Now().ToString() : std::string()));
  }

  static std::string Line(std::string_view name, const std::map<std::string, std::string>& values,
                          std::string_view time = {});

 private:
  std::shared_ptr<JsonLinesFile> file_;
  const base::LocalClock* clock_;
};

}  // namespace pelorine::services

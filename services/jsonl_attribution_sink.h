// Desktop attribution: events go to the same JSON-lines file as analytics,
// marked "kind":"attribution" so readers tell them apart.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/analytics_service.h"
#include "services/json_lines_file.h"

namespace pelorine::services {

// {"kind":"attribution","name":"achievement_unlocked","parameters":{"description":"Level_50"}}
class JsonlAttributionSink final : public AttributionService {
 public:
  explicit JsonlAttributionSink(std::shared_ptr<JsonLinesFile> file) : file_(std::move(file)) {}

  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
    file_->Append(Line(name, values));
  }

  static std::string Line(std::string_view name, const std::map<std::string, std::string>& values);

 private:
  std::shared_ptr<JsonLinesFile> file_;
};

}  // namespace pelorine::services

// Writing JSON text by hand for the line-based logs (one object per line).
#pragma once

#include <string>
#include <string_view>

#include "base/json_string.h"

namespace pelorine::services {

using base::AppendJsonString;

// Shortest text that reads back as the same double, always with a fraction
// or exponent so readers keep it a double; NaN and infinities become null.
void AppendJsonDouble(std::string& out, double value);

// One event line: {"time":TIME,"kind":KIND,"name":NAME,"parameters":{…},
// "types":{…}} (no "time" when it is empty), each parameter with the name of
// its type beside it.
class EventLine {
 public:
  EventLine(std::string_view time, std::string_view kind, std::string_view name);
  // `jsonValue` is already JSON text; `type` is "int", "double" or "string".
  void Add(std::string_view key, std::string_view jsonValue, std::string_view type);
  [[nodiscard]] std::string Finish() &&;

 private:
  std::string line_;
  std::string types_ = ",\"types\":{";
  bool first_ = true;
};

}  // namespace pelorine::services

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

// Starts an event line: {"time":TIME,"kind":KIND,"name":NAME,"parameters":{
// (no "time" when it is empty) — the caller appends the parameters, closes
// them with "}" and adds the "types" object.
std::string BeginEventLine(std::string_view time, std::string_view kind, std::string_view name);

}  // namespace pelorine::services

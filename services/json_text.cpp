#include "services/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace pelorine::services {

void AppendJsonDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  out += text;
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

std::string BeginEventLine(std::string_view time, std::string_view kind, std::string_view name) {
  std::string line = "{";
  if (!time.empty()) {
    line += "\"time\":";
    AppendJsonString(line, time);
    line += ",";
  }
  line += "\"kind\":";
  AppendJsonString(line, kind);
  line += ",\"name\":";
  AppendJsonString(line, name);
  line += ",\"parameters\":{";
  return line;
}

}  // namespace pelorine::services

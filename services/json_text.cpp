/*
 * Builds an event line from two strings that grow side by side: line_ holds the parameters and
 * types_ their type names. The constructor opens the line, Add extends both, and Finish joins them
 * once.
 */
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
  // 2.0 is first written as "2" and becomes "2.0"; 0.25 and 1e+22 already show they are doubles.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

EventLine::EventLine(std::string_view time, std::string_view kind, std::string_view name) : line_("{") {
  if (!time.empty()) {
    line_ += "\"time\":";
    AppendJsonString(line_, time);
    line_ += ",";
  }
  line_ += "\"kind\":";
  AppendJsonString(line_, kind);
  line_ += ",\"name\":";
  AppendJsonString(line_, name);
  line_ += ",\"parameters\":{";
}

void EventLine::Add(std::string_view key, std::string_view jsonValue, std::string_view type) {
  if (!first_) {
    line_.push_back(',');
    types_.push_back(',');
  }
  first_ = false;
  AppendJsonString(line_, key);
  line_.push_back(':');
  line_ += jsonValue;
  AppendJsonString(types_, key);
  types_.push_back(':');
  AppendJsonString(types_, type);
}

// The first brace closes the parameters, the last two the types and the line. It moves line_ out,
// so the object is spent afterwards.
std::string EventLine::Finish() && { return std::move(line_) + "}" + types_ + "}}"; }

}  // namespace pelorine::services

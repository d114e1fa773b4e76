#include "services/jsonl_analytics_sink.h"

#include "services/json_text.h"

namespace pelorine::services {

namespace {

void AppendValue(std::string& out, const AnalyticsValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    out += std::to_string(*integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    AppendJsonDouble(out, *real);
  } else {
    AppendJsonString(out, std::get<std::string>(value));
  }
}

const char* TypeName(const AnalyticsValue& value) {
  if (std::holds_alternative<std::int64_t>(value)) return "\"int\"";
  if (std::holds_alternative<double>(value)) return "\"double\"";
  return "\"string\"";
}

}  // namespace

std::string JsonlAnalyticsSink::Line(std::string_view name, std::span<const AnalyticsParameter> parameters,
                                     std::string_view time) {
  std::string line = BeginEventLine(time, "analytics", name);
  std::string types = ",\"types\":{";
  bool first = true;
  for (const AnalyticsParameter& parameter : parameters) {
    if (!first) {
      line.push_back(',');
      types.push_back(',');
    }
    first = false;
    AppendJsonString(line, parameter.name);
    line.push_back(':');
    AppendValue(line, parameter.value);
    AppendJsonString(types, parameter.name);
    types.push_back(':');
    types += TypeName(parameter.value);
  }
  line += "}" + types + "}}";
  return line;
}

}  // namespace pelorine::services

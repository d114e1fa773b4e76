/*
 * Turns an analytics event into one JSON line by passing each parameter to EventLine as ready JSON
 * text plus a type name, in the order given.
 */
#include "services/jsonl_analytics_sink.h"

#include "services/json_text.h"

namespace pelorine::services {

namespace {

// The last branch relies on string being the only alternative left; for another one std::get would
// throw. TypeName has to follow the same cases.
void AppendValue(std::string& out, const AnalyticsValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    out += std::to_string(*integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    AppendJsonDouble(out, *real);
  } else {
    AppendJsonString(out, std::get<std::string>(value));
  }
}

std::string_view TypeName(const AnalyticsValue& value) {
  if (std::holds_alternative<std::int64_t>(value)) return "int";
  if (std::holds_alternative<double>(value)) return "double";
  return "string";
}

}  // namespace

std::string JsonlAnalyticsSink::Line(std::string_view name, std::span<const AnalyticsParameter> parameters,
                                     std::string_view time) {
  EventLine line(time, "analytics", name);
  std::string value;
  for (const AnalyticsParameter& parameter : parameters) {
    // One buffer serves all parameters, and AppendValue only appends, so it must be emptied each
    // time.
    value.clear();
    AppendValue(value, parameter.value);
    line.Add(parameter.name, value, TypeName(parameter.value));
  }
  return std::move(line).Finish();
}

}  // namespace pelorine::services

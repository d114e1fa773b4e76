#include "services/jsonl_analytics_sink.h"

#include <utility>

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

std::string LineStart(std::string_view kind, std::string_view name) {
  std::string line = "{\"kind\":";
  AppendJsonString(line, kind);
  line += ",\"name\":";
  AppendJsonString(line, name);
  line += ",\"parameters\":{";
  return line;
}

}  // namespace

JsonlAnalyticsSink::JsonlAnalyticsSink(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {}

std::string JsonlAnalyticsSink::AnalyticsLine(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  std::string line = LineStart("analytics", name);
  bool first = true;
  for (const AnalyticsParameter& parameter : parameters) {
    if (!first) line.push_back(',');
    first = false;
    AppendJsonString(line, parameter.name);
    line.push_back(':');
    AppendValue(line, parameter.value);
  }
  line += "}}";
  return line;
}

std::string JsonlAnalyticsSink::AttributionLine(std::string_view name,
                                                const std::map<std::string, std::string>& values) {
  std::string line = LineStart("attribution", name);
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) line.push_back(',');
    first = false;
    AppendJsonString(line, key);
    line.push_back(':');
    AppendJsonString(line, value);
  }
  line += "}}";
  return line;
}

void JsonlAnalyticsSink::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  Append(AnalyticsLine(name, parameters));
}

void JsonlAnalyticsSink::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
  Append(AttributionLine(name, values));
}

void JsonlAnalyticsSink::Append(const std::string& line) {
  if (!out_.is_open()) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    out_.clear();
    out_.open(file_, std::ios::binary | std::ios::app);
  }
  if (out_.is_open()) {
    out_ << line << '\n';
    out_.flush();
  }
  if (out_.is_open() && out_.good()) {
    failing_ = false;
    return;
  }
  out_.close();
  if (!failing_) log_.Error("Analytics: cannot write " + file_.string() + "; events are dropped");
  failing_ = true;
}

}  // namespace pelorine::services

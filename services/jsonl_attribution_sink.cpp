#include "services/jsonl_attribution_sink.h"

#include "services/json_text.h"

namespace pelorine::services {

std::string JsonlAttributionSink::Line(std::string_view name,
                                       const std::map<std::string, std::string>& values,
                                       std::string_view time) {
  std::string line = BeginEventLine(time, "attribution", name);
  std::string types = ",\"types\":{";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) {
      line.push_back(',');
      types.push_back(',');
    }
    first = false;
    AppendJsonString(line, key);
    line.push_back(':');
    AppendJsonString(line, value);
    AppendJsonString(types, key);
    types += ":\"string\"";
  }
  line += "}" + types + "}}";
  return line;
}

}  // namespace pelorine::services

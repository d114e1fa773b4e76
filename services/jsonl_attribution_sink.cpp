/*
 * Builds one attribution event as a line of text, quoting each value as a JSON string and
 * labelling it with the type "string".
 */
#include "services/jsonl_attribution_sink.h"

#include "services/json_text.h"

namespace pelorine::services {

std::string JsonlAttributionSink::Line(std::string_view name,
                                       const std::map<std::string, std::string>& values,
                                       std::string_view time) {
  EventLine line(time, "attribution", name);
  std::string text;
  for (const auto& [key, value] : values) {
    // The buffer is reused, so without this a value would carry the ones before it.
    text.clear();
    AppendJsonString(text, value);
    line.Add(key, text, "string");
  }
  return std::move(line).Finish();
}

}  // namespace pelorine::services

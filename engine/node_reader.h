// Reads one node of a scene file with simdjson's on-demand parser: the
// shared part of scene and template files. Only for scene_file.cpp.
#pragma once

#include <simdjson.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "engine/json_locate.h"
#include "engine/node.h"

namespace pelorine::engine::scene_json {

namespace od = simdjson::ondemand;

// The document being read, for messages that point at where reading stopped.
struct Reader {
  od::document& doc;
  const simdjson::padded_string& text;
  std::string_view file;

  // "file:line:col: message", the position being where reading stopped.
  [[nodiscard]] Error Fail(std::string_view message) {
    std::size_t offset = text.size();
    const char* at = nullptr;
    if (doc.current_location().get(at) == simdjson::SUCCESS && at != nullptr) {
      offset = static_cast<std::size_t>(at - text.data());
    }
    const TextPosition p = PositionOf(std::string_view(text.data(), text.size()), offset);
    return Error{std::string(file) + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": " +
                 std::string(message)};
  }
  Error Fail(std::string_view message, simdjson::error_code code) {
    return Fail(std::string(message) + " (" + simdjson::error_message(code) + ")");
  }
};

Result<std::string> ReadString(Reader& r, od::value v, std::string_view key);
// A node object and its children; `depth` guards against runaway nesting.
Result<std::unique_ptr<Node>> ReadNode(Reader& r, od::value v, int depth);

}  // namespace pelorine::engine::scene_json

// Small wrapper over simdjson's on-demand reader that turns its error codes
// into content errors carrying the file name and byte offset.
#pragma once

#include <simdjson.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.h"

namespace pelorine::core {

class JsonCursor {
 public:
  JsonCursor(const simdjson::padded_string& json, std::string_view source) : json_(json), source_(source) {}

  // Error at the reader's current position in `doc`.
  Error At(simdjson::ondemand::document& doc, std::string_view what) const {
    const char* where = nullptr;
    std::size_t offset = json_.size();
    if (doc.current_location().get(where) == simdjson::SUCCESS && where != nullptr) {
      offset = static_cast<std::size_t>(where - json_.data());
    }
    return Fail(offset, what);
  }

  Error At(simdjson::ondemand::document& doc, std::string_view what, simdjson::error_code code) const {
    return At(doc, std::string(what) + " (" + simdjson::error_message(code) + ")");
  }

  Error Fail(std::size_t offset, std::string_view what) const;

  // True once the whole document has been read (no trailing content).
  static bool AtEnd(simdjson::ondemand::document& doc) {
    const char* where = nullptr;
    return doc.current_location().get(where) != simdjson::SUCCESS;
  }

 private:
  const simdjson::padded_string& json_;
  std::string_view source_;
};

}  // namespace pelorine::core

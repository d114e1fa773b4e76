/*
 * Builds a JSON object by appending to one string that starts as an open brace. An Add call writes
 * the key through Key, then the value, and returns the writer for chaining. Str puts the closing
 * brace on a copy, so more members can follow later.
 */
#include "engine/json_writer.h"

#include "base/json_string.h"

namespace pelorine::engine {

std::string JsonQuote(std::string_view text) {
  std::string out;
  base::AppendJsonString(out, text);
  return out;
}

void JsonObjectWriter::Key(std::string_view key) {
  // A length of 1 means just the opening brace, so the first member gets no comma.
  if (body_.size() > 1) body_ += ',';
  body_ += JsonQuote(key);
  body_ += ':';
}

JsonObjectWriter& JsonObjectWriter::Add(std::string_view key, std::string_view value) {
  Key(key);
  body_ += JsonQuote(value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::Add(std::string_view key, long long value) {
  Key(key);
  body_ += std::to_string(value);
  return *this;
}

// const char* has its own overload because a pointer would otherwise convert to bool here before
// it became a string_view.
JsonObjectWriter& JsonObjectWriter::Add(std::string_view key, bool value) {
  Key(key);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObjectWriter& JsonObjectWriter::Add(std::string_view key, std::span<const std::string> values) {
  Key(key);
  body_ += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) body_ += ',';
    body_ += JsonQuote(values[i]);
  }
  body_ += ']';
  return *this;
}

JsonObjectWriter& JsonObjectWriter::AddRaw(std::string_view key, std::string_view json) {
  Key(key);
  body_ += json;
  return *this;
}

}  // namespace pelorine::engine

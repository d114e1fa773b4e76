// Builds one-line JSON objects (the script's state line, small records).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pelorine::engine {

class JsonObjectWriter {
 public:
  JsonObjectWriter& Add(std::string_view key, std::string_view value);
  JsonObjectWriter& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
  JsonObjectWriter& Add(std::string_view key, long long value);
  JsonObjectWriter& Add(std::string_view key, int value) { return Add(key, static_cast<long long>(value)); }
  JsonObjectWriter& Add(std::string_view key, bool value);
  JsonObjectWriter& Add(std::string_view key, std::span<const std::string> values);
  // `json` must already be valid JSON.
  JsonObjectWriter& AddRaw(std::string_view key, std::string_view json);
  [[nodiscard]] std::string Str() const { return body_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string body_ = "{";
};

// `text` as a JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);

}  // namespace pelorine::engine

#include "core/utf8.h"

#include <algorithm>

#include "base/utf8.h"

namespace pelorine::core {

std::vector<std::string> SplitCodePoints(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    DecodeUtf8(text, pos);
    out.emplace_back(text.substr(start, pos - start));
  }
  return out;
}

std::string ReverseCodePoints(std::string_view text) {
  auto parts = SplitCodePoints(text);
  std::reverse(parts.begin(), parts.end());
  std::string out;
  out.reserve(text.size());
  for (const auto& p : parts) out += p;
  return out;
}

}  // namespace pelorine::core

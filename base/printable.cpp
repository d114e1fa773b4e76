/*
 * Makes bytes fit for a message by copying plain ones and hex-escaping the rest.
 */
#include "base/printable.h"

namespace pelorine::base {

std::string Printable(std::string_view bytes, std::size_t maxBytes) {
  constexpr std::string_view kHex = "0123456789abcdef";
  const std::string_view shown = bytes.substr(0, maxBytes);
  std::string out;
  out.reserve(shown.size() + 16);
  for (const char ch : shown) {
    // Without the unsigned cast, bytes from 0x80 up could be negative and index outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  // The count is the full input size, not the part cut.
  if (shown.size() < bytes.size()) out += "...(" + std::to_string(bytes.size()) + " bytes)";
  return out;
}

}  // namespace pelorine::base

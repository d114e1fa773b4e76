// Small additions the level tools need on top of the core's text helpers.
#include "tools/levels/core_bridge.h"

namespace pelorine::levels {

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = core::DecodeUtf8(text, pos);
    if (cp < 0x10000) {
      units += static_cast<char16_t>(cp);
    } else {
      const char32_t v = cp - 0x10000;
      units += static_cast<char16_t>(0xD800 + (v >> 10));
      units += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    }
  }
  return units;
}

}  // namespace pelorine::levels

/*
 * Converts whole strings between UTF-8 and UTF-32; the decoding loop has no increment because
 * base::DecodeUtf8 itself moves i past the bytes it read.
 */
#include "engine/backends/sdl/utf.h"

#include "base/utf8.h"

namespace pelorine::engine::sdl {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(base::DecodeUtf8(text, i));
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t cp : text) base::AppendUtf8(out, cp);
  return out;
}

}  // namespace pelorine::engine::sdl

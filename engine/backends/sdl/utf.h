// UTF-8 ⇄ UTF-32 conversion for the text pipeline, which works on code points.
#pragma once

#include <string>
#include <string_view>

namespace pelorine::engine::sdl {

// Invalid or truncated sequences decode to U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace pelorine::engine::sdl

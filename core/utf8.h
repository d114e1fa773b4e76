// UTF-8 helpers: code-point splitting and the UTF-16 code-unit count that every
// character or cell count of the game uses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelorine::core {

// Decodes one code point at `pos` and advances it; malformed bytes decode as
// U+FFFD one byte at a time, so the walk always ends.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `cp` (U+FFFD for surrogates and values past U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

// Length in UTF-16 code units: characters outside the BMP count 2.
std::size_t Utf16Length(std::string_view text);

// One string per code point, in order.
std::vector<std::string> SplitCodePoints(std::string_view text);

// The code points in reverse order (not bytes), so letters stay intact.
std::string ReverseCodePoints(std::string_view text);

}  // namespace pelorine::core

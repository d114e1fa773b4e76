// Strict UTF-8 checks and conversions shared by the file reader and the text form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelorine::save {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Decodes the code point at `pos` of valid UTF-8 and advances `pos`.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace pelorine::save

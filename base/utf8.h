// UTF-8 decoding, encoding and validation shared by every layer: the text
// rules, the save reader, the text renderer and the JSON writers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelorine::base {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Length of the well-formed sequence at the front of `text` (no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0 when there is none.
std::size_t ValidSequenceLength(std::string_view text);

// Decodes one code point at `pos` and advances it; malformed bytes decode as
// U+FFFD one byte at a time, so a walk over any bytes always ends.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `cp` (U+FFFD for surrogates and values past U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

// Whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// Length in UTF-16 code units: characters outside the BMP count 2.
std::size_t Utf16Length(std::string_view text);

// Whether the first letter of `text` (digits, spaces and marks aside) is of a
// right-to-left script (Hebrew, Arabic and their presentation forms).
bool StartsRightToLeft(std::string_view text);
// The content languages written right to left ("ar", "he").
[[nodiscard]] inline bool IsRightToLeftLanguage(std::string_view language) {
  return language == "ar" || language == "he";
}

}  // namespace pelorine::base

// The fixed language → row table of the save record; a row is always found
// through it, never by searching the rows.
#pragma once

#include <array>
#include <string_view>

namespace pelorine::save {

inline constexpr std::array<std::string_view, 39> kLanguageRows = {
    "tr", "af", "ar", "bg", "cs", "da", "de", "el", "en", "es", "fa", "fi", "fr",
    "he", "hu", "id", "it", "ja", "ko", "ky", "lt", "lv", "mk", "ms", "nl", "no",
    "pl", "pp", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "th", "uk", "vi", "zh"};

// Row index of a language code (exact, case-sensitive), or -1.
constexpr int LanguageRow(std::string_view code) {
  for (std::size_t i = 0; i < kLanguageRows.size(); ++i) {
    if (kLanguageRows[i] == code) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pelorine::save

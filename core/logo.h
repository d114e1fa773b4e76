// Level records: Logo (one level of a catalogue, or a daily puzzle),
// LogoView (the same record read in place from a loaded catalogue) and
// LogoCreate (a level before its grid has been generated).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelorine::core {

struct Logo {
  std::string generated_set;       // row × column cells, top row first, '0' = empty
  std::vector<std::string> words;  // hidden words, normalised
  std::string quote;               // as shown, punctuation included
  std::int32_t row = 0;
  std::int32_t column = 0;
  std::string subject;
  std::int32_t level = 0;  // level number, or the "dMMyyyy" date key of a daily record

  bool operator==(const Logo&) const = default;
};

// A record of a loaded catalogue (LogoList): its text lives in the
// catalogue, so a view is valid as long as the catalogue it came from.
struct LogoView {
  std::string_view generated_set;
  std::span<const std::string_view> words;
  std::string_view quote;
  std::int32_t row = 0;
  std::int32_t column = 0;
  std::string_view subject;
  std::int32_t level = 0;

  // A copy that owns its text, for code that keeps a record on its own.
  [[nodiscard]] Logo ToLogo() const {
    return Logo{std::string(generated_set),
                std::vector<std::string>(words.begin(), words.end()),
                std::string(quote),
                row,
                column,
                std::string(subject),
                level};
  }
};

struct LogoCreate {
  std::vector<std::string> words;
  std::int32_t row = 0;
  std::int32_t column = 0;
  std::string subject;
  std::int32_t level = 0;

  bool operator==(const LogoCreate&) const = default;
};

}  // namespace pelorine::core

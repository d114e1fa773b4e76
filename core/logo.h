// Level records: Logo (one level of a catalogue, or a daily puzzle) and
// LogoCreate (a level before its grid has been generated).
#pragma once

#include <cstdint>
#include <string>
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

struct LogoCreate {
  std::vector<std::string> words;
  std::int32_t row = 0;
  std::int32_t column = 0;
  std::string subject;
  std::int32_t level = 0;

  bool operator==(const LogoCreate&) const = default;
};

}  // namespace pelorine::core

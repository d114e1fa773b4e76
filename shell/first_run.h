// The first run's record and the guess of the interface language from the
// device language.
#pragma once

#include <string>
#include <string_view>

#include "base/local_clock.h"
#include "save/records.h"

namespace pelorine::shell {

struct LanguageGuess {
  std::string language;  // "tr" or "ru"
  int bizimdil = 0;      // 1 recognised, -1 not (the home screen then offers the list)
};

// Turkish and Russian devices keep their language; every other one starts in
// Turkish and is asked to choose.
LanguageGuess GuessLanguage(std::string_view deviceLanguage);

// The 39-row record of a first run, in the guessed language.
Database_v1::Database FirstRunRecord(const base::LocalDateTime& now, const LanguageGuess& guess);

}  // namespace pelorine::shell

#include "shell/first_run.h"

#include "save/new_record.h"

namespace pelorine::shell {

LanguageGuess GuessLanguage(std::string_view deviceLanguage) {
  LanguageGuess guess{"tr", 0};
  if (deviceLanguage == "tr") {
    guess.bizimdil += 1;
  } else if (deviceLanguage == "ru") {
    guess.language = "ru";
    guess.bizimdil += 1;
  }
  if (guess.bizimdil == 0) guess.bizimdil = -1;
  return guess;
}

Database_v1::Database FirstRunRecord(const base::LocalDateTime& now, const LanguageGuess& guess) {
  return save::NewDatabase(now, guess.language);
}

}  // namespace pelorine::shell

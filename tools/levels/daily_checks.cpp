// Checks of the daily list derived from a catalogue.
#include <ostream>

#include "tools/levels/check_database_errors.h"
#include "tools/levels/date_key.h"
#include "tools/levels/repeated_words.h"

namespace pelorine::levels {

std::size_t CheckDatabaseErrors::CheckDailyPuzzleDateErrors(const Catalogue& daily, std::ostream& log) {
  if (daily.empty()) {
    log << "hatasız\n";
    return 0;
  }
  auto expected = DateKey::Parse(daily.front().level);
  if (!expected) {
    // Without a first date there is no chain of days to compare against.
    log << "daily puzzle ilk tarih geçersiz " << daily.front().level << '\n';
    return 1;
  }
  std::size_t broken = 0;
  for (std::size_t i = 1; i < daily.size(); ++i) {
    expected = DateKey::NextDay(*expected);
    const auto key = DateKey::Of(*expected);
    if (daily[i].level != key) {
      log << "daily puzzle tarih hatası " << key << '\n';
      ++broken;
    }
  }
  log << "son gün" << DateKey::Of(*expected) << '\n';
  if (broken == 0) log << "hatasız\n";
  return broken;
}

std::size_t CheckDatabaseErrors::CheckDailyPuzzleLengthandEmptyChar(const Catalogue& daily,
                                                                    std::ostream& log) {
  std::size_t broken = 0;
  for (const auto& logo : daily) {
    for (const auto& word : logo.words) {
      if (word.find(' ') != std::string::npos) {
        log << "buldum level = " << logo.level << '\n';
        ++broken;
      }
      const auto length = Utf16Length(word);
      if (length <= 2) {
        log << "3 harften küçük buldum level = " << logo.level << '\n';
        ++broken;
      }
      if (length > 10) {
        log << "10 harften büyük buldum level = " << logo.level << '\n';
        ++broken;
      }
    }
    for (const auto word : RepeatedWords(logo.words)) {
      log << "aynı kelime buldum level = " << logo.level << ' ' << word << '\n';
      ++broken;
    }
  }
  return broken;
}

}  // namespace pelorine::levels

/*
 * Walks the catalogue once in order and writes a date of 2020 over the level number of each record
 * that qualifies. Both loaders share one template and differ in the record type and in the test
 * that admits a record. The lookup reads day and month back out of that level.
 */
#include "core/daily_puzzle_list.h"

#include <array>

namespace pelorine::core {

namespace {
constexpr std::int32_t kLastDay = 366;  // 2020 is a leap year
constexpr std::int32_t kYear = 2020;
constexpr std::array<std::int32_t, 12> kDaysIn2020 = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

template <class Record, class Catalogue, class Playable>
std::vector<Record> DailyRecords(const Catalogue& catalogue, Playable playable) {
  std::vector<Record> daily;
  std::int32_t day = 1;
  std::int32_t month = 1;
  std::int32_t counter = 1;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const Record& logo = catalogue[i];
    // A skipped record uses up no date; the next qualifying one takes the day.
    if (!playable(i) || logo.level <= 300 || counter > kLastDay || logo.words.size() < 5) continue;
    Record record = logo;
    // 5 March becomes 5032020, and dividing by 10000 gives back 503, the key of that day.
    record.level = day * 1000000 + month * 10000 + kYear;
    daily.push_back(std::move(record));
    ++counter;
    if (++day > kDaysIn2020[static_cast<std::size_t>(month - 1)]) {
      day = 1;
      if (month < 12) ++month;
    }
  }
  return daily;
}

}  // namespace

std::vector<Logo> LoadDailyPuzzleList(const std::vector<Logo>& catalogue) {
  return DailyRecords<Logo>(catalogue, [](std::size_t) { return true; });
}

std::vector<LogoView> LoadDailyPuzzleList(const LogoList& catalogue) {
  return DailyRecords<LogoView>(catalogue, [&catalogue](std::size_t i) { return catalogue.Playable(i); });
}

std::int32_t DailyKey(std::int32_t day, std::int32_t month) { return day * 100 + month; }

const Logo* FindDailyPuzzle(const std::vector<Logo>& daily, std::int32_t day, std::int32_t month) {
  const std::int32_t key = DailyKey(day, month);
  for (const Logo& logo : daily) {
    if (logo.level / 10000 == key) return &logo;
  }
  return nullptr;
}

}  // namespace pelorine::core

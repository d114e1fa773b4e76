#include "core/daily_puzzle_list.h"

#include <array>

namespace pelorine::core {

namespace {
constexpr std::int32_t kLastDay = 366;  // 2020 is a leap year
constexpr std::int32_t kYear = 2020;
constexpr std::array<std::int32_t, 12> kDaysIn2020 = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

std::vector<Logo> LoadDailyPuzzleList(const std::vector<Logo>& catalogue) {
  std::vector<Logo> daily;
  std::int32_t day = 1;
  std::int32_t month = 1;
  std::int32_t counter = 1;
  for (const Logo& logo : catalogue) {
    if (logo.level <= 300 || counter > kLastDay || logo.words.size() < 5) continue;
    Logo record = logo;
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

std::int32_t DailyKey(std::int32_t day, std::int32_t month) { return day * 100 + month; }

const Logo* FindDailyPuzzle(const std::vector<Logo>& daily, std::int32_t day, std::int32_t month) {
  const std::int32_t key = DailyKey(day, month);
  for (const Logo& logo : daily) {
    if (logo.level / 10000 == key) return &logo;
  }
  return nullptr;
}

}  // namespace pelorine::core

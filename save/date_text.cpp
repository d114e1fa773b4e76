// Date texts of the save record and the civil arithmetic on them.
#include "save/date_text.h"

#include <fmt/format.h>

namespace pelorine::save {
namespace {

// Reads count decimal digits from pos; a sign or a space fails. There is no bounds check, so
// callers must check the length first.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Gives nothing for a day the calendar lacks, such as 30 February. The casts rely on m and d being
// non-negative, as Digits returns them.
std::optional<std::chrono::sys_days> Day(int y, int m, int d) {
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                        std::chrono::day(static_cast<unsigned>(d))};
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days(ymd);
}

}  // namespace

std::string FormatDate(const base::LocalDateTime& t) {
  return fmt::format("{:04}-{:02}-{:02}", t.year, t.month, t.day);
}

std::string FormatMinuteStamp(const base::LocalDateTime& t) {
  // The century is dropped: 2024 becomes 24, which ParseMinuteStamp reads back as 2000 + 24.
  return fmt::format("{:02}{:02}{:02}{:02}{:02}", t.year % 100, t.month, t.day, t.hour, t.minute);
}

std::optional<std::chrono::sys_days> ParseDate(std::string_view text) {
  // The size test must come first, since the indexing here and in Digits relies on ten characters.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto y = Digits(text, 0, 4);
  const auto m = Digits(text, 5, 2);
  const auto d = Digits(text, 8, 2);
  if (!y || !m || !d) return std::nullopt;
  return Day(*y, *m, *d);
}

std::optional<int64_t> ParseMinuteStamp(std::string_view text) {
  if (text.size() != 10) return std::nullopt;
  std::optional<int> f[5];
  // Fields in order: year, month, day, hour, minute, two digits each.
  for (std::size_t i = 0; i < 5; ++i) {
    f[i] = Digits(text, i * 2, 2);
    if (!f[i]) return std::nullopt;
  }
  // Day checks the date alone, so the time needs its own limits; 24:00 is refused.
  if (*f[3] > 23 || *f[4] > 59) return std::nullopt;
  const auto day = Day(2000 + *f[0], *f[1], *f[2]);
  if (!day) return std::nullopt;
  // "0001010010" is day 10957 since 1970 and minute 10, so 10957 * 1440 + 10 = 15778090.
  return static_cast<int64_t>(day->time_since_epoch().count()) * 1440 + int64_t{*f[3]} * 60 + *f[4];
}

// Unlike Day, this does not check the date, so t must hold a real one.
std::chrono::sys_days DayOf(const base::LocalDateTime& t) {
  return std::chrono::sys_days(std::chrono::year_month_day{std::chrono::year(t.year),
                                                           std::chrono::month(static_cast<unsigned>(t.month)),
                                                           std::chrono::day(static_cast<unsigned>(t.day))});
}

// Same formula as ParseMinuteStamp, so the two results can be subtracted to get elapsed minutes.
int64_t MinuteOf(const base::LocalDateTime& t) {
  return static_cast<int64_t>(DayOf(t).time_since_epoch().count()) * 1440 + int64_t{t.hour} * 60 + t.minute;
}

}  // namespace pelorine::save

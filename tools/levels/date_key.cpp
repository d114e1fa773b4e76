// Date-key arithmetic for the daily list checks and export.
#include "tools/levels/date_key.h"

#include "base/local_clock.h"

namespace pelorine::levels {

std::optional<CivilDate> DateKey::Parse(std::int64_t key) {
  // Eight digits at most once the one-digit day got its "0".
  if (key < 1000000 || key > 99999999) return std::nullopt;
  const CivilDate date{static_cast<std::int32_t>(key % 10000), static_cast<std::int32_t>(key / 10000 % 100),
                       static_cast<std::int32_t>(key / 1000000)};
  if (date.year < 1 || date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > base::DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

std::int32_t DateKey::Of(const CivilDate& date) {
  return date.day * 1000000 + date.month * 10000 + date.year;
}

CivilDate DateKey::NextDay(const CivilDate& date) {
  CivilDate next = date;
  if (++next.day > base::DaysInMonth(date.year, date.month)) {
    next.day = 1;
    if (++next.month > 12) {
      next.month = 1;
      ++next.year;
    }
  }
  return next;
}

}  // namespace pelorine::levels

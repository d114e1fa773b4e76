// Daily-puzzle date keys: the date written "dMMyyyy" and read as a number.
#pragma once

#include <cstdint>
#include <optional>

namespace pelorine::levels {

struct CivilDate {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

class DateKey {
 public:
  // Reads a key as "ddMMyyyy" after a leading "0" for one-digit days;
  // nullopt when that is no real date.
  static std::optional<CivilDate> Parse(std::int64_t key);
  static std::int32_t Of(const CivilDate& date);
  static CivilDate NextDay(const CivilDate& date);
};

}  // namespace pelorine::levels

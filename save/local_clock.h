// The device's local date and time, injected so no game rule reads the wall clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelorine::save {

struct LocalDateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  [[nodiscard]] virtual LocalDateTime Now() const = 0;
};

// A clock that tests set by hand.
class FixedClock final : public LocalClock {
 public:
  explicit FixedClock(LocalDateTime now) : now_(now) {}
  [[nodiscard]] LocalDateTime Now() const override { return now_; }
  void Set(LocalDateTime now) { now_ = now; }

 private:
  LocalDateTime now_;
};

// "yyyy-MM-dd".
std::string FormatDate(const LocalDateTime& t);
// "yyMMddHHmm" (two-digit year of the 2000s).
std::string FormatMinuteStamp(const LocalDateTime& t);
// Strict "yyyy-MM-dd" of a real calendar day.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text);
// Strict "yyMMddHHmm" of a real time; the minutes since the civil epoch.
std::optional<int64_t> ParseMinuteStamp(std::string_view text);
// Minutes since the civil epoch, seconds dropped (local time, no zone shifts).
int64_t MinuteOf(const LocalDateTime& t);
std::chrono::sys_days DayOf(const LocalDateTime& t);

}  // namespace pelorine::save

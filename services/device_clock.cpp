/*
 * Derives local wall-clock time from a single clock reading, so the offset belongs to that same
 * moment: 20:00 UTC with an offset of 3600 s gives 21:00.
 */
#include "services/device_clock.h"

#include <ctime>

namespace pelorine::services {

std::chrono::local_seconds DeviceClock::LocalNow() const {
  const TimePoint now = Now();
  const auto utc = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch();
  return std::chrono::local_seconds{utc + UtcOffset(now)};
}

std::chrono::seconds SystemDeviceClock::UtcOffset(TimePoint at) const {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  // A moment that cannot be converted counts as UTC.
  if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
  return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace pelorine::services

#include "shell/clock_adapters.h"

namespace pelorine::shell {

save::LocalDateTime EngineLocalClock::Now() const {
  const engine::LocalDateTime t = clock_.Now();
  return save::LocalDateTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

services::DeviceClock::TimePoint EngineServiceClock::Now() const {
  return TimePoint{std::chrono::seconds{clock_.Now().ToSeconds()}};
}

}  // namespace pelorine::shell

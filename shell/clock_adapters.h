// The engine's device clock seen through the save layer's and the services'
// clock interfaces, so a scripted run's virtual time reaches every record.
#pragma once

#include "engine/device.h"
#include "save/local_clock.h"
#include "services/device_clock.h"

namespace pelorine::shell {

// Local date and time for the save record ("today", offer minutes).
class EngineLocalClock final : public save::LocalClock {
 public:
  explicit EngineLocalClock(const engine::DeviceClock& clock) : clock_(clock) {}
  [[nodiscard]] save::LocalDateTime Now() const override;

 private:
  const engine::DeviceClock& clock_;
};

// The engine clock has no zone: its local time is served as UTC with no offset,
// which keeps every local reading the same.
class EngineServiceClock final : public services::DeviceClock {
 public:
  explicit EngineServiceClock(const engine::DeviceClock& clock) : clock_(clock) {}
  [[nodiscard]] TimePoint Now() const override;
  [[nodiscard]] std::chrono::seconds UtcOffset(TimePoint /*at*/) const override { return {}; }

 private:
  const engine::DeviceClock& clock_;
};

}  // namespace pelorine::shell

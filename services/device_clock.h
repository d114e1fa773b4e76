// The device's wall clock and time zone, injected so that game code and
// tests decide what "now" and "today" are.
#pragma once

#include <chrono>

namespace pelorine::services {

class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~DeviceClock() = default;
  [[nodiscard]] virtual TimePoint Now() const = 0;
  // Local time minus UTC at the given moment.
  [[nodiscard]] virtual std::chrono::seconds UtcOffset(TimePoint at) const = 0;

  // Now as local wall-clock time, for "today" and "21:30 local".
  [[nodiscard]] std::chrono::local_seconds LocalNow() const;
};

// The machine's clock and time zone (TZ and /etc/localtime).
class SystemDeviceClock final : public DeviceClock {
 public:
  [[nodiscard]] TimePoint Now() const override { return std::chrono::system_clock::now(); }
  [[nodiscard]] std::chrono::seconds UtcOffset(TimePoint at) const override;
};

// A clock that only moves when told to; for tests and replays.
class FixedDeviceClock final : public DeviceClock {
 public:
  explicit FixedDeviceClock(TimePoint now, std::chrono::seconds utcOffset = std::chrono::seconds{0})
      : now_(now), offset_(utcOffset) {}

  [[nodiscard]] TimePoint Now() const override { return now_; }
  [[nodiscard]] std::chrono::seconds UtcOffset(TimePoint /*at*/) const override { return offset_; }

  void Set(TimePoint now) { now_ = now; }
  void Advance(std::chrono::seconds by) { now_ += by; }

 private:
  TimePoint now_;
  std::chrono::seconds offset_;
};

}  // namespace pelorine::services

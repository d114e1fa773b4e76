// The device's local date and time, injected so that no game rule reads the
// wall clock and a scripted run sees the same moments every time. One clock
// serves the engine's frames, the save record and the services.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelorine::base {

// A wall-clock reading with no zone. The default is the first moment the save
// record's two-digit-year stamps can hold; clocks always start at a moment
// their owner names.
struct LocalDateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  // "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS"; nullopt when not a real date.
  static std::optional<LocalDateTime> Parse(std::string_view text);
  [[nodiscard]] std::string ToString() const;    // "YYYY-MM-DDTHH:MM:SS"
  [[nodiscard]] std::int64_t ToSeconds() const;  // since 1970-01-01T00:00:00, no zone
  static LocalDateTime FromSeconds(std::int64_t seconds);
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~LocalClock() = default;
  [[nodiscard]] virtual LocalDateTime Now() const = 0;
  // The moment in UTC, for what services stamp (the remote config's fetch
  // time). A clock without a zone serves its local reading as UTC, so a
  // scripted run's stamps read the same as its local times.
  [[nodiscard]] virtual TimePoint UtcNow() const;
  // The frame loop reports each frame's time; only a virtual clock moves with it.
  virtual void Advance(double /*seconds*/) {}
};

// The machine's local time and zone (windowed runs).
class SystemClock final : public LocalClock {
 public:
  [[nodiscard]] LocalDateTime Now() const override;
  [[nodiscard]] TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
};

// Starts at a set moment and moves on with the frames (headless and scripted runs).
class VirtualClock final : public LocalClock {
 public:
  explicit VirtualClock(LocalDateTime start) { Set(start); }
  void Set(LocalDateTime now);
  [[nodiscard]] LocalDateTime Now() const override;
  void Advance(double seconds) override { elapsed_ += seconds; }

 private:
  std::int64_t base_ = 0;
  double elapsed_ = 0;
};

// Days in a month of the Gregorian calendar; a month outside 1..12 reads as the nearest.
[[nodiscard]] int DaysInMonth(int year, int month);

// Stands still whatever the frames do; tests set it by hand.
class FixedClock final : public LocalClock {
 public:
  explicit FixedClock(LocalDateTime now) : now_(now) {}
  [[nodiscard]] LocalDateTime Now() const override { return now_; }
  void Set(LocalDateTime now) { now_ = now; }

 private:
  LocalDateTime now_;
};

}  // namespace pelorine::base

// What the game asks of the device besides the screen: the local date and
// time, and random numbers. Both are injected so runs can be repeated.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace pelorine::engine {

struct LocalDateTime {
  int year = 2026, month = 1, day = 1, hour = 12, minute = 0, second = 0;

  // "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS"; nullopt when not a real date.
  static std::optional<LocalDateTime> Parse(std::string_view text);
  [[nodiscard]] std::string ToString() const;    // "YYYY-MM-DDTHH:MM:SS"
  [[nodiscard]] std::int64_t ToSeconds() const;  // since 1970-01-01T00:00:00, no zone
  static LocalDateTime FromSeconds(std::int64_t seconds);
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  [[nodiscard]] virtual LocalDateTime Now() const = 0;
  // The frame loop reports the frame time; a virtual clock moves with it.
  virtual void Advance(double /*seconds*/) {}
};

// Starts at a set moment and moves on with the frames (headless runs).
class VirtualClock final : public DeviceClock {
 public:
  explicit VirtualClock(LocalDateTime start = {}) { Set(start); }
  void Set(LocalDateTime now);
  [[nodiscard]] LocalDateTime Now() const override;
  void Advance(double seconds) override { elapsed_ += seconds; }

 private:
  std::int64_t base_ = 0;
  double elapsed_ = 0;
};

// The machine's local time (windowed runs).
class SystemClock final : public DeviceClock {
 public:
  [[nodiscard]] LocalDateTime Now() const override;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::uint32_t NextU32() = 0;
  std::uint8_t NextByte() { return static_cast<std::uint8_t>(NextU32() >> 24); }
  // Uniform in [0, n); 0 when n <= 0.
  int Below(int n);
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  std::uint32_t NextU32() override { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937_64 engine_;
};

// Makes independent, repeatable random sources from one seed: each purpose
// ("generator", "shuffle", "offers") gets its own stream.
class RandomFactory {
 public:
  explicit RandomFactory(std::uint64_t seed) : seed_(seed) {}
  [[nodiscard]] std::unique_ptr<RandomSource> Make(std::string_view purpose) const;
  [[nodiscard]] std::uint64_t Seed() const { return seed_; }

 private:
  std::uint64_t seed_;
};

}  // namespace pelorine::engine

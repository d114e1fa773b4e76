// Where the game gets chance from: injected, so every run can be replayed from
// its seed. One 64-bit source; the narrower views below are fixed functions of
// a draw, because saved replays, autoplay checks and tests depend on the exact
// numbers each consumer has always drawn.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "base/result.h"

namespace pelorine::base {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // 64 uniformly random bits.
  virtual std::uint64_t NextU64() = 0;

  // The low half of a draw: tween seeds, shuffles and Below take this view.
  std::uint32_t NextU32() { return static_cast<std::uint32_t>(NextU64()); }
  // The top byte of a whole draw, not of NextU32: the letter generator has
  // always drawn its bytes this way, and its seeded grids must not change.
  std::uint8_t NextByte() { return static_cast<std::uint8_t>(NextU64() >> 56U); }
  // Uniform in [0, n) from NextU32; 0 when n <= 0.
  int Below(int n);
};

// A reproducible stream from a seed.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  std::uint64_t NextU64() override { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

// getrandom(2), read in blocks.
class OsRandom final : public RandomSource {
 public:
  std::uint64_t NextU64() override;

 private:
  std::array<std::uint8_t, 256> buffer_{};
  std::size_t next_ = 256;
};

// A fresh seed from the operating system, for a run started without --seed.
std::uint64_t SeedFromOperatingSystem();

// `bytes` bytes from the operating system, as lower-case hex: secrets and ids.
Result<std::string> RandomHex(std::size_t bytes);
// Each byte as two lower-case hex digits.
std::string LowerHex(std::string_view bytes);

// Makes independent, repeatable sources from one seed: each purpose
// ("generator", "tweens", "autoplay") gets its own stream.
class RandomFactory {
 public:
  explicit RandomFactory(std::uint64_t seed) : seed_(seed) {}
  [[nodiscard]] std::unique_ptr<RandomSource> Make(std::string_view purpose) const;
  [[nodiscard]] std::uint64_t Seed() const { return seed_; }

 private:
  std::uint64_t seed_;
};

}  // namespace pelorine::base

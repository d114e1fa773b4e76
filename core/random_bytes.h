// Sources of random bytes for the generator's Between: the OS's cryptographic
// source in the game, a seeded one for tests and replays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace pelorine::core {

class RandomByteSource {
 public:
  virtual ~RandomByteSource() = default;
  virtual std::uint8_t NextByte() = 0;
};

// getrandom(2), read in blocks.
class OsRandomBytes final : public RandomByteSource {
 public:
  std::uint8_t NextByte() override;

 private:
  std::array<std::uint8_t, 256> buffer_{};
  std::size_t next_ = 256;
};

// A reproducible stream from a seed.
class SeededRandomBytes final : public RandomByteSource {
 public:
  explicit SeededRandomBytes(std::uint64_t seed) : engine_(seed) {}
  std::uint8_t NextByte() override { return static_cast<std::uint8_t>(engine_() >> 56U); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace pelorine::core

// Where services get chance from: injected, so every run can be replayed
// from its seed.
#pragma once

#include <cstdint>
#include <random>

namespace pelorine::services {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // 64 uniformly random bits.
  virtual std::uint64_t NextU64() = 0;
};

class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
  std::uint64_t NextU64() override { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

// A fresh seed from the operating system, for the binary's start only.
std::uint64_t SeedFromOperatingSystem();

}  // namespace pelorine::services

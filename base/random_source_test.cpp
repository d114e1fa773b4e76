#include "base/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace pelorine::base {
namespace {

TEST(RandomFactory, EachPurposeHasItsOwnRepeatableStream) {
  const RandomFactory a(7), b(7), c(8);
  auto first = a.Make("generator"), again = b.Make("generator"), other = a.Make("shuffle"),
       seeded = c.Make("generator");
  bool differs = false, seedDiffers = false;
  for (int i = 0; i < 16; ++i) {
    const auto x = first->NextU32();
    EXPECT_EQ(x, again->NextU32());
    differs = differs || x != other->NextU32();
    seedDiffers = seedDiffers || x != seeded->NextU32();
  }
  EXPECT_TRUE(differs);
  EXPECT_TRUE(seedDiffers);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) ++counts[first->Below(3)];
  for (const int n : counts) EXPECT_GT(n, 850);
  EXPECT_EQ(first->Below(0), 0);
}

// The numbers seeded runs have always drawn, recorded before the engine's,
// the services' and the generator's sources became this one. A change here
// changes every --seed run, every autoplay check and every pinned grid.
TEST(SeededRandom, StreamsAreTheOnesSeededRunsHaveAlwaysDrawn) {
  struct FactoryCase {
    std::uint64_t seed;
    const char* purpose;
    std::array<std::uint32_t, 4> u32;
  };
  const FactoryCase factoryCases[] = {
      {7, "generator", {0x6ea0b0eau, 0x2b3dd98fu, 0x53e39ec8u, 0x2d68fe1cu}},
      {11, "tweens", {0x93c2afc5u, 0xc91e6786u, 0xc2694a0bu, 0xfd20067bu}},
      {3, "tweens", {0x2fac177eu, 0x8ad92c1du, 0x3a1c8eefu, 0xc780cbddu}},
      {11, "autoplay", {0x1e66bb1eu, 0x08b5ec9cu, 0xa3d7eec6u, 0x882df353u}},
      {0, "", {0x157c8d47u, 0x8228c5a2u, 0xca98bc44u, 0xf39b95bfu}},
  };
  for (const FactoryCase& c : factoryCases) {
    auto random = RandomFactory(c.seed).Make(c.purpose);
    for (const std::uint32_t expected : c.u32) EXPECT_EQ(random->NextU32(), expected) << c.purpose << c.seed;
  }

  // Autoplay's rolls, the rejection path included (0 and 1 draw nothing).
  auto autoplay = RandomFactory(11).Make("autoplay");
  std::vector<int> rolls;
  for (const int n : {100, 100, 100, 7, 7, 1, 0, 2147483647}) rolls.push_back(autoplay->Below(n));
  EXPECT_EQ(rolls, (std::vector<int>{54, 16, 74, 0, 2, 0, 0, 1965874245}));

  // The game screen seeds its letter generator from two draws of its
  // "generator" stream, the first as the high half, then shuffles from the
  // same stream.
  struct PageCase {
    std::uint64_t runSeed;
    std::uint64_t generatorSeed;
    std::array<std::uint8_t, 8> bytes;
    std::uint32_t shuffle;
  };
  const PageCase pageCases[] = {
      {3, 0xdb1127c69dc2834cULL, {17, 229, 241, 186, 80, 78, 159, 58}, 0xe2d5e604u},
      {11, 0xd529994ab5b07871ULL, {193, 114, 223, 19, 5, 207, 253, 100}, 0xa87ae08cu},
  };
  for (const PageCase& c : pageCases) {
    auto stream = RandomFactory(c.runSeed).Make("generator");
    const std::uint64_t high = stream->NextU32();
    const std::uint64_t low = stream->NextU32();
    ASSERT_EQ(high << 32U | low, c.generatorSeed) << c.runSeed;
    SeededRandom generator(c.generatorSeed);
    for (const std::uint8_t expected : c.bytes) EXPECT_EQ(generator.NextByte(), expected) << c.runSeed;
    EXPECT_EQ(stream->NextU32(), c.shuffle) << c.runSeed;
  }

  // The generator's fixed seeds in tests and the level tool.
  struct ByteCase {
    std::uint64_t seed;
    std::array<std::uint8_t, 8> bytes;
  };
  for (const ByteCase& c :
       {ByteCase{5, {172, 9, 57, 173, 23, 24, 33, 176}}, ByteCase{1, {34, 34, 115, 5, 89, 233, 120, 19}}}) {
    SeededRandom generator(c.seed);
    for (const std::uint8_t expected : c.bytes) EXPECT_EQ(generator.NextByte(), expected) << c.seed;
  }

  // The install id's draws.
  SeededRandom install(42);
  EXPECT_EQ(install.NextU64(), 0xc151df7d6ee5e2d6ULL);
  EXPECT_EQ(install.NextU64(), 0xa3978fb9b92502a8ULL);
}

// Refilling the block must hand out fresh bytes, not a stale or zeroed buffer.
TEST(OsRandom, KeepsDrawingFreshBitsPastItsBlock) {
  OsRandom random;
  std::set<std::uint64_t> draws;
  std::set<int> topBytes;
  for (int i = 0; i < 4096; ++i) {
    const std::uint64_t x = random.NextU64();
    draws.insert(x);
    topBytes.insert(static_cast<int>(x >> 56U));
  }
  EXPECT_EQ(draws.size(), 4096U);  // a repeat among 2^12 64-bit draws would be a 1-in-2^41 event
  EXPECT_GT(topBytes.size(), 200U);
}

}  // namespace
}  // namespace pelorine::base

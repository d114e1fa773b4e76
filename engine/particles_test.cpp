/*
 * Tests the burst with seeded random numbers and steps of 1/60 s, so each run sees the same
 * particles. The first test follows a burst from birth until it is empty. The second covers a
 * count of zero and the steps that must change nothing.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include "base/random_source.h"

namespace pelorine::engine {
namespace {

TEST(ParticleBurst, EveryParticleLivesItsLifetimeThenGoes) {
  base::SeededRandom random(3);
  BurstSettings settings;
  settings.count = 20;
  settings.lifetimeMin = 0.3f;
  settings.lifetimeMax = 0.5f;
  ParticleBurst burst({100, 200}, settings, random);
  ASSERT_EQ(burst.Alive(), 20U);
  EXPECT_GE(burst.Duration(), 0.3f);
  EXPECT_LE(burst.Duration(), 0.5f);
  for (const Particle& p : burst.Particles()) {
    EXPECT_GE(p.lifetime, 0.3f);
    EXPECT_LE(p.lifetime, 0.5f);
  }
  // Before the shortest lifetime all are there, moving outward and fading.
  for (int frame = 0; frame < 17; ++frame) burst.Step(1.0f / 60);
  // 17 frames make about 0.283 s, just short of the 0.3 s minimum, so none may be gone yet.
  ASSERT_EQ(burst.Alive(), 20U);
  for (const Particle& p : burst.Particles()) {
    EXPECT_NE(p.position, (Vec2{100, 200}));
    EXPECT_LT(p.opacity, 1);
    EXPECT_GT(p.opacity, 0);
    EXPECT_LT(p.size, settings.size);
  }
  // They go one by one as their lifetimes end, and all by the longest.
  std::size_t before = burst.Alive();
  float t = 17.0f / 60;
  while (!burst.Done()) {
    burst.Step(1.0f / 60);
    t += 1.0f / 60;
    EXPECT_LE(burst.Alive(), before);
    before = burst.Alive();
    // A particle goes at the first step that reaches its lifetime, which can be up to one frame
    // late. As an ASSERT it also ends the loop if the burst never empties.
    ASSERT_LE(t, burst.Duration() + 1.0f / 60) << "a particle outlived the burst";
  }
}

TEST(ParticleBurst, NoParticlesAndStillTimeChangeNothing) {
  base::SeededRandom random(1);
  BurstSettings none;
  none.count = 0;
  ParticleBurst empty({0, 0}, none, random);
  EXPECT_TRUE(empty.Done());
  empty.Step(1);
  EXPECT_TRUE(empty.Done());
  ParticleBurst burst({0, 0}, BurstSettings{}, random);
  const auto before = burst.Particles().front().position;
  burst.Step(0);
  burst.Step(-1);
  EXPECT_EQ(burst.Particles().front().position, before);
}

}  // namespace
}  // namespace pelorine::engine

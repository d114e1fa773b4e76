// Particle bursts: a number of sparks thrown from a point, slowed by drag,
// pulled by gravity, shrinking and fading until their lifetime ends. Pure
// simulation, so a run without a screen can count them; a screen draws each
// particle as it likes.
#pragma once

#include <cstddef>
#include <vector>

#include "base/random_source.h"
#include "engine/geometry.h"

namespace pelorine::engine {

struct BurstSettings {
  int count = 12;
  float speedMin = 300, speedMax = 700;  // canvas units per second
  float lifetimeMin = 0.35f, lifetimeMax = 0.6f;
  float size = 26;        // canvas units at birth; shrinks to 0
  float gravity = -1400;  // canvas units per second², y up
  float drag = 2.5f;      // share of the speed lost per second
  // Directions from `angleMin` to `angleMax` degrees (0 = +x, counter-clockwise).
  float angleMin = 0, angleMax = 360;
};

struct Particle {
  std::size_t id = 0;  // its place in the burst at birth, kept while others go
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0;     // now
  float opacity = 1;  // now
};

class ParticleBurst {
 public:
  ParticleBurst(Vec2 origin, const BurstSettings& settings, base::RandomSource& random);

  // Advances every particle by `dt` seconds and drops the ones whose lifetime ended.
  void Step(float dt);

  [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }
  [[nodiscard]] std::size_t Alive() const { return particles_.size(); }
  [[nodiscard]] bool Done() const { return particles_.empty(); }
  // The longest lifetime drawn: the burst is over by then.
  [[nodiscard]] float Duration() const { return duration_; }

 private:
  BurstSettings settings_;
  std::vector<Particle> particles_;
  float duration_ = 0;
};

}  // namespace pelorine::engine

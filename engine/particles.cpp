/*
 * Simulates a burst of particles. The constructor draws angle, speed and lifetime in that order
 * for each one, so a seeded source gives the same burst again. Step then moves and fades them and
 * erases those that have reached their lifetime.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelorine::engine {
namespace {

// The divisor rounds to 2^32 as a float, and so do the largest draws, so t runs from 0 to 1 with
// both ends included.
float Uniform(base::RandomSource& random, float low, float high) {
  const float t = static_cast<float>(random.NextU32()) / 4294967295.0f;
  return low + (high - low) * t;
}

}  // namespace

ParticleBurst::ParticleBurst(Vec2 origin, const BurstSettings& settings, base::RandomSource& random)
    : settings_(settings) {
  const int count = std::max(settings.count, 0);
  particles_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float angle =
        Uniform(random, settings.angleMin, settings.angleMax) * std::numbers::pi_v<float> / 180;
    const float speed = Uniform(random, settings.speedMin, settings.speedMax);
    Particle p;
    p.id = static_cast<std::size_t>(i);
    p.position = origin;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps Step's division by the lifetime away from zero.
    p.lifetime = std::max(Uniform(random, settings.lifetimeMin, settings.lifetimeMax), 0.01f);
    p.size = settings.size;
    duration_ = std::max(duration_, p.lifetime);
    particles_.push_back(p);
  }
}

void ParticleBurst::Step(float dt) {
  if (!(dt > 0)) return;
  // Without the floor at 0 a long step would reverse the motion: drag 2.5 and dt 0.5 give -0.25.
  const float keep = std::max(0.0f, 1 - settings_.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = {p.velocity.x * keep, p.velocity.y * keep + settings_.gravity * dt};
    p.position = {p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt};
    const float left = std::clamp(1 - p.age / p.lifetime, 0.0f, 1.0f);
    p.size = settings_.size * left;
    p.opacity = left;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace pelorine::engine

// Signed distance functions (pixels, negative inside) for the painters, and
// a seeded noise so every run draws the same shapes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace pelorine::assets {

struct Vec2 {
  float x, y;
};

inline float Length(float x, float y) { return std::sqrt(x * x + y * y); }

inline float SdCircle(float x, float y, float cx, float cy, float r) { return Length(x - cx, y - cy) - r; }

// Box centred on (cx, cy) with half sizes hw, hh and corner radius r.
inline float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::abs(x - cx) - hw + r;
  const float qy = std::abs(y - cy) - hh + r;
  return Length(std::max(qx, 0.0F), std::max(qy, 0.0F)) + std::min(std::max(qx, qy), 0.0F) - r;
}

// Good enough for soft shapes: exact on the axes, close elsewhere.
inline float SdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float k = Length((x - cx) / rx, (y - cy) / ry);
  return (k - 1.0F) * std::min(rx, ry);
}

// A capsule: the segment a-b thickened by r.
inline float SdCapsule(float x, float y, Vec2 a, Vec2 b, float r) {
  const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
  const float h = std::clamp((px * bx + py * by) / (bx * bx + by * by), 0.0F, 1.0F);
  return Length(px - bx * h, py - by * h) - r;
}

// Any simple polygon, corners in order.
inline float SdPolygon(float x, float y, const std::vector<Vec2>& v) {
  float d = 1e9F;
  float s = 1.0F;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    const float wx = x - v[i].x, wy = y - v[i].y;
    const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0F, 1.0F);
    d = std::min(d, Length(wx - ex * h, wy - ey * h));
    const bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * d;
}

// Corners of a star with `points` tips, the first pointing up.
inline std::vector<Vec2> StarPoints(float cx, float cy, float outer, float inner, int points) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float angle = -std::numbers::pi_v<float> / 2 +
                        std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
    v.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return v;
}

// Bounding box of corner points, grown by `margin`.
struct PointsBox {
  float x0, y0, x1, y1;
};
inline PointsBox BoundsOf(const std::vector<Vec2>& v, float margin) {
  PointsBox b{1e9F, 1e9F, -1e9F, -1e9F};
  for (const Vec2& p : v) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

// Deterministic hash of an integer to [0, 1).
inline float Hash01(std::uint32_t n) {
  n ^= n >> 16;
  n *= 0x7feb352dU;
  n ^= n >> 15;
  n *= 0x846ca68bU;
  n ^= n >> 16;
  return static_cast<float>(n >> 8) / 16777216.0F;
}

inline float Hash01(std::uint32_t seed, int i) {
  return Hash01(seed * 0x9E3779B9U + static_cast<std::uint32_t>(i));
}

// Smooth 1D value noise in [0, 1).
inline float Noise1(float x, std::uint32_t seed) {
  const float fl = std::floor(x);
  const int i = static_cast<int>(fl);
  const float t = x - fl;
  const float s = t * t * (3 - 2 * t);
  return Hash01(seed, i) * (1 - s) + Hash01(seed, i + 1) * s;
}

// Fractal sum of noise octaves, in about [0, 1).
inline float Fbm1(float x, std::uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5F, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise1(x, seed + static_cast<std::uint32_t>(o) * 101U);
    norm += amp;
    x *= 2.0F;
    amp *= 0.5F;
  }
  return sum / norm;
}

}  // namespace pelorine::assets

// Small 2D value types for the scene graph: points, and the affine
// transforms that carry a node's local space into canvas space.
#pragma once

#include <cmath>

namespace pelorine::engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // Exact float comparison, so two values that differ by rounding alone are unequal.
  friend bool operator==(Vec2, Vec2) = default;
};

// t is not clamped: from 10 to 20, t 0.5 gives 15 and t 1.5 gives 25.
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;

// p' = (a*x + c*y + tx, b*x + d*y + ty)
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates counter-clockwise, then translates. With 90 degrees and scale (2,
  // 1), the point (1, 0) becomes (2, 0), then about (0, 2), then moves by translate.
  static Affine Make(Vec2 translate, float rotationDeg, Vec2 scale) {
    const float r = rotationDeg * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translate.x, translate.y};
  }
  [[nodiscard]] Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // For directions and distances: tx and ty are left out.
  [[nodiscard]] Vec2 ApplyVector(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // m * n applies n first and m second, so a parent's transform goes on the left.
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  [[nodiscard]] float Determinant() const { return a * d - b * c; }
  // Identity-like fallback when the transform collapses (scale 0).
  [[nodiscard]] Affine Inverse() const {
    const float det = Determinant();
    // The all-zero result makes Apply map any finite point to (0, 0).
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
  // Lengths of the transformed unit axes, so a mirroring scale of -2 reads as 2.
  [[nodiscard]] Vec2 ScaleFactors() const { return {std::hypot(a, b), std::hypot(c, d)}; }
  [[nodiscard]] float RotationDeg() const { return std::atan2(b, a) / kDegToRad; }
};

}  // namespace pelorine::engine

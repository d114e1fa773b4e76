/*
 * Builds triangle lists for partly filled or rotated sprites. FillTriangles clamps the amount,
 * lets Quad or Radial emit the shape, and turns the vertices last. Texture coordinates come from a
 * point's place in the full rect, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/backends/sdl/fill_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelorine::engine::sdl {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

FillVertex At(const Rect& r, float x, float y) {
  // A side without length gives coordinate 0 instead of a division by zero.
  return {x, y, r.w > 0 ? (x - r.x) / r.w : 0, r.h > 0 ? (y - r.y) / r.h : 0};
}

void Quad(std::vector<FillVertex>& out, const Rect& r, float x0, float y0, float x1, float y1) {
  const FillVertex a = At(r, x0, y0), b = At(r, x1, y0), c = At(r, x1, y1), d = At(r, x0, y1);
  out.insert(out.end(), {a, b, c, a, c, d});
}

// Sweep angle θ measured clockwise on screen from straight down.
float SweepAngle(float dx, float dy) {
  // Screen y grows downwards, so (0, 1) is angle 0 and (-1, 0), to the left, is a quarter turn;
  // negative results move up into 0..2π.
  float a = std::atan2(-dx, dy);
  if (a < 0) a += kTwoPi;
  return a;
}

void Radial(std::vector<FillVertex>& out, const Rect& r, float amount) {
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  const float hw = r.w / 2, hh = r.h / 2;
  const float end = amount * kTwoPi;
  std::vector<float> angles{0};
  // Corners inside the sweep become extra break points; without them a triangle would cut straight
  // across the corner. A quarter sweep of a square uses 0°, 45° and 90°, giving two triangles.
  for (const auto& [dx, dy] : {std::pair{-hw, hh}, {-hw, -hh}, {hw, -hh}, {hw, hh}}) {
    const float a = SweepAngle(dx, dy);
    if (a > 0 && a < end) angles.push_back(a);
  }
  angles.push_back(end);
  std::sort(angles.begin(), angles.end());
  auto edgePoint = [&](float a) {
    const float dx = -std::sin(a), dy = std::cos(a);
    // The ray ends at whichever side it meets first. A ray parallel to a side pair never meets it,
    // so infinity leaves the choice to the other.
    const float tx = std::abs(dx) > 1e-6F ? hw / std::abs(dx) : INFINITY;
    const float ty = std::abs(dy) > 1e-6F ? hh / std::abs(dy) : INFINITY;
    const float t = std::min(tx, ty);
    return At(r, cx + t * dx, cy + t * dy);
  };
  const FillVertex centre = At(r, cx, cy);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    // Skips slivers, as when the sweep ends almost on a corner.
    if (angles[i + 1] - angles[i] < 1e-6F) continue;
    out.insert(out.end(), {centre, edgePoint(angles[i]), edgePoint(angles[i + 1])});
  }
}

}  // namespace

std::vector<FillVertex> FillTriangles(const Rect& rect, FillMethod fill, float amount, float rotationDeg) {
  std::vector<FillVertex> out;
  // Keeps an amount of 0 from hiding an unfilled sprite.
  if (fill == FillMethod::None) amount = 1;
  if (!(amount > 0) || !(rect.w > 0) || !(rect.h > 0)) return out;  // NaN too
  amount = std::min(amount, 1.0F);
  const float right = rect.x + rect.w, bottom = rect.y + rect.h;
  switch (fill) {
    case FillMethod::None:
      Quad(out, rect, rect.x, rect.y, right, bottom);
      break;
    case FillMethod::Horizontal:
      Quad(out, rect, rect.x, rect.y, rect.x + rect.w * amount, bottom);
      break;
    case FillMethod::Vertical:
      Quad(out, rect, rect.x, bottom - rect.h * amount, right, bottom);
      break;
    case FillMethod::Radial360:
      Radial(out, rect, amount);
      break;
  }
  if (rotationDeg != 0) {
    const float a = rotationDeg * std::numbers::pi_v<float> / 180;
    const float c = std::cos(a), s = std::sin(a);
    const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    // Texture coordinates stay as they are, so the picture turns with the shape. With y pointing
    // down this matrix turns clockwise: at 90° a point to the right moves below the centre.
    for (FillVertex& v : out) {
      const float dx = v.x - cx, dy = v.y - cy;
      v.x = cx + dx * c - dy * s;
      v.y = cy + dx * s + dy * c;
    }
  }
  return out;
}

Rect FitPreservingAspect(const Rect& rect, float imageWidth, float imageHeight) {
  if (imageWidth <= 0 || imageHeight <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
  // The tighter side decides: a 50×50 picture in 200×100 gets min(4, 2) = 2, so 100×100 with 50 px
  // free on each side.
  const float scale = std::min(rect.w / imageWidth, rect.h / imageHeight);
  const float w = imageWidth * scale, h = imageHeight * scale;
  return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
}

}  // namespace pelorine::engine::sdl

// Colours in straight (not premultiplied) float RGBA, 0..1, and their mixing.
#pragma once

#include <algorithm>
#include <cstdint>

namespace pelorine::assets {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0F) {
  return {static_cast<float>((rgb >> 16) & 0xFFU) / 255.0F, static_cast<float>((rgb >> 8) & 0xFFU) / 255.0F,
          static_cast<float>(rgb & 0xFFU) / 255.0F, alpha};
}

constexpr Color Mix(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Multiplies the colour channels, keeping alpha: light falling on a surface.
constexpr Color Tint(Color c, Color light) { return {c.r * light.r, c.g * light.g, c.b * light.b, c.a}; }

constexpr Color Lighten(Color c, float t) { return Mix(c, Color{1, 1, 1, c.a}, t); }
constexpr Color Darken(Color c, float t) { return Mix(c, Color{0, 0, 0, c.a}, t); }

constexpr float Clamp01(float v) { return std::clamp(v, 0.0F, 1.0F); }

constexpr float SmoothStep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0F - 2.0F * t);
}

}  // namespace pelorine::assets

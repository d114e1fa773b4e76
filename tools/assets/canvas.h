// A float RGBA picture that the painters draw on: shapes given as signed
// distance functions or as ground profiles, composited "over" with coverage.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/assets/color.h"

namespace pelorine::assets {

struct Box {
  float x0, y0, x1, y1;
};

class Canvas {
 public:
  Canvas(int width, int height, Color fill = {0, 0, 0, 0});

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

  // Straight colour `c` over the pixel, scaled by `coverage` (0..1).
  void Blend(int x, int y, Color c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0.0F) return;
    Premul& d =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    const float keep = 1.0F - a;
    d.r = c.r * a + d.r * keep;
    d.g = c.g * a + d.g * keep;
    d.b = c.b * a + d.b * keep;
    d.a = a + d.a * keep;
  }

  // Straight colour of a pixel.
  [[nodiscard]] Color At(int x, int y) const;

  // Paints where `sdf(x, y)` (pixels, negative inside) is below zero, inside
  // `box`; `feather` widens the soft edge (1 = one pixel of antialiasing).
  template <typename Sdf, typename Paint>
  void Fill(Box box, Sdf&& sdf, Paint&& paint, float feather = 1.0F) {
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x0 - feather)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y0 - feather)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(box.x1 + feather)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(box.y1 + feather)));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const float px = static_cast<float>(x) + 0.5F;
        const float py = static_cast<float>(y) + 0.5F;
        const float coverage = Clamp01(0.5F - sdf(px, py) / feather);
        if (coverage > 0.0F) Blend(x, y, paint(px, py), coverage);
      }
    }
  }

  // Paints everything below the ground line y = top(x) down to `yEnd`, with
  // the edge antialiased from four samples per pixel column.
  template <typename Top, typename Paint>
  void FillBelow(Top&& top, Paint&& paint, float yEnd) {
    const int yLast = std::min(height_, static_cast<int>(std::ceil(yEnd)));
    for (int x = 0; x < width_; ++x) {
      float tops[4];
      float highest = 1e9F;
      for (int s = 0; s < 4; ++s) {
        tops[s] = top(static_cast<float>(x) + (static_cast<float>(s) + 0.5F) / 4.0F);
        highest = std::min(highest, tops[s]);
      }
      for (int y = std::max(0, static_cast<int>(std::floor(highest))); y < yLast; ++y) {
        float coverage = 0;
        for (float t : tops) coverage += Clamp01(static_cast<float>(y) + 1.0F - t);
        coverage *= 0.25F;
        if (coverage > 0.0F) {
          Blend(x, y, paint(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F), coverage);
        }
      }
    }
  }

  // Every pixel gets paint(x, y) over it.
  template <typename Paint>
  void Wash(Paint&& paint) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Blend(x, y, paint(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F), 1.0F);
      }
    }
  }

  // `src` drawn over this canvas with its top-left corner at (dx, dy).
  void Composite(const Canvas& src, int dx, int dy);

  // Area-averaged copy at another size (thumbnails, contact sheets).
  [[nodiscard]] Canvas Resized(int width, int height) const;

  // 8-bit sRGB bytes, RGBA or RGB, rows top to bottom.
  [[nodiscard]] std::vector<std::uint8_t> ToBytes(bool withAlpha) const;

 private:
  struct Premul {
    float r, g, b, a;
  };
  int width_;
  int height_;
  std::vector<Premul> pixels_;
};

// Gives fully clear RGBA pixels the colour of painted neighbours (three
// pixels deep), leaving alpha alone.
void BleedColourIntoClear(std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace pelorine::assets

#include "tools/assets/canvas.h"

#include <stdexcept>
#include <utility>

namespace pelorine::assets {

Canvas::Canvas(int width, int height, Color fill) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size must be positive");
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                 Premul{fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a});
}

Color Canvas::At(int x, int y) const {
  const Premul& p =
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  if (p.a <= 0.0F) return {0, 0, 0, 0};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::Composite(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.height_; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= height_) continue;
    for (int x = 0; x < src.width_; ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= width_) continue;
      Blend(tx, ty, src.At(x, y), 1.0F);
    }
  }
}

Canvas Canvas::Resized(int width, int height) const {
  Canvas out(width, height);
  const double sx = static_cast<double>(width_) / width;
  const double sy = static_cast<double>(height_) / height;
  for (int y = 0; y < height; ++y) {
    const double fy0 = y * sy;
    const double fy1 = (y + 1) * sy;
    for (int x = 0; x < width; ++x) {
      const double fx0 = x * sx;
      const double fx1 = (x + 1) * sx;
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int iy = static_cast<int>(fy0); iy < std::min(height_, static_cast<int>(std::ceil(fy1))); ++iy) {
        const double wy = std::min<double>(iy + 1, fy1) - std::max<double>(iy, fy0);
        for (int ix = static_cast<int>(fx0); ix < std::min(width_, static_cast<int>(std::ceil(fx1))); ++ix) {
          const double w = wy * (std::min<double>(ix + 1, fx1) - std::max<double>(ix, fx0));
          const Premul& p = pixels_[static_cast<std::size_t>(iy) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(ix)];
          r += p.r * w;
          g += p.g * w;
          b += p.b * w;
          a += p.a * w;
          area += w;
        }
      }
      Premul& d = out.pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x)];
      d = {static_cast<float>(r / area), static_cast<float>(g / area), static_cast<float>(b / area),
           static_cast<float>(a / area)};
    }
  }
  return out;
}

std::vector<std::uint8_t> Canvas::ToBytes(bool withAlpha) const {
  const std::size_t channels = withAlpha ? 4 : 3;
  std::vector<std::uint8_t> out;
  out.reserve(pixels_.size() * channels);
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0F)); };
  for (const Premul& p : pixels_) {
    if (withAlpha) {
      const float inv = p.a > 0.0F ? 1.0F / p.a : 0.0F;
      out.push_back(byte(p.r * inv));
      out.push_back(byte(p.g * inv));
      out.push_back(byte(p.b * inv));
      out.push_back(byte(p.a));
    } else {
      // Opaque pictures: whatever shows through is black.
      out.push_back(byte(p.r));
      out.push_back(byte(p.g));
      out.push_back(byte(p.b));
    }
  }
  if (withAlpha) BleedColourIntoClear(out, width_, height_);
  return out;
}

void BleedColourIntoClear(std::vector<std::uint8_t>& rgba, int width, int height) {
  // A stretched sprite is filtered with its clear neighbours; giving them the
  // colour of the nearest painted pixel keeps edges from darkening.
  std::vector<std::uint8_t> known(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] > 0 ? 1 : 0;
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<std::uint8_t> next = known;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t i =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        if (known[i] != 0) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const std::size_t j =
                static_cast<std::size_t>(ny) * static_cast<std::size_t>(width) + static_cast<std::size_t>(nx);
            if (known[j] == 0) continue;
            r += rgba[j * 4];
            g += rgba[j * 4 + 1];
            b += rgba[j * 4 + 2];
            ++n;
          }
        }
        if (n == 0) continue;
        rgba[i * 4] = static_cast<std::uint8_t>(r / n);
        rgba[i * 4 + 1] = static_cast<std::uint8_t>(g / n);
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(b / n);
        next[i] = 1;
      }
    }
    known = std::move(next);
  }
}

}  // namespace pelorine::assets

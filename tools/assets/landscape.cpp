// Ground layers, water and weather of a background scene.
#include <cmath>

#include "tools/assets/scene.h"
#include "tools/assets/shapes.h"

namespace pelorine::assets {
namespace {

// Tent-shaped peaks at seeded places, the highest one wins.
float PeaksShape(float u, std::uint32_t seed, float frequency) {
  // Starting at 0 makes flat ground wherever no tent reaches.
  float best = 0;
  const int count = static_cast<int>(frequency * 2) + 3;
  // Centres sit about 1/count apart, each shifted by its hash. The range runs one past both ends
  // so that peaks centred off the picture still slope into it. A frequency of 2 gives count 7 and
  // k from -1 to 7.
  for (int k = -1; k <= count; ++k) {
    const float centre = (static_cast<float>(k) + Hash01(seed + 1, k)) / static_cast<float>(count);
    const float height = 0.45F + 0.55F * Hash01(seed + 2, k);
    const float slope = frequency * (1.6F + 1.2F * Hash01(seed + 3, k));
    best = std::max(best, height - std::abs(u - centre) * slope);
  }
  return best + (Fbm1(u * frequency * 8.0F, seed + 4, 3) - 0.5F) * 0.08F;
}

// Rounded towers: the fourth power keeps the top flat and drops the sides steeply. Relative to the
// tower's height, the curve is 0.94 at t = 0.5, 0.37 at t = 1 and under 0.01 at t = 1.5.
float KarstShape(float u, std::uint32_t seed, float frequency) {
  float best = 0;
  const int count = static_cast<int>(frequency * 2) + 2;
  for (int k = -1; k <= count; ++k) {
    const float centre = (static_cast<float>(k) + Hash01(seed + 1, k)) / static_cast<float>(count);
    const float height = 0.4F + 0.6F * Hash01(seed + 2, k);
    const float width = (0.25F + 0.2F * Hash01(seed + 3, k)) / static_cast<float>(count);
    const float t = (u - centre) / width;
    best = std::max(best, height * std::exp(-t * t * t * t));
  }
  return best;
}

// Cuts the width into frequency * 6 equal buildings. The whole part of v picks the building and
// seeds its height, so the roof stays level; the fraction f is the place across it.
float SkylineShape(float u, std::uint32_t seed, float frequency) {
  const float v = u * frequency * 6.0F;
  const int i = static_cast<int>(std::floor(v));
  const float f = v - std::floor(v);
  float height = 0.25F + 0.75F * Hash01(seed + 5, i);
  if (Hash01(seed + 6, i) > 0.8F && f > 0.45F && f < 0.55F) height += 0.12F;  // a mast
  if (f < 0.06F || f > 0.94F) height *= 0.92F;                                // set-back edges
  return height;
}

}  // namespace

// Returns the y of the ridge line in pixels, with y growing downwards, so a larger shape gives a
// higher ridge. With height 1000, baseline 0.7, amplitude 0.2 and shape 0.5 the result is 1000 *
// (0.7 - 0.1) = 600. The same arguments give the same line, which lets PaintScene ask again for
// shading and windows.
float RidgeTop(const Layer& layer, float x, float width, float height, std::uint32_t seed) {
  const float u = x / width;
  float shape = 0;
  switch (layer.ridge) {
    case Ridge::Hills:
      shape = Fbm1(u * layer.frequency, seed, 3);
      break;
    case Ridge::Peaks:
      shape = PeaksShape(u, seed, layer.frequency);
      break;
    case Ridge::Dunes: {
      const float p = u * layer.frequency + Hash01(seed) * 3.0F;
      const float f = p - std::floor(p);
      // a long gentle windward side and a short steep lee
      shape = f < 0.7F ? SmoothStep(0.0F, 0.7F, f) : 1.0F - SmoothStep(0.7F, 1.0F, f);
      // The profile is continuous: both branches give 1 at f = 0.7, and it is 0 where one dune
      // ends and the next begins. The slower noise varies the crests.
      shape = shape * 0.8F + 0.2F * Fbm1(u * 3.0F, seed + 9, 2);
      break;
    }
    case Ridge::Mesa: {
      const float n = Fbm1(u * layer.frequency, seed, 2);
      // Two steps make terraces: noise up to 0.42 is the plain, 0.5 to 0.6 a shelf at 0.8, and
      // 0.66 upwards the top at 1.
      shape = SmoothStep(0.42F, 0.5F, n) * 0.8F + SmoothStep(0.6F, 0.66F, n) * 0.2F;
      shape += (Fbm1(u * 30.0F, seed + 3, 2) - 0.5F) * 0.04F;
      break;
    }
    case Ridge::Karst:
      shape = KarstShape(u, seed, layer.frequency);
      break;
    case Ridge::Skyline:
      shape = SkylineShape(u, seed, layer.frequency);
      break;
    case Ridge::Flat:
      shape = 0.5F + (Fbm1(u * 2.0F, seed, 2) - 0.5F) * 0.1F;
      break;
    case Ridge::Waves:
      // 6.2832 is a full turn, so `frequency` is the number of waves across the picture.
      shape = 0.5F + 0.5F * std::sin(u * layer.frequency * 6.2832F + Hash01(seed) * 6.0F);
      break;
  }
  return height * (layer.baseline - layer.amplitude * shape);
}

// Paints back to front, each step covering the one before: sky, then the layers in list order with
// the water slipped in between, then snow, fish and bubbles, and last the darkening. The order of
// theme.layers is therefore the order of distance. Every random choice is hashed from `seed`, with
// different offsets for different uses, so that they do not move together.
void PaintScene(Canvas& c, const Theme& theme, const Sky& sky, std::uint32_t seed) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  PaintSky(c, theme, sky, seed);

  const std::size_t n = theme.layers.size();
  // A water line of 0 or less means a scene without water.
  bool waterDone = theme.waterLine <= 0.0F;
  for (std::size_t i = 0; i < n; ++i) {
    const Layer& layer = theme.layers[i];
    // Each layer gets its own seed, or two layers with the same ridge settings would have the same
    // outline.
    const std::uint32_t layerSeed = seed * 31U + static_cast<std::uint32_t>(i) * 977U;
    // Water goes in once, just before the first layer whose baseline is lower on the screen than
    // the water line. Layers before it stand behind the water and later ones in front. The small
    // margin keeps a layer resting exactly on the line behind it. A scene needs such a lower layer
    // for its water to appear.
    if (!waterDone && layer.baseline > theme.waterLine + 0.001F) {
      // Calm water: the sky's colours, ripples and a glint under the sun.
      const float wl = theme.waterLine * h;
      const Color deep = Tint(theme.water, sky.light);
      const Color surface = Mix(sky.horizon, deep, 0.45F);
      c.FillBelow([=](float) { return wl; },
                  [=](float, float y) { return Mix(surface, deep, Clamp01((y - wl) / (h - wl) * 1.6F)); }, h);
      const float sx = sky.sunX * w;
      for (int r = 0; r < 70; ++r) {
        // Multiplying two hashes favours small values, which crowds the ripples towards the
        // horizon.
        const float y = wl + (h - wl) * Hash01(seed + 61, r) * Hash01(seed + 62, r);
        const float len = w * (0.03F + 0.12F * Hash01(seed + 63, r));
        // About two ripples in five, those with a hash between 0.3 and 0.7, form the glint: they
        // lie within 9% of the width either side of the sun and take its colour.
        const bool near = std::abs(Hash01(seed + 64, r) - 0.5F) < 0.2F;
        const float x = near ? sx + (Hash01(seed + 65, r) - 0.5F) * w * 0.18F : Hash01(seed + 65, r) * w;
        const float alpha = near ? 0.45F : 0.16F;
        const Color glint = near ? sky.sun : Lighten(surface, 0.3F);
        c.Fill(
            {x - len, y - 2, x + len, y + 2},
            [=](float px, float py) {
              return SdCapsule(px, py, {x - len * 0.5F, y}, {x + len * 0.5F, y}, 0.6F);
            },
            [=](float, float) { return WithAlpha(glint, alpha); }, 1.2F);
      }
      waterDone = true;
    }
    // 1 for the farthest layer, 0 for the nearest: three layers get 1, 0.5 and 0. A single layer
    // counts as nearest, which also avoids dividing by zero. More depth means more haze.
    const float depth = n > 1 ? 1.0F - static_cast<float>(i) / static_cast<float>(n - 1) : 0.0F;
    const Color lit = Tint(layer.color, sky.light);
    const Color base = Mix(lit, sky.haze, depth * sky.hazeStrength);
    const Color rim = Lighten(Mix(base, sky.horizon, 0.25F), 0.08F);
    const Color low = Darken(base, 0.12F * (1.0F - depth) + 0.04F);
    const auto top = [&, layerSeed](float x) { return RidgeTop(layer, x, w, h, layerSeed); };
    const float span = h * 0.22F;
    const bool caps = theme.snowCaps && layer.ridge == Ridge::Peaks;
    const Color snowLit = Mix(Tint(Hex(0xf8fbff), sky.light), sky.haze, depth * sky.hazeStrength * 0.6F);
    c.FillBelow(
        top,
        [&](float x, float y) {
          // Shading follows the ridge, not the screen: t runs from 0 at the outline to 1 a span
          // below. At h = 1000 the span is 220 pixels, and the bright rim fades out over the first
          // 17.6.
          const float t = Clamp01((y - top(x)) / span);
          const Color ground = t < 0.08F ? Mix(rim, base, t / 0.08F) : Mix(base, low, (t - 0.08F) / 0.92F);
          if (!caps) return ground;
          // The snow line is the height a shape value of 0.55 would have, made uneven by noise, so
          // lower peaks stay bare.
          const float capLine = h * (layer.baseline - layer.amplitude * 0.55F) +
                                (Fbm1(x / w * 14.0F, layerSeed + 7, 2) - 0.5F) * h * 0.03F;
          // The edges are given in reverse because smaller y is higher: full snow 2 pixels above
          // the line, none 2 pixels below.
          return Mix(ground, snowLit, SmoothStep(capLine + 2.0F, capLine - 2.0F, y) * 0.92F);
        },
        h);
    if (layer.ridge == Ridge::Skyline && (sky.night || sky.sunY > 0.45F)) {
      // lit windows
      const Color lamp = Hex(0xffd98a);
      for (int k = 0; k < 260; ++k) {
        if (Hash01(layerSeed + 71, k) < 0.55F) continue;
        const float x = Hash01(layerSeed + 72, k) * w;
        const float y0 = top(x) + 8;
        // Windows start 8 pixels under the roof at their own x and reach 5% of the height below
        // the baseline, so none float above a building.
        const float y = y0 + Hash01(layerSeed + 73, k) * (layer.baseline * h - y0 + h * 0.05F);
        const float s = h * 0.0035F;
        c.Fill(
            {x - s * 2, y - s * 2, x + s * 2, y + s * 2},
            [=](float px, float py) { return SdRoundBox(px, py, x, y, s, s * 1.3F, 0.5F); },
            [=](float, float) { return WithAlpha(lamp, 0.8F); });
      }
    }
    if (layer.prop != Prop::None) PaintProps(c, layer, sky, base, depth, layerSeed);
    // Mist lies over the foot of this layer and is then partly covered by the next one. The front
    // layer gets none, as nothing follows it.
    if (theme.mist && i + 1 < n) {
      const float y0 = layer.baseline * h - h * 0.04F;
      const Color haze = sky.haze;
      c.Fill(
          {0, y0 - h * 0.05F, w, y0 + h * 0.12F},
          [=](float, float y) { return std::abs(y - y0) - h * 0.01F; },
          [=](float, float) { return WithAlpha(haze, 0.55F); }, h * 0.05F);
    }
  }

  if (theme.snowfall) {
    for (int k = 0; k < 220; ++k) {
      const float x = Hash01(seed + 81, k) * w;
      const float y = Hash01(seed + 82, k) * h;
      // The product of two hashes makes small flakes common and large ones rare.
      const float r = 0.8F + 2.2F * Hash01(seed + 83, k) * Hash01(seed + 84, k);
      c.Fill(
          {x - r * 3, y - r * 3, x + r * 3, y + r * 3},
          [=](float px, float py) { return SdCircle(px, py, x, y, r); },
          [=](float, float) {
            return Color{1, 1, 1, 0.75F};
          },
          1.5F);
    }
  }
  if (theme.underwater) {
    // two small schools of fish, each swimming one way
    for (int school = 0; school < 2; ++school) {
      const float sx = w * (0.25F + 0.5F * Hash01(seed + 95, school));
      const float sy = h * (0.3F + 0.25F * Hash01(seed + 96, school));
      const float dir = school == 0 ? 1.0F : -1.0F;
      const Color fish = Mix(sky.middle, Hex(0xffd27a), 0.55F);
      for (int f = 0; f < 5; ++f) {
        // Steps of 8 keep the schools' hash indices apart: 0 to 4 for the first, 8 to 12 for the
        // second. More than 8 fish a school would make them overlap.
        const float fx = sx + (Hash01(seed + 97, school * 8 + f) - 0.5F) * w * 0.22F;
        const float fy = sy + (Hash01(seed + 98, school * 8 + f) - 0.5F) * h * 0.06F;
        const float len = w * (0.022F + 0.01F * Hash01(seed + 99, school * 8 + f));
        // The tail lies on the side away from `dir`. Its tip, at 0.8 of len, is inside the body,
        // so taking the smaller distance below joins both into one shape without a gap.
        const std::vector<Vec2> tail = {{fx - dir * len * 0.8F, fy},
                                        {fx - dir * len * 1.4F, fy - len * 0.45F},
                                        {fx - dir * len * 1.4F, fy + len * 0.45F}};
        c.Fill(
            {fx - len * 1.6F, fy - len, fx + len * 1.6F, fy + len},
            [=](float px, float py) {
              return std::min(SdEllipse(px, py, fx, fy, len, len * 0.45F), SdPolygon(px, py, tail));
            },
            [=](float, float) { return WithAlpha(fish, 0.85F); });
      }
    }
    for (int k = 0; k < 36; ++k) {
      const float x = w * (0.15F + 0.7F * Hash01(seed + 91, k));
      const float y = h * Hash01(seed + 92, k) * 0.85F;
      const float r = 2.0F + 7.0F * Hash01(seed + 93, k) * Hash01(seed + 94, k);
      c.Fill(
          {x - r - 3, y - r - 3, x + r + 3, y + r + 3},
          [=](float px, float py) { return std::abs(SdCircle(px, py, x, y, r)) - 0.9F; },
          [=](float, float) {
            return Color{0.9F, 1, 1, 0.55F};
          });
    }
  }
  // A soft darkening at the bottom keeps the grid and buttons readable.
  c.FillBelow([=](float) { return h * 0.7F; },
              [=](float, float y) {
                // The opacity rises from 0 at 70% of the height to 0.28 at the bottom edge, and is
                // 0.14 halfway, so no border shows.
                return Color{0.02F, 0.03F, 0.08F, 0.28F * SmoothStep(h * 0.7F, h, y)};
              },
              h);
}

}  // namespace pelorine::assets

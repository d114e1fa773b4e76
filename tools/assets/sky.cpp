// Skies: the colours of each time of day and the painting of sky, sun,
// moon, stars, aurora and clouds.
#include <cmath>

#include "tools/assets/scene.h"
#include "tools/assets/shapes.h"

namespace pelorine::assets {

// Picks the colours for a theme and hour, then paints them on a canvas from back to front.
// SkyForTheme starts from SkyFor's table and, for underwater themes, blends a little of the hour
// into the underwater row. PaintSky lays the gradient first and then one layer over another, so
// the order of its blocks decides what covers what. Scattered positions and sizes come from Hash01
// with a separate seed offset for each property, so the same seed repeats the same picture and
// changing one offset leaves the other properties alone.
Sky SkyForTheme(const Theme& theme, TimeOfDay time) {
  Sky sky = SkyFor(time);
  if (!theme.underwater) return sky;
  // Under the surface the water's own colours win; the hour only tints them.
  Sky deep = SkyFor(TimeOfDay::Underwater);
  // A weight of 0.2 keeps four fifths of the water colour. Fields not mixed here, such as the sun
  // and the clouds, stay as the underwater row has them.
  deep.top = Mix(deep.top, sky.top, 0.2F);
  deep.middle = Mix(deep.middle, sky.middle, 0.2F);
  deep.horizon = Mix(deep.horizon, sky.horizon, 0.25F);
  deep.light = Mix(deep.light, sky.light, 0.35F);
  return deep;
}

// Values are matched to the members of Sky by position, so each row here must follow any change in
// the order of those members.
Sky SkyFor(TimeOfDay time) {
  Sky s;
  switch (time) {
    case TimeOfDay::Dawn:
      s = {Hex(0x8fb3e0), Hex(0xe9c4d4), Hex(0xfde3c4), Hex(0xfff1d6), 0.28F, 0.44F,        0.07F,
           Hex(0xf4e6e6), Hex(0xf3d3d6), 0.65F,         false,         0.55F, Hex(0xfff4f0)};
      break;
    case TimeOfDay::Day:
      s = {Hex(0x5aa4e6), Hex(0x9ccbf0), Hex(0xdcefff), Hex(0xfffbe8), 0.72F, 0.2F,         0.06F,
           Hex(0xffffff), Hex(0xcfe4f6), 0.45F,         false,         0.75F, Hex(0xffffff)};
      break;
    case TimeOfDay::Afternoon:
      s = {Hex(0x6a9fd8), Hex(0xb6d3ea), Hex(0xf6e7c6), Hex(0xfff2cf), 0.22F, 0.32F,        0.065F,
           Hex(0xfff3dc), Hex(0xe9e1d0), 0.55F,         false,         0.65F, Hex(0xfffaf0)};
      break;
    case TimeOfDay::Sunset:
      s = {Hex(0x4b4f8f), Hex(0xc9749a), Hex(0xffb474), Hex(0xffe2a8), 0.62F, 0.52F,        0.085F,
           Hex(0xf0c7b4), Hex(0xe6a191), 0.6F,          false,         0.6F,  Hex(0xffd1b8)};
      break;
    // The one row with true in it: sky.night turns on the stars, dims the glow, makes the disc a
    // crescent and drops the birds.
    case TimeOfDay::Night:
      s = {Hex(0x0d1b3d), Hex(0x23386b), Hex(0x4a5f93), Hex(0xf4f0dc), 0.74F, 0.16F,        0.045F,
           Hex(0x7f8fb8), Hex(0x33467a), 0.6F,          true,          0.25F, Hex(0x9aa8cf)};
      break;
    case TimeOfDay::Overcast:
      s = {Hex(0x8e9fb2), Hex(0xb8c3cf), Hex(0xdfe3e6), Hex(0xf4f2ec), 0.4F, 0.25F,        0.05F,
           Hex(0xdfe2e6), Hex(0xc9d0d8), 0.7F,          false,         0.7F, Hex(0xf0f2f5)};
      break;
    case TimeOfDay::WinterDay:
      s = {Hex(0x7fb1de), Hex(0xbcd9ef), Hex(0xeef6fb), Hex(0xfffdf2), 0.3F, 0.22F,        0.05F,
           Hex(0xf4f8ff), Hex(0xdbe8f4), 0.6F,          false,         0.7F, Hex(0xffffff)};
      break;
    case TimeOfDay::Underwater:
      s = {Hex(0x0b3a5c), Hex(0x166b8a), Hex(0x3aa3b0), Hex(0xd8fff6), 0.5F, 0.02F,        0.1F,
           Hex(0xb6e3e6), Hex(0x2f8fa3), 0.75F,         false,         0.0F, Hex(0xffffff)};
      break;
  }
  return s;
}

namespace {

// Two eased ramps that both give the pure middle colour at t = 0.55, so there is no step where
// they meet.
Color SkyAt(const Sky& sky, float t) {
  // t: 0 at the top, 1 at the horizon band
  if (t < 0.55F) return Mix(sky.top, sky.middle, SmoothStep(0.0F, 0.55F, t));
  return Mix(sky.middle, sky.horizon, SmoothStep(0.55F, 1.0F, t));
}

void PaintStars(Canvas& c, std::uint32_t seed) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  for (int i = 0; i < 140; ++i) {
    const float x = Hash01(seed + 11, i) * w;
    // The product of two hashes leans towards 0, which crowds the stars near the top. They stay
    // above 0.55 of the height, clear of the horizon band that starts at 0.62.
    const float y = Hash01(seed + 12, i) * Hash01(seed + 13, i) * h * 0.55F;
    const float r = 0.5F + Hash01(seed + 14, i) * 1.1F;
    const float bright = 0.35F + 0.65F * Hash01(seed + 15, i);
    c.Fill(
        {x - r * 4, y - r * 4, x + r * 4, y + r * 4},
        [=](float px, float py) { return SdCircle(px, py, x, y, r); },
        [=](float, float) {
          return Color{1, 0.97F, 0.9F, bright};
        },
        1.2F);
    // True for i = 0, 23, 46 and so on up to 138, which makes 7 of the 140 stars.
    if (i % 23 == 0) {  // a few with a soft glow
      c.Fill(
          {x - 12, y - 12, x + 12, y + 12}, [=](float px, float py) { return SdCircle(px, py, x, y, 1.0F); },
          [=](float, float) {
            return Color{1, 1, 1, 0.25F};
          },
          10.0F);
    }
  }
}

// Three overlapping curtains, each hung on a wavy line. The loop count must match the entries in
// colours.
void PaintAurora(Canvas& c, std::uint32_t seed) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  const Color colours[] = {Hex(0x6cf0b0), Hex(0x55d6d0), Hex(0xa48ef0)};
  for (int band = 0; band < 3; ++band) {
    const float base = h * (0.12F + 0.1F * static_cast<float>(band));
    // Fbm1 less 0.5 swings about half a unit either way, so the line wanders up to 0.08 of the
    // height around base. The box of 0.2 leaves another 0.12 above it, just the length of the fade
    // below.
    const auto centre = [=](float x) {
      return base + (Fbm1(x / w * 2.5F, seed + 40U + static_cast<std::uint32_t>(band), 3) - 0.5F) * h * 0.16F;
    };
    const Color colour = colours[band];
    c.Fill(
        {0, base - h * 0.2F, w, base + h * 0.2F},
        [=](float x, float y) {
          // Scaling the distance by 0.35 stretches the upper side: the shape's edge lies about
          // 0.057 of the height above the line but only 0.004 below it.
          const float cy = centre(x);
          // a curtain: long above the line, short below it
          return y < cy ? (cy - y) * 0.35F - h * 0.02F : (y - cy) - h * 0.004F;
        },
        [=](float x, float y) {
          const float streak =
              0.55F + 0.45F * Noise1(x / w * 40.0F, seed + 77U + static_cast<std::uint32_t>(band));
          // Full strength on the line and below it, falling to nothing 0.12 of the height above.
          const float fade = Clamp01(1.0F - (centre(x) - y) / (h * 0.12F));
          return WithAlpha(colour, 0.45F * streak * fade);
        },
        h * 0.05F);
  }
}

// Five overlapping circles in a row, cut off level at cy. The painting lambdas capture by
// reference, so they are valid only during this call.
void PaintCloud(Canvas& c, const Sky& sky, float cx, float cy, float size, std::uint32_t seed) {
  const int puffs = 5;
  float px[puffs], py[puffs], pr[puffs];
  for (int i = 0; i < puffs; ++i) {
    const float t = static_cast<float>(i) / (puffs - 1) - 0.5F;
    px[i] = cx + t * size * 2.2F;
    // The middle puff (t = 0) gets 0.70 to 0.85 of size and the end ones (t = 0.5 either way) 0.42
    // to 0.57, so the cloud bulges in the centre.
    pr[i] = size * (0.35F + 0.35F * (1.0F - std::abs(t) * 1.6F) + 0.15F * Hash01(seed, i));
    // Raising each centre by less than its radius makes every circle dip below cy, so the cut
    // there leaves one unbroken base.
    py[i] = cy - pr[i] * 0.45F;
  }
  const Color top = sky.cloud;
  const Color bottom = Mix(sky.cloud, sky.middle, 0.45F);
  c.Fill(
      {cx - size * 1.8F, cy - size * 1.2F, cx + size * 1.8F, cy + size * 0.4F},
      [&](float x, float y) {
        float d = 1e9F;
        for (int i = 0; i < puffs; ++i) d = std::min(d, SdCircle(x, y, px[i], py[i], pr[i]));
        return std::max(d, y - cy);  // flat underside
      },
      [&](float, float y) {
        // The shade runs from the cloud colour at cy - size to the bottom colour at cy.
        return WithAlpha(Mix(top, bottom, Clamp01((y - (cy - size)) / size)), sky.cloudAlpha);
      },
      3.0F);
}

}  // namespace

void PaintSky(Canvas& c, const Theme& theme, const Sky& sky, std::uint32_t seed) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  // The gradient ends here and the clamp holds the horizon colour below it. On a canvas 1000 high,
  // y = 341 gives t = 0.55, the pure middle colour.
  const float horizon = h * 0.62F;
  c.Wash([&](float, float y) { return SkyAt(sky, Clamp01(y / horizon)); });

  if (theme.underwater) {
    // light shafts from the surface
    for (int i = 0; i < 6; ++i) {
      const float x = w * (0.1F + 0.8F * Hash01(seed + 3, i));
      const float spread = w * (0.05F + 0.06F * Hash01(seed + 4, i));
      const float lean = w * (Hash01(seed + 5, i) - 0.5F) * 0.5F;
      // SdPolygon needs the corners in order round the outline. The shaft is 16 pixels wide at the
      // surface and opens to twice spread at 0.8 of the height.
      const std::vector<Vec2> ray = {
          {x - 8, 0}, {x + 8, 0}, {x + lean + spread, h * 0.8F}, {x + lean - spread, h * 0.8F}};
      // The margin of 30 exceeds the softness of 24 passed below, leaving room for the blurred
      // edge.
      const PointsBox b = BoundsOf(ray, 30);
      c.Fill(
          {b.x0, b.y0, b.x1, b.y1}, [&](float px, float py) { return SdPolygon(px, py, ray); },
          [&](float, float py) {
            return Color{0.85F, 1.0F, 0.95F, 0.13F * (1.0F - py / (h * 0.8F))};
          },
          24.0F);
    }
    // Everything further down belongs to open air, so underwater scenes get no sun, clouds or
    // birds.
    return;
  }
  if (sky.night) PaintStars(c, seed);
  if (theme.aurora && sky.night) PaintAurora(c, seed);

  // The radius is a share of the width alone, which keeps the disc round on any canvas shape.
  const float sx = sky.sunX * w;
  const float sy = sky.sunY * h;
  const float sr = sky.sunRadius * w;
  // wide glow, then the disc
  c.Fill(
      {sx - sr * 9, sy - sr * 9, sx + sr * 9, sy + sr * 9},
      [=](float x, float y) { return SdCircle(x, y, sx, sy, sr); },
      [&](float, float) { return WithAlpha(sky.sun, sky.night ? 0.10F : 0.30F); }, sr * 7.0F);
  c.Fill(
      {sx - sr * 3, sy - sr * 3, sx + sr * 3, sy + sr * 3},
      [=](float x, float y) { return SdCircle(x, y, sx, sy, sr); },
      [&](float, float) { return WithAlpha(sky.sun, 0.35F); }, sr * 1.2F);
  if (sky.night) {
    // a crescent: the disc less a shifted one
    c.Fill(
        {sx - sr * 2, sy - sr * 2, sx + sr * 2, sy + sr * 2},
        [=](float x, float y) {
          // The bite sits up and to the right and has 0.85 of the radius, so the lit part is at
          // the lower left, about two thirds of a radius thick at its widest.
          return std::max(SdCircle(x, y, sx, sy, sr),
                          -SdCircle(x, y, sx + sr * 0.45F, sy - sr * 0.25F, sr * 0.85F));
        },
        [&](float, float) { return sky.sun; });
  } else {
    c.Fill(
        {sx - sr * 2, sy - sr * 2, sx + sr * 2, sy + sr * 2},
        [=](float x, float y) { return SdCircle(x, y, sx, sy, sr); },
        [&](float, float) { return WithAlpha(sky.sun, 0.95F); }, 1.5F);
  }

  // Drawn after the sun, so a cloud can veil it. Each cloud gets its own seed for its puff sizes.
  for (int i = 0; i < theme.clouds; ++i) {
    const float cx = w * (0.1F + 0.8F * Hash01(seed + 21, i));
    const float cy = h * (0.1F + 0.32F * Hash01(seed + 22, i));
    const float size = w * (0.07F + 0.07F * Hash01(seed + 23, i));
    PaintCloud(c, sky, cx, cy, size, seed + 30U + static_cast<std::uint32_t>(i));
  }

  if (theme.birds && !sky.night) {
    const Color bird = Darken(sky.top, 0.45F);
    for (int i = 0; i < 5; ++i) {
      const float bx = w * (0.35F + 0.3F * Hash01(seed + 51, i));
      const float by = h * (0.16F + 0.12F * Hash01(seed + 52, i));
      const float s = w * (0.012F + 0.008F * Hash01(seed + 53, i));
      c.Fill(
          {bx - s * 2, by - s * 2, bx + s * 2, by + s},
          [=](float x, float y) {
            // Two strokes meet at the body with their outer ends half of s higher, a shallow V, as
            // y grows downwards.
            return std::min(SdCapsule(x, y, {bx - s, by - s * 0.5F}, {bx, by}, s * 0.12F),
                            SdCapsule(x, y, {bx, by}, {bx + s, by - s * 0.5F}, s * 0.12F));
          },
          [=](float, float) { return WithAlpha(bird, 0.7F); });
    }
  }
}

}  // namespace pelorine::assets

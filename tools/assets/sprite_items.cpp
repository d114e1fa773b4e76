// Reward and helper sprites: coin, stars, gift boxes, halo, trophy, hand,
// arrow, lock, ticks and switches.
#include <cmath>

#include "tools/assets/shapes.h"
#include "tools/assets/sprite_painters.h"
#include "tools/assets/ui_paint.h"

namespace pelorine::assets {
namespace {

// Paints small pictures by describing shapes as signed distance functions, negative inside, and
// handing them with a box and a colour to Glossy, Flat, Fill or Outline. Each painter measures its
// canvas through FrameOf and takes nearly all its sizes as fractions of it, so one painter serves
// several sprite sizes. Shapes are merged with min, cut with max, hollowed into rings with
// abs(distance) minus a half width, and grown by subtracting a constant. Later calls paint over
// earlier ones, so the order of calls inside a painter is the stacking order. The halo and the
// glow dot skip shapes and compute their alpha per pixel through Wash.
struct Frame {
  float w, h, cx, cy, s;  // s: the smaller side
};
Frame FrameOf(const Canvas& c) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  // Sizing by the smaller side keeps round shapes round on oblong canvases: 160 by 200 gives s =
  // 160 and the centre (80, 100).
  return {w, h, w * 0.5F, h * 0.5F, std::min(w, h)};
}
Box Whole(const Frame& f) { return {0, 0, f.w, f.h}; }

constexpr Color kGold = Hex(0xf6b928);

}  // namespace

void PaintCoin(Canvas& c) {
  const Frame f = FrameOf(c);
  const float r = f.s * 0.42F;
  const Sdf disc = [=](float x, float y) { return SdCircle(x, y, f.cx, f.cy - f.s * 0.02F, r); };
  Glossy(c, {f.cx - r, f.cy - r, f.cx + r, f.cy + r}, disc, kGold, 0.07F);
  // The absolute distance to a circle of 0.72 r, less 0.04 r, is negative only between 0.68 r and
  // 0.76 r, which leaves a thin ring instead of a second disc.
  const Sdf inner = [=](float x, float y) {
    return std::abs(SdCircle(x, y, f.cx, f.cy - f.s * 0.02F, r * 0.72F)) - r * 0.04F;
  };
  c.Fill(Whole(f), inner, [](float, float) { return WithAlpha(Hex(0xc98a12), 0.8F); });
  const auto star = StarPoints(f.cx, f.cy - f.s * 0.02F, r * 0.45F, r * 0.2F, 5);
  // Subtracting 0.03 r pushes the star's outline outwards and rounds its tips. The lambda borrows
  // the point list by reference, so star has to outlive the call.
  c.Fill(
      Whole(f), [&](float x, float y) { return SdPolygon(x, y, star) - r * 0.03F; },
      [](float, float) { return Hex(0xfff0b0); });
}

void PaintStar(Canvas& c, bool full) {
  const Frame f = FrameOf(c);
  const auto star = StarPoints(f.cx, f.cy + f.s * 0.03F, f.s * 0.44F, f.s * 0.2F, 5);
  // Both states use this one shape, so a full and an empty star of equal canvas size line up
  // exactly when one replaces the other. The tips reach 0.44 s + 0.03 s = 0.47 s from the star's
  // centre.
  const Sdf shape = [&](float x, float y) { return SdPolygon(x, y, star) - f.s * 0.03F; };
  const Box box{f.cx - f.s * 0.48F, f.cy - f.s * 0.45F, f.cx + f.s * 0.48F, f.cy + f.s * 0.45F};
  if (full) {
    Glossy(c, box, shape, Hex(0xffc21f), 0.05F);
  } else {
    // The empty star keeps a faint dark filling under its white outline. The outline comes second
    // so that the filling cannot tint it.
    c.Fill(Whole(f), shape, [](float, float) { return Color{0.2F, 0.25F, 0.4F, 0.35F}; });
    Outline(c, Whole(f), shape, f.s * 0.045F, Color{1, 1, 1, 0.75F});
  }
}

// Heights are fractions of s measured from the top edge and only x is centred, so a canvas taller
// than wide leaves its spare room below the box.
void PaintGiftBox(Canvas& c, Color box, Color ribbon) {
  const Frame f = FrameOf(c);
  const float s = f.s;
  // bow loops first, so the lid covers their feet
  const Sdf bow = [=](float x, float y) {
    return std::min(SdEllipse(x, y, f.cx - s * 0.13F, s * 0.22F, s * 0.14F, s * 0.09F),
                    SdEllipse(x, y, f.cx + s * 0.13F, s * 0.22F, s * 0.14F, s * 0.09F));
  };
  Glossy(c, {f.cx - s * 0.28F, s * 0.12F, f.cx + s * 0.28F, s * 0.32F}, bow, ribbon, 0.04F);
  const Sdf body = [=](float x, float y) {
    return SdRoundBox(x, y, f.cx, s * 0.64F, s * 0.34F, s * 0.26F, s * 0.04F);
  };
  Glossy(c, {f.cx - s * 0.34F, s * 0.38F, f.cx + s * 0.34F, s * 0.9F}, body, box, 0.03F);
  // The lid spans 0.27 s to 0.45 s and the body starts at 0.38 s, so the lid has to be painted
  // after the body to hide its top edge. It is also 0.06 s wider on either side.
  const Sdf lid = [=](float x, float y) {
    return SdRoundBox(x, y, f.cx, s * 0.36F, s * 0.4F, s * 0.09F, s * 0.04F);
  };
  Glossy(c, {f.cx - s * 0.4F, s * 0.27F, f.cx + s * 0.4F, s * 0.45F}, lid, Lighten(box, 0.08F), 0.04F);
  // The max cuts the vertical strip to the union of body and lid. The strip runs down to 0.92 s
  // while the body ends at 0.90 s, so without the cut it would hang out below the box.
  const Sdf band = [=](float x, float y) {
    return std::max(SdRoundBox(x, y, f.cx, s * 0.6F, s * 0.07F, s * 0.32F, 0),
                    std::min(body(x, y), lid(x, y)));
  };
  Flat(c, Whole(f), band, Lighten(ribbon, 0.2F), Darken(ribbon, 0.1F));
  // The knot goes on last because it covers the place where the bow loops meet the top of the
  // band.
  c.Fill(
      Whole(f), [=](float x, float y) { return SdCircle(x, y, f.cx, s * 0.27F, s * 0.055F); },
      [=](float, float) { return Darken(ribbon, 0.1F); });
}

void PaintHalo(Canvas& c, Color colour) {
  const Frame f = FrameOf(c);
  const float r = f.s * 0.5F;
  const int rays = 16;
  // d is 0 at the centre and 1 at half the smaller side. Halfway out, at d = 0.5, the alpha is
  // about 0.22 on a ray and 0.08 between rays.
  c.Wash([&](float x, float y) {
    const float dx = x - f.cx, dy = y - f.cy;
    const float d = Length(dx, dy) / r;
    const float angle = std::atan2(dy, dx);
    // The cosine goes through 16 full waves per turn. The ray count must stay a whole number, or
    // the pattern would show a seam where atan2 jumps from pi to -pi.
    const float ray = 0.5F + 0.5F * std::cos(angle * rays);
    const float rayMask = SmoothStep(0.35F, 0.75F, ray);
    // The squared falloff reaches exactly zero at d = 1 and stays there, so the rays end before
    // the canvas corners.
    const float fade = Clamp01(1.0F - d) * Clamp01(1.0F - d);
    const float core = std::exp(-d * d * 9.0F);
    // At the very centre a ray adds up to 0.67 + 0.5 = 1.17, so the sum needs the clamp. The 0.12
    // keeps a weak glow in the gaps between rays.
    return WithAlpha(colour, Clamp01(fade * (0.55F * rayMask + 0.12F) + core * 0.5F));
  });
}

void PaintTrophy(Canvas& c) {
  const Frame f = FrameOf(c);
  const float s = f.s;
  const Color gold = Hex(0xf5b82a);
  // Two full rings, each from 0.082 s to 0.138 s around its own centre. They are painted before
  // the cup, which covers their inner parts and leaves only the ears showing.
  const Sdf handles = [=](float x, float y) {
    return std::min(std::abs(SdCircle(x, y, f.cx - s * 0.27F, s * 0.34F, s * 0.11F)) - s * 0.028F,
                    std::abs(SdCircle(x, y, f.cx + s * 0.27F, s * 0.34F, s * 0.11F)) - s * 0.028F);
  };
  Glossy(c, {f.cx - s * 0.42F, s * 0.2F, f.cx + s * 0.42F, s * 0.5F}, handles, Darken(gold, 0.05F), 0.02F);
  // The corners run round the outline in order, starting at the top left. Keep that order when
  // moving a point, since a swapped pair would make the edges cross.
  const std::vector<Vec2> cup = {{f.cx - s * 0.27F, s * 0.16F}, {f.cx + s * 0.27F, s * 0.16F},
                                 {f.cx + s * 0.2F, s * 0.46F},  {f.cx + s * 0.06F, s * 0.58F},
                                 {f.cx - s * 0.06F, s * 0.58F}, {f.cx - s * 0.2F, s * 0.46F}};
  const Sdf body = [&](float x, float y) { return SdPolygon(x, y, cup) - s * 0.02F; };
  Glossy(c, {f.cx - s * 0.29F, s * 0.14F, f.cx + s * 0.29F, s * 0.6F}, body, gold, 0.02F);
  // Stem and base overlap their neighbours so that no gap opens: the stem starts at 0.58 s, inside
  // the cup's foot at 0.60 s, and the base starts at 0.73 s, above the stem's end at 0.74 s.
  const Sdf stem = [=](float x, float y) {
    return SdRoundBox(x, y, f.cx, s * 0.66F, s * 0.05F, s * 0.08F, s * 0.01F);
  };
  Glossy(c, {f.cx - s * 0.05F, s * 0.58F, f.cx + s * 0.05F, s * 0.74F}, stem, Darken(gold, 0.1F), 0.02F);
  const Sdf base = [=](float x, float y) {
    return SdRoundBox(x, y, f.cx, s * 0.8F, s * 0.2F, s * 0.07F, s * 0.03F);
  };
  Glossy(c, {f.cx - s * 0.2F, s * 0.73F, f.cx + s * 0.2F, s * 0.87F}, base, Hex(0x8a5a3a), 0.04F);
  const auto star = StarPoints(f.cx, s * 0.34F, s * 0.09F, s * 0.04F, 5);
  c.Fill(
      Whole(f), [&](float x, float y) { return SdPolygon(x, y, star); },
      [](float, float) { return Hex(0xfff3c4); });
}

void PaintHand(Canvas& c) {
  // A pointing hand, index finger up, for the swipe tutorial.
  const Frame f = FrameOf(c);
  const float s = f.s;
  const Color skin = Hex(0xffd9b8);
  // The drawing is 1.14 s tall below top, so it needs a canvas at least 1.2 times as tall as wide.
  // At 160 by 200 it runs from 10 to about 192; on a square canvas the palm would be cut off.
  const float cx = f.cx, top = f.h * 0.05F;
  const Sdf hand = [=](float x, float y) {
    const float finger =
        SdCapsule(x, y, {cx - s * 0.1F, top + s * 0.1F}, {cx - s * 0.1F, top + s * 0.62F}, s * 0.095F);
    const float palm = SdRoundBox(x, y, cx + s * 0.06F, top + s * 0.9F, s * 0.26F, s * 0.24F, s * 0.15F);
    const float thumb =
        SdCapsule(x, y, {cx - s * 0.12F, top + s * 0.94F}, {cx - s * 0.3F, top + s * 0.76F}, s * 0.08F);
    // A huge start value is neutral for min, so the first knuckle simply replaces it.
    float knuckles = 1e9F;
    for (int k = 0; k < 3; ++k) {
      // The three curled fingers stand 0.12 s apart but are 0.13 s thick, so they melt into one
      // another and need the separate creases to be told apart.
      const float kx = cx + s * (0.05F + 0.12F * static_cast<float>(k));
      knuckles = std::min(knuckles, SdCapsule(x, y, {kx, top + s * 0.66F}, {kx, top + s * 0.8F}, s * 0.065F));
    }
    // Merging the parts into one distance gives the whole hand a single outline, so no edge is
    // shaded where finger, thumb and palm meet.
    return std::min({finger, palm, thumb, knuckles});
  };
  Glossy(c, {cx - s * 0.4F, top, cx + s * 0.34F, top + s * 1.14F}, hand, skin, 0.02F);
  // creases between the curled fingers
  for (int k = 0; k < 2; ++k) {
    // The creases fall midway between knuckles: 0.11 lies between 0.05 and 0.17, and 0.23 between
    // 0.17 and 0.29. Move them together with the knuckle positions.
    const float kx = cx + s * (0.11F + 0.12F * static_cast<float>(k));
    // This box is 3 pixels to either side at any canvas size. At s = 160 the crease has a radius
    // of about 1 pixel and fits well inside.
    c.Fill(
        {kx - 3, top + s * 0.6F, kx + 3, top + s * 0.82F},
        [=](float x, float y) {
          return SdCapsule(x, y, {kx, top + s * 0.64F}, {kx, top + s * 0.76F}, s * 0.006F);
        },
        [=](float, float) { return WithAlpha(Darken(skin, 0.3F), 0.6F); });
  }
}

void PaintArrow(Canvas& c) {
  const Frame f = FrameOf(c);
  const float s = f.s;
  // The outline goes clockwise from the shaft's top left corner, and the tip at 0.88 s makes the
  // arrow point down.
  const std::vector<Vec2> arrow = {{f.cx - s * 0.14F, s * 0.1F},
                                   {f.cx + s * 0.14F, s * 0.1F},
                                   {f.cx + s * 0.14F, s * 0.5F},
                                   {f.cx + s * 0.34F, s * 0.5F},
                                   {f.cx, s * 0.88F},
                                   {f.cx - s * 0.34F, s * 0.5F},
                                   {f.cx - s * 0.14F, s * 0.5F}};
  Glossy(
      c, {f.cx - s * 0.36F, s * 0.08F, f.cx + s * 0.36F, s * 0.9F},
      [&](float x, float y) { return SdPolygon(x, y, arrow) - s * 0.025F; }, Hex(0xff9d2e), 0.03F);
}

void PaintLock(Canvas& c, Color colour) {
  const Frame f = FrameOf(c);
  const float s = f.s;
  const Sdf shackle = [=](float x, float y) {
    const float ring = std::abs(SdCircle(x, y, f.cx, f.h * 0.4F, s * 0.25F)) - s * 0.07F;
    // The max with the half plane keeps only the part of the ring above half the height. The body
    // starts at 0.44 h and is painted afterwards, so it hides the cut ends.
    return std::max(ring, y - f.h * 0.5F);
  };
  Glossy(c, {f.cx - s * 0.33F, f.h * 0.08F, f.cx + s * 0.33F, f.h * 0.52F}, shackle, Darken(colour, 0.15F),
         0.02F);
  const Sdf body = [=](float x, float y) {
    return SdRoundBox(x, y, f.cx, f.h * 0.68F, s * 0.4F, f.h * 0.24F, s * 0.1F);
  };
  Glossy(c, {f.cx - s * 0.4F, f.h * 0.44F, f.cx + s * 0.4F, f.h * 0.92F}, body, colour, 0.04F);
  c.Fill(
      {0, 0, f.w, f.h},
      [=](float x, float y) {
        // The round hole and the slot overlap and form one keyhole. On 80 by 96 the hole ends at
        // about y = 68 and the slot begins at about 62.
        return std::min(SdCircle(x, y, f.cx, f.h * 0.64F, s * 0.08F),
                        SdRoundBox(x, y, f.cx, f.h * 0.72F, s * 0.035F, s * 0.09F, s * 0.02F));
      },
      [=](float, float) { return Darken(colour, 0.45F); });
}

void PaintTickBox(Canvas& c, bool ticked) {
  const Frame f = FrameOf(c);
  const float s = f.s;
  const Sdf box = [=](float x, float y) {
    return SdRoundBox(x, y, f.cx, f.cy - s * 0.03F, s * 0.4F, s * 0.4F, s * 0.12F);
  };
  // Both states share this box and shape, so ticking changes the look without moving the sprite.
  const Box b{f.cx - s * 0.4F, f.cy - s * 0.43F, f.cx + s * 0.4F, f.cy + s * 0.37F};
  if (ticked) {
    Glossy(c, b, box, Hex(0x44c267), 0.04F);
    c.Fill(
        b,
        [=](float x, float y) {
          // The two strokes share the end point at the bottom of the tick, and their round ends
          // merge there into a smooth corner.
          return std::min(
              SdCapsule(x, y, {f.cx - s * 0.2F, f.cy}, {f.cx - s * 0.05F, f.cy + s * 0.15F}, s * 0.07F),
              SdCapsule(x, y, {f.cx - s * 0.05F, f.cy + s * 0.15F}, {f.cx + s * 0.22F, f.cy - s * 0.18F},
                        s * 0.07F));
        },
        [](float, float) { return Hex(0xffffff); });
  } else {
    Flat(c, b, box, Hex(0xf4f6fb), Hex(0xdfe4ee));
    Outline(c, b, box, s * 0.05F, Hex(0xa6b0c4));
  }
}

void PaintCheckBadge(Canvas& c) {
  const Frame f = FrameOf(c);
  const float s = f.s;
  Glossy(
      c, {f.cx - s * 0.42F, f.cy - s * 0.45F, f.cx + s * 0.42F, f.cy + s * 0.39F},
      [=](float x, float y) { return SdCircle(x, y, f.cx, f.cy - s * 0.03F, s * 0.42F); }, Hex(0x3fbf62),
      0.05F);
  c.Fill(
      {0, 0, f.w, f.h},
      [=](float x, float y) {
        // Both strokes stay within about 0.32 s of the badge's centre, well inside its radius of
        // 0.42 s.
        return std::min(
            SdCapsule(x, y, {f.cx - s * 0.2F, f.cy}, {f.cx - s * 0.05F, f.cy + s * 0.14F}, s * 0.065F),
            SdCapsule(x, y, {f.cx - s * 0.05F, f.cy + s * 0.14F}, {f.cx + s * 0.21F, f.cy - s * 0.17F},
                      s * 0.065F));
      },
      [](float, float) { return Hex(0xffffff); });
}

void PaintSwitch(Canvas& c, bool on) {
  const Frame f = FrameOf(c);
  const float r = f.h * 0.4F;
  const Sdf track = [=](float x, float y) {
    // A corner radius equal to the half height turns the track into a capsule.
    return SdRoundBox(x, y, f.cx, f.cy - f.h * 0.03F, f.w * 0.45F, r, r);
  };
  const Box b{f.cx - f.w * 0.45F, f.cy - r - f.h * 0.03F, f.cx + f.w * 0.45F, f.cy + r - f.h * 0.03F};
  if (on) {
    Glossy(c, b, track, Hex(0x45c46a), 0.03F);
  } else {
    Glossy(c, b, track, Hex(0xa9b2c3), 0.03F);
  }
  // The knob sits on the centre of the track's left or right end cap, so the margin around it is
  // even. On 160 by 80, r is 32 and kx is 120 when on and 40 when off.
  const float kx = on ? f.cx + f.w * 0.45F - r : f.cx - f.w * 0.45F + r;
  Glossy(
      c, {kx - r * 0.85F, f.cy - r * 0.88F, kx + r * 0.85F, f.cy + r * 0.82F},
      [=](float x, float y) { return SdCircle(x, y, kx, f.cy - f.h * 0.03F, r * 0.82F); }, Hex(0xf8f9fc),
      0.03F);
}

void PaintSparkle(Canvas& c) {
  const Frame f = FrameOf(c);
  const float s = f.s;
  c.Fill(
      {0, 0, f.w, f.h}, [=](float x, float y) { return SdCircle(x, y, f.cx, f.cy, s * 0.05F); },
      [](float, float) {
        return Color{1, 0.95F, 0.75F, 0.6F};
      },
      s * 0.3F);
  // Long tips at 0.48 s alternate with notches close to the centre, which gives four thin spikes.
  // They are painted after the round glow so that they stay crisp on top of it.
  const std::vector<Vec2> star = {{f.cx, f.cy - s * 0.48F}, {f.cx + s * 0.08F, f.cy - s * 0.08F},
                                  {f.cx + s * 0.48F, f.cy}, {f.cx + s * 0.08F, f.cy + s * 0.08F},
                                  {f.cx, f.cy + s * 0.48F}, {f.cx - s * 0.08F, f.cy + s * 0.08F},
                                  {f.cx - s * 0.48F, f.cy}, {f.cx - s * 0.08F, f.cy - s * 0.08F}};
  c.Fill(
      {0, 0, f.w, f.h}, [&](float x, float y) { return SdPolygon(x, y, star); },
      [=](float x, float y) {
        // Alpha falls from 1 in the middle to about 0.42 at the tips.
        return Color{1, 1, 0.92F, 1.0F - Clamp01(Length(x - f.cx, y - f.cy) / (s * 0.5F)) * 0.6F};
      });
}

void PaintGlowDot(Canvas& c) {
  const Frame f = FrameOf(c);
  c.Wash([&](float x, float y) {
    const float d = Length(x - f.cx, y - f.cy) / (f.s * 0.5F);
    // The exponential is still about 0.018 at d = 1, which would leave a visible edge at the
    // border. Taking off 0.02 and clamping brings it to zero just before that.
    return Color{1, 1, 1, Clamp01(std::exp(-d * d * 4.0F) - 0.02F)};
  });
}

}  // namespace pelorine::assets

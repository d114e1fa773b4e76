// Silhouettes that stand on a ground line: trees, houses, windmills, boats.
#include <cmath>
#include <numbers>

#include "tools/assets/scene.h"
#include "tools/assets/shapes.h"

namespace pelorine::assets {
namespace {

// Flat-coloured polygon. As in all the painters below, y grows downwards, so y minus something is
// higher up in the picture.
void Poly(Canvas& c, const std::vector<Vec2>& v, Color colour) {
  const PointsBox b = BoundsOf(v, 2);
  c.Fill(
      {b.x0, b.y0, b.x1, b.y1}, [&](float x, float y) { return SdPolygon(x, y, v); },
      [&](float, float) { return colour; });
}

// The box reaches 2 pixels past the radius to leave room for the soft edge. A large feather turns
// the disc into a glow.
void Disc(Canvas& c, float x, float y, float r, Color colour, float feather = 1.0F) {
  c.Fill(
      {x - r - 2, y - r - 2, x + r + 2, y + r + 2},
      [=](float px, float py) { return SdCircle(px, py, x, y, r); }, [=](float, float) { return colour; },
      feather);
}

// hw and hh are half the width and half the height, measured from the centre.
void Rect(Canvas& c, float cx, float cy, float hw, float hh, float r, Color colour) {
  c.Fill(
      {cx - hw - 2, cy - hh - 2, cx + hw + 2, cy + hh + 2},
      [=](float px, float py) { return SdRoundBox(px, py, cx, cy, hw, hh, r); },
      [=](float, float) { return colour; });
}

// Taking the minimum and maximum of both ends lets callers pass them in either order.
void Stick(Canvas& c, Vec2 a, Vec2 b, float r, Color colour) {
  c.Fill(
      {std::min(a.x, b.x) - r - 2, std::min(a.y, b.y) - r - 2, std::max(a.x, b.x) + r + 2,
       std::max(a.y, b.y) + r + 2},
      [=](float px, float py) { return SdCapsule(px, py, a, b, r); }, [=](float, float) { return colour; });
}

// Stacks three triangles from the bottom up, each narrower and lighter and overlapping the one
// before. For s = 100 they span 8 to 42, 34 to 70 and 60 to 98 pixels above the ground.
void Pine(Canvas& c, float x, float y, float s, Color col) {
  // The trunk reaches s * 0.02 below y, so it stays rooted where the ground slopes.
  Rect(c, x, y - s * 0.06F, s * 0.03F, s * 0.08F, 0, Darken(col, 0.2F));
  for (int t = 0; t < 3; ++t) {
    const float top = y - s * (0.42F + 0.28F * static_cast<float>(t));
    const float bottom = y - s * (0.08F + 0.26F * static_cast<float>(t));
    const float half = s * (0.24F - 0.055F * static_cast<float>(t));
    Poly(c, {{x, top}, {x + half, bottom}, {x - half, bottom}}, Lighten(col, 0.03F * static_cast<float>(t)));
  }
}

void Cypress(Canvas& c, float x, float y, float s, Color col) {
  c.Fill(
      {x - s * 0.12F, y - s, x + s * 0.12F, y},
      [=](float px, float py) { return SdEllipse(px, py, x, y - s * 0.5F, s * 0.09F, s * 0.5F); },
      [=](float, float) { return col; });
}

// The trunk goes first because the main crown disc, which reaches down to s * 0.32, has to cover
// its top. The smaller discs then break up the outline, with the light one last as a highlight.
void RoundTree(Canvas& c, float x, float y, float s, Color col, float hue) {
  Rect(c, x, y - s * 0.2F, s * 0.035F, s * 0.22F, 1, Darken(col, 0.25F));
  const Color crown = Mix(col, Hex(0xf0a8c8), hue);  // hue > 0 for blossom
  Disc(c, x, y - s * 0.62F, s * 0.3F, crown);
  Disc(c, x - s * 0.18F, y - s * 0.5F, s * 0.2F, Darken(crown, 0.05F));
  Disc(c, x + s * 0.2F, y - s * 0.52F, s * 0.21F, Darken(crown, 0.08F));
  Disc(c, x - s * 0.06F, y - s * 0.74F, s * 0.16F, Lighten(crown, 0.1F));
}

void Palm(Canvas& c, float x, float y, float s, Color col, float lean) {
  Vec2 prev{x, y};
  for (int k = 1; k <= 6; ++k) {
    const float t = static_cast<float>(k) / 6.0F;
    // Height grows evenly but the sideways shift grows with t squared, so the trunk leaves the
    // ground almost upright and bends near the top. It ends s * 0.85 up and s * 0.35 to the side
    // given by the sign of lean.
    const Vec2 p{x + lean * s * t * t * 0.35F, y - s * 0.85F * t};
    Stick(c, prev, p, s * (0.035F - 0.012F * t), Darken(col, 0.1F));
    prev = p;
  }
  for (int f = 0; f < 7; ++f) {
    // prev now holds the top of the trunk. The angles run from 1.05 to 1.95 pi, the upper half
    // circle when y points down, with frond 3 going straight up.
    const float angle = std::numbers::pi_v<float> * (1.05F + 0.9F * static_cast<float>(f) / 6.0F);
    const float len = s * 0.42F;
    // The added len * 0.25 makes the fronds droop: the middle one rises by 0.3 len, while the
    // outer ones end about 0.16 len below the trunk top.
    const Vec2 tip{prev.x + std::cos(angle) * len, prev.y + std::sin(angle) * len * 0.55F + len * 0.25F};
    // Lifting the midpoint above the straight line bends the two sticks into an arch.
    const Vec2 mid{(prev.x + tip.x) * 0.5F, (prev.y + tip.y) * 0.5F - len * 0.12F};
    Stick(c, prev, mid, s * 0.035F, col);
    Stick(c, mid, tip, s * 0.022F, col);
  }
}

void Acacia(Canvas& c, float x, float y, float s, Color col) {
  Stick(c, {x, y}, {x, y - s * 0.45F}, s * 0.025F, col);
  Stick(c, {x, y - s * 0.4F}, {x - s * 0.2F, y - s * 0.62F}, s * 0.018F, col);
  Stick(c, {x, y - s * 0.42F}, {x + s * 0.22F, y - s * 0.64F}, s * 0.018F, col);
  // Painted after the branches so that the canopy hides their ends.
  c.Fill(
      {x - s * 0.55F, y - s * 0.85F, x + s * 0.55F, y - s * 0.5F},
      [=](float px, float py) {
        // The smaller of two distances describes the union, so both ellipses are filled as one
        // shape with no seam.
        return std::min(SdEllipse(px, py, x, y - s * 0.68F, s * 0.48F, s * 0.09F),
                        SdEllipse(px, py, x - s * 0.12F, y - s * 0.74F, s * 0.28F, s * 0.07F));
      },
      [=](float, float) { return col; });
}

// A variant from 0 to 1 widens the house from s * 0.44 to s * 0.64; the height stays the same.
void House(Canvas& c, float x, float y, float s, Color col, const Sky& sky, float variant) {
  const float hw = s * (0.22F + 0.1F * variant);
  const float wallTop = y - s * 0.45F;
  const Color wall = Mix(col, Hex(0xf2e6d8), 0.35F);
  Rect(c, x, (y + wallTop) * 0.5F, hw, (y - wallTop) * 0.5F, 1, wall);
  const Color roof = Mix(col, Hex(0xb5524a), 0.45F);
  // The eaves start one pixel below the wall top, which keeps a gap from showing between wall and
  // roof.
  Poly(c, {{x - hw * 1.15F, wallTop + 1}, {x, wallTop - s * 0.32F}, {x + hw * 1.15F, wallTop + 1}}, roof);
  // sunY is measured from the top of the picture, so a value above 0.45 means a low sun.
  const bool lit = sky.night || sky.sunY > 0.45F;
  const Color pane = lit ? Hex(0xffd27a) : Darken(wall, 0.35F);
  Rect(c, x - hw * 0.45F, y - s * 0.26F, s * 0.05F, s * 0.06F, 1, pane);
  Rect(c, x + hw * 0.45F, y - s * 0.26F, s * 0.05F, s * 0.06F, 1, pane);
  // A faint, wide glow over the finished house; it has to come last to tint the wall as well as
  // the panes.
  if (lit) Disc(c, x, y - s * 0.26F, s * 0.35F, Color{1, 0.85F, 0.5F, 0.12F}, s * 0.3F);
}

void Windmill(Canvas& c, float x, float y, float s, Color col, float angle) {
  const Color tower = Mix(Darken(col, 0.15F), Hex(0xe8e0d4), 0.3F);
  Poly(c,
       {{x - s * 0.12F, y}, {x + s * 0.12F, y}, {x + s * 0.06F, y - s * 0.6F}, {x - s * 0.06F, y - s * 0.6F}},
       tower);
  const Vec2 hub{x, y - s * 0.62F};
  for (int b = 0; b < 4; ++b) {
    // Quarter turns from the starting angle, in radians.
    const float a = angle + std::numbers::pi_v<float> * 0.5F * static_cast<float>(b);
    const Vec2 tip{hub.x + std::cos(a) * s * 0.42F, hub.y + std::sin(a) * s * 0.42F};
    Stick(c, hub, tip, s * 0.012F, Darken(tower, 0.3F));
    const Vec2 mid{hub.x + std::cos(a) * s * 0.27F, hub.y + std::sin(a) * s * 0.27F};
    // At right angles to the arm, so the sail hangs on one side of it.
    const Vec2 side{-std::sin(a) * s * 0.08F, std::cos(a) * s * 0.08F};
    // The inner edge lies 0.27 - 0.3 * 0.42 = 0.144 of s from the hub, and the sail runs from
    // there to the tip.
    Poly(c,
         {{mid.x - (tip.x - hub.x) * 0.3F, mid.y - (tip.y - hub.y) * 0.3F},
          {tip.x, tip.y},
          {tip.x + side.x, tip.y + side.y},
          {mid.x - (tip.x - hub.x) * 0.3F + side.x, mid.y - (tip.y - hub.y) * 0.3F + side.y}},
         Lighten(tower, 0.15F));
  }
  // Covers the point where the four arms meet.
  Disc(c, hub.x, hub.y, s * 0.03F, Darken(tower, 0.4F));
}

// y is the bottom of the hull, which is wider at the deck than below. The two sails leave a gap of
// s * 0.02 on either side for the mast.
void Boat(Canvas& c, float x, float y, float s, Color col) {
  Poly(c,
       {{x - s * 0.3F, y - s * 0.1F}, {x + s * 0.32F, y - s * 0.1F}, {x + s * 0.2F, y}, {x - s * 0.22F, y}},
       Darken(col, 0.2F));
  Stick(c, {x, y - s * 0.1F}, {x, y - s * 0.75F}, s * 0.012F, Darken(col, 0.3F));
  Poly(c, {{x + s * 0.02F, y - s * 0.72F}, {x + s * 0.26F, y - s * 0.16F}, {x + s * 0.02F, y - s * 0.16F}},
       Mix(col, Hex(0xfdf8f0), 0.75F));
  Poly(c, {{x - s * 0.02F, y - s * 0.6F}, {x - s * 0.02F, y - s * 0.16F}, {x - s * 0.2F, y - s * 0.16F}},
       Mix(col, Hex(0xf6e9d8), 0.6F));
}

void Lighthouse(Canvas& c, float x, float y, float s, Color col, const Sky& sky) {
  const float topY = y - s * 0.9F;
  // Bands go from the ground up. Each one's top edge has the height and width of the next one's
  // bottom edge, so the tower tapers without steps from a half width of s * 0.12 to s * 0.07.
  for (int band = 0; band < 5; ++band) {
    const float y0 = y - (y - topY) * static_cast<float>(band) / 5.0F;
    const float y1 = y - (y - topY) * static_cast<float>(band + 1) / 5.0F;
    const float w0 = s * (0.12F - 0.05F * static_cast<float>(band) / 5.0F);
    const float w1 = s * (0.12F - 0.05F * static_cast<float>(band + 1) / 5.0F);
    const Color colour = band % 2 == 0 ? Mix(col, Hex(0xfaf5ee), 0.8F) : Mix(col, Hex(0xc8504a), 0.7F);
    Poly(c, {{x - w0, y0}, {x + w0, y0}, {x + w1, y1}, {x - w1, y1}}, colour);
  }
  // The lamp room fills the space from topY up to s * 0.12 above it, where the roof begins.
  Rect(c, x, topY - s * 0.06F, s * 0.06F, s * 0.06F, 2, sky.night ? Hex(0xfff0b0) : Hex(0xf8f0d8));
  Poly(c, {{x - s * 0.09F, topY - s * 0.12F}, {x + s * 0.09F, topY - s * 0.12F}, {x, topY - s * 0.22F}},
       Darken(col, 0.2F));
  // The same test lights the windows in House; keep the two alike so that a scene lights up
  // together.
  if (sky.night || sky.sunY > 0.45F)
    Disc(c, x, topY - s * 0.06F, s * 0.1F, Color{1, 0.95F, 0.7F, 0.5F}, s * 0.3F);
}

// Each roof ends at s * 0.2 above its storey's base, exactly where the next, narrower storey
// starts. The fourth ends at s * 0.8, the foot of the spire.
void Pagoda(Canvas& c, float x, float y, float s, Color col) {
  for (int t = 0; t < 4; ++t) {
    const float base = y - s * 0.2F * static_cast<float>(t);
    const float hw = s * (0.22F - 0.04F * static_cast<float>(t));
    Rect(c, x, base - s * 0.07F, hw * 0.7F, s * 0.07F, 0, Darken(col, 0.05F));
    Poly(c,
         {{x - hw * 1.3F, base - s * 0.13F},
          {x + hw * 1.3F, base - s * 0.13F},
          {x + hw * 0.8F, base - s * 0.2F},
          {x - hw * 0.8F, base - s * 0.2F}},
         Darken(col, 0.15F));
  }
  Stick(c, {x, y - s * 0.8F}, {x, y - s * 0.95F}, s * 0.012F, Darken(col, 0.2F));
}

void Coral(Canvas& c, float x, float y, float s, Color col, std::uint32_t seed) {
  const Color tones[] = {Hex(0xf59a8b), Hex(0xf7c46c), Hex(0xd883c9), Hex(0x7fd6c2)};
  // Scaling by 3.99 rather than 4 keeps the index at 3 even for a hash of exactly 1.
  const Color colour = Mix(col, tones[static_cast<int>(Hash01(seed) * 3.99F)], 0.7F);
  for (int b = 0; b < 5; ++b) {
    // Negative angles point upwards. The five branches fan out from 0.15 to 0.85 pi, the third
    // standing upright.
    const float a = -std::numbers::pi_v<float> * (0.15F + 0.7F * static_cast<float>(b) / 4.0F);
    const Vec2 tip{x + std::cos(a) * s * 0.45F, y + std::sin(a) * s * 0.7F};
    Stick(c, {x, y}, tip, s * 0.05F, colour);
    Disc(c, tip.x, tip.y, s * 0.07F, Lighten(colour, 0.15F));
  }
}

}  // namespace

// Spreads propCount props over the width and stands each on the layer's ground line. Position,
// size and variation depend only on the seed and the index k, so a repeated call places them
// identically. The seed must be the one the layer's ground was painted with, or the props will not
// meet the line.
void PaintProps(Canvas& c, const Layer& layer, const Sky& sky, Color layerColor, float depth,
                std::uint32_t seed) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  // A prop colour is given in plain daylight, so light and haze are applied here. With a
  // hazeStrength of 0.6, a depth of 1 mixes in 60 percent haze and a depth of 0 none.
  const Color col = layer.propColor.a > 0
                        ? Mix(Tint(layer.propColor, sky.light), sky.haze, depth * sky.hazeStrength)
                        : Darken(layerColor, 0.18F);
  for (int k = 0; k < layer.propCount; ++k) {
    const float jitter = Hash01(seed + 101, k) - 0.5F;
    // Each prop has its own slot and moves at most 0.4 of a slot from the centre, so neighbours
    // keep their order. With 5 props on 540 pixels a slot is 108 wide, and the first prop lands
    // between 11 and 97.
    const float x = (static_cast<float>(k) + 0.5F + jitter * 0.8F) / static_cast<float>(layer.propCount) * w;
    // Sinks the foot slightly below the line, about 5 pixels at a height of 1170, so nothing
    // appears to hover.
    const float y = RidgeTop(layer, x, w, h, seed) + h * 0.004F;
    // Between 75 and 125 percent of the layer's prop size.
    const float s = layer.propSize * h * (0.75F + 0.5F * Hash01(seed + 102, k));
    // A separate seed offset keeps this value from following position or size. It picks the palm's
    // lean, the house's width and the windmill's angle.
    const float v = Hash01(seed + 103, k);
    switch (layer.prop) {
      case Prop::None:
        break;
      case Prop::Pines:
        Pine(c, x, y, s, col);
        break;
      case Prop::Cypress:
        Cypress(c, x, y, s, col);
        break;
      case Prop::RoundTrees:
        RoundTree(c, x, y, s, col, 0.0F);
        break;
      case Prop::Palms:
        Palm(c, x, y, s, col, v < 0.5F ? -1.0F : 1.0F);
        break;
      case Prop::Acacias:
        Acacia(c, x, y, s, col);
        break;
      case Prop::Houses:
        // Houses, windmills, boats, lighthouses and coral blend the layer colour with fixed hues
        // of their own, so propColor has no effect on them.
        House(c, x, y, s, layerColor, sky, v);
        break;
      case Prop::Windmills:
        Windmill(c, x, y, s, layerColor, v * 3.0F);
        break;
      case Prop::Boats:
        Boat(c, x, y, s, layerColor);
        break;
      case Prop::Lighthouse:
        Lighthouse(c, x, y, s, layerColor, sky);
        break;
      case Prop::Pagodas:
        Pagoda(c, x, y, s, col);
        break;
      case Prop::Coral:
        // Adding k lets corals of one layer differ in tone.
        Coral(c, x, y, s, layerColor, seed + static_cast<std::uint32_t>(k));
        break;
      case Prop::Bushes:
        // Centred on the ground line, so roughly the upper half of the bush stands above it.
        Disc(c, x, y, s * 0.35F, col);
        Disc(c, x + s * 0.3F, y + s * 0.05F, s * 0.25F, Darken(col, 0.05F));
        break;
      case Prop::Flowers: {
        // a scatter of small blossoms below the ground line
        const Color petals[] = {Hex(0xf7d54a), Hex(0xf28fb0), Hex(0xffffff), Hex(0xb48ae8)};
        const Color petal = layer.propColor.a > 0 ? Tint(layer.propColor, sky.light) : petals[k % 4];
        for (int f = 0; f < 6; ++f) {
          // The index k * 7 + f differs for each blossom, as f stays below 7. Blossoms spread over
          // 1.6 slots, so neighbouring patches overlap and leave no regular gaps.
          const float fx =
              x + (Hash01(seed + 104, k * 7 + f) - 0.5F) * w / static_cast<float>(layer.propCount) * 1.6F;
          // Uses the ground height at fx, not at x, so the patch follows the slope. Blossoms lie
          // between 0.005 and 0.125 of the picture height below it.
          const float fy =
              RidgeTop(layer, fx, w, h, seed) + h * 0.005F + Hash01(seed + 105, k * 7 + f) * h * 0.12F;
          // Blossoms further down look nearer and are drawn larger: on level ground the factor
          // grows from about 0.6 to 1.6.
          const float r = s * 0.08F * (0.6F + (fy - y) / (h * 0.12F));
          Disc(c, fx, fy, r, WithAlpha(petal, 0.9F));
        }
        break;
      }
    }
  }
}

}  // namespace pelorine::assets

// White icon glyphs for the round and square buttons.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/assets/shapes.h"
#include "tools/assets/sprite_painters.h"
#include "tools/assets/ui_paint.h"

namespace pelorine::assets {
namespace {

// Draws a button icon by name. PaintIcon asks IconShape for the matching shape function and hands
// Glyph a version of it scaled to a centred square of the canvas. The shape functions keep no
// state and return a signed distance in unit coordinates, negative inside, with y growing
// downwards. They build on the basic shapes by three rules: min joins parts, max keeps only the
// overlap, and max with a negated distance cuts a part away.
constexpr float kPi = std::numbers::pi_v<float>;

// Each glyph is drawn in a unit square (0..1) and scaled to the canvas.
using UnitSdf = float (*)(float, float);

// The width counts to each side of the radius, so the band is twice as thick: r = 0.22 with width
// 0.06 covers 0.16 to 0.28.
float Ring(float x, float y, float cx, float cy, float r, float width) {
  return std::abs(SdCircle(x, y, cx, cy, r)) - width;
}

// The handle starts about 0.226 from the lens centre, on the middle of the ring, so the two join
// without a gap.
float Finder(float x, float y) {
  return std::min(Ring(x, y, 0.42F, 0.42F, 0.22F, 0.06F),
                  SdCapsule(x, y, {0.58F, 0.58F}, {0.8F, 0.8F}, 0.07F));
}

// Despite its name, tip is the middle of the base: the point lies size further along dir, and the
// base is twice size wide. dir must have length 1 or the head is scaled by it.
float ArrowHead(float x, float y, Vec2 tip, Vec2 dir, float size) {
  const Vec2 side{-dir.y, dir.x};
  const std::vector<Vec2> tri = {{tip.x + dir.x * size, tip.y + dir.y * size},
                                 {tip.x + side.x * size, tip.y + side.y * size},
                                 {tip.x - side.x * size, tip.y - side.y * size}};
  return SdPolygon(x, y, tri);
}

float Shuffle(float x, float y) {
  // two arcs chasing each other round a circle
  const float angle = std::atan2(y - 0.5F, x - 0.5F);
  const float arc = Ring(x, y, 0.5F, 0.5F, 0.27F, 0.055F);
  // The remainder repeats every half turn, so this one term opens two gaps, centred on 45 and 225
  // degrees. It is negative within 0.35 radians of a centre, and the max below removes the ring
  // there.
  const float gap = std::min(std::abs(std::remainder(angle - kPi * 0.25F, kPi)), 1.0F) - 0.35F;
  const float arcs = std::max(arc, -gap);
  // Each head sits on the edge of a gap and points along the circle into it. The gap is about 0.19
  // long on the circle and the head 0.13, so some space stays open ahead of the point.
  const float a1 = kPi * 0.25F + 0.35F, a2 = a1 + kPi;
  const Vec2 t1{0.5F + 0.27F * std::cos(a1), 0.5F + 0.27F * std::sin(a1)};
  const Vec2 t2{0.5F + 0.27F * std::cos(a2), 0.5F + 0.27F * std::sin(a2)};
  return std::min({arcs, ArrowHead(x, y, t1, {std::sin(a1), -std::cos(a1)}, 0.13F),
                   ArrowHead(x, y, t2, {std::sin(a2), -std::cos(a2)}, 0.13F)});
}

float Bucket(float x, float y) {
  const std::vector<Vec2> pail = {{0.22F, 0.38F}, {0.78F, 0.38F}, {0.7F, 0.82F}, {0.3F, 0.82F}};
  // Taking a constant off a distance grows the shape by that much and rounds its corners.
  const float body = SdPolygon(x, y, pail) - 0.02F;
  // Only the part of the ring above the rim is kept, which leaves the arched handle.
  const float handle = std::max(Ring(x, y, 0.5F, 0.4F, 0.24F, 0.035F), y - 0.38F);
  return std::min(body, handle);
}

float Play(float x, float y) {
  const std::vector<Vec2> tri = {{0.36F, 0.24F}, {0.78F, 0.5F}, {0.36F, 0.76F}};
  return SdPolygon(x, y, tri) - 0.04F;
}

float Video(float x, float y) {
  const float body = SdRoundBox(x, y, 0.42F, 0.5F, 0.26F, 0.2F, 0.06F);
  // The lens begins at 0.66, inside the body that ends at 0.68, so both read as one piece.
  const std::vector<Vec2> lens = {{0.66F, 0.5F}, {0.88F, 0.34F}, {0.88F, 0.66F}};
  return std::min(body, SdPolygon(x, y, lens) - 0.02F);
}

float Settings(float x, float y) {
  const float angle = std::atan2(y - 0.5F, x - 0.5F);
  // The cosine makes eight whole waves per turn, one per tooth, and so matches up where atan2
  // jumps from pi to -pi. SmoothStep flattens the waves into teeth between radius 0.30 and 0.35.
  const float teeth = 0.3F + 0.05F * SmoothStep(-0.2F, 0.2F, std::cos(angle * 8.0F));
  const float gear = Length(x - 0.5F, y - 0.5F) - teeth;
  return std::max(gear, -SdCircle(x, y, 0.5F, 0.5F, 0.11F));
}

float Back(float x, float y) {
  return std::min({SdCapsule(x, y, {0.3F, 0.5F}, {0.75F, 0.5F}, 0.065F),
                   SdCapsule(x, y, {0.3F, 0.5F}, {0.5F, 0.3F}, 0.065F),
                   SdCapsule(x, y, {0.3F, 0.5F}, {0.5F, 0.7F}, 0.065F)});
}

float Home(float x, float y) {
  const std::vector<Vec2> roof = {{0.5F, 0.18F}, {0.86F, 0.5F}, {0.14F, 0.5F}};
  const float house =
      std::min(SdPolygon(x, y, roof) - 0.02F, SdRoundBox(x, y, 0.5F, 0.63F, 0.25F, 0.18F, 0.03F));
  // The door reaches down to 0.82, past the wall's end at 0.81, so it opens at the bottom instead
  // of leaving a thin sill.
  return std::max(house, -SdRoundBox(x, y, 0.5F, 0.72F, 0.07F, 0.1F, 0.02F));
}

float Levels(float x, float y) {
  float d = 1e9F;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Centres at 0.27, 0.50 and 0.73 with half size 0.08 leave gaps of 0.07 and an equal margin
      // of 0.19 on all sides.
      d = std::min(d, SdRoundBox(x, y, 0.27F + 0.23F * static_cast<float>(c),
                                 0.27F + 0.23F * static_cast<float>(r), 0.08F, 0.08F, 0.03F));
    }
  }
  return d;
}

float Shop(float x, float y) {
  const float bag = SdRoundBox(x, y, 0.5F, 0.6F, 0.28F, 0.24F, 0.06F);
  // The cut at 0.4 lies below the bag's top edge at 0.36, so the handle's ends are hidden in the
  // bag.
  const float handle = std::max(Ring(x, y, 0.5F, 0.38F, 0.13F, 0.04F), y - 0.4F);
  return std::min(bag, handle);
}

float Daily(float x, float y) {
  const float page = SdRoundBox(x, y, 0.5F, 0.55F, 0.3F, 0.28F, 0.06F);
  const float window = SdRoundBox(x, y, 0.5F, 0.62F, 0.22F, 0.15F, 0.03F);
  const float rings = std::min(SdRoundBox(x, y, 0.36F, 0.26F, 0.035F, 0.08F, 0.03F),
                               SdRoundBox(x, y, 0.64F, 0.26F, 0.035F, 0.08F, 0.03F));
  // The window is cut from the page before the day mark is added. Cutting last would remove the
  // mark, which lies inside the window.
  return std::min(std::max(page, -window),
                  std::min(rings, SdRoundBox(x, y, 0.42F, 0.58F, 0.05F, 0.05F, 0.01F)));
}

float Close(float x, float y) {
  return std::min(SdCapsule(x, y, {0.28F, 0.28F}, {0.72F, 0.72F}, 0.07F),
                  SdCapsule(x, y, {0.72F, 0.28F}, {0.28F, 0.72F}, 0.07F));
}

float Music(float x, float y) {
  // The stems stand 0.1 right of each head's centre, just inside its edge at 0.12, and the thicker
  // beam joins their tops.
  return std::min({SdEllipse(x, y, 0.36F, 0.72F, 0.12F, 0.09F), SdEllipse(x, y, 0.7F, 0.66F, 0.12F, 0.09F),
                   SdCapsule(x, y, {0.46F, 0.72F}, {0.46F, 0.26F}, 0.035F),
                   SdCapsule(x, y, {0.8F, 0.66F}, {0.8F, 0.2F}, 0.035F),
                   SdCapsule(x, y, {0.46F, 0.26F}, {0.8F, 0.2F}, 0.05F)});
}

float Sound(float x, float y) {
  const std::vector<Vec2> cone = {{0.2F, 0.4F},   {0.34F, 0.4F}, {0.52F, 0.24F},
                                  {0.52F, 0.76F}, {0.34F, 0.6F}, {0.2F, 0.6F}};
  const float waves = std::max(
      std::min(Ring(x, y, 0.52F, 0.5F, 0.14F, 0.035F), Ring(x, y, 0.52F, 0.5F, 0.27F, 0.035F)), 0.58F - x);
  // Keeping only what lies right of 0.58 turns the rings into arcs, and the limit of 0.26 on
  // height trims the ends of the outer one.
  return std::min(SdPolygon(x, y, cone) - 0.02F, std::max(waves, std::abs(y - 0.5F) - 0.26F));
}

float Notification(float x, float y) {
  const std::vector<Vec2> bell = {{0.5F, 0.2F},   {0.68F, 0.32F}, {0.72F, 0.62F}, {0.82F, 0.72F},
                                  {0.18F, 0.72F}, {0.28F, 0.62F}, {0.32F, 0.32F}};
  return std::min(SdPolygon(x, y, bell) - 0.03F, SdCircle(x, y, 0.5F, 0.8F, 0.07F));
}

float Cloud(float x, float y) {
  // The rounded bar's corner radius equals its half height, making a pill. Its lower edge at 0.73
  // is as low as any puff reaches, so the base is flat.
  return std::min({SdCircle(x, y, 0.38F, 0.56F, 0.16F), SdCircle(x, y, 0.56F, 0.46F, 0.2F),
                   SdCircle(x, y, 0.7F, 0.6F, 0.13F), SdRoundBox(x, y, 0.52F, 0.64F, 0.3F, 0.09F, 0.09F)});
}

float Share(float x, float y) {
  // The links run from centre to centre, so their ends are hidden under the dots.
  return std::min({SdCircle(x, y, 0.3F, 0.5F, 0.1F), SdCircle(x, y, 0.7F, 0.28F, 0.1F),
                   SdCircle(x, y, 0.7F, 0.72F, 0.1F), SdCapsule(x, y, {0.3F, 0.5F}, {0.7F, 0.28F}, 0.035F),
                   SdCapsule(x, y, {0.3F, 0.5F}, {0.7F, 0.72F}, 0.035F)});
}

float Language(float x, float y) {
  const float outer = Ring(x, y, 0.5F, 0.5F, 0.3F, 0.035F);
  const float meridian = std::abs(SdEllipse(x, y, 0.5F, 0.5F, 0.13F, 0.3F)) - 0.03F;
  const float equator = std::max(std::abs(y - 0.5F) - 0.03F, SdCircle(x, y, 0.5F, 0.5F, 0.3F));
  // The inner abs mirrors the line about the middle, giving two at y = 0.35 and 0.65. They are
  // clipped at radius 0.28, within the outer ring's band, so their ends do not show.
  const float parallels =
      std::max(std::abs(std::abs(y - 0.5F) - 0.15F) - 0.025F, SdCircle(x, y, 0.5F, 0.5F, 0.28F));
  return std::min({outer, meridian, equator, parallels});
}

float Restore(float x, float y) {
  const float angle = std::atan2(y - 0.5F, x - 0.5F);
  // Leaves out 0.5 radians on each side of straight up, which is -pi/2 because y grows downwards.
  const float arc = std::max(Ring(x, y, 0.5F, 0.5F, 0.26F, 0.055F), -(std::abs(angle + kPi * 0.5F) - 0.5F));
  const float a = -kPi * 0.5F - 0.5F;
  const Vec2 tip{0.5F + 0.26F * std::cos(a), 0.5F + 0.26F * std::sin(a)};
  return std::min(arc, ArrowHead(x, y, tip, {std::sin(a), -std::cos(a)}, 0.13F));
}

float NoAds(float x, float y) {
  const float screen = std::abs(SdRoundBox(x, y, 0.5F, 0.5F, 0.3F, 0.22F, 0.06F)) - 0.04F;
  const float stand = SdRoundBox(x, y, 0.5F, 0.78F, 0.12F, 0.025F, 0.02F);
  const float slash = SdCapsule(x, y, {0.2F, 0.8F}, {0.8F, 0.2F}, 0.05F);
  return std::min({screen, stand, slash});
}

float Clock(float x, float y) {
  // The ring's outer edge reaches up to 0.17 and the button on top spans 0.115 to 0.185, so they
  // touch.
  return std::min({Ring(x, y, 0.5F, 0.52F, 0.3F, 0.05F), SdCapsule(x, y, {0.5F, 0.52F}, {0.5F, 0.34F}, 0.04F),
                   SdCapsule(x, y, {0.5F, 0.52F}, {0.63F, 0.6F}, 0.04F),
                   SdRoundBox(x, y, 0.5F, 0.15F, 0.08F, 0.035F, 0.02F)});
}

// Finds the shape by exact, case-sensitive name and throws for a name not in the table. A new icon
// needs both a function and a row here.
UnitSdf IconShape(std::string_view name) {
  struct Entry {
    std::string_view name;
    UnitSdf shape;
  };
  static constexpr Entry kIcons[] = {
      {"finder", Finder},     {"shuffle", Shuffle},
      {"bucket", Bucket},     {"video", Video},
      {"settings", Settings}, {"back", Back},
      {"home", Home},         {"levels", Levels},
      {"shop", Shop},         {"daily", Daily},
      {"close", Close},       {"music", Music},
      {"sound", Sound},       {"notification", Notification},
      {"cloud", Cloud},       {"share", Share},
      {"language", Language}, {"play", Play},
      {"restore", Restore},   {"noads", NoAds},
      {"clock", Clock},
  };
  for (const Entry& e : kIcons) {
    if (e.name == name) return e.shape;
  }
  throw std::invalid_argument("no icon named " + std::string(name));
}

}  // namespace

void PaintIcon(Canvas& c, std::string_view name) {
  // Looked up before anything is drawn, so an unknown name throws with the canvas untouched.
  const UnitSdf shape = IconShape(name);
  const float s = static_cast<float>(std::min(c.width(), c.height()));
  const float ox = (static_cast<float>(c.width()) - s) * 0.5F;
  const float oy = (static_cast<float>(c.height()) - s) * 0.5F;
  // Pixels are mapped into the unit square and the distance is multiplied by s to turn it back
  // into pixels, without which edges would soften differently at each size. On a 200 by 100 canvas
  // s is 100 and ox is 50, so pixel (100, 50) reads the shape at (0.5, 0.5).
  Glyph(c, {ox, oy, ox + s, oy + s}, [=](float x, float y) { return shape((x - ox) / s, (y - oy) / s) * s; });
}

}  // namespace pelorine::assets

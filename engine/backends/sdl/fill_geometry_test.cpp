#include "engine/backends/sdl/fill_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelorine::engine::sdl {
namespace {

float Area(const std::vector<FillVertex>& t) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    sum += std::abs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                    (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) /
           2;
  }
  return sum;
}

bool Covers(const std::vector<FillVertex>& t, float x, float y) {
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    auto side = [&](const FillVertex& a, const FillVertex& b) {
      return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    };
    const float d1 = side(t[i], t[i + 1]), d2 = side(t[i + 1], t[i + 2]), d3 = side(t[i + 2], t[i]);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

constexpr Rect kRect{10, 20, 200, 100};

TEST(FillGeometry, AreaFollowsTheAmount) {
  for (const FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical}) {
    for (const float amount : {0.0F, 0.1F, 0.5F, 0.8F, 1.0F, 1.5F}) {
      const auto t = FillTriangles(kRect, m, amount, 0);
      EXPECT_NEAR(Area(t), 20000 * std::min(amount, 1.0F), 1) << static_cast<int>(m) << " " << amount;
      for (const FillVertex& v : t) EXPECT_TRUE(v.u >= 0 && v.u <= 1.0001F && v.v >= 0 && v.v <= 1.0001F);
    }
  }
  // Radial sweeps meet the rect's edges, so area is not linear in the angle:
  // 45° from straight down meets the bottom edge 50 px left of the centre.
  const std::pair<float, float> radial[] = {{0, 0}, {0.125F, 1250}, {0.25F, 5000}, {0.5F, 10000}, {1, 20000}};
  for (const auto& [amount, area] : radial) {
    EXPECT_NEAR(Area(FillTriangles(kRect, FillMethod::Radial360, amount, 0)), area, 1) << amount;
  }
  EXPECT_NEAR(Area(FillTriangles(kRect, FillMethod::None, 0, 0)), 20000, 1);  // amount ignored
}

TEST(FillGeometry, FillsStartWhereTheGameExpects) {
  // Horizontal from the left, vertical from the bottom.
  EXPECT_TRUE(Covers(FillTriangles(kRect, FillMethod::Horizontal, 0.3F, 0), 15, 70));
  EXPECT_FALSE(Covers(FillTriangles(kRect, FillMethod::Horizontal, 0.3F, 0), 200, 70));
  EXPECT_TRUE(Covers(FillTriangles(kRect, FillMethod::Vertical, 0.3F, 0), 100, 115));
  EXPECT_FALSE(Covers(FillTriangles(kRect, FillMethod::Vertical, 0.3F, 0), 100, 25));
  // A quarter sweep from the bottom, clockwise on screen: the lower left.
  const auto quarter = FillTriangles(kRect, FillMethod::Radial360, 0.25F, 0);
  EXPECT_TRUE(Covers(quarter, 60, 100));
  EXPECT_FALSE(Covers(quarter, 160, 100));
  EXPECT_FALSE(Covers(quarter, 60, 30));
}

TEST(FillGeometry, RotationTurnsAboutTheCentre) {
  const auto t = FillTriangles(kRect, FillMethod::None, 1, 90);
  EXPECT_NEAR(Area(t), 20000, 1);
  // 200×100 turned a quarter: now 100 wide and 200 tall about (110, 70).
  for (const FillVertex& v : t) {
    EXPECT_NEAR(std::abs(v.x - 110), 50, 0.01);
    EXPECT_NEAR(std::abs(v.y - 70), 100, 0.01);
  }
}

TEST(FillGeometry, PreserveAspectCentresThePicture) {
  const Rect r = FitPreservingAspect({0, 0, 200, 100}, 50, 50);
  EXPECT_EQ(r, (Rect{50, 0, 100, 100}));
  EXPECT_EQ(FitPreservingAspect({0, 0, 200, 100}, 0, 50), (Rect{0, 0, 200, 100}));
}

}  // namespace
}  // namespace pelorine::engine::sdl

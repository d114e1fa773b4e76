/*
 * Checks the easing curves and then the tween runner, by advancing it in fixed steps and comparing
 * node values with hand-worked results. Run turns a time span into a whole number of updates, and
 * the tests often run a little past a tween's end so that rounding in the summed steps does not
 * matter. The fixture's fixed seed makes the shakes repeat from run to run.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pelorine::engine {
namespace {

struct EaseCase {
  Ease ease;
  float half;  // value at t = 0.5
};

TEST(Ease, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f},
      {Ease::InSine, 1 - std::cos(kPi / 4)},
      {Ease::OutSine, std::sin(kPi / 4)},
      {Ease::InCirc, 1 - std::sqrt(0.75f)},
      {Ease::InOutQuart, 0.5f},
      {Ease::InQuad, 0.25f},
      {Ease::OutQuad, 0.75f},
      {Ease::InOutSine, 0.5f},
      {Ease::InCubic, 0.125f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0) << static_cast<int>(c.ease);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1) << static_cast<int>(c.ease);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5) << static_cast<int>(c.ease);
  }
  // Symmetric curves all pass through 0.5 at the middle, so a second point is needed to tell them
  // apart: 0.03125 here, where Linear would give 0.25.
  EXPECT_NEAR(Evaluate(Ease::InOutQuart, 0.25f), 8 * std::pow(0.25f, 4.0f), 1e-6);
  EXPECT_EQ(EaseFromName("inOutQuart"), Ease::InOutQuart);
  // Names are matched with their exact case.
  EXPECT_FALSE(EaseFromName("InOutQuart"));
}

class TweenTest : public ::testing::Test {
 protected:
  void Run(float seconds, float dt = 1.0f / 60) {
    const auto steps = std::lround(seconds / dt);
    for (long i = 0; i < steps; ++i) tweens.Update(dt);
  }
  TweenRunner tweens{42};
  Node node{"tile", NodeKind::Image};
};

TEST_F(TweenTest, MoveScaleFadeFillReachTheirTargetsAndCallBackOnce) {
  int done = 0;
  tweens.AnchorMoveTo(node, {100, -50}, 0.5f).SetEase(Ease::InSine).OnComplete([&] { ++done; });
  tweens.ScaleTo(node, 2, 0.25f);
  tweens.FadeTo(node, 0, 0.25f);
  tweens.FillTo(node, 0.3f, 0.25f);
  Run(0.25f);
  EXPECT_GT(node.anchoredPosition.x, 0);
  // Halfway through the sine-in move x is about 29, since 1 - cos(45 degrees) is about 0.29.
  EXPECT_LT(node.anchoredPosition.x, 50);  // sine-in is slow at first
  EXPECT_EQ(node.scale, (Vec2{2, 2}));
  EXPECT_EQ(node.image.color.a, 0);
  EXPECT_FLOAT_EQ(node.image.fillAmount, 0.3f);
  Run(0.3f);
  EXPECT_EQ(node.anchoredPosition, (Vec2{100, -50}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItRunsOut) {
  node.anchoredPosition = {10, 0};
  tweens.AnchorMoveTo(node, {20, 0}, 0.1f).SetDelay(0.5f).SetEase(Ease::Linear);
  node.anchoredPosition = {30, 0};  // moved again before the tween begins: it starts from here
  Run(0.5f);
  EXPECT_NEAR(node.anchoredPosition.x, 30, 1e-3);
  Run(0.05f);
  // Half of the 0.1 s move from 30 to 20 is 25; a start value taken when the tween was created
  // would give 15.
  EXPECT_NEAR(node.anchoredPosition.x, 25, 1.0);
  Run(0.1f);
  EXPECT_FLOAT_EQ(node.anchoredPosition.x, 20);
}

TEST_F(TweenTest, PunchAndShakeReturnToRest) {
  node.scale = {1, 1};
  node.anchoredPosition = {5, 7};
  tweens.PunchScale(node, {0.4f, 0.4f}, 0.3f);
  tweens.ShakePosition(node, 30, 0.5f, 10);
  // Without this flag the test would also pass if neither tween ever touched the node.
  bool moved = false;
  for (int i = 0; i < 60; ++i) {
    tweens.Update(1.0f / 60);
    moved = moved || node.scale.x != 1 || node.anchoredPosition.x != 5;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(node.scale, (Vec2{1, 1}));
  EXPECT_EQ(node.anchoredPosition, (Vec2{5, 7}));
}

TEST_F(TweenTest, AnAxisShakeLeavesTheOtherAxisAlone) {
  node.anchoredPosition = {5, 7};
  // Zero randomness makes each swing full before fading. Of the 15 steps, the first peaks at 30 *
  // 14/15 = 28, well over the 10 asked for below.
  tweens.ShakePosition(node, Vec2{30, 0}, 1, 15, 0);
  float widest = 0;
  for (int i = 0; i < 70; ++i) {
    tweens.Update(1.0f / 60);
    widest = std::max(widest, std::abs(node.anchoredPosition.x - 5));
    ASSERT_EQ(node.anchoredPosition.y, 7) << "frame " << i;
  }
  EXPECT_GT(widest, 10);  // full swings, not a sliver of a random direction
  EXPECT_EQ(node.anchoredPosition, (Vec2{5, 7}));
}

TEST_F(TweenTest, PunchOverARunningPunchStillEndsAtTheFirstRest) {
  tweens.PunchScale(node, {0.3f, 0.3f}, 0.3f);
  Run(0.1f);
  // A third of the way in, the scale is about 0.83. Had the second punch taken that as its rest,
  // the node would end there and not at 1.
  ASSERT_NE(node.scale.x, 1);
  tweens.PunchScale(node, {0.3f, 0.3f}, 0.3f);
  Run(0.5f);
  EXPECT_EQ(node.scale, (Vec2{1, 1}));
}

TEST_F(TweenTest, PathEndsAtItsLastPointAndPassesThroughTheMiddleOnes) {
  const std::array<Vec2, 3> points{{{100, 100}, {200, 0}, {300, 50}}};
  // Four points make three segments, so t = 1/3 falls exactly on the second point.
  EXPECT_EQ(CatmullRom(std::array<Vec2, 4>{{{0, 0}, {100, 100}, {200, 0}, {300, 50}}}, 1.0f / 3),
            (Vec2{100, 100}));
  tweens.PathMoveTo(node, points, 0.6f).SetEase(Ease::Linear);
  Run(0.7f);
  EXPECT_NEAR(node.WorldPosition().x, 300, 1e-3);
  EXPECT_NEAR(node.WorldPosition().y, 50, 1e-3);
}

TEST_F(TweenTest, IncrementalLoopsKeepTurningAndYoyoComesBack) {
  tweens.RotateBy(node, 90, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  Run(1.25f);
  // 1.25 s is two and a half loops of 90 degrees, which makes 225.
  EXPECT_NEAR(node.rotation, 225, 0.5);
  Node other("halo", NodeKind::Image);
  tweens.ScaleTo(other, 3, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Run(1.1f);
  // The second Yoyo loop runs from 3 back to the starting scale.
  EXPECT_EQ(other.scale, (Vec2{1, 1}));
}

TEST_F(TweenTest, KillStopsInPlaceAndCompleteJumpsToTheEnd) {
  int done = 0;
  TweenHandle a = tweens.AnchorMoveTo(node, {100, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Run(0.5f);
  a.Kill();
  Run(0.5f);
  EXPECT_NEAR(node.anchoredPosition.x, 50, 1);
  EXPECT_FALSE(a.IsActive());
  TweenHandle b = tweens.ScaleTo(node, 4, 10).SetDelay(3).OnComplete([&] { ++done; });
  b.Complete();
  EXPECT_EQ(node.scale, (Vec2{4, 4}));
  // Only the completed tween counted; killing the first one dropped its callback.
  EXPECT_EQ(done, 1);
  b.Complete();  // a finished handle is inert
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TweensDieWithTheirTargetAndTheirOwner) {
  int owner = 0;
  int calls = 0;
  // The setter counts its calls, so the single update below brings calls to 1, and any later rise
  // would mean a killed tween still ran.
  tweens.ValueTo(&owner, 0, 1, 1, [&](float) { ++calls; });
  tweens.ScaleTo(node, 2, 1).OnComplete([&] { ++calls; });
  tweens.Update(0.1f);
  ASSERT_EQ(calls, 1);
  tweens.KillFor(&owner);
  tweens.KillFor(&node);
  Run(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartTweensWhichBeginNextUpdate) {
  tweens.DelayedCall(nullptr, 0.1f, [&] { tweens.AnchorMoveTo(node, {60, 0}, 1).SetEase(Ease::Linear); });
  Run(0.1f);
  // Had the move begun in the update that created it, x would already be 1, a sixtieth of the way
  // to 60.
  EXPECT_EQ(node.anchoredPosition.x, 0);
  tweens.Update(0.5f);
  EXPECT_NEAR(node.anchoredPosition.x, 30, 1e-3);
}

}  // namespace
}  // namespace pelorine::engine

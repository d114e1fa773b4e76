#include "engine/backends/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace pelorine::engine::sdl {
namespace {

struct FakeTime {
  double now = 100;
  double slept = 0;
  FramePacer Pacer() {
    return FramePacer([this] { return now; },
                      [this](double s) {
                        slept += s;
                        now += s + 0.0001;  // every wake-up a little late
                      });
  }
};

TEST(FramePacer, WaitsOutTheRestOfTheFrame) {
  FakeTime t;
  FramePacer pacer = t.Pacer();
  EXPECT_DOUBLE_EQ(pacer.NextFrame(60), 1.0 / 60);  // first frame: nominal
  t.now += 0.004;                                   // 4 ms of work
  const double dt = pacer.NextFrame(60);
  EXPECT_NEAR(dt, 1.0 / 60, 0.0005);
  EXPECT_NEAR(t.slept, 1.0 / 60 - 0.004, 0.002);
}

TEST(FramePacer, SlowFramesDoNotWaitAndStallsAreClamped) {
  FakeTime t;
  FramePacer pacer = t.Pacer();
  pacer.NextFrame(60);
  t.now += 0.05;  // a slow frame
  EXPECT_NEAR(pacer.NextFrame(60), 0.05, 1e-9);
  EXPECT_DOUBLE_EQ(t.slept, 0);
  t.now += 3;  // the window was dragged, the machine slept…
  EXPECT_DOUBLE_EQ(pacer.NextFrame(60), FramePacer::kMaxFrameSeconds);
  t.now += 0.001;
  EXPECT_NEAR(pacer.NextFrame(0), 0.001, 1e-9);  // no target: no waiting
}

}  // namespace
}  // namespace pelorine::engine::sdl

#include "engine/backends/sdl/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace pelorine::engine::sdl {

FramePacer::FramePacer(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}

double FramePacer::NextFrame(double targetFrameRate) {
  const double period = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0;
  double now = clock_();
  if (!last_) {
    last_ = now;
    return period > 0 ? period : 1.0 / 60;
  }
  const double deadline = *last_ + period;
  // Sleep in coarse steps, then wait out the last millisecond: OS sleeps
  // overshoot, which would cost a whole frame now and then.
  while (now < deadline) {
    const double left = deadline - now;
    sleep_(left > 0.002 ? left - 0.001 : 0);
    now = clock_();
  }
  const double elapsed = now - *last_;
  last_ = now;
  return std::min(elapsed, kMaxFrameSeconds);
}

}  // namespace pelorine::engine::sdl

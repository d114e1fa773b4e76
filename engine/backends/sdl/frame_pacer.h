// Holds the loop to a target frame rate and reports the real frame time.
#pragma once

#include <functional>
#include <optional>

namespace pelorine::engine::sdl {

class FramePacer {
 public:
  using Clock = std::function<double()>;              // monotonic seconds
  using Sleep = std::function<void(double seconds)>;  // may wake early or late

  static constexpr double kMaxFrameSeconds = 0.1;  // after a stall, no giant step

  FramePacer(Clock clock, Sleep sleep);

  // Waits until 1/targetFrameRate has passed since the previous frame began;
  // returns the seconds since then, at most kMaxFrameSeconds. A rate <= 0
  // does not wait.
  double NextFrame(double targetFrameRate);

 private:
  Clock clock_;
  Sleep sleep_;
  std::optional<double> last_;
};

}  // namespace pelorine::engine::sdl

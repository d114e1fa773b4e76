// Easing curves for value animations: progress 0..1 in, eased 0..1 out.
#pragma once

#include <optional>
#include <string_view>

namespace pelorine::engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
};

float Evaluate(Ease ease, float t);

// "linear", "inSine", ... as written in scene files; nullopt when unknown.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace pelorine::engine

/*
 * Turns animation progress into an eased value and finds a curve by the name used for it in text.
 * Evaluate settles both ends first and then applies one formula per curve, while EaseFromName
 * searches a fixed table. Neither keeps any state between calls.
 */
#include "engine/ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/geometry.h"

namespace pelorine::engine {
namespace {

// Four arcs of the same parabola, each shifted to its own middle and raised so that neighbours
// meet at 1. For t = 0.5 the second arc applies: 0.5 - 1.5/2.75 is about -0.045, which gives
// 0.0156 + 0.75 = 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Pins the ends exactly, whatever the rounding in the formulas, and keeps the square roots of
  // the circular curves away from negative arguments, which t > 1 would cause.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The back curves leave the 0..1 range on purpose of their formula: InBack at t = 0.5 gives
  // 0.338 - 0.425 = -0.088. Callers must accept values a little below 0 or above 1.
  constexpr float back = 1.70158f;
  constexpr float backInOut = back * 1.525f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      // Both halves of an in-out curve must agree at the middle: here 2 * 0.25 = 0.5 and 1 - 1/2 =
      // 0.5.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack:
      return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack:
      return 1 + (back + 1) * std::pow(t - 1, 3.0f) + back * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((backInOut + 1) * 2 * t - backInOut)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((backInOut + 1) * (t * 2 - 2) + backInOut) + 2) / 2;
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // The array size must equal the number of entries. A spare element would hold an empty name
  // paired with Linear, and an empty string would then be found.
  static constexpr std::array<std::pair<std::string_view, Ease>, 20> kNames{{
      {"linear", Ease::Linear},         {"inSine", Ease::InSine},       {"outSine", Ease::OutSine},
      {"inOutSine", Ease::InOutSine},   {"inQuad", Ease::InQuad},       {"outQuad", Ease::OutQuad},
      {"inOutQuad", Ease::InOutQuad},   {"inCubic", Ease::InCubic},     {"outCubic", Ease::OutCubic},
      {"inOutCubic", Ease::InOutCubic}, {"inQuart", Ease::InQuart},     {"outQuart", Ease::OutQuart},
      {"inOutQuart", Ease::InOutQuart}, {"inCirc", Ease::InCirc},       {"outCirc", Ease::OutCirc},
      {"inOutCirc", Ease::InOutCirc},   {"inBack", Ease::InBack},       {"outBack", Ease::OutBack},
      {"inOutBack", Ease::InOutBack},   {"outBounce", Ease::OutBounce},
  }};
  for (const auto& [key, ease] : kNames) {
    if (key == name) return ease;
  }
  return std::nullopt;
}

}  // namespace pelorine::engine

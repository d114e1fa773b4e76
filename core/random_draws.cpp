/*
 * Maps one random byte linearly onto an inclusive integer range.
 */
#include "core/random_draws.h"

#include <algorithm>
#include <cmath>

namespace pelorine::core {

std::int32_t Between(base::RandomSource& generator, std::int32_t minimumValue, std::int32_t maximumValue) {
  const double r = generator.NextByte();
  // For 1 to 6, byte 128 gives about 0.502 × 6 = 3.01, so 4.
  const double unit = std::max(0.0, r / 255.0 - 1e-11);
  const double span = static_cast<double>(maximumValue) - static_cast<double>(minimumValue) + 1.0;
  return static_cast<std::int32_t>(std::floor(unit * span) + static_cast<double>(minimumValue));
}

}  // namespace pelorine::core

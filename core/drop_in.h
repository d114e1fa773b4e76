// Timing of the tiles' drop-in at the first build: lower tiles land first,
// columns start a little apart.
#pragma once

#include <cstdint>
#include <vector>

#include "base/random_source.h"

namespace pelorine::core {

struct DropInSchedule {
  std::vector<float> durations;  // per cell, seconds of the slide to the resting height
  float finalDelay = 0;          // when the bar under the quote starts to grow
};

// For each column left to right: a = Between(0, 2); for each row bottom up:
// b = Between(2, 3), duration = sum + delay + b/100, sum += b/100; then delay += a/100.
DropInSchedule ScheduleDropIn(std::int32_t constrow, std::int32_t constcolumn, base::RandomSource& generator);

}  // namespace pelorine::core

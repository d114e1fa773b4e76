/*
 * Fills a grid of slide times column by column, drawing its random numbers in a fixed order, so
 * the same sequence of draws gives the same schedule.
 */
#include "core/drop_in.h"

#include <algorithm>

#include "core/random_draws.h"

namespace pelorine::core {

DropInSchedule ScheduleDropIn(std::int32_t constrow, std::int32_t constcolumn,
                              base::RandomSource& generator) {
  DropInSchedule schedule;
  schedule.durations.assign(
      static_cast<std::size_t>(std::max(constrow, 0)) * static_cast<std::size_t>(std::max(constcolumn, 0)),
      0.0F);
  float delay = 0.9F;
  for (std::int32_t column = 0; column < constcolumn; ++column) {
    const auto a = static_cast<float>(Between(generator, 0, 2));
    float sum = 0;
    for (std::int32_t row = constrow - 1; row >= 0; --row) {
      const float b = static_cast<float>(Between(generator, 2, 3)) / 100.0F;
      const std::int32_t cell = row * constcolumn + column;
      schedule.durations[static_cast<std::size_t>(cell)] = sum + delay + b;
      // The sum grows by 0.02 or 0.03 per tile, so a tile always takes longer than the one below
      // it.
      sum += b;
    }
    delay += a / 100.0F;
  }
  schedule.finalDelay = delay;
  return schedule;
}

}  // namespace pelorine::core

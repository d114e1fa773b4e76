// State of the boosters: free counts, the finder's target and progress, the
// idle nudge counter and the prices of the economy in force.
#pragma once

#include <cstdint>
#include <vector>

namespace pelorine::progress {

struct BoosterState {
  std::int32_t freesearchcount = 0;
  std::int32_t freeshufflecount = 0;
  std::vector<std::int32_t> buldumkelimebuttonid;  // the finder's target tiles
  std::int32_t buldumkelimebuttonidindex = 0;      // how many of them are marked
  std::int32_t nudgeCount = 0;
  bool shuffling = false;
};

}  // namespace pelorine::progress

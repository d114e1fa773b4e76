// State of the boosters: free counts, the finder's target and progress, the
// idle nudge flag and the prices of the economy in force.
#pragma once

#include <cstdint>
#include <vector>

namespace pelorine::game {

struct BoosterState {
  std::int32_t freesearchcount = 0;
  std::int32_t freeshufflecount = 0;
  std::vector<std::int32_t> buldumkelimebuttonid;  // the finder's target tiles
  std::int32_t buldumkelimebuttonidindex = 0;      // how many of them are marked
  bool nudgeToggle = false;  // flips every idle 30 s; the finder shakes when it turns on
  bool shuffling = false;
};

}  // namespace pelorine::game

// The daily puzzles: one catalogue record per day of 2020, keyed by day and
// month so that every year replays them by date.
#pragma once

#include <cstdint>
#include <vector>

#include "core/logo.h"

namespace pelorine::core {

// Records with level > 300 and at least 5 words, in file order, dated
// 1 January 2020 onward (level = "dMMyyyy" as an integer); at most 366.
std::vector<Logo> LoadDailyPuzzleList(const std::vector<Logo>& catalogue);

// The lookup key of a day: day number followed by the month in two digits (5, 3 → 503).
std::int32_t DailyKey(std::int32_t day, std::int32_t month);

// The first daily record whose level / 10000 equals the key; nullptr when the
// day has no puzzle.
const Logo* FindDailyPuzzle(const std::vector<Logo>& daily, std::int32_t day, std::int32_t month);

}  // namespace pelorine::core

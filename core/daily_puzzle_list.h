// The daily puzzles: one catalogue record per day of 2020, keyed by day and
// month so that every year replays them by date.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "core/logo.h"
#include "core/logo_list.h"

namespace pelorine::core {

// Records with level > 300 and at least 5 words, in file order, dated
// 1 January 2020 onward (level = "dMMyyyy" as an integer); at most 366.
std::vector<Logo> LoadDailyPuzzleList(const std::vector<Logo>& catalogue);
// The same from a loaded catalogue, skipping refused levels; the records view
// the catalogue's text, so the catalogue must outlive the list.
std::vector<LogoView> LoadDailyPuzzleList(const LogoList& catalogue);

// The lookup key of a day: day number followed by the month in two digits (5, 3 → 503).
std::int32_t DailyKey(std::int32_t day, std::int32_t month);

// The first daily record whose level / 10000 equals the key; nullptr when the
// day has no puzzle.
const Logo* FindDailyPuzzle(const std::vector<Logo>& daily, std::int32_t day, std::int32_t month);
// The same over a daily list of views; a template only so that
// FindDailyPuzzle({}, …) still means the list of Logo.
template <std::same_as<LogoView> Record>
const Record* FindDailyPuzzle(const std::vector<Record>& daily, std::int32_t day, std::int32_t month) {
  const std::int32_t key = DailyKey(day, month);
  for (const Record& logo : daily) {
    if (logo.level / 10000 == key) return &logo;
  }
  return nullptr;
}

}  // namespace pelorine::core

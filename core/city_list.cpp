/*
 * Maps a level number to a group name and a background picture, using a table built on first use.
 * Levels up to 15 are answered directly; from 16 on, 50 levels share a group and 10 within it
 * share a picture. Names follow the growing group number, while picture rows wrap back into the
 * table.
 */
#include "core/city_list.h"

#include <cstdio>
#include <vector>

namespace pelorine::core {

namespace {

constexpr std::int32_t kTableRows = 21;
constexpr std::int32_t kFirstCycledRow = 2;  // the 19 distinct groups 2 … 20 repeat
constexpr std::int32_t kCycledRows = 19;

std::string PictureName(std::int32_t group, std::int32_t slot) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "group%02d_%d", static_cast<int>(group), static_cast<int>(slot));
  return buffer;
}

std::vector<City> BuildTable() {
  std::vector<City> table;
  table.push_back({"Part 1", {"group01_1", "group01_2", "group01_3", "0", "0"}, 1});
  for (std::int32_t row = 2; row <= kTableRows; ++row) {
    // The last row keeps its own name, Part 21, but shows the pictures of group 20.
    const std::int32_t group = row == kTableRows ? 20 : row;
    City city{"Part " + std::to_string(row), {}, group};
    for (std::int32_t slot = 1; slot <= 5; ++slot) {
      city.city_images[static_cast<std::size_t>(slot - 1)] = PictureName(group, slot);
    }
    table.push_back(std::move(city));
  }
  return table;
}

const std::vector<City>& Table() {
  static const std::vector<City> table = BuildTable();  // immutable, built once
  return table;
}

// 1-based group row of a level from 16 on (may lie past the table).
std::int64_t GroupRow(std::int32_t n) { return (static_cast<std::int64_t>(n) - 16) / 50 + 2; }

}  // namespace

std::span<const City> CityList::Cities() { return Table(); }

std::string CityList::getCityImage(std::int32_t n) {
  if (n <= 5) return "group01_1";
  if (n <= 15) return "group01_2";
  std::int64_t row = GroupRow(n);
  // Row 22 becomes 2 + 0 = 2 and row 40 becomes 2 + 18 = 20; row 41 starts again at 2.
  if (row > kTableRows) row = kFirstCycledRow + (row - kTableRows - 1) % kCycledRows;
  const auto slot = static_cast<std::size_t>(((static_cast<std::int64_t>(n) - 16) % 50) / 10);
  return Table()[static_cast<std::size_t>(row - 1)].city_images[slot];
}

std::string CityList::getCityName(std::int32_t n) {
  if (n <= 15) return "Part 1";
  return "Part " + std::to_string(GroupRow(n));
}

}  // namespace pelorine::core

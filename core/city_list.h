// The level groups ("Parts") with their background pictures, and which group
// and picture a level shows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace pelorine::core {

struct City {
  std::string city_name;
  std::array<std::string, 5> city_images;
  std::int32_t city_no = 0;
};

// The fixed 21-row table and the lookups by level. Past level 1015 the group
// numbers go on ("Part 22", "Part 23", ...) while the pictures cycle through
// the groups 2 … 20 in order, so every level has a valid picture and name.
class CityList {
 public:
  static std::span<const City> Cities();

  // Picture name for level n (load from "city/" or "city/thumb/" + name).
  static std::string getCityImage(std::int32_t n);

  // Group name for level n, always in full.
  static std::string getCityName(std::int32_t n);
};

}  // namespace pelorine::core

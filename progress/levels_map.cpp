/*
 * Converts between level numbers and groups, pictures and rows by arithmetic alone, with no stored
 * state. Group 1 is a special case of 15 levels; from level 16 on a group has 50 levels in five
 * pictures of ten, so the offsets in the formulas must change together. SelectedPicture builds on
 * PictureOfLevel and PictureCount, and the name functions look up a group's or picture's first
 * level in CityList.
 */
#include "progress/levels_map.h"

#include <algorithm>

#include "core/city_list.h"

namespace pelorine::progress {

std::int32_t GroupOfLevel(std::int32_t level) { return level <= 15 ? 1 : (level - 16) / 50 + 2; }

std::int32_t PictureOfLevel(std::int32_t level) {
  if (level <= 15) return level <= 5 ? 1 : 2;
  return ((level - 16) % 50) / 10 + 1;
}

std::int32_t GroupCount(std::int32_t totallevel) { return std::max(1, GroupOfLevel(totallevel)); }

LevelRange GroupLevels(std::int32_t group, std::int32_t totallevel) {
  if (group == 1) return {1, 15};
  // Group 2 runs from 100 - 84 = 16 to 100 - 35 = 65. A group that starts past totallevel gets a
  // last below its first.
  return {50 * group - 84, std::min(50 * group - 35, totallevel)};
}

std::int32_t PictureCount(std::int32_t group, std::int32_t totallevel) {
  if (group == 1) return 2;
  // The group's levels within the catalogue: group 21 of 1003 has 1003 - 1050 + 85 = 38, rounded
  // up to 4 pictures.
  const std::int32_t left = totallevel - 50 * group + 85;
  return std::clamp((left + 9) / 10, 1, 5);
}

std::int32_t PictureFirstLevel(std::int32_t group, std::int32_t picture) {
  if (group == 1) return picture == 1 ? 1 : 6;
  return 50 * group + 10 * picture - 94;
}

std::vector<std::int32_t> PictureRows(std::int32_t group, std::int32_t picture, std::int32_t totallevel) {
  if (group == 1) return picture == 1 ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{6, 11};
  std::vector<std::int32_t> rows;
  for (std::int32_t K = 1; K <= 2; ++K) {
    // Group 2, picture 1 gives 100 + 10 + 5 - 99 = 16, then 21. The row's first level alone
    // decides whether it is listed.
    const std::int32_t first = 50 * group + 10 * picture + 5 * K - 99;
    if (first <= totallevel) rows.push_back(first);
  }
  return rows;
}

// In a later group an s below 16 counts as 16, or PictureOfLevel would answer with group 1's
// pictures.
std::int32_t SelectedPicture(std::int32_t group, std::int32_t s, std::int32_t totallevel) {
  if (group == 1) return s >= 6 && s <= 15 ? 2 : 1;
  if (s > 50 * group - 35) return 1;  // the group is finished
  // A player past the catalogue's end stays on the last picture it has.
  return std::min(PictureOfLevel(std::max(s, 16)), PictureCount(group, totallevel));
}

std::string GroupName(std::int32_t group) {
  // INT32_MAX cuts nothing; the first level does not depend on it.
  return core::CityList::getCityName(GroupLevels(group, INT32_MAX).first);
}

std::string PictureName(std::int32_t group, std::int32_t picture) {
  return core::CityList::getCityImage(PictureFirstLevel(group, picture));
}

LevelState StateOfLevel(std::int32_t level, std::int32_t s) {
  if (level < s) return LevelState::Done;
  return level == s ? LevelState::Current : LevelState::Locked;
}

}  // namespace pelorine::progress

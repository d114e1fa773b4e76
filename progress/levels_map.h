// The levels map's rules: which groups ("Parts") the catalogue has, the
// levels of each group and of each of its pictures, what is locked, and
// which group and picture the map opens on for the player's saved level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelorine::progress {

struct LevelRange {
  std::int32_t first = 0, last = 0;
};

// Group 1 holds levels 1 … 15, every later group 50 levels from 16 on.
std::int32_t GroupOfLevel(std::int32_t level);
// Picture (1 … 5) of a level within its group.
std::int32_t PictureOfLevel(std::int32_t level);
// Groups shown for a catalogue of `totallevel` levels; group 1 always.
std::int32_t GroupCount(std::int32_t totallevel);
// The group's levels, the last group cut at the catalogue's end.
LevelRange GroupLevels(std::int32_t group, std::int32_t totallevel);
// Pictures the group shows (2 for group 1, fewer than 5 for a cut last group).
std::int32_t PictureCount(std::int32_t group, std::int32_t totallevel);
// First level of a picture; reaching it unlocks the picture.
std::int32_t PictureFirstLevel(std::int32_t group, std::int32_t picture);
// The first level of each row of five a picture lists.
std::vector<std::int32_t> PictureRows(std::int32_t group, std::int32_t picture, std::int32_t totallevel);
// The picture selected when group `group` opens for saved level s.
std::int32_t SelectedPicture(std::int32_t group, std::int32_t s, std::int32_t totallevel);

// Name and thumbnail of a group and picture, for any group number.
std::string GroupName(std::int32_t group);
std::string PictureName(std::int32_t group, std::int32_t picture);

enum class LevelState { Done, Current, Locked };
LevelState StateOfLevel(std::int32_t level, std::int32_t s);

}  // namespace pelorine::progress

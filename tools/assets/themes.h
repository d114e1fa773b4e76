// The scenes of the level groups and of the months.
#pragma once

#include "tools/assets/scene.h"

namespace pelorine::assets {

constexpr int kGroupCount = 20;

// Group 1 … 20: one landscape per group, seen at five times of day.
Theme GroupTheme(int group);
TimeOfDay GroupSlotTime(int slot);  // slot 1 … 5

// Month 1 … 12: a scene of the season.
Theme MonthTheme(int month);
TimeOfDay MonthTime(int month);

}  // namespace pelorine::assets

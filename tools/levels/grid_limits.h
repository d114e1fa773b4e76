// The largest grid the game plays: the game's own limits, so a level the
// check passes opens in the game.
#pragma once

#include <cstdint>

#include "core/catalogue_limits.h"

namespace pelorine::levels {

inline constexpr std::int32_t kMaxGridRows = core::limits::kMaxGridSide;
inline constexpr std::int32_t kMaxGridColumns = core::limits::kMaxGridSide;

}  // namespace pelorine::levels

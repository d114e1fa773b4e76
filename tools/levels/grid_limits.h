// The largest grid the game plays. These must equal the game's own grid
// limits: a level the check passes has to open in the game.
#pragma once

#include <cstdint>

namespace pelorine::levels {

inline constexpr std::int32_t kMaxGridRows = 20;
inline constexpr std::int32_t kMaxGridColumns = 20;

}  // namespace pelorine::levels

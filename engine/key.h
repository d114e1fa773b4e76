// The keys of keyboard play, as the platform reports them. Escape is not
// here: it arrives as the back key, so whatever does not take it still goes back.
#pragma once

#include <cstdint>

namespace pelorine::engine {

enum class Key : std::uint8_t { Left, Right, Up, Down, Space, Enter, Tab, ShiftTab };

}  // namespace pelorine::engine

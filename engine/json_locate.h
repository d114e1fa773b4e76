// Finds where a JSON text stops being valid, so a message about a broken
// file can point at the line and column (simdjson reports only what).
#pragma once

#include <cstddef>
#include <string_view>

namespace pelorine::engine {

// Byte offset of the first syntax error, or text.size() when the text
// looks complete and well formed to this small scanner.
std::size_t JsonErrorOffset(std::string_view text);

// 1-based line and column of a byte offset.
struct TextPosition {
  int line = 1, column = 1;
};
TextPosition PositionOf(std::string_view text, std::size_t offset);

}  // namespace pelorine::engine

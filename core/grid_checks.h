// Invariants of a grid in play, for the state line and the autoplay bot:
// it holds exactly the remaining words' letters, every column stacked from
// the bottom.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/letter_grid.h"

namespace pelorine::core {

// The grid's letters and the words' letters are the same multiset.
bool LettersMatchWords(const LetterGrid& grid, const std::vector<std::string>& words);

// No empty cell lies below a letter in any column.
bool ColumnsStacked(const LetterGrid& grid);

// The cells where `word` lies in a straight line of a row or column, read
// forwards or backwards, first letter first; empty when it lies nowhere.
std::vector<std::int32_t> FindStraightWord(const LetterGrid& grid, std::string_view word);

// The level's own grid with `found` taken out as a player would have found
// them (each word removed, the tiles above falling, columns closing up);
// empty when some found word cannot be taken out.
std::optional<LetterGrid> GridWithoutFoundWords(const LetterGrid& grid, std::vector<std::string> found);

}  // namespace pelorine::core

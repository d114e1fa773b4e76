// Invariants of a grid in play, for the state line and the autoplay bot:
// it holds exactly the remaining words' letters, every column stacked from
// the bottom.
#pragma once

#include <string>
#include <vector>

#include "core/letter_grid.h"

namespace pelorine::core {

// The grid's letters and the words' letters are the same multiset.
bool LettersMatchWords(const LetterGrid& grid, const std::vector<std::string>& words);

// No empty cell lies below a letter in any column.
bool ColumnsStacked(const LetterGrid& grid);

}  // namespace pelorine::core

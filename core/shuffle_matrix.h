// The shuffle of the grid: a fresh layout of the remaining words, with the old
// grid kept for the animation that carries each letter to its new cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/generate_letter_matrix.h"
#include "core/letter_grid.h"

namespace pelorine::core {

struct ShufflePlan {
  std::vector<std::string> old_o_lettersToType;  // letters shown before, "" for empty cells
  std::vector<std::int32_t> old_holdrealid;
  std::vector<std::string> newLetters;  // one per cell, "" for free
  std::vector<ShuffleFlight> flights;   // old cell → new cell of each letter copy
  std::vector<std::string> log;         // the generator's lines for words left out
  std::vector<std::string> missing;     // words with no place in any layout
  // The new layout differs from the grid shown.
  [[nodiscard]] bool Changed() const { return newLetters != old_o_lettersToType; }
};

// Whether the solvability check looks for any of the words at all: runs
// shorter than the language's shortest checked word never count, so a grid
// of only such words is never "stuck".
bool AnyWordCheckable(const std::vector<std::string>& words, std::string_view language);

// Generates the new layout and disables every tile; the caller animates the
// flights and then calls grid.Rebuild(plan.newLetters). The layout holds every
// remaining word whenever they fit, differs from the old one unless no other
// was found in a few draws, and has a word to swipe whenever one can be tested.
ShufflePlan ShuffleMatrix(LetterGrid& grid, const std::vector<std::string>& kalanKelimeler,
                          std::string_view language, base::RandomSource& generator);

}  // namespace pelorine::core

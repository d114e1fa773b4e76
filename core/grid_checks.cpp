#include "core/grid_checks.h"

#include <algorithm>

namespace pelorine::core {

bool LettersMatchWords(const LetterGrid& grid, const std::vector<std::string>& words) {
  std::vector<std::string> shown;
  for (const auto& letter : grid.ShownLetters()) {
    if (!letter.empty()) shown.push_back(letter);
  }
  std::vector<std::string> wanted;
  for (const auto& word : words) {
    for (auto& letter : LettersFromGridString(word)) wanted.push_back(std::move(letter));
  }
  std::sort(shown.begin(), shown.end());
  std::sort(wanted.begin(), wanted.end());
  return shown == wanted;
}

bool ColumnsStacked(const LetterGrid& grid) {
  for (std::int32_t c = 0; c < grid.constcolumn(); ++c) {
    bool letterAbove = false;
    for (std::int32_t r = 0; r < grid.constrow(); ++r) {
      const bool empty = grid.IsEmpty(r * grid.constcolumn() + c);
      if (!empty) letterAbove = true;
      if (empty && letterAbove) return false;
    }
  }
  return true;
}

}  // namespace pelorine::core

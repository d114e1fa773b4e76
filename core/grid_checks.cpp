#include "core/grid_checks.h"

#include <algorithm>
#include <set>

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

namespace {

// Every place `word` lies in a straight line, in the order FindStraightWord
// reads them; stops after `limit`.
std::vector<std::vector<std::int32_t>> StraightWords(const LetterGrid& grid, std::string_view word,
                                                     std::size_t limit) {
  std::vector<std::vector<std::int32_t>> found;
  const std::int32_t rows = grid.constrow();
  const std::int32_t columns = grid.constcolumn();
  const auto letters = LettersFromGridString(word);
  const auto length = static_cast<std::int32_t>(letters.size());
  if (length == 0) return found;
  // Every line, both ways: start cell, step and length.
  struct Line {
    std::int32_t start, step, count;
  };
  std::vector<Line> lines;
  for (std::int32_t r = 0; r < rows; ++r) {
    lines.push_back({r * columns, 1, columns});
    lines.push_back({r * columns + columns - 1, -1, columns});
  }
  for (std::int32_t c = 0; c < columns; ++c) {
    lines.push_back({c, columns, rows});
    lines.push_back({(rows - 1) * columns + c, -columns, rows});
  }
  for (const Line& line : lines) {
    for (std::int32_t i = 0; i + length <= line.count; ++i) {
      std::int32_t k = 0;
      while (k < length &&
             grid.Letter(line.start + (i + k) * line.step) == letters[static_cast<std::size_t>(k)]) {
        ++k;
      }
      if (k < length) continue;
      auto& cells = found.emplace_back();
      for (k = 0; k < length; ++k) cells.push_back(line.start + (i + k) * line.step);
      if (found.size() >= limit) return found;
    }
  }
  return found;
}

}  // namespace

std::vector<std::int32_t> FindStraightWord(const LetterGrid& grid, std::string_view word) {
  auto found = StraightWords(grid, word, 1);
  return found.empty() ? std::vector<std::int32_t>{} : std::move(found.front());
}

namespace {

// Depth-first over which found word goes next, and from where: taking one out can break
// another, so a dead end goes back and tries the next. `budget` bounds the
// search on grids that cannot be cleared.
std::optional<LetterGrid> TakeOut(const LetterGrid& grid, std::vector<std::string>& found, int& budget,
                                  std::set<std::string>& seen) {
  if (found.empty()) return grid;
  // Orders that take the same words out of the same places meet again here.
  std::string state = grid.GridString();
  for (const auto& word : found) state += "|" + word;
  if (!seen.insert(std::move(state)).second) return std::nullopt;
  for (std::size_t i = 0; i < found.size() && budget > 0; ++i) {
    if (std::find(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(i), found[i]) !=
        found.begin() + static_cast<std::ptrdiff_t>(i)) {
      continue;  // the same word again leads to the same grid
    }
    for (const auto& cells : StraightWords(grid, found[i], 64)) {
      if (budget-- <= 0) return std::nullopt;
      LetterGrid next = grid;
      next.RemoveFoundTiles(cells);
      next.DropTilesAbove(cells);
      next.CheckEmptyColumn();
      std::string word = std::move(found[i]);
      found.erase(found.begin() + static_cast<std::ptrdiff_t>(i));
      auto done = TakeOut(next, found, budget, seen);
      found.insert(found.begin() + static_cast<std::ptrdiff_t>(i), std::move(word));
      if (done) return done;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<LetterGrid> GridWithoutFoundWords(const LetterGrid& grid, std::vector<std::string> found) {
  // Long words first: a short one matches in many wrong places while the grid is full.
  std::stable_sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
    return LettersFromGridString(a).size() > LettersFromGridString(b).size();
  });
  int budget = 5000;
  std::set<std::string> seen;
  return TakeOut(grid, found, budget, seen);
}

}  // namespace pelorine::core

#include "progress/booster_rules.h"

#include <algorithm>

#include "texts/text_keys.h"

namespace pelorine::progress {
namespace {

bool ShortWordsAllowed(std::string_view language) {
  return language == "ja" || language == "ko" || language == "th";
}

bool Contains(const std::vector<std::string>& words, const std::string& w) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

// Candidates from `cells` (one straight line): start i, end j, a gap spoils
// every candidate that spans it. The match's cells in its letters' order.
std::vector<std::int32_t> SearchLine(const core::LetterGrid& grid, const std::vector<std::int32_t>& cells,
                                     const std::vector<std::string>& words, std::size_t minimum) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::vector<std::string> letters;
    bool gap = false;
    for (std::size_t j = i; j < cells.size(); ++j) {
      const std::string letter = grid.Letter(cells[j]);
      if (letter.empty()) gap = true;
      letters.push_back(letter);
      if (gap || letters.size() < minimum) continue;
      std::string forwards, backwards;
      for (const auto& l : letters) forwards += l;
      for (auto it = letters.rbegin(); it != letters.rend(); ++it) backwards += *it;
      std::vector<std::int32_t> found;
      if (Contains(words, forwards)) {
        for (std::size_t k = i; k <= j; ++k) found.push_back(cells[k]);
        return found;
      }
      if (Contains(words, backwards)) {
        for (std::size_t k = j + 1; k-- > i;) found.push_back(cells[k]);
        return found;
      }
    }
  }
  return {};
}

}  // namespace

std::string_view SearchLetterPriceKey(bool optimizedEconomy) {
  return optimizedEconomy ? texts::text_keys::kSearchLetterCoinNew : texts::text_keys::kSearchLetterCoin;
}

std::string_view ShufflePriceKey(bool optimizedEconomy) {
  return optimizedEconomy ? texts::text_keys::kShuffleCoinNew : texts::text_keys::kShuffleCoin;
}

bool CanAfford(std::int32_t freeCount, std::int32_t coins, std::int32_t price) {
  return freeCount > 0 || coins >= price;
}

namespace {

// Every row from the top (or every column from the left) as one line.
std::vector<std::int32_t> SearchLines(const core::LetterGrid& grid, const std::vector<std::string>& words,
                                      std::size_t minimum, bool columns) {
  const std::int32_t rows = grid.constrow();
  const std::int32_t width = grid.constcolumn();
  const std::int32_t lines = columns ? width : rows;
  const std::int32_t length = columns ? rows : width;
  for (std::int32_t line = 0; line < lines; ++line) {
    std::vector<std::int32_t> cells;
    cells.reserve(static_cast<std::size_t>(length));
    for (std::int32_t k = 0; k < length; ++k) cells.push_back(columns ? k * width + line : line * width + k);
    if (auto found = SearchLine(grid, cells, words, minimum); !found.empty()) return found;
  }
  return {};
}

}  // namespace

std::vector<std::int32_t> FindFinderTarget(const core::LetterGrid& grid,
                                           const std::vector<std::string>& kalanKelimeler,
                                           std::string_view language) {
  const std::size_t minimum = ShortWordsAllowed(language) ? 2 : 3;
  std::vector<std::int32_t> cells = SearchLines(grid, kalanKelimeler, minimum, false);
  if (cells.empty()) cells = SearchLines(grid, kalanKelimeler, minimum, true);
  for (std::int32_t& cell : cells) cell = grid.TileAt(cell);
  return cells;
}

std::vector<std::int32_t> getWordforTutorial(const core::LetterGrid& grid,
                                             const std::vector<std::string>& kalanKelimeler,
                                             std::string_view language) {
  const std::size_t minimum = ShortWordsAllowed(language) ? 2 : 3;
  std::vector<std::int32_t> cells = SearchLines(grid, kalanKelimeler, minimum, true);
  if (cells.empty()) cells = SearchLines(grid, kalanKelimeler, minimum, false);
  return cells;
}

std::string TutorialSwipeText(std::string_view text, const std::vector<std::string>& kalanKelimeler,
                              std::string_view handWord) {
  const std::size_t open = text.find("<color=");
  const std::size_t start = open == std::string_view::npos ? open : text.find('>', open);
  const std::size_t end = start == std::string_view::npos ? start : text.find("</color>", start);
  if (end == std::string_view::npos || handWord.empty()) return std::string(text);
  const std::string_view named = text.substr(start + 1, end - start - 1);
  if (std::find(kalanKelimeler.begin(), kalanKelimeler.end(), named) != kalanKelimeler.end()) {
    return std::string(text);
  }
  return std::string(text.substr(0, start + 1)) + std::string(handWord) + std::string(text.substr(end));
}

}  // namespace pelorine::progress

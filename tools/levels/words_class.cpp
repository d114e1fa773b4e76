// Found-words panel estimate: the largest letter size at which all words fit.
#include "tools/levels/words_class.h"

#include <array>
#include <utility>

#include "tools/levels/core_bridge.h"

namespace pelorine::levels {
namespace {

struct Attempt {
  bool fits = true;
  std::vector<std::int32_t> rowWordCount;
};

// Rows are filled greedily in word order; the size fails when a word would
// need a row beyond the limit or does not fit even an empty row.
Attempt TrySize(const std::vector<std::string>& words, std::int32_t size, std::int32_t maxRows) {
  Attempt attempt;
  std::int64_t width = 0;
  bool rowOpen = false;
  for (const auto& word : words) {
    const auto letters = static_cast<std::int64_t>(Utf16Length(word)) * size;
    if (rowOpen && width + letters <= WordsClass::kPanelWidth) {
      width += letters + size / 2;
      ++attempt.rowWordCount.back();
      continue;
    }
    if (static_cast<std::int32_t>(attempt.rowWordCount.size()) == maxRows ||
        letters > WordsClass::kPanelWidth) {
      attempt.fits = false;
      return attempt;
    }
    attempt.rowWordCount.push_back(1);
    rowOpen = true;
    width = letters + size / 2;
  }
  return attempt;
}

}  // namespace

LetterSizeandRow WordsClass::CalculateSizeandRow(const std::vector<std::string>& words) {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> kSizes{
      {{60, 3}, {50, 4}, {40, 5}, {30, 5}}};
  Attempt last;
  for (const auto& [size, maxRows] : kSizes) {
    last = TrySize(words, size, maxRows);
    if (last.fits) {
      LetterSizeandRow result;
      result.size = size;
      result.row = static_cast<std::int32_t>(last.rowWordCount.size());
      result.rowWordCount = std::move(last.rowWordCount);
      result.panelTopBottomSize = GetTop_bottom_size(result.row, size);
      return result;
    }
  }
  LetterSizeandRow result;
  result.size = 60;
  result.row = 1;
  result.rowWordCount = std::move(last.rowWordCount);
  result.panelTopBottomSize = GetTop_bottom_size(1, 60);
  return result;
}

std::int32_t WordsClass::GetTop_bottom_size(std::int32_t row, std::int32_t size) {
  struct Entry {
    std::int32_t row, size, value;
  };
  static constexpr std::array<Entry, 8> kTable{{{2, 60, 40},
                                                {2, 50, 50},
                                                {3, 60, 20},
                                                {3, 50, 30},
                                                {4, 50, 10},
                                                {4, 40, 30},
                                                {5, 40, 10},
                                                {5, 30, 30}}};
  for (const auto& entry : kTable) {
    if (entry.row == row && entry.size == size) return entry.value;
  }
  return 0;
}

}  // namespace pelorine::levels

#include "core/words_class.h"

#include <array>
#include <utility>

#include "core/utf8.h"

namespace pelorine::core {

namespace {
constexpr std::int32_t kPanelWidth = 980;
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> kCandidates = {
    {{60, 3}, {50, 4}, {40, 5}, {30, 5}}};
}  // namespace

LetterSizeandRow WordsClass::CalculateSizeandRow(const std::vector<std::string>& words) {
  std::vector<std::int32_t> counts;
  for (const auto& [size, maxRows] : kCandidates) {
    counts.clear();
    std::int32_t width = 0;
    std::int32_t inRow = 0;
    bool fits = true;
    for (const auto& word : words) {
      const auto letters = static_cast<std::int32_t>(Utf16Length(word)) * size;
      // A word that does not fit closes the row and opens the next; one too
      // wide for any row runs out of rows.
      while (width + letters > kPanelWidth) {
        counts.push_back(inRow);
        width = 0;
        inRow = 0;
        if (static_cast<std::int32_t>(counts.size()) >= maxRows) {
          fits = false;
          break;
        }
      }
      if (!fits) break;
      width += letters + size / 2;
      ++inRow;
    }
    if (!fits) continue;
    // No words open no row.
    if (inRow > 0) counts.push_back(inRow);
    const auto rows = static_cast<std::int32_t>(counts.size());
    return {size, rows, counts, GetTop_bottom_size(rows, size)};
  }
  return {60, 1, counts, GetTop_bottom_size(1, 60)};
}

std::int32_t WordsClass::GetTop_bottom_size(std::int32_t row, std::int32_t size) {
  switch (row) {
    case 2:
      return size == 60 ? 40 : (size == 50 ? 50 : 0);
    case 3:
      return size == 60 ? 20 : (size == 50 ? 30 : 0);
    case 4:
      return size == 50 ? 10 : (size == 40 ? 30 : 0);
    case 5:
      return size == 40 ? 10 : (size == 30 ? 30 : 0);
    default:
      return 0;
  }
}

}  // namespace pelorine::core

// Layout estimate for a level's hidden words in a 980-unit panel (used by the
// level database checks): the largest letter size whose rows fit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelorine::core {

struct LetterSizeandRow {
  std::int32_t size = 60;
  std::int32_t row = 1;
  std::vector<std::int32_t> rowWordCount;
  std::int32_t panelTopBottomSize = 0;
  bool operator==(const LetterSizeandRow&) const = default;
};

class WordsClass {
 public:
  // Sizes 60 (3 rows), 50 (4), 40 (5), 30 (5) in turn; the first that fits wins,
  // else size 60 and 1 row with the last attempt's counts.
  static LetterSizeandRow CalculateSizeandRow(const std::vector<std::string>& words);

  // Top and bottom padding for a row count and letter size.
  static std::int32_t GetTop_bottom_size(std::int32_t row, std::int32_t size);
};

}  // namespace pelorine::core

// Estimate of how a level's hidden words fit the found-words panel, used by the
// catalogue checks to spot levels whose words would not all get a place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelorine::levels {

struct LetterSizeandRow {
  std::int32_t size = 0;
  std::int32_t row = 0;
  std::vector<std::int32_t> rowWordCount;
  std::int32_t panelTopBottomSize = 0;
};

class WordsClass {
 public:
  static constexpr std::int32_t kPanelWidth = 980;

  static LetterSizeandRow CalculateSizeandRow(const std::vector<std::string>& words);
  static std::int32_t GetTop_bottom_size(std::int32_t row, std::int32_t size);
};

}  // namespace pelorine::levels

// The found-panel estimate: which letter size and how many rows words need.
#include "tools/levels/words_class.h"

#include <gtest/gtest.h>

namespace pelorine::levels {
namespace {

TEST(CalculateSizeandRow, PicksTheLargestSizeThatFits) {
  struct Case {
    std::vector<std::string> words;
    std::int32_t size, row;
    std::vector<std::int32_t> counts;
    std::int32_t topBottom;
  };
  const std::vector<Case> cases{
      // 17 letters need 1020 at size 60, 850 at size 50.
      {{"ABCDEFGHIJKLMNOPQ"}, 50, 1, {1}, 0},
      // 4 × 60 + 30 per word: three fit a row of 980, the fourth opens row 2.
      {{"ABCD", "ABCD", "ABCD", "ABCD"}, 60, 2, {3, 1}, 40},
      {{"ABC", "DEF"}, 60, 1, {2}, 0},
      {{}, 60, 0, {}, 0},
  };
  for (const auto& c : cases) {
    const auto layout = WordsClass::CalculateSizeandRow(c.words);
    EXPECT_EQ(layout.size, c.size) << ::testing::PrintToString(c.words);
    EXPECT_EQ(layout.row, c.row);
    EXPECT_EQ(layout.rowWordCount, c.counts);
    EXPECT_EQ(layout.panelTopBottomSize, c.topBottom);
  }
}

TEST(CalculateSizeandRow, FallsBackToSize60OneRowWhenNothingFits) {
  const auto layout = WordsClass::CalculateSizeandRow(std::vector<std::string>(30, "ABCDEFGHIJ"));
  EXPECT_EQ(layout.size, 60);
  EXPECT_EQ(layout.row, 1);
  std::int32_t placed = 0;
  for (const auto count : layout.rowWordCount) placed += count;
  EXPECT_LT(placed, 30);
}

}  // namespace
}  // namespace pelorine::levels

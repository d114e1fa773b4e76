#include "progress/booster_rules.h"

#include <gtest/gtest.h>

namespace pelorine::progress {
namespace {

core::LetterGrid Grid(std::int32_t rows, std::int32_t columns, std::string_view cells) {
  return core::LetterGrid::FromGridString(rows, columns, cells).value();
}

TEST(FinderTarget, ReadsRowsBeforeColumnsAndKeepsTheWordsLetterOrder) {
  // STAR lies backwards in a row: the target starts at its S.
  EXPECT_EQ(FindFinderTarget(Grid(2, 4, "0000RATS"), {"STAR"}, "en"),
            (std::vector<std::int32_t>{7, 6, 5, 4}));
  // CAT stands in column 0, OWN lies in the bottom row: the row wins.
  EXPECT_EQ(FindFinderTarget(Grid(3, 4, "C000A000TOWN"), {"CAT", "OWN"}, "en"),
            (std::vector<std::int32_t>{9, 10, 11}));
  // A column word read bottom to top.
  EXPECT_EQ(FindFinderTarget(Grid(3, 1, "TAC"), {"CAT"}, "en"), (std::vector<std::int32_t>{2, 1, 0}));
}

TEST(FinderTarget, SkipsGapsShortWordsAndBentWords) {
  const auto gapped = Grid(1, 4, "CA0T");
  EXPECT_TRUE(FindFinderTarget(gapped, {"CAT"}, "en").empty());
  const auto twoLetters = Grid(1, 2, "GO");
  EXPECT_TRUE(FindFinderTarget(twoLetters, {"GO"}, "en").empty());
  EXPECT_EQ(FindFinderTarget(twoLetters, {"GO"}, "ja"), (std::vector<std::int32_t>{0, 1}));
  EXPECT_TRUE(FindFinderTarget(Grid(2, 2, "CA0T"), {"CAT"}, "en").empty());
}

TEST(BoosterCharge, RefusesOnlyWithoutFreeUsesAndCoins) {
  EXPECT_TRUE(CanAfford(1, 0, 100));
  EXPECT_FALSE(CanAfford(0, 99, 100));
  EXPECT_TRUE(CanAfford(0, 100, 100));
  EXPECT_EQ(SearchLetterPriceKey(false), "searchLetterCoin");
  EXPECT_EQ(SearchLetterPriceKey(true), "searchLetterCoin_new");
  EXPECT_EQ(ShufflePriceKey(true), "shuffleCoin_new");
}

}  // namespace
}  // namespace pelorine::progress

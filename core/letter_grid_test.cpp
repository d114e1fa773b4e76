#include "core/letter_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/random_source.h"
#include "core/shuffle_matrix.h"

namespace pelorine::core {
namespace {

// A grid from rows of single-byte letters, '0' = empty.
LetterGrid Grid(const std::vector<std::string>& rows) {
  std::string set;
  for (const auto& row : rows) set += row;
  return LetterGrid(static_cast<std::int32_t>(rows.size()), static_cast<std::int32_t>(rows[0].size()),
                    LettersFromGridString(set));
}

std::vector<std::string> Rows(const LetterGrid& grid) {
  const std::string set = grid.GridString();
  const auto columns = static_cast<std::size_t>(grid.constcolumn());
  std::vector<std::string> rows;
  for (std::size_t r = 0; r < static_cast<std::size_t>(grid.constrow()); ++r) {
    rows.push_back(set.substr(r * columns, columns));
  }
  return rows;
}

void Find(LetterGrid& grid, const std::vector<std::int32_t>& cells) { grid.RemoveFoundTiles(cells); }

TEST(LetterGrid, BuildsOneTilePerCellAndEmptyCellsHoldNone) {
  const auto grid = Grid({"A0", "BC"});
  EXPECT_EQ(grid.LetterButton().size(), 4U);
  EXPECT_EQ(grid.holdrealid(), (std::vector<std::int32_t>{0, -1, 2, 3}));
  EXPECT_TRUE(grid.IsEmpty(1));
  EXPECT_EQ(grid.Letter(2), "B");
  EXPECT_EQ(grid.GridString(), "A0BC");
  EXPECT_THROW(LetterGrid(2, 2, {"A"}), std::invalid_argument);
  EXPECT_TRUE(LetterGrid::FromGridString(1, 2, "\u00C70").ok());
  // A character outside the BMP is one cell: two UTF-16 units do not make two cells.
  const auto wide = LetterGrid::FromGridString(1, 3, "A\U0001F600");
  ASSERT_FALSE(wide.ok());
  EXPECT_EQ(wide.error().message, "grid of 2 cells does not fit 1 × 3");
}

TEST(DropTilesAbove, BottomRowWordThenColumnsCloseUp) {
  // Six columns; the word sits in the bottom row, columns 2 … 4.
  auto grid = Grid({"000000", "00D000", "AXYZBC"});
  Find(grid, {14, 15, 16});
  const auto fall = grid.DropTilesAbove(std::vector<std::int32_t>{14, 15, 16});
  EXPECT_EQ(fall, (std::vector<TileMove>{{8, 8, 14}}));
  EXPECT_EQ(Rows(grid), (std::vector<std::string>{"000000", "000000", "AXD00C"}));
  // Columns 3 and 4 are now empty: column 5 moves two to the left, 0 and 1 stay.
  const auto slide = grid.CheckEmptyColumn();
  EXPECT_EQ(slide, (std::vector<TileMove>{{17, 17, 15}}));
  EXPECT_EQ(Rows(grid), (std::vector<std::string>{"000000", "000000", "AXDC00"}));
  EXPECT_EQ(grid.holdrealid()[15], 17);
  EXPECT_EQ(grid.LetterButton()[17].Buttonid, 15);
  EXPECT_EQ(grid.o_lettersToType()[15], "C");
}

TEST(DropTilesAbove, FallsOnlyIntoTheFoundRunAndStopsAtGaps) {
  const struct {
    std::vector<std::string> rows;
    std::vector<std::int32_t> word;
    std::vector<std::string> after;
    std::size_t falling;
  } cases[] = {
      // A vertical word of four in column 3: the tiles above fall four rows.
      {{"000P0", "000Q0", "000W0", "000X0", "000Y0", "ABCZD"},
       {13, 18, 23, 28},
       {"00000", "00000", "00000", "00000", "000P0", "ABCQD"},
       2},
      // A gap above the word: only the tile below the gap falls.
      {{"0M0", "000", "0N0", "AWB"}, {10}, {"0M0", "000", "000", "ANB"}, 1},
      // The gap is right above the word: nothing falls.
      {{"0M0", "000", "AWB"}, {7}, {"0M0", "000", "A0B"}, 0},
      // A word in the top row: nothing above it.
      {{"WW", "AB"}, {0, 1}, {"00", "AB"}, 0},
      // A horizontal word in the middle row: each column falls one row.
      {{"PQ0", "WWW", "ABC"}, {3, 4, 5}, {"000", "PQ0", "ABC"}, 2},
  };
  for (const auto& c : cases) {
    auto grid = Grid(c.rows);
    Find(grid, c.word);
    const auto moves = grid.DropTilesAbove(c.word);
    EXPECT_EQ(Rows(grid), c.after) << c.rows[0];
    EXPECT_EQ(moves.size(), c.falling) << c.rows[0];
  }
}

TEST(CheckEmptyColumn, ClosesGapsBetweenTheOutermostColumnsOnly) {
  const struct {
    std::vector<std::string> rows;
    std::vector<std::string> after;
  } cases[] = {
      {{"0B000", "AC0D0"}, {"0B000", "ACD00"}},      // one gap
      {{"000E0", "A00DE"}, {"0E000", "ADE00"}},      // two gaps: later columns move two
      {{"0000", "00A0"}, {"0000", "00A0"}},          // one column: nothing to close
      {{"0000", "A000"}, {"0000", "A000"}},          // only column 0
      {{"000000", "00A0B0"}, {"000000", "00AB00"}},  // empty columns left of a stay
      {{"0000", "0000"}, {"0000", "0000"}},          // empty grid
      {{"AB00", "CD00"}, {"AB00", "CD00"}},          // no gap
  };
  for (const auto& c : cases) {
    auto grid = Grid(c.rows);
    grid.CheckEmptyColumn();
    EXPECT_EQ(Rows(grid), c.after) << c.rows[1];
  }
}

TEST(CheckAtLeastOneWord, RowsAndColumnsForwardsAndBackwards) {
  const struct {
    std::vector<std::string> rows;
    std::vector<std::string> remaining;
    const char* language;
    bool found;
  } cases[] = {
      {{"0000", "CBA0"}, {"ABC"}, "en", true},     // read backwards
      {{"00000", "CB0A0"}, {"ABC"}, "en", false},  // a gap breaks the run
      {{"0000", "XABC"}, {"ABC"}, "en", true},
      {{"A0", "B0", "C0"}, {"ABC"}, "en", true},  // column, top down
      {{"C0", "B0", "A0"}, {"ABC"}, "en", true},  // column, bottom up
      {{"0A0", "B0C"}, {"ABC"}, "en", false},
      {{"00", "AB"}, {"AB"}, "en", false},  // two letters are too short here
      {{"00", "AB"}, {"AB"}, "ja", true},
      {{"00", "BA"}, {"AB"}, "ko", true},
      {{"00", "AB"}, {"AB"}, "th", true},
      {{"000", "ABC"}, {}, "en", false},
      {{"000", "ABD"}, {"ABC", "XYZ"}, "en", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Grid(c.rows).CheckAtLeastOneWord(c.remaining, c.language), c.found)
        << c.rows.back() << " / " << c.language;
  }
}

TEST(CheckAtLeastOneWord, FoundTilesCountAsEmptyAndLettersAreCodePoints) {
  auto grid = Grid({"0000", "ABXC"});
  Find(grid, {6});
  EXPECT_FALSE(grid.CheckAtLeastOneWord({"ABC"}, "en"));
  LetterGrid turkish(1, 3, LettersFromGridString("\u0130\u00C7\U0001F600"));
  EXPECT_TRUE(turkish.CheckAtLeastOneWord({"\U0001F600\u00C7\u0130"}, "tr"));
  EXPECT_TRUE(turkish.CheckAtLeastOneWord({"\u00C7\U0001F600"}, "tr"));  // 1 + 2 UTF-16 units
}

TEST(Rebuild, ReusesTilesAndFlightsClaimEachNewCellOnce) {
  auto grid = Grid({"0B0", "AAC"});
  Find(grid, {5});
  const auto old = grid.ShownLetters();
  EXPECT_EQ(old, (std::vector<std::string>{"", "B", "", "A", "A", ""}));
  const std::vector<std::string> fresh{"", "", "", "B", "A", "A"};
  EXPECT_EQ(ShuffleFlights(old, fresh), (std::vector<ShuffleFlight>{{1, 3}, {3, 4}, {4, 5}}));
  EXPECT_EQ(ShuffleFlights({"Q"}, {"A"}), (std::vector<ShuffleFlight>{{0, -1}}));
  grid.Rebuild(fresh);
  EXPECT_EQ(grid.GridString(), "000BAA");
  EXPECT_EQ(grid.LetterButton()[5].Buttonid, 5);  // the found tile is back in play
  EXPECT_EQ(grid.holdrealid(), (std::vector<std::int32_t>{-1, -1, -1, 3, 4, 5}));
}

TEST(ShuffleMatrix, KeepsTheOldGridAndCarriesEveryLetterToANewCell) {
  auto grid = Grid({"00000", "0KAR0", "EVXLM"});
  Find(grid, {12});  // X was found
  base::SeededRandom bytes(17);
  const auto plan = ShuffleMatrix(grid, {"KAR", "EV", "LM"}, "tr", bytes);
  EXPECT_EQ(plan.old_o_lettersToType[12], "");
  EXPECT_EQ(plan.old_holdrealid, grid.holdrealid());
  EXPECT_FALSE(grid.IsSelectable(6));  // input waits for the rebuild
  ASSERT_EQ(plan.flights.size(), 7U);
  for (const auto& flight : plan.flights) {
    ASSERT_GE(flight.to, 0);
    EXPECT_EQ(plan.newLetters[static_cast<std::size_t>(flight.to)],
              plan.old_o_lettersToType[static_cast<std::size_t>(flight.from)]);
  }
  grid.Rebuild(plan.newLetters);
  EXPECT_TRUE(grid.IsSelectable(plan.flights[0].to));
  EXPECT_EQ(std::count(plan.newLetters.begin(), plan.newLetters.end(), ""), 15 - 7);
}

}  // namespace
}  // namespace pelorine::core

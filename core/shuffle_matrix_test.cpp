/*
 * Checks the shuffle with seeded random bytes: a stuck grid must come back playable with its
 * remaining words, and a grid with a single possible layout must report no change. Further tests
 * cover which words count as checkable and how found words are taken out of a level's grid. Words
 * and Without supply the word lists that the resulting grids are compared with.
 */
#include "core/shuffle_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/grid_checks.h"

namespace pelorine::core {
namespace {

// English level 1191 as the catalogue ships it.
constexpr std::string_view kRecord =
    "0000I00S000000A00AM0Y00THE0BE0O0THRXEON0RTPECNKUT0OOUREONTA0NPININABL0EEASOFORLE";
std::vector<std::string> Words() {
  return {"THINK", "YOUR", "OPINIONS", "ARE", "REASONABLE", "EXCEPT", "FOR", "THE", "ONE", "ABOUT", "MENTAL"};
}

// Takes out one copy per entry of `found`; each entry must be present, since erasing the end
// iterator is undefined.
std::vector<std::string> Without(std::vector<std::string> words, const std::vector<std::string>& found) {
  for (const auto& w : found) words.erase(std::find(words.begin(), words.end(), w));
  return words;
}

TEST(ShuffleMatrix, AStuckResumedGridComesBackWithEveryWordSwipeable) {
  // The letters of the words left after THINK and YOUR, stacked in eight
  // full columns in an order where no word lies in a line.
  const auto remaining = Without(Words(), {"THINK", "YOUR"});
  std::vector<std::string> letters;
  for (const auto& w : remaining) {
    for (auto& l : LettersFromGridString(w)) letters.push_back(std::move(l));
  }
  std::mt19937 rng(7);
  std::vector<std::string> cells;
  // Redraws until no remaining word can be swiped, which is the stuck state the test starts from.
  do {
    std::shuffle(letters.begin(), letters.end(), rng);
    cells.assign(80, "");
    // Fills columns from the bottom up, starting at the right: i = 0 goes to cell 79, i = 7 to 9,
    // and i = 8 starts the next column at 78.
    for (std::size_t i = 0; i < letters.size(); ++i) cells[79 - (i % 8) * 10 - i / 8] = letters[i];
  } while (LetterGrid(8, 10, cells).CheckAtLeastOneWord(remaining, "en"));
  LetterGrid grid(8, 10, cells);
  ASSERT_TRUE(ColumnsStacked(grid));

  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    base::SeededRandom bytes(seed);
    // ShuffleMatrix disables the tiles of the grid it is given, so each seed works on its own
    // copy.
    LetterGrid shown = grid;
    const ShufflePlan plan = ShuffleMatrix(shown, remaining, "en", bytes);
    EXPECT_TRUE(plan.missing.empty()) << seed;
    EXPECT_TRUE(plan.Changed()) << seed;
    const LetterGrid next(8, 10, plan.newLetters);
    EXPECT_TRUE(LettersMatchWords(next, remaining)) << seed;
    EXPECT_TRUE(next.CheckAtLeastOneWord(remaining, "en")) << seed;
  }
}

TEST(ShuffleMatrix, OnlyOneArrangementReportsNoChange) {
  base::SeededRandom bytes(5);
  LetterGrid grid(1, 5, {"H", "O", "P", "E", "S"});
  const ShufflePlan plan = ShuffleMatrix(grid, {"HOPES"}, "en", bytes);
  // HOPES fills the whole row, so each draw repeats the old grid and the last one is returned.
  EXPECT_FALSE(plan.Changed());
  EXPECT_EQ(plan.newLetters, plan.old_o_lettersToType);
  // Two words always have another arrangement.
  LetterGrid two(2, 4, {"", "", "", "", "A", "B", "C", "D"});
  const ShufflePlan other = ShuffleMatrix(two, {"AB", "CD"}, "en", bytes);
  EXPECT_TRUE(other.Changed());
}

TEST(AnyWordCheckable, OnlyWordsTheSolvabilityCheckLooksFor) {
  const struct {
    std::vector<std::string> words;
    const char* language;
    bool checkable;
  } cases[] = {
      {{"AB", "CD"}, "en", false},
      {{"AB", "CAT"}, "en", true},
      {{"AB"}, "ja", true},
      {{}, "en", false},
  };
  for (const auto& c : cases) EXPECT_EQ(AnyWordCheckable(c.words, c.language), c.checkable) << c.language;
}

TEST(GridWithoutFoundWords, TheLevelsOwnGridLosesExactlyTheFoundWords) {
  const auto record = LetterGrid::FromGridString(8, 10, kRecord);
  ASSERT_TRUE(record.ok());
  const struct {
    std::vector<std::string> found;
  } cases[] = {{{}}, {{"MENTAL"}}, {{"MENTAL", "ABOUT", "ONE"}}, {{"THE", "FOR"}}, {Words()}};
  // The cases run from nothing found, which must keep all the words, to everything found, which
  // must leave no letters.
  for (const auto& c : cases) {
    const auto left = GridWithoutFoundWords(*record, c.found);
    ASSERT_TRUE(left.has_value()) << c.found.size();
    EXPECT_TRUE(LettersMatchWords(*left, Without(Words(), c.found))) << c.found.size();
    EXPECT_TRUE(ColumnsStacked(*left));
  }
  // A word the grid does not hold cannot be taken out.
  EXPECT_FALSE(GridWithoutFoundWords(*record, {"ZEBRA"}).has_value());
}

}  // namespace
}  // namespace pelorine::core

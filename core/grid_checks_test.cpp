/*
 * Pins down the letter-multiset comparison and the column-stacking check on small hand-written
 * grids.
 */
#include "core/grid_checks.h"

#include <gtest/gtest.h>

namespace pelorine::core {
namespace {

TEST(GridChecks, LettersAndStacking) {
  const auto grid = LetterGrid::FromGridString(3, 3, "000CATDOG").value();
  EXPECT_TRUE(LettersMatchWords(grid, {"DOG", "CAT"}));
  EXPECT_TRUE(LettersMatchWords(grid, {"ACT", "GOD"}));  // a multiset, not words
  EXPECT_FALSE(LettersMatchWords(grid, {"CAT"}));
  EXPECT_FALSE(LettersMatchWords(grid, {"CAT", "DOGS"}));
  EXPECT_TRUE(ColumnsStacked(grid));
  // Column 0 reads C, empty, D from the top, so one gap under a letter is enough to fail.
  EXPECT_FALSE(ColumnsStacked(LetterGrid::FromGridString(3, 3, "C00000DOG").value()));
  EXPECT_TRUE(ColumnsStacked(LetterGrid::FromGridString(2, 2, "0000").value()));
}

}  // namespace
}  // namespace pelorine::core

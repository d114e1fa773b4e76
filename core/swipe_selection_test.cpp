#include "core/swipe_selection.h"

#include <gtest/gtest.h>

namespace pelorine::core {
namespace {

// A grid whose cells rest 100 units apart, row 0 on top (y up).
struct Board {
  explicit Board(const std::vector<std::string>& rows) {
    std::string set;
    for (const auto& row : rows) set += row;
    const auto r = static_cast<std::int32_t>(rows.size());
    const auto c = static_cast<std::int32_t>(rows[0].size());
    grid = LetterGrid(r, c, LettersFromGridString(set));
    std::vector<float> x;
    std::vector<float> y;
    for (std::int32_t cell = 0; cell < r * c; ++cell) {
      const std::int32_t row = cell / c;
      x.push_back(static_cast<float>(cell % c) * 100);
      y.push_back(-static_cast<float>(row) * 100);
    }
    selection = SwipeSelection(x, y);
  }
  // Holds the finger at the anchor's position moved by (dx, dy) cells' worth of units.
  SelectionChange Hold(std::int32_t anchor, float dx, float dy) {
    const auto c = grid.constcolumn();
    const std::int32_t row = anchor / c;
    return selection.PointerHeld(
        grid, {static_cast<float>(anchor % c) * 100 + dx, -static_cast<float>(row) * 100 + dy});
  }
  LetterGrid grid;
  SwipeSelection selection{{}, {}};
};

TEST(SwipeSelection, BackOverTheAnchorShortensThenTheOtherSideExtends) {
  Board b({"ABCDEF", "GHIJKL", "MNOPQR"});
  EXPECT_EQ(b.selection.PointerDown(b.grid, 8).anchorNote, 1);
  b.Hold(8, 310, 0);
  EXPECT_EQ(b.selection.s_enteredWord(), "IJKL");
  const auto back = b.Hold(8, 20, 0);
  EXPECT_EQ(b.selection.s_enteredWord(), "I");
  ASSERT_EQ(back.steps.size(), 3U);
  EXPECT_EQ(back.steps[0], (SelectionStep{SelectionStep::Kind::Released, 9, 4, false, -1}));
  EXPECT_TRUE(back.steps[2].lastOfSelection);
  b.Hold(8, -160, 0);
  EXPECT_EQ(b.selection.s_enteredWord(), "IHG");
  EXPECT_EQ(b.selection.checkButtonid(), (std::vector<std::int32_t>{8, 7, 6}));
}

TEST(SwipeSelection, TurningOntoTheOtherAxisRestartsFromTheAnchor) {
  Board b({"ABCDEF", "GHIJKL", "MNOPQR"});
  b.selection.PointerDown(b.grid, 8);
  b.Hold(8, 210, 0);
  EXPECT_EQ(b.selection.s_enteredWord(), "IJK");
  b.Hold(8, 0, -150);  // down: one row left below the anchor
  EXPECT_EQ(b.selection.s_enteredWord(), "IO");
  b.Hold(8, 0, 60);  // up past the anchor
  EXPECT_EQ(b.selection.s_enteredWord(), "IC");
  // Jumping from one side of the anchor to the other in one frame stays straight.
  b.Hold(8, 0, -60);
  EXPECT_EQ(b.selection.s_enteredWord(), "IO");
}

TEST(SwipeSelection, WalksStopAtEmptyCellsAndNeverWrap) {
  const struct {
    std::vector<std::string> rows;
    std::int32_t anchor;
    float dx, dy;
    const char* word;
  } cases[] = {
      {{"AB0D"}, 0, 350, 0, "AB"},           // stops at the empty cell
      {{"ABC", "DEF"}, 1, 500, 0, "BC"},     // the row's last cell, not the next row's first
      {{"ABC", "DEF"}, 3, -500, 0, "D"},     // nor the previous row's last
      {{"ABC", "DEF"}, 1, 0, -500, "BE"},    // the column ends at the bottom row
      {{"ABC", "DEF"}, 4, 0, 500, "EB"},     // reading bottom to top
      {{"ABC", "DEF"}, 2, -260, 0, "CBA"},   // right to left
      {{"A", "B", "C"}, 0, 0, -220, "ABC"},  // a one-column grid uses the row pitch
  };
  for (const auto& c : cases) {
    Board b(c.rows);
    b.selection.PointerDown(b.grid, c.anchor);
    b.Hold(c.anchor, c.dx, c.dy);
    EXPECT_EQ(b.selection.PointerUp().word, c.word) << c.rows[0] << " from " << c.anchor;
    EXPECT_FALSE(b.selection.IsSwipeTyping());
  }
}

TEST(SwipeSelection, NotesClimbToTheTwelfthThenFallSilent) {
  Board b({"ABCDEFGHIJKLM"});
  b.selection.PointerDown(b.grid, 0);
  const auto change = b.Hold(0, 1210, 0);
  ASSERT_EQ(change.steps.size(), 12U);
  for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(change.steps[i].note, static_cast<std::int32_t>(i + 2));
  EXPECT_EQ(change.steps[11].note, 0);
  EXPECT_EQ(change.steps[11].previous, 11);
  EXPECT_EQ(PlayNoteSound(1), 0);
  EXPECT_EQ(PlayNoteSound(13), 0);
}

TEST(SwipeSelection, IgnoresMissesEmptyCellsAndFoundTiles) {
  Board b({"A0C"});
  EXPECT_TRUE(b.selection.PointerDown(b.grid, std::nullopt).empty());
  EXPECT_EQ(b.selection.PointerDown(b.grid, 1).anchorNote, 1);  // the note plays, nothing is selected
  EXPECT_FALSE(b.selection.IsSwipeTyping());
  b.grid.RemoveFoundTiles(std::vector<std::int32_t>{2});
  b.selection.PointerDown(b.grid, 2);
  EXPECT_FALSE(b.selection.IsSwipeTyping());
  EXPECT_TRUE(b.selection.PointerHeld(b.grid, {0, 0}).empty());
  EXPECT_TRUE(b.selection.PointerUp().word.empty());
  b.grid.DisableAll();  // a shuffle rebuild is running
  b.selection.PointerDown(b.grid, 0);
  EXPECT_FALSE(b.selection.IsSwipeTyping());
  b.grid.Rebuild({"A", "B", "C"});
  b.selection.PointerDown(b.grid, 0);
  EXPECT_TRUE(b.selection.IsSwipeTyping());
}

}  // namespace
}  // namespace pelorine::core

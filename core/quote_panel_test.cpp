/*
 * Checks the panel model at the values where its choices change: row limits, template size, hidden
 * and found words, and splitting at spaces. The row tests drive a QuotePanel directly, while the
 * FillQuotePanel tests run the whole path from quote text to slots and dictionary. The last test
 * covers WordsClass, which shares no state with the panel.
 */
#include "core/quote_panel.h"

#include <gtest/gtest.h>

#include "core/words_class.h"

namespace pelorine::core {
namespace {

// The characters passed in are ASCII, so n is also the length in UTF-16 units.
std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(QuotePanel, RowLimitsSwitchAbove120Characters) {
  const struct {
    std::size_t quoteLength;
    std::size_t firstWord;
    std::int32_t row;
  } cases[] = {
      {120, 43, 1}, {120, 44, 2}, {120, 80, 2},  {120, 81, 3},  {121, 44, 1},
      {121, 58, 1}, {121, 59, 2}, {121, 107, 2}, {121, 108, 3},
  };
  for (const auto& c : cases) {
    // A fresh panel starts its count at 0, so the word's length alone is the total compared with
    // the limits.
    QuotePanel panel(Repeat('q', c.quoteLength), "en");
    EXPECT_EQ(panel.AddWordFoundWordPanel(Repeat('w', c.firstWord), SlotKind::Normal).row, c.row)
        << c.quoteLength << "/" << c.firstWord;
  }
}

// The quote's length decides the template, not the length of the word added.
TEST(QuotePanel, LargeTemplatesBelow115Characters) {
  EXPECT_TRUE(QuotePanel(Repeat('q', 114), "en").AddWordFoundWordPanel("a", SlotKind::Empty).large);
  EXPECT_FALSE(QuotePanel(Repeat('q', 115), "en").AddWordFoundWordPanel("a", SlotKind::Empty).large);
  // Characters outside the BMP count two: 57 emoji are 114 units.
  std::string emoji;
  // These 58 emoji make 116 units, over the limit; counted as characters they would be 58 and the
  // slot would be large.
  for (int i = 0; i < 58; ++i) emoji += "\U0001F600";
  EXPECT_FALSE(QuotePanel(emoji, "en").AddWordFoundWordPanel("a", SlotKind::Normal).large);
}

TEST(QuotePanel, RowsFollowTheRunningCountOnly) {
  QuotePanel panel(Repeat('q', 100), "en");
  EXPECT_EQ(panel.AddWordFoundWordPanel(Repeat('a', 40), SlotKind::Normal).row, 1);  // count 41
  EXPECT_EQ(panel.AddWordFoundWordPanel(Repeat('b', 5), SlotKind::Normal).row, 2);   // 46 ≥ 44
  EXPECT_EQ(panel.AddWordFoundWordPanel("c", SlotKind::Normal).row, 2);              // never back to row 1
  // Each word adds its length plus one, so 40, 5 and 1 letters leave the count at 49.
  EXPECT_EQ(panel.foundpanellettercount(), 41 + 6 + 2);
  EXPECT_TRUE(panel.ThirdRowHidden());
  // 49 + 40 = 89 reaches the third row's limit of 81.
  EXPECT_EQ(panel.AddWordFoundWordPanel(Repeat('d', 40), SlotKind::Normal).row, 3);
  EXPECT_EQ(panel.foundpanel3slotcount(), 1);
}

TEST(FillQuotePanel, ClassifiesEachPieceAndRegistersHiddenSlots) {
  // The word lists are spelled with İ because the pieces are put in upper case by Turkish rules
  // before they are compared; with a plain I, "thing" and "istanbul" would stay normal.
  const auto panel =
      FillQuotePanel("Hope, is  a \u00ABthing\u00BB with feathers\u2026 istanbul.",
                     {"HOPE", "FEATHERS", "İSTANBUL"}, {"THİNG"}, "tr");  // Turkish rules: i → İ
  const auto& slots = panel.WordPanel();
  // A wrong count has to end the test here, since the loop below indexes the slots by the expected
  // eight.
  ASSERT_EQ(slots.size(), 8U);  // the double space gives an empty piece
  const struct {
    SlotKind kind;
    const char* text;
  } expected[] = {
      {SlotKind::Empty, "\u2022\u2022\u2022\u2022"},
      {SlotKind::Normal, "is"},
      {SlotKind::Normal, ""},
      {SlotKind::Normal, "a"},
      {SlotKind::Found, "thing"},  // saved play: no punctuation, green
      {SlotKind::Normal, "with"},
      {SlotKind::Empty, "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"},
      {SlotKind::Empty, "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(slots[i].kind, expected[i].kind) << i;
    EXPECT_EQ(slots[i].text, expected[i].text) << i;
  }
  EXPECT_TRUE(slots[4].green);
  EXPECT_TRUE(slots[4].hiddenTemplate);
  EXPECT_FALSE(slots[1].hiddenTemplate);
  // The empty piece holds slot 2, which puts "feathers" at 6. The found word is absent, as only
  // empty slots are registered.
  EXPECT_EQ(panel.dict(),
            (std::map<std::string, std::int32_t>{{"HOPE", 0}, {"FEATHERS", 6}, {"İSTANBUL", 7}}));
  EXPECT_EQ(SlotKindName(slots[0].kind), "empty");
}

TEST(FillQuotePanel, AHiddenWordTwiceInTheQuoteGetsOneSlot) {
  // The first "go," uses up the list's single GO, so the second piece matches nothing and is shown
  // as written.
  const auto panel = FillQuotePanel("go, go now", {"GO"}, {}, "en");
  EXPECT_EQ(panel.WordPanel()[0].kind, SlotKind::Empty);
  EXPECT_EQ(panel.WordPanel()[1].kind, SlotKind::Normal);
  EXPECT_EQ(panel.WordPanel()[1].text, "go");
  EXPECT_EQ(panel.dict().at("GO"), 0);
}

TEST(SplitQuote, KeepsEmptyPieces) {
  EXPECT_EQ(SplitQuote("a  b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitQuote(""), (std::vector<std::string>{""}));
  EXPECT_EQ(SplitQuote(" x "), (std::vector<std::string>{"", "x", ""}));
}

// Widths here take a letter to be as wide as the size: 17 letters need 1020 at size 60, over 980,
// but 850 at size 50.
TEST(WordsClass, PicksTheLargestSizeThatFits) {
  const struct {
    std::vector<std::string> words;
    LetterSizeandRow expected;
  } cases[] = {
      {{Repeat('A', 17)}, {50, 1, {1}, 0}},
      {{Repeat('A', 8), Repeat('B', 8)}, {60, 2, {1, 1}, 40}},  // 480 + 30 + 480 > 980
      {{Repeat('A', 7), Repeat('B', 8)}, {60, 1, {2}, 0}},      // 420 + 30 + 480 = 930
      {{Repeat('A', 16), Repeat('B', 16), Repeat('C', 16), Repeat('D', 16)}, {50, 4, {1, 1, 1, 1}, 10}},
      {{Repeat('A', 40)}, {60, 1, {0, 0, 0, 0, 0}, 0}},  // fits nowhere: the counts of size 30
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WordsClass::CalculateSizeandRow(c.words), c.expected) << c.words[0];
  }
  // Each entry is row count, size and expected padding. The cases above agree with it: two rows at
  // 60 give 40, and four rows at 50 give 10.
  const std::tuple<int, int, int> pads[] = {{2, 60, 40}, {2, 50, 50}, {3, 60, 20}, {3, 50, 30}, {4, 50, 10},
                                            {4, 40, 30}, {5, 40, 10}, {5, 30, 30}, {1, 60, 0},  {4, 60, 0}};
  for (const auto& [row, size, pad] : pads) EXPECT_EQ(WordsClass::GetTop_bottom_size(row, size), pad);
}

}  // namespace
}  // namespace pelorine::core

#include "core/quote_fit.h"

#include <gtest/gtest.h>

namespace pelorine::core {
namespace {

// Every character half the font size wide; bold or not, no padding, so a
// slot of n characters at size s is n·s/2·1.04 + 8·scale.
float HalfWidth(std::string_view text, float size, bool /*bold*/) {
  return static_cast<float>(text.size()) * size / 2;
}

std::vector<QuoteSlotText> Words(std::initializer_list<const char*> words, float size = 40) {
  std::vector<QuoteSlotText> slots;
  for (const char* w : words) slots.push_back({w, "", size, false, 0});
  return slots;
}

TEST(LayOutQuote, ShrinksToTheWidestRowAndFlowsOnlyPastTheMinimum) {
  // Two rows of 10 and 20 characters: the 20-character row sets the scale.
  {
    const auto slots = Words({"aaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbb"});
    const QuoteLayout fits = LayOutQuote(slots, {1, 2}, 500, 10, 10, HalfWidth);
    EXPECT_FLOAT_EQ(fits.scale, 1);
    EXPECT_EQ(fits.rowOf, (std::vector<std::int32_t>{1, 2}));
    const QuoteLayout shrunk = LayOutQuote(slots, {1, 2}, 300, 10, 10, HalfWidth);
    EXPECT_LT(shrunk.scale, 1);
    EXPECT_GT(shrunk.scale, 0.6f);
    EXPECT_LE(QuoteRowWidth({slots[1]}, shrunk.scale, 10, HalfWidth), 300);
    EXPECT_EQ(shrunk.rowOf, (std::vector<std::int32_t>{1, 2}));
  }
  // Everything in one row, as a too-long quote's last row: at the minimum
  // size it still does not fit, so the words flow over more rows.
  {
    const auto slots = Words({"aaaaaaaaaa", "bbbbbbbbbb", "cccccccccc", "dddddddddd"});
    const QuoteLayout flowed = LayOutQuote(slots, {1, 1, 1, 1}, 350, 10, 30, HalfWidth);
    EXPECT_FLOAT_EQ(flowed.scale, 30.0f / 40.0f);
    EXPECT_EQ(flowed.rowCount, 2);
    EXPECT_EQ(flowed.rowOf, (std::vector<std::int32_t>{1, 1, 2, 2}));
  }
  // A hidden word is measured as it will read once found, punctuation and all.
  {
    auto slots = Words({"•••", "tail"});
    slots[0].revealed = "cat,,,,,,,,,,,,,";
    const QuoteLayout layout = LayOutQuote(slots, {1, 1}, 400, 10, 10, HalfWidth);
    EXPECT_LT(layout.scale, 1);
    EXPECT_LE(QuoteRowWidth(slots, layout.scale, 10, HalfWidth), 400);
  }
  // One word wider than the panel at the minimum takes the size below it.
  {
    const auto slots = Words({"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"});
    const QuoteLayout alone = LayOutQuote(slots, {1}, 300, 10, 30, HalfWidth);
    EXPECT_LT(alone.scale * 40, 30);
    EXPECT_LE(QuoteRowWidth(slots, alone.scale, 10, HalfWidth), 300);
  }
}

}  // namespace
}  // namespace pelorine::core

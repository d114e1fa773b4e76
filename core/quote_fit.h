// The quote panel's font size: the largest at which every row of slots fits
// the panel, measured with the font the screen draws with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorine::core {

// One slot as laid out: what it shows now, what it may show later (a hidden
// word once found), and its template's font size, weight and side padding.
struct QuoteSlotText {
  std::string text;
  std::string revealed;  // empty when the slot never changes
  float fontSize = 0;
  bool bold = false;
  float padding = 0;  // left + right, dropped once revealed
};

// Width of one line of text at a font size.
using QuoteMeasure = std::function<float(std::string_view text, float fontSize, bool bold)>;

// A slot's width for a measured text: room for bold glyphs so it never
// wraps, a little air, and the box's padding, the last two at `scale`.
float QuoteSlotWidth(float textWidth, bool bold, float padding, float scale = 1);

// The widest the row gets at `scale` × each slot's font size, padding and
// the spacing between slots, whatever its hidden words show.
float QuoteRowWidth(const std::vector<QuoteSlotText>& row, float scale, float spacing,
                    const QuoteMeasure& measure);

// The largest scale ≤ 1 at which every row is at most `rowWidth` wide, but
// never one that takes a slot below `minimumFontSize`.
float FitQuoteScale(const std::vector<std::vector<QuoteSlotText>>& rows, float rowWidth, float spacing,
                    float minimumFontSize, const QuoteMeasure& measure);

// Where the slots go and at what scale.
struct QuoteLayout {
  float scale = 1;
  std::vector<std::int32_t> rowOf;  // each slot's row, 1-based
  std::int32_t rowCount = 0;
};

// The slots in the rows given (the running character count's rows) at the
// largest scale that fits. When even the minimum size leaves a row too wide
// (the longest quotes, whose overflow all lands in the last row), the slots
// flow by their measured width into as many rows as they need at that size;
// a single word wider than the panel alone takes the scale below it.
QuoteLayout LayOutQuote(const std::vector<QuoteSlotText>& slots, const std::vector<std::int32_t>& rowOf,
                        float rowWidth, float spacing, float minimumFontSize, const QuoteMeasure& measure);

}  // namespace pelorine::core

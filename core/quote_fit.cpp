/*
 * Finds one scale for a whole quote and, when shrinking is not enough, moves its slots to new
 * rows. LayOutQuote groups the slots by row and asks FitQuoteScale for a scale; both judge a row
 * by QuoteRowWidth, which adds up its slots' widths. If a row is still too wide, the given rows
 * are dropped and the slots packed in order.
 */
#include "core/quote_fit.h"

#include <algorithm>

namespace pelorine::core {

float QuoteSlotWidth(float textWidth, bool bold, float padding, float scale) {
  // The text was already measured at its scaled size, so only the air and padding are multiplied:
  // bold text 100 wide with padding 10 at scale 0.5 gives 112 + 9 = 121.
  return textWidth * (bold ? 1.12f : 1.04f) + (8 + padding) * scale;
}

float QuoteRowWidth(const std::vector<QuoteSlotText>& row, float scale, float spacing,
                    const QuoteMeasure& measure) {
  float width = 0;
  for (const QuoteSlotText& slot : row) {
    const float size = slot.fontSize * scale;
    float slotWidth = QuoteSlotWidth(measure(slot.text, size, slot.bold), slot.bold, slot.padding, scale);
    if (!slot.revealed.empty()) {
      slotWidth =
          std::max(slotWidth, QuoteSlotWidth(measure(slot.revealed, size, slot.bold), slot.bold, 0, scale));
    }
    width += slotWidth;
  }
  // An empty row must skip this, as its unsigned size minus one would wrap to a huge count.
  if (row.size() > 1) width += spacing * scale * static_cast<float>(row.size() - 1);
  return width;
}

float FitQuoteScale(const std::vector<std::vector<QuoteSlotText>>& rows, float rowWidth, float spacing,
                    float minimumFontSize, const QuoteMeasure& measure) {
  float largest = 0;
  for (const auto& row : rows) {
    for (const QuoteSlotText& slot : row) largest = std::max(largest, slot.fontSize);
  }
  if (largest <= 0) return 1;
  // The smallest template size may not go below the minimum.
  float smallest = largest;
  for (const auto& row : rows) {
    for (const QuoteSlotText& slot : row) smallest = std::min(smallest, slot.fontSize);
  }
  // A minimum of 30 with a smallest size of 40 gives 0.75. The cap at 1 keeps the clamp bounds
  // below in order when a slot is already under the minimum.
  const float floor = std::min(1.0f, minimumFontSize / smallest);
  const auto fits = [&](float scale) {
    return std::all_of(rows.begin(), rows.end(), [&](const auto& row) {
      return QuoteRowWidth(row, scale, spacing, measure) <= rowWidth;
    });
  };
  if (fits(1)) return 1;
  // Widths grow with the size, but hinting makes them step rather than
  // scale: guess from the widest row, then step down until it fits.
  float widest = 0;
  for (const auto& row : rows) widest = std::max(widest, QuoteRowWidth(row, 1, spacing, measure));
  float scale = std::clamp(rowWidth / widest, floor, 1.0f);
  while (scale > floor && !fits(scale)) scale = std::max(floor, scale - 0.02f);
  return scale;
}

QuoteLayout LayOutQuote(const std::vector<QuoteSlotText>& slots, const std::vector<std::int32_t>& rowOf,
                        float rowWidth, float spacing, float minimumFontSize, const QuoteMeasure& measure) {
  QuoteLayout layout;
  layout.rowOf = rowOf;
  std::vector<std::vector<QuoteSlotText>> rows;
  for (std::size_t i = 0; i < slots.size() && i < rowOf.size(); ++i) {
    const auto row = static_cast<std::size_t>(std::max(rowOf[i], 1));
    if (rows.size() < row) rows.resize(row);
    rows[row - 1].push_back(slots[i]);
  }
  layout.rowCount = static_cast<std::int32_t>(rows.size());
  layout.scale = FitQuoteScale(rows, rowWidth, spacing, minimumFontSize, measure);
  // FitQuoteScale stops at its floor whether or not the rows fit there, so its result is tested
  // again.
  const bool fits = std::all_of(rows.begin(), rows.end(), [&](const auto& row) {
    return QuoteRowWidth(row, layout.scale, spacing, measure) <= rowWidth;
  });
  if (fits) return layout;

  // A word alone wider than the panel sets the scale for all.
  for (const QuoteSlotText& slot : slots) {
    const std::vector<QuoteSlotText> alone{slot};
    while (layout.scale > 0.05f && QuoteRowWidth(alone, layout.scale, spacing, measure) > rowWidth) {
      layout.scale -= 0.02f;
    }
  }
  std::vector<QuoteSlotText> line;
  std::int32_t row = 1;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    line.push_back(slots[i]);
    // The size check leaves a lone word on its row. With words 162 wide, gaps of 7.5 and a panel
    // of 350, two take 331.5 and the third opens row 2.
    if (line.size() > 1 && QuoteRowWidth(line, layout.scale, spacing, measure) > rowWidth) {
      ++row;
      line.assign(1, slots[i]);
    }
    layout.rowOf[i] = row;
  }
  layout.rowCount = slots.empty() ? 0 : row;
  return layout;
}

}  // namespace pelorine::core

/*
 * Wraps FriBidi's paragraph analysis and does the per-line steps itself. AnalyzeBidi runs once on
 * a whole paragraph, LineLevels cuts one line out of its result, and VisualOrder sorts items by
 * such levels for display. No state is kept between calls.
 */
#include "engine/backends/sdl/bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace pelorine::engine::sdl {

BidiParagraph AnalyzeBidi(std::u32string_view paragraph, bool preferRtl) {
  BidiParagraph out;
  out.rtl = preferRtl;
  const auto n = static_cast<FriBidiStrIndex>(paragraph.size());
  if (n == 0) return out;
  std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
  std::vector<FriBidiCharType> types(paragraph.size());
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  std::vector<FriBidiLevel> levels(paragraph.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  // Bracket types are worked out from the bidi types, so those must be filled first.
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  // The weak directions let a strong letter override the preference; the call below writes the
  // resolved direction back into `direction`.
  FriBidiParType direction = preferRtl ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
  // Zero means failure: every code point then gets the preferred direction's base level, so
  // `levels` still matches the text in length.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0) {
    out.levels.assign(paragraph.size(), preferRtl ? 1 : 0);
    return out;
  }
  out.rtl = FRIBIDI_IS_RTL(direction);
  out.levels.assign(levels.begin(), levels.end());
  return out;
}

std::vector<std::uint8_t> LineLevels(std::u32string_view paragraph, const BidiParagraph& bidi,
                                     std::size_t begin, std::size_t end) {
  // Needs begin <= end <= levels.size(); the copy is indexed from the line's start, hence `-
  // begin` below.
  std::vector<std::uint8_t> levels(bidi.levels.begin() + static_cast<std::ptrdiff_t>(begin),
                                   bidi.levels.begin() + static_cast<std::ptrdiff_t>(end));
  const std::uint8_t base = bidi.rtl ? 1 : 0;
  for (std::size_t i = end; i > begin; --i) {
    const FriBidiCharType type = fribidi_get_bidi_type(paragraph[i - 1]);
    if (!FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(type)) break;
    levels[i - 1 - begin] = base;
  }
  return levels;
}

std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> itemLevels) {
  std::vector<std::size_t> order(itemLevels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (itemLevels.empty()) return order;
  const std::uint8_t highest = *std::max_element(itemLevels.begin(), itemLevels.end());
  // Starting from the highest level leaves an even value here when no level is odd.
  std::uint8_t lowestOdd = highest;
  for (std::uint8_t l : itemLevels) {
    if ((l & 1) != 0) lowestOdd = std::min(lowestOdd, l);
  }
  if ((lowestOdd & 1) == 0) return order;  // no right-to-left item
  for (int level = highest; level >= lowestOdd; --level) {
    std::size_t i = 0;
    while (i < order.size()) {
      // Levels are read through `order`, so each pass works on the previous pass's result: {2, 2,
      // 1} becomes 1 0 2 at level 2, then 2 0 1 at level 1.
      if (itemLevels[order[i]] < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < order.size() && itemLevels[order[j]] >= level) ++j;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                   order.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return order;
}

}  // namespace pelorine::engine::sdl

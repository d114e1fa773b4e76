// Bidirectional text: embedding levels from FriBidi and the visual order of
// runs on one line, so each run can be shaped in logical order on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pelorine::engine::sdl {

struct BidiParagraph {
  std::vector<std::uint8_t> levels;  // one per code point; odd = right to left
  bool rtl = false;                  // paragraph direction
};

// The direction comes from the first strong letter; `preferRtl` decides
// when there is none (digits only, empty).
BidiParagraph AnalyzeBidi(std::u32string_view paragraph, bool preferRtl);

// Levels for one line [begin, end) of a paragraph: trailing white space goes
// back to the paragraph level, as the line-break rule of bidi asks.
std::vector<std::uint8_t> LineLevels(std::u32string_view paragraph, const BidiParagraph& bidi,
                                     std::size_t begin, std::size_t end);

// Indices of items with these levels, in left-to-right display order
// (reverse every maximal sequence at level ≥ k, for k from the highest
// level down to the lowest odd one).
std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> itemLevels);

}  // namespace pelorine::engine::sdl

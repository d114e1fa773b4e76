// Inline colour markup of text widgets: "<color=#rrggbb>word</color>".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"

namespace pelorine::engine::sdl {

// [begin, end) in code points of the plain text.
struct ColorSpan {
  std::size_t begin = 0, end = 0;
  Color color;
  friend bool operator==(const ColorSpan&, const ColorSpan&) = default;
};

struct MarkedText {
  std::u32string plain;          // tags removed
  std::vector<ColorSpan> spans;  // cover `plain` in order, no gaps, none empty
};

// Tags may nest; "#rrggbbaa" sets alpha too. A tag without its partner, or a
// malformed one, stays in the text as typed.
MarkedText ParseColorMarkup(std::u32string_view text, Color base);

// The text as drawn, for measuring.
std::u32string StripColorMarkup(std::u32string_view text);

}  // namespace pelorine::engine::sdl

// Where a paragraph may break and how it fills lines of a given width.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace pelorine::engine::sdl {

// Positions (code point indices, ascending, excluding 0 and including the
// length) where a new line may start: after spaces, between CJK
// characters, between Thai words, as ICU's line rules for `language` say.
std::vector<std::size_t> LineBreakOpportunities(std::u32string_view paragraph, std::string_view language);

struct LineRange {
  std::size_t begin = 0, end = 0;  // code points; `end` includes trailing spaces
  friend bool operator==(const LineRange&, const LineRange&) = default;
};

// Width in pixels of text [begin, end) of the paragraph.
using MeasureFn = std::function<float(std::size_t begin, std::size_t end)>;

// Greedy fill: as many pieces as fit in `maxWidth` (trailing spaces do not
// count). A piece wider than a whole line is cut between characters.
// maxWidth <= 0 means no wrapping.
std::vector<LineRange> WrapLines(std::u32string_view paragraph, std::span<const std::size_t> breaks,
                                 float maxWidth, const MeasureFn& measure);

}  // namespace pelorine::engine::sdl

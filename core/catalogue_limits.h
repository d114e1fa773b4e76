// The bounds a level catalogue must stay within to be played. A level outside
// them is refused when the catalogue loads (the rest plays); a catalogue
// outside them is refused whole. The shipped catalogues sit well inside every
// bound (a test walks them), so the bounds only ever stop broken or hostile
// content before it can stall or exhaust the game.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pelorine::core::limits {

// Grid rows and columns, each. The shipped grids are at most 10 × 10; the
// grid, its fall and the solvability check are built for a phone screen, and
// a 300 × 300 grid takes minutes to open.
inline constexpr std::int32_t kMinGridSide = 1;
inline constexpr std::int32_t kMaxGridSide = 20;

// Hidden words per level. The shipped levels hold 2 … 12; the found-words
// panel has rows for a few more, not for hundreds.
inline constexpr std::size_t kMinWords = 1;
inline constexpr std::size_t kMaxWords = 30;

// Length of one hidden word, in UTF-16 code units. A word is swiped along one
// row or column, so it can never be longer than the grid's longest side; an
// empty word could never be found.
inline constexpr std::size_t kMinWordLength = 1;
inline constexpr std::size_t kMaxWordLength = static_cast<std::size_t>(kMaxGridSide);

// Length of the quote, in UTF-16 code units. The shipped quotes hold 20 … 197;
// the quote panel fills one slot per quote word a frame apart, so a very long
// quote would take minutes to show.
inline constexpr std::size_t kMinQuoteLength = 1;
inline constexpr std::size_t kMaxQuoteLength = 500;

// Length of the subject (the heading and the person line), in UTF-16 code
// units. The shipped subjects hold 1 … 40; an empty one shows nothing.
inline constexpr std::size_t kMaxSubjectLength = 200;

// Levels in one catalogue. The shipped ones hold about 1,200 and the format
// is meant for about ten thousand; levels past this are refused.
inline constexpr std::size_t kMaxLevels = 100000;

// Bytes of catalogue JSON after inflating. The shipped catalogues are under
// 0.6 MB and 10,000 levels take about 3.5 MB; the cap bounds what a gzip bomb
// or a huge string can make the game hold (the text is kept once, plus the
// parser's working copy).
inline constexpr std::size_t kMaxCatalogueBytes = std::size_t{32} << 20U;

// Bytes of a dictionary's JSON after inflating, and of any content file as
// stored. The largest shipped dictionary (Czech, 1.8 M words) inflates to
// 24.7 MB; the dictionary keeps about 1.7 times its text.
inline constexpr std::size_t kMaxDictionaryBytes = std::size_t{64} << 20U;
inline constexpr std::size_t kMaxContentFileBytes = kMaxDictionaryBytes;

}  // namespace pelorine::core::limits

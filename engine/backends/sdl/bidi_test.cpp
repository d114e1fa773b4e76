/*
 * Checks the three bidi steps: paragraph direction, levels within a line, and display order. Text
 * goes through DecodeUtf8 first because levels are counted per code point, so the indices below
 * are code points and not UTF-8 bytes.
 */
#include "engine/backends/sdl/bidi.h"

#include <gtest/gtest.h>

#include "engine/backends/sdl/utf.h"

namespace pelorine::engine::sdl {
namespace {

TEST(Bidi, ParagraphDirectionFollowsTheFirstStrongLetter) {
  struct Case {
    const char* text;
    bool preferRtl;
    bool rtl;
  };
  const Case cases[] = {
      {"Level 12 مرحلة", true, false},  // Latin first
      {"مرحلة 12", false, true},       {"שלום world", false, true},
      {"12 34", true, true},  // no strong letter: the language decides
      {"12 34", false, false},         {"", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnalyzeBidi(DecodeUtf8(c.text), c.preferRtl).rtl, c.rtl) << c.text;
  }
}

TEST(Bidi, NumbersInsideArabicStayLeftToRight) {
  // Five letters and a space fill indices 0 to 5, so the digits sit at 6 and 7. Their level 2 is
  // even, left to right, nested in the level 1 of the Arabic.
  const std::u32string text = DecodeUtf8("مرحلة 12");
  const BidiParagraph p = AnalyzeBidi(text, true);
  ASSERT_EQ(p.levels.size(), text.size());
  EXPECT_EQ(p.levels[0], 1);
  EXPECT_EQ(p.levels[6], 2);  // '1'
  EXPECT_EQ(p.levels[7], 2);
}

TEST(Bidi, VisualOrderReversesRightToLeftSequences) {
  struct Case {
    std::vector<std::uint8_t> levels;
    std::vector<std::size_t> order;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 1, 2}},
      {{0, 1}, {0, 1}},        // "Level 12 " then Arabic
      {{1, 1, 1}, {2, 1, 0}},  // all Arabic
      {{1, 2, 1}, {2, 1, 0}},  // Arabic, number, Arabic
      {{0, 1, 2, 1, 0}, {0, 3, 2, 1, 4}},
      {{2, 2, 1}, {2, 0, 1}},  // number pieces keep their order
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(VisualOrder(c.levels), c.order);
}

TEST(Bidi, TrailingSpacesOfALineGoBackToTheParagraphLevel) {
  const std::u32string text = DecodeUtf8("abc مرحلة  xyz");
  const BidiParagraph p = AnalyzeBidi(text, false);
  ASSERT_FALSE(p.rtl);
  // "abc " takes indices 0 to 3, the Arabic word 4 to 8 and the two spaces 9 and 10, so the spaces
  // are entries 5 and 6 of the line.
  const auto line = LineLevels(text, p, 4, 11);  // "مرحلة  "
  ASSERT_EQ(line.size(), 7U);
  EXPECT_EQ(line[0], 1);
  EXPECT_EQ(line[5], 0);
  EXPECT_EQ(line[6], 0);
}

}  // namespace
}  // namespace pelorine::engine::sdl

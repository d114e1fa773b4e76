/*
 * Checks line breaking and filling together: text is decoded, split by LineBreakOpportunities and
 * filled by WrapLines with a fake measure. Since every code point counts 10 px, marks and spaces
 * included, a width of 50 means five code points.
 */
#include "engine/backends/sdl/line_wrap.h"

#include <gtest/gtest.h>

#include "engine/backends/sdl/utf.h"

namespace pelorine::engine::sdl {
namespace {

// Every character 10 px wide.
float TenEach(std::size_t begin, std::size_t end) { return 10.0F * static_cast<float>(end - begin); }

std::vector<std::string> Wrap(const std::string& text, float width, const std::string& language = "en") {
  const std::u32string p = DecodeUtf8(text);
  const auto breaks = LineBreakOpportunities(p, language);
  std::vector<std::string> out;
  for (const LineRange& r : WrapLines(p, breaks, width, TenEach))
    out.push_back(EncodeUtf8(p.substr(r.begin, r.end - r.begin)));
  return out;
}

using Lines = std::vector<std::string>;

TEST(LineWrap, BreaksAtSpacesAndIgnoresTrailingOnes) {
  EXPECT_EQ(Wrap("the quick brown fox", 100), (Lines{"the quick ", "brown fox"}));
  EXPECT_EQ(Wrap("the quick brown fox", 90),
            (Lines{"the quick ", "brown fox"}));  // "quick " fits without its space
  // "the quick" needs 90 px, as does "brown fox", so at 80 each word stands alone.
  EXPECT_EQ(Wrap("the quick brown fox", 80), (Lines{"the ", "quick ", "brown ", "fox"}));
  EXPECT_EQ(Wrap("the quick brown fox", 0), (Lines{"the quick brown fox"}));
  // Empty text still yields one empty line.
  EXPECT_EQ(Wrap("", 50), (Lines{""}));
}

TEST(LineWrap, CutsAWordLongerThanTheLine) {
  // The last piece of the cut word leaves room, so "x" joins it: 20 + 10 px.
  EXPECT_EQ(Wrap("ab Donaudampfschiff x", 50), (Lines{"ab ", "Donau", "dampf", "schif", "f x"}));
  EXPECT_EQ(Wrap("abc", 5), (Lines{"a", "b", "c"}));  // narrower than one letter
}

TEST(LineWrap, KeepsMarksWithTheirLetter) {
  // "e" + combining acute, four times: a cut may not fall before a mark.
  const Lines lines = Wrap("e\u0301e\u0301e\u0301e\u0301", 30);
  // Three code points fit, but the third is followed by its mark, so the cut falls back to two.
  EXPECT_EQ(lines, (Lines{"e\u0301", "e\u0301", "e\u0301", "e\u0301"}));
}

TEST(LineWrap, CompactScriptsBreakBetweenCharactersOrWords) {
  EXPECT_EQ(Wrap("日本語の文章", 30, "ja"), (Lines{"日本語", "の文章"}));
  // If breaks between syllables were kept, "문" would still fit on the first line: 40 + 10 px.
  EXPECT_EQ(Wrap("한국어 문장입니다", 50, "ko"), (Lines{"한국어 ", "문장입니다"}));
  // Thai has no spaces between words: ICU's dictionary finds them.
  const Lines thai = Wrap("สวัสดีครับ", 60, "th");
  // The words are six and four code points long, so only the first fits in 60 px.
  EXPECT_EQ(thai, (Lines{"สวัสดี", "ครับ"}));
}

TEST(LineWrap, BreakOpportunitiesEndAtTheLength) {
  const std::u32string p = DecodeUtf8("a b");
  EXPECT_EQ(LineBreakOpportunities(p, "en"), (std::vector<std::size_t>{2, 3}));
  EXPECT_TRUE(LineBreakOpportunities(U"", "en").empty());
}

}  // namespace
}  // namespace pelorine::engine::sdl

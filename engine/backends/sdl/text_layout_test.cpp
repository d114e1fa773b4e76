/*
 * Checks the layout rules with a fake font whose widths can be worked out by hand, so neither SDL
 * nor real font files matter. Each test lays out a UTF-8 string and compares runs, positions or
 * line widths with numbers derived from ten pixels per code point. Runs are compared in display
 * order, which differs from reading order once right-to-left text is involved.
 */
#include "engine/backends/sdl/text_layout.h"

#include <gtest/gtest.h>

#include "engine/backends/sdl/utf.h"

namespace pelorine::engine::sdl {
namespace {

// Face 0 for Latin and neutrals, 1 for Arabic, 2 for Hebrew; 10 px a character.
class FakeMetrics : public FontMetrics {
 public:
  int FaceFor(char32_t, UScriptCode script, std::string_view, bool) override {
    return script == USCRIPT_ARABIC ? 1 : script == USCRIPT_HEBREW ? 2 : 0;
  }
  float Advance(int, float, std::u32string_view text, UScriptCode, bool) override {
    return 10.0F * static_cast<float>(text.size());
  }
  // The factor makes line height differ from font size, so a mix-up of the two would show.
  float LineHeight(std::string_view, bool, float fontSize) override { return fontSize * 1.5F; }
};

TextLayout Layout(const std::string& text, const TextStyle& style) {
  FakeMetrics fonts;
  return LayoutText(DecodeUtf8(text), style, fonts);
}

std::vector<std::string> RunTexts(const TextLayout& l) {
  std::vector<std::string> out;
  for (const auto& r : l.runs) out.push_back(EncodeUtf8(r.text));
  return out;
}

TEST(TextLayout, MixedLineRunsInDisplayOrder) {
  TextStyle style;
  style.hAlign = HAlign::Left;
  const TextLayout l = Layout("Level 12 مرحلة", style);
  ASSERT_EQ(RunTexts(l), (std::vector<std::string>{"Level 12 ", "مرحلة"}));
  EXPECT_FALSE(l.rtl);
  EXPECT_FALSE(l.runs[0].rtl);
  EXPECT_TRUE(l.runs[1].rtl);
  EXPECT_EQ(l.runs[1].face, 1);
  // The Latin run keeps its trailing space: nine characters at 10 px put the Arabic at 90.
  EXPECT_FLOAT_EQ(l.runs[1].x, 90);

  // Arabic first: a right-to-left paragraph, the number read first (rightmost).
  const TextLayout ar = Layout("12 مرحلة", style);
  EXPECT_TRUE(ar.rtl);
  ASSERT_EQ(RunTexts(ar), (std::vector<std::string>{" مرحلة", "12"}));
  EXPECT_FALSE(ar.runs[1].rtl);

  const TextLayout he = Layout("שלום world", style);
  EXPECT_TRUE(he.rtl);
  // The space takes the paragraph's direction and so joins the Hebrew run, which puts it between
  // the two words on screen.
  EXPECT_EQ(RunTexts(he), (std::vector<std::string>{"world", "שלום "}));
}

TEST(TextLayout, MarkupSplitsRunsAndColours) {
  TextStyle style;
  style.color = {1, 2, 3, 255};
  const TextLayout l = Layout("Extra <color=#ffaf14>WORD</color> found", style);
  ASSERT_EQ(RunTexts(l), (std::vector<std::string>{"Extra ", "WORD", " found"}));
  EXPECT_EQ(l.runs[0].color, (Color{1, 2, 3, 255}));
  EXPECT_EQ(l.runs[1].color, (Color{0xff, 0xaf, 0x14, 255}));
  // Tags take no width: 6 + 4 + 6 characters remain, giving 160.
  EXPECT_FLOAT_EQ(l.lineWidths[0], 160);
}

TEST(TextLayout, WrapsBreaksLinesAndAligns) {
  TextStyle style;
  style.wrapWidth = 100;
  style.fontSize = 20;
  style.lineSpacing = 2;
  style.hAlign = HAlign::Right;
  const TextLayout l = Layout("one two three\nfour", style);
  // All of "one two three" would need 130 px, so it wraps at 100. The space at the break is
  // dropped, which leaves 70 rather than 80.
  ASSERT_EQ(l.lineWidths, (std::vector<float>{70, 50, 40}));  // "one two", "three", "four"
  EXPECT_FLOAT_EQ(l.width, 100);
  EXPECT_FLOAT_EQ(l.lineHeight, 30);
  // The spacing of 2 turns a 30 px line into a 60 px advance, but the last line adds only its own
  // 30, giving 150.
  EXPECT_FLOAT_EQ(l.Height(), 30 + 2 * 60);
  EXPECT_FLOAT_EQ(l.runs[0].x, 30);  // right-aligned: 100 - 70
  EXPECT_EQ(l.runs.back().line, 2U);
  EXPECT_FLOAT_EQ(l.runs.back().x, 60);

  // Left means "start": a right-to-left paragraph hugs the right edge.
  style.hAlign = HAlign::Left;
  const TextLayout ar = Layout("مرحلة", style);
  EXPECT_FLOAT_EQ(ar.runs[0].x, 50);
  style.hAlign = HAlign::Center;
  // Two characters take 20 px, and half of the remaining 80 is 40.
  EXPECT_FLOAT_EQ(Layout("ab", style).runs[0].x, 40);
}

TEST(TextLayout, EmptyTextIsOneEmptyLine) {
  const TextLayout l = Layout("", TextStyle{});
  EXPECT_TRUE(l.runs.empty());
  // The line exists without any run, so an empty block still has the height of one line.
  EXPECT_EQ(l.lineWidths.size(), 1U);
  EXPECT_FLOAT_EQ(l.width, 0);
}

}  // namespace
}  // namespace pelorine::engine::sdl

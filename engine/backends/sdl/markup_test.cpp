#include "engine/backends/sdl/markup.h"

#include <gtest/gtest.h>

#include "engine/backends/sdl/utf.h"

namespace pelorine::engine::sdl {
namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kPink{0xec, 0x8b, 0xf5, 255};

std::string Plain(const MarkedText& m) { return EncodeUtf8(m.plain); }

TEST(ColorMarkup, ColoursTheTaggedWordOnly) {
  const MarkedText m = ParseColorMarkup(DecodeUtf8("swipe <color=#ec8bf5>WISH</color> now"), kWhite);
  EXPECT_EQ(Plain(m), "swipe WISH now");
  ASSERT_EQ(m.spans.size(), 3U);
  EXPECT_EQ(m.spans[0], (ColorSpan{0, 6, kWhite}));
  EXPECT_EQ(m.spans[1], (ColorSpan{6, 10, kPink}));
  EXPECT_EQ(m.spans[2], (ColorSpan{10, 14, kWhite}));
}

TEST(ColorMarkup, NestedTagsAndAlphaAndNonAscii) {
  const MarkedText m =
      ParseColorMarkup(DecodeUtf8("<color=#FF000080>çok <color=#00ff00>güzel</color>!</color>"), kWhite);
  EXPECT_EQ(Plain(m), "çok güzel!");
  ASSERT_EQ(m.spans.size(), 3U);
  EXPECT_EQ(m.spans[0], (ColorSpan{0, 4, Color{255, 0, 0, 128}}));
  EXPECT_EQ(m.spans[1], (ColorSpan{4, 9, Color{0, 255, 0, 255}}));
  EXPECT_EQ(m.spans[2], (ColorSpan{9, 10, Color{255, 0, 0, 128}}));
}

TEST(ColorMarkup, BrokenTagsStayAsText) {
  struct Case {
    const char* in;
    const char* plain;
  };
  const Case cases[] = {
      {"a <color=#ffaf14>b", "a <color=#ffaf14>b"},              // never closed
      {"a</color> b", "a</color> b"},                            // close without open
      {"<color=#ffaf1>x</color>", "<color=#ffaf1>x</color>"},    // five digits
      {"<color=#gggggg>x</color>", "<color=#gggggg>x</color>"},  // not hex
      {"<color=red>x</color>", "<color=red>x</color>"},          // names are not supported
      {"<b>x</b> <", "<b>x</b> <"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const MarkedText m = ParseColorMarkup(DecodeUtf8(c.in), kWhite);
    EXPECT_EQ(Plain(m), c.plain) << c.in;
    for (const ColorSpan& s : m.spans) EXPECT_EQ(s.color, kWhite) << c.in;
  }
  // One good pair inside broken text still colours.
  const MarkedText m = ParseColorMarkup(DecodeUtf8("<color=#000000><color=#ffffff>x</color>"), kPink);
  EXPECT_EQ(Plain(m), "<color=#000000>x");
  EXPECT_EQ(m.spans.back(), (ColorSpan{15, 16, kWhite}));
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xE2\x28\xA1"), U"\uFFFD(\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong '/'
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("İı ع 日 😀")), "İı ع 日 😀");
}

}  // namespace
}  // namespace pelorine::engine::sdl

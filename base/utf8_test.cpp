/*
 * Runs the UTF-8 functions, and the JSON string writer, over well-formed and broken bytes.
 * Validation and decoding are checked on the same table, so the two cannot drift apart in what
 * they call malformed. Encoding is checked by decoding its output again.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/json_string.h"

namespace pelorine::base {
namespace {

std::u32string DecodeAll(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
  return out;
}

TEST(Utf8, StrictAboutEveryMalformedForm) {
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
    std::u32string decoded;  // each bad byte is one U+FFFD
  };
  // A broken sequence is retried from its next byte, so the truncated E2 82 gives two
  // replacements. The long run has sixteen letters, exactly two eight-byte steps of the validator,
  // which leaves the bad byte alone at the end.
  const std::vector<Case> cases{
      {"ascii", "AZ", true, U"AZ"},
      {"turkish", "\xC4\xB0\xC5\x9F", true, U"\u0130\u015F"},
      {"outside the BMP", "\xF0\x9F\x98\x80", true, U"\U0001F600"},
      {"overlong slash", "\xC0\xAF", false, U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", false, U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", false, U"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false, U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"truncated at the end", "A\xE2\x82", false, U"A\uFFFD\uFFFD"},
      {"lone continuation", "\x80Z", false, U"\uFFFDZ"},
      {"long ascii run then bad byte", "ABCDEFGHIJKLMNOP\xFF", false, U"ABCDEFGHIJKLMNOP\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
    EXPECT_EQ(DecodeAll(c.bytes), c.decoded) << c.name;
  }
}

TEST(Utf8, EncodesBackAndCountsUtf16Units) {
  // Covers each encoded length: one byte, two bytes twice, then three and four.
  for (const char32_t cp : {U'A', U'\u00DF', U'\u0130', U'\u20AC', U'\U0001F600'}) {
    std::string bytes;
    AppendUtf8(bytes, cp);
    EXPECT_EQ(DecodeAll(bytes), std::u32string(1, cp));
  }
  std::string surrogate;
  AppendUtf8(surrogate, 0xD800);
  EXPECT_EQ(surrogate, "\xEF\xBF\xBD");
  // The letters count 1 each and the character outside the BMP counts 2, which makes 4.
  EXPECT_EQ(Utf16Length("a\xC3\x9F\xF0\x9F\x98\x80"), 4U);
}

TEST(JsonString, EscapesControlsAndReplacesBrokenBytes) {
  std::string out;
  // 7F is escaped although it is valid ASCII, FF becomes U+FFFD, and the well-formed C4 B0 passes
  // through as it is.
  AppendJsonString(out, "a\"b\\c\n\x01\x7F\xFF\xC4\xB0");
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\u0001\\u007f\xEF\xBF\xBD\xC4\xB0\"");
}

// The order of a label's parts follows its word's own script.
TEST(Utf8, StartsRightToLeftByTheFirstLetter) {
  // The last two rows show that a bracket does not settle the direction, but a Latin letter ahead
  // of Arabic does.
  const std::pair<std::string_view, bool> cases[] = {
      {"LEVEL", false},
      {"УРОВЕНЬ", false},
      {"5 \xd7\xa9\xd7\x9c\xd7\x91", true},  // digits, then Hebrew
      {"\xd8\xa8\xd8\xa7\xd8\xa8", true},    // Arabic
      {"", false},
      {"12 ", false},
      {"(\xd8\xa8)", true},
      {"a\xd8\xa8", false},
  };
  for (const auto& [text, rtl] : cases) EXPECT_EQ(StartsRightToLeft(text), rtl) << text;
}

}  // namespace
}  // namespace pelorine::base

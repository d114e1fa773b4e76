// The inspector's text form: exact canonical lines, round trips, and refusals.
#include "save/record_text.h"

#include <gtest/gtest.h>

#include "save/new_record.h"
#include "save/test_support.h"

namespace pelorine::save {
namespace {

// A small record that reaches the special cases of the text form: a non-ASCII letter, a null
// language and, in strFeature5, a quote, a backslash, a control character and a character that
// needs a surrogate pair.
Database_v1::Database Small() {
  Database_v1::Database db = NewDatabase(base::LocalDateTime{2024, 3, 15, 12, 30, 0}, "tr");
  // Two rows keep the expected text below short.
  db.userTable.resize(2);
  db.saveLevelTable.push_back({"Ş,0,A", "ŞA", 12, "tr"});
  db.dailyPuzzleTable.push_back({5, 0, std::nullopt});
  db.hintTable.push_back({12, "tr", 1, 2});
  db.strFeature5 = "a\"b\\c\x01\xF0\x9F\x98\x80";
  return db;
}

// Compares the whole text, so a change in order, spacing or escaping fails here. The gameStartDate
// 2403151230 is above the int32_t maximum of 2147483647, so it also shows that the field keeps 64
// bits.
TEST(RecordText, WritesTheCanonicalLines) {
  EXPECT_EQ(FormatRecordText(Small()),
            "userTable 2\n"
            "  user 1 200 1 2 2 2 0 720 \"tr\"\n"
            "  user 2 200 1 2 2 2 0 720 \"af\"\n"
            "saveLevelTable 1\n"
            "  saveLevel \"\\u015e,0,A\" \"\\u015eA\" 12 \"tr\"\n"
            "dailyPuzzleTable 1\n"
            "  daily 5 0 null\n"
            "hintTable 1\n"
            "  hint 12 \"tr\" 1 2\n"
            "lastPlayedDate \"2024-03-15\"\n"
            "userLanguage \"tr\"\n"
            "sound 1 music 1 notification 1 rateus 0 premium 0 hammer 0\n"
            "lastRewardedWatchedDate \"2024-03-15\"\n"
            "watchedRewardedCount 0 savedLevelSetting 0 gameStartDate 2403151230 analyticsConsent 1\n"
            "features 0 0 0 0 0\n"
            "strFeature1 \"0x0x0\"\n"
            "strFeature2 \"\"\n"
            "strFeature3 \"\"\n"
            "strFeature4 \"\"\n"
            "strFeature5 \"a\\\"b\\\\c\\u0001\\ud83d\\ude00\"\n");
}

TEST(RecordText, ParsesWhatItWrites) {
  // Small covers null and the escapes. The comparison uses the defaulted operator==, so a field
  // added to the record but not to the text form fails here once its value differs from the
  // default.
  for (const auto& db : {Small(), testing::SampleDatabase(), testing::SampleDatabase(50, 31, 20)}) {
    const auto back = ParseRecordText(FormatRecordText(db));
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, db);
  }
}

TEST(RecordText, ReadsWindowsLineEndings) {
  std::string crlf;
  for (const char c : FormatRecordText(testing::SampleDatabase())) {
    // Puts a CR before each LF; the parser must drop it and give the same record.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  const auto back = ParseRecordText(crlf);
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_EQ(*back, testing::SampleDatabase());
}

TEST(RecordText, RefusesTextThatDoesNotFit) {
  const std::string good = FormatRecordText(Small());
  // Changes the first match in a fresh copy, so each case has one fault. The searched text must
  // occur in Small's output, otherwise replace throws.
  auto replaced = [&](std::string_view from, std::string_view to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const std::pair<std::string, const char*> cases[] = {
      {replaced("userTable 2", "userTable 3"), "line 4: an item line starts"},
      {replaced("userTable 2", "userTable -1"), "negative count"},
      {replaced("  user 2", " user 2"), "line 3: an item line starts with two spaces"},
      {replaced("user 1 200", "user 1  200"), "separated by one space"},
      {replaced("user 1 200", "user 1 2147483648"), "not a number in range"},
      {replaced("user 1 200", "user 1 0x10"), "not a number"},
      // Bytes of the text reach the message escaped, on one line.
      {replaced("user 1 200", "user 1 2\r\x1b[0m"), "line 2: \"2\\x0d\\x1b[0m\" is not a number"},
      {replaced("\\u0001", "\\\x07"), "unknown escape \\\\x07"},
      {replaced("\\u015eA", "\\u015"), "four hex digits"},
      {replaced("\\ud83d\\ude00", "\\ud83d"), "lone high surrogate"},
      {replaced("\\ud83d\\ude00", "\\ude00"), "lone low surrogate"},
      {replaced("\\u0001", "\\n"), "unknown escape"},
      {replaced("\\u0001", "\t"), "control character"},
      {replaced("\"tr\"\n  user 2", "\"\xC3\x28\"\n  user 2"), "not valid UTF-8"},
      {replaced("\\ude00\"\n", "\\ude00\n"), "unterminated string"},
      {replaced("hammer 0", "hammer 0 extra"), "unexpected text at the end"},
      {replaced("daily 5 0 null", "daily 5 0"), "the line ends early"},
      {good.substr(0, good.find("strFeature3")), "the text ends early"},
      {good + "more\n", "unexpected text after the record"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(reason);
    const auto result = ParseRecordText(text);
    // Must be ASSERT, since error() below may be read only on a failed result. A failure here also
    // ends the remaining cases.
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().message.find(reason), std::string::npos) << result.error().message;
  }
}

}  // namespace
}  // namespace pelorine::save

#include "core/logo_list.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/catalogue_limits.h"
#include "core/language_resources.h"
#include "core/utf8.h"

namespace pelorine::core {
namespace {

// The default record is playable: "AB0C" gives 4 cells for 2 x 2. The set is pasted in unescaped,
// so a replacement must be valid inside a JSON string and hold 4 code points to stay playable.
std::string Record(int level, const std::string& set = "AB0C") {
  return R"({"generated_set":")" + set + R"(","words":["AB","C"],"quote":"ab, c!","row":2,"column":2,)" +
         R"("subject":"S","level":)" + std::to_string(level) + "}";
}

// Levels are numbered from 1, so each record's "level" equals its 1-based slot. Zero records give
// an empty but well-formed array.
std::string Catalogue(int records) {
  std::string json = R"({"logosarray":[)";
  for (int i = 1; i <= records; ++i) json += (i > 1 ? "," : "") + Record(i);
  return json + "]}";
}

// Adding 16 to the window bits makes zlib write a gzip wrapper instead of a zlib one. The buffer
// is sized from deflateBound, so one deflate call with Z_FINISH can take the whole input, and
// total_out then trims the unused tail.
std::string Gzip(const std::string& text) {
  z_stream s{};
  deflateInit2(&s, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&s, text.size()) + 32, '\0');
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  s.avail_in = static_cast<uInt>(text.size());
  s.next_out = reinterpret_cast<Bytef*>(out.data());
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// The keys come in the reverse of the usual order and between unknown members, so fields must be
// matched by name. The level is 7 although the record sits in the first slot: the value is kept as
// written, not derived from the position.
TEST(ParseLogoList, ReadsEveryFieldInFileOrder) {
  const auto list = ParseLogoList(
      R"({"other":1,"logosarray":[{"level":7,"subject":"Rumi","column":3,"row":1,"quote":"Be \"kind\"","words":["BE","K"],"generated_set":"BEK","extra":[1,{}]}]})",
      "t");
  ASSERT_TRUE(list.ok()) << list.error().message;
  ASSERT_EQ(list->size(), 1U);
  const Logo expected{"BEK", {"BE", "K"}, "Be \"kind\"", 1, 3, "Rumi", 7};
  EXPECT_EQ((*list)[0], expected);
}

// The grid arrives as an escaped surrogate pair and the word as raw UTF-8, and both must end up as
// the same character. In UTF-8 the grid is 5 bytes, 3 of them continuing, hence 2 cells for 1 x 2.
TEST(ParseLogoList, KeepsCharactersOutsideTheBmp) {
  const auto list = ParseLogoList(
      R"({"logosarray":[{"generated_set":"\ud83d\ude00A","words":["😀A"],"quote":"😀a","row":1,"column":2,"subject":"","level":1}]})",
      "t");
  ASSERT_TRUE(list.ok()) << list.error().message;
  EXPECT_EQ((*list)[0].words[0], "\U0001F600A");
  EXPECT_EQ(Utf16Length((*list)[0].generated_set), 3U);  // the emoji is two UTF-16 units
}

TEST(ParseLogoList, ErrorsNameTheFileAndTheByteOffset) {
  // A record with only "level" lacks six fields, and the reader names the lowest missing bit,
  // "generated_set". The unclosed object, the trailing x and the stray 0xff byte are checked for
  // carrying an offset, not for its value.
  const struct {
    std::string json;
    std::string expected;  // part of the message
  } cases[] = {
      {"", "LogoListEN: byte 0"},
      {"[]", "expected a top-level object"},
      {R"({"logos":[]})", "no \"logosarray\""},
      {R"({"logosarray":[)" + Record(1) + "," + R"({"level":2}]})",
       "missing \"generated_set\" in level record 2"},
      {R"({"logosarray":[{"generated_set":5}]})", "bad \"generated_set\" in level record 1"},
      {R"({"logosarray":[{"row":99999999999}]})", "bad \"row\""},
      {R"({"logosarray":[)" + Record(1) + "]", "LogoListEN: byte"},
      {R"({"logosarray":[]} x)", "LogoListEN: byte"},
      {"{\"logosarray\":[{\"quote\":\"\xff\"}]}", "LogoListEN: byte"},
  };
  for (const auto& c : cases) {
    const auto list = ParseLogoList(c.json, "database/LogoListEN");
    ASSERT_FALSE(list.ok()) << c.json;
    EXPECT_NE(list.error().message.find(c.expected), std::string::npos)
        << c.json << " -> " << list.error().message;
  }
  const auto truncated = ParseLogoList(R"({"logosarray":[{"generated_set":"AB","words":[1]}]})", "f");
  ASSERT_FALSE(truncated.ok());
  // The offending 1 stands at byte 46. Matching just the leading 4 accepts a cursor that reports a
  // neighbouring position in the forties.
  EXPECT_NE(truncated.error().message.find("f: byte 4"), std::string::npos) << truncated.error().message;
}

// Random byte edits of a valid catalogue, plain and gzip: every result is a
// catalogue or an error naming the file (run under the sanitizers too).
TEST(ParseLogoList, SurvivesMutatedInput) {
  const std::string valid = Catalogue(4);
  // A fixed seed repeats the same edits on each run, so a failing input can be reproduced.
  std::mt19937 rng(99);
  for (int run = 0; run < 3000; ++run) {
    std::string bytes = valid;
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = rng() % bytes.size();
      switch (rng() % 3) {
        case 0:
          bytes[at] = static_cast<char>(rng() % 256);
          break;
        case 1:
          bytes.erase(at, 1 + rng() % 8);
          break;
        default:
          // The literal holds 9 characters, so index 9 picks its terminating NUL and the edits
          // insert zero bytes too.
          bytes.insert(at, 1, "{}[]\",:0\x80"[rng() % 10]);
      }
      // The next edit takes a remainder by the size, which must not be zero.
      if (bytes.empty()) bytes = "{";
    }
    // The size read here is still that of the edited plain text, as the assignment happens last.
    // An odd size keeps the gzip stream whole; an even one keeps at most its first size / 3 bytes,
    // which can cut it short.
    if (run % 10 == 0) bytes = Gzip(bytes).substr(0, bytes.size() % 2 ? std::string::npos : bytes.size() / 3);
    const auto list = ParseLogoList(bytes, "fz");
    if (!list.ok()) {
      // rfind with position 0 can match only at the start, so this is a prefix test.
      ASSERT_EQ(list.error().message.rfind("fz: ", 0), 0U) << list.error().message;
    }
  }
}

// Copies are compared by value, since the views of two catalogues point into different buffers.
std::vector<Logo> Owned(const LogoList& list) { return list.ToLogos(); }

// The fast reader and the on-demand one agree on every input: the same
// records and refusals, or the same error. Valid corners first, then
// random edits of a catalogue that holds escapes and unknown members.
TEST(ParseCatalogue, FastAndOnDemandReadersAgree) {
  // The first grid unescapes to A, É, B and a quote mark, 4 cells for 2 x 2. The unknown "x" is a
  // double, which takes two tape words: stepping over one would make the fast reader take the
  // number's bits for the next key. The nested "v" must likewise be skipped whole.
  const std::string rich =
      R"({"v":[1,{"a":null}],"logosarray":[{"generated_set":"A\u00c9B\"","words":["A\u00c9","B\""],)"
      R"("quote":"a\\b \ud83d\ude00\n","row":2,"column":2,"subject":"\/S","level":1,"x":-1.5e3},)" +
      Record(2) + "]," + R"("logosarray":[)" + Record(3) + "]}";
  // The fast reader takes only signed integer words, so 2.0 and the level past int64 make it give
  // up and leave the wording to the on-demand reader. The repeated "row" is no error: both readers
  // must accept the catalogue and refuse that one level.
  const std::string corners[] = {
      rich,
      Catalogue(3),
      R"({"logosarray":[{"generated_set":"AB0C","words":["AB","C"],"quote":"q","row":2.0,"column":2,"subject":"S","level":1}]})",
      R"({"logosarray":[{"generated_set":"AB0C","words":["AB","C"],"quote":"q","row":-0,"column":2,"subject":"S","level":1}]})",
      R"({"logosarray":[{"generated_set":"AB0C","words":["AB","C"],"quote":"q","row":2,"column":2,"subject":"S","level":18446744073709551615}]})",
      R"({"logosarray":[{"generated_set":"AB0C","words":["AB","C"],"quote":"q","row":2,"row":2,"column":2,"subject":"S","level":1}]})",
      "  " + Catalogue(1) + " \n",
  };
  // When the fast reader gives up, ParseCatalogue returns the on-demand result itself. The
  // comparison therefore bites where the fast reader accepts: it must not take input the other
  // rejects, nor build different records from it. A failed ASSERT leaves only this lambda, so the
  // remaining inputs still run.
  auto agree = [](const std::string& bytes) {
    const auto fast = ParseCatalogue(bytes, "t");
    const auto slow = ParseCatalogueOnDemand(bytes, "t");
    ASSERT_EQ(fast.ok(), slow.ok()) << bytes;
    if (!fast.ok()) {
      EXPECT_EQ(fast.error().message, slow.error().message) << bytes;
      return;
    }
    EXPECT_EQ(Owned(*fast), Owned(*slow)) << bytes;
    ASSERT_EQ(fast->skipped().size(), slow->skipped().size()) << bytes;
    for (std::size_t i = 0; i < fast->skipped().size(); ++i) {
      EXPECT_EQ(fast->skipped()[i].message, slow->skipped()[i].message) << bytes;
    }
  };
  for (const auto& bytes : corners) agree(bytes);
  const auto richList = ParseCatalogue(rich, "t");
  ASSERT_TRUE(richList.ok()) << richList.error().message;
  ASSERT_EQ(richList->size(), 3U);  // both "logosarray" members, in order
  EXPECT_EQ((*richList)[0].quote, "a\\b \U0001F600\n");
  EXPECT_EQ((*richList)[0].words[1], "B\"");
  EXPECT_EQ((*richList)[2].level, 3);

  std::mt19937 rng(7);
  for (int run = 0; run < 2000; ++run) {
    std::string bytes = rich;
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = rng() % bytes.size();
      if (rng() % 2 == 0) {
        // As above, the last index, 15, is the literal's terminating NUL. The other characters
        // lean towards numbers and escapes, where the two readers parse by different routes.
        bytes[at] = "{}[]\",:0-.e\\u9 "[rng() % 16];
      } else {
        bytes.erase(at, 1 + rng() % 4);
      }
      if (bytes.empty()) bytes = "[";
    }
    agree(bytes);
  }
}

// One level record as JSON, with any member replaced.
struct LevelJson {
  // Each member holds raw JSON, quotes and brackets included, so a case can supply any value, even
  // one of the wrong type.
  std::string set = R"("AB0C")";
  std::string words = R"(["AB","C"])";
  std::string quote = R"("ab, c!")";
  std::string row = "2";
  std::string column = "2";
  std::string subject = R"("S")";
  // It must end in a comma. Being first, an extra "row":3 is overwritten by the regular "row":2,
  // so the level is refused for the repeat although the record left behind is within the limits.
  std::string extra;  // more members, written first
  [[nodiscard]] std::string Json() const {
    return "{" + extra + R"("generated_set":)" + set + R"(,"words":)" + words + R"(,"quote":)" + quote +
           R"(,"row":)" + row + R"(,"column":)" + column + R"(,"subject":)" + subject + R"(,"level":2})";
  }
};

// Nothing is escaped, so the text must hold no quote mark, backslash or control character.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string WordsJson(std::size_t count, const std::string& word) {
  std::string json = "[";
  for (std::size_t i = 0; i < count; ++i) json += (i > 0 ? "," : "") + Quoted(word);
  return json + "]";
}

// A hostile level between two good ones is refused with one line naming it
// and why; the good ones play, and its number plays the next good record.
TEST(ParseCatalogue, RefusesALevelOutsideTheLimitsAndPlaysTheRest) {
  const struct {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so each edit must carry its
    // own values.
    void (*edit)(LevelJson&);
    std::string reason;  // empty: the level plays
  } cases[] = {
      {"rows 0", [](LevelJson& l) { l.row = "0"; }, "rows 0 not in 1..20"},
      {"negative sizes",
       [](LevelJson& l) {
         // The sides are judged before the cells: -3 times -3 would give a harmless-looking 9, and
         // the empty grid would be reported instead of the rows.
         l.set = R"("")";
         l.row = "-3";
         l.column = "-3";
       },
       "rows -3 not in 1..20"},
      {"columns at int32 max", [](LevelJson& l) { l.column = "2147483647"; },
       "columns 2147483647 not in 1..20"},
      {"both at int32 max",
       [](LevelJson& l) {
         // Rows are judged before columns, so only the rows are reported though both are out of
         // range.
         l.row = "2147483647";
         l.column = "2147483647";
       },
       "rows 2147483647 not in 1..20"},
      {"21 rows",
       [](LevelJson& l) {
         l.row = "21";
         l.column = "1";
       },
       "rows 21 not in 1..20"},
      {"300 x 300",
       [](LevelJson& l) {
         // The grid really has 90,000 cells, matching 300 x 300, so the side limit alone can
         // refuse this level.
         l.set = Quoted(std::string(std::size_t{300} * 300, 'A'));
         l.row = "300";
         l.column = "300";
       },
       "rows 300 not in 1..20"},
      {"empty grid", [](LevelJson& l) { l.set = R"("")"; }, "0 grid cells for 2 x 2"},
      {"grid too short", [](LevelJson& l) { l.set = R"("AB0")"; }, "3 grid cells for 2 x 2"},
      {"grid too long", [](LevelJson& l) { l.set = R"("AB0CD")"; }, "5 grid cells for 2 x 2"},
      {"combining accent",
       [](LevelJson& l) {
         // The accent is a code point of its own, so the text has 5 cells although it shows as
         // four letters. The precomposed form further down has 4 and fits.
         l.set = Quoted("CAFE\u0301");
         l.words = R"(["CAFE"])";
         l.row = "1";
         l.column = "4";
       },
       "5 grid cells for 1 x 4"},
      {"duplicate row", [](LevelJson& l) { l.extra = R"("row":3,)"; }, "\"row\" given twice"},
      {"duplicate words", [](LevelJson& l) { l.extra = R"("words":["X"],)"; }, "\"words\" given twice"},
      {"no words", [](LevelJson& l) { l.words = "[]"; }, "no hidden words"},
      {"empty word", [](LevelJson& l) { l.words = R"(["AB",""])"; }, "hidden word 2 is empty"},
      {"word of 21", [](LevelJson& l) { l.words = "[" + Quoted(std::string(21, 'W')) + "]"; },
       "hidden word 1 has 21 characters, at most 20"},
      {"31 words", [](LevelJson& l) { l.words = WordsJson(31, "AB"); }, "31 hidden words, at most 30"},
      {"empty quote", [](LevelJson& l) { l.quote = R"("")"; }, "empty quote"},
      {"10 MB quote", [](LevelJson& l) { l.quote = Quoted(std::string(10U << 20U, 'q')); },
       "quote of 10485760 characters, at most 500"},
      {"long subject", [](LevelJson& l) { l.subject = Quoted(std::string(201, 's')); },
       "subject of 201 characters, at most 200"},
      // At the limits, and a precomposed accent: these play.
      {"20 x 20",
       [](LevelJson& l) {
         // 400 cells fill the largest grid allowed, 20 x 20, so this fails if the upper bound ever
         // becomes exclusive.
         l.set = Quoted(std::string(400, 'A'));
         l.row = "20";
         l.column = "20";
       },
       ""},
      {"precomposed accent",
       [](LevelJson& l) {
         // The grid holds É as UTF-8 bytes, while the raw string below leaves the escape for the
         // JSON parser to decode.
         l.set = Quoted("CAF\u00c9");
         l.words = R"(["CAF\u00c9"])";
         l.row = "1";
         l.column = "4";
       },
       ""},
      {"30 words of 20", [](LevelJson& l) { l.words = WordsJson(30, std::string(20, 'W')); }, ""},
      {"quote of 500, subject of 200",
       [](LevelJson& l) {
         l.quote = Quoted(std::string(500, 'q'));
         l.subject = Quoted(std::string(200, 's'));
       },
       ""},
      {"empty subject", [](LevelJson& l) { l.subject = R"("")"; }, ""},
  };
  for (const auto& c : cases) {
    LevelJson level;
    c.edit(level);
    const std::string json = R"({"logosarray":[)" + Record(1) + "," + level.Json() + "," + Record(3) + "]}";
    const auto list = ParseCatalogue(json, "database/LogoListEN");
    ASSERT_TRUE(list.ok()) << c.name << ": " << list.error().message;
    ASSERT_EQ(list->size(), 3U) << c.name;
    EXPECT_TRUE(list->Playable(0) && list->Playable(2)) << c.name;
    // Addresses are compared, not contents, which proves which slot was chosen.
    EXPECT_EQ(LogoForLevel(*list, 1), &(*list)[0]) << c.name;
    if (c.reason.empty()) {
      EXPECT_TRUE(list->Playable(1)) << c.name;
      // The message is evaluated only when the check fails, and then the list has a first element
      // to read.
      EXPECT_TRUE(list->skipped().empty()) << c.name << ": " << list->skipped()[0].message;
      EXPECT_EQ(LogoForLevel(*list, 2), &(*list)[1]) << c.name;
      continue;
    }
    EXPECT_FALSE(list->Playable(1)) << c.name;
    EXPECT_EQ(list->PlayableCount(), 2U) << c.name;
    ASSERT_EQ(list->skipped().size(), 1U) << c.name;
    EXPECT_EQ(list->skipped()[0].level, 2) << c.name;
    EXPECT_EQ(list->skipped()[0].message,
              "database/LogoListEN: level 2 refused (" + c.reason + "); record 3 plays in its place")
        << c.name;
    EXPECT_EQ(LogoForLevel(*list, 2), &(*list)[2]) << c.name;  // its slot is kept
    EXPECT_EQ(LogoForLevel(*list, 3), &(*list)[2]) << c.name;
    // The level tools still see the record as written.
    const auto owned = ParseLogoList(json, "t");
    ASSERT_TRUE(owned.ok()) << c.name;
    EXPECT_EQ(owned->size(), 3U) << c.name;
    // A repeated key is known only to the parser; the rest is in the record.
    EXPECT_EQ(LevelRefusal((*owned)[1]), c.reason.starts_with('"') ? "" : c.reason) << c.name;
  }
}

TEST(ParseCatalogue, StandInsComeFromAfterThenBefore) {
  LevelJson zeroRows;
  zeroRows.row = "0";
  const auto refused = zeroRows.Json();
  // Nothing playable follows slot 2, so the search turns back and finds record 1.
  const auto last = ParseCatalogue(R"({"logosarray":[)" + Record(1) + "," + refused + "]}", "f");
  ASSERT_TRUE(last.ok());
  EXPECT_EQ(LogoForLevel(*last, 2), &(*last)[0]);
  EXPECT_EQ(last->skipped().at(0).message,
            "f: level 2 refused (rows 0 not in 1..20); record 1 plays in its place");

  const auto none = ParseCatalogue(R"({"logosarray":[)" + refused + "," + refused + "]}", "f");
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none->size(), 2U);
  EXPECT_EQ(none->PlayableCount(), 0U);
  EXPECT_EQ(LogoForLevel(*none, 1), nullptr);
  EXPECT_EQ(none->skipped().at(1).message,
            "f: level 2 refused (rows 0 not in 1..20); no level can be played");
}

TEST(ParseCatalogue, RefusesCataloguesPastTheirSize) {
  // Past the level limit the tail is refused in one line; the rest plays.
  std::string json = R"({"logosarray":[)";
  const std::string record = Record(1);
  const std::size_t levels = limits::kMaxLevels + 2;
  json.reserve(levels * (record.size() + 1) + 4);
  // The inner append returns json itself, so separator and record both go in place without a
  // temporary string per record.
  for (std::size_t i = 0; i < levels; ++i) (json += i > 0 ? "," : "") += record;
  json += "]}";
  const auto many = ParseCatalogue(json, "f");
  ASSERT_TRUE(many.ok()) << many.error().message;
  EXPECT_EQ(many->size(), limits::kMaxLevels);
  ASSERT_EQ(many->skipped().size(), 1U);
  EXPECT_EQ(many->skipped()[0].message, "f: levels 100001 to 100002 refused (more than 100000 levels)");
  // The level tools must not pass such a catalogue as whole.
  const auto logos = ParseLogoList(json, "f");
  // The dropped tail is reported at level 100001, beyond the 100000 slots kept, and that is how
  // ParseLogoList tells it from a level refused in its slot.
  ASSERT_FALSE(logos.ok());
  EXPECT_EQ(logos.error().message, many->skipped()[0].message);

  // Past the byte limit, plain or inflated, nothing is read.
  const std::string huge = Catalogue(1) + std::string(limits::kMaxCatalogueBytes, ' ');
  // The padding is spaces, which JSON allows after the document, so size is the only ground for
  // failing. Compressed, the same text is far smaller, so the limit has to hold for the inflated
  // bytes.
  for (const auto& bytes : {huge, Gzip(huge)}) {
    const auto list = ParseCatalogue(bytes, "f");
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.error().message.rfind("f: ", 0), 0U) << list.error().message;
  }
  EXPECT_EQ(ParseCatalogue(huge, "f").error().message,
            "f: byte 0: catalogue of " + std::to_string(huge.size()) + " bytes, at most 33554432");
}

// Every shipped catalogue plays whole: no level is refused, and both readers
// read it alike.
TEST(ShippedCatalogues, EveryLevelPassesTheLimits) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PELORINE_DATA_DIR "/database")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto name = entry.path().filename().string();
    const auto list = ParseCatalogue(bytes, name);
    ASSERT_TRUE(list.ok()) << list.error().message;
    ++files;
    EXPECT_GT(list->size(), 0U) << name;
    EXPECT_EQ(list->PlayableCount(), list->size()) << name;
    for (const auto& skipped : list->skipped()) ADD_FAILURE() << skipped.message;
    const auto slow = ParseCatalogueOnDemand(bytes, name);
    ASSERT_TRUE(slow.ok()) << slow.error().message;
    EXPECT_EQ(Owned(*list), Owned(*slow)) << name;
  }
  // Without a minimum count, an empty folder would pass with nothing checked.
  EXPECT_GE(files, 8U);
}

TEST(TotalLevel, OnlyTheCatalogueOf9665RecordsIsPlayedTwice) {
  // The doubled catalogue adds 9500 replayed levels to its 9665, giving 19165. Its neighbours,
  // 9664 and 9666, show that the match is exact and not a threshold.
  const std::pair<std::size_t, std::int32_t> cases[] = {
      {0, 0}, {1, 1}, {9664, 9664}, {9665, 19165}, {9666, 9666}};
  for (const auto& [records, levels] : cases) EXPECT_EQ(totallevel(records), levels) << records;
}

TEST(LogoForLevel, MapsLevelsPastTheCatalogueOntoItsTail) {
  std::vector<Logo> catalogue(9665);
  // Each record carries its 1-based slot as its level, so the level read back tells which slot was
  // picked.
  for (std::size_t i = 0; i < catalogue.size(); ++i) catalogue[i].level = static_cast<std::int32_t>(i + 1);
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {1, 1}, {9665, 9665}, {9666, 166}, {9667, 167}, {19165, 9665}};
  // Level 9666 plays index 9666 - 9501 = 165, the record numbered 166, and 19165 plays index 9664,
  // the last one.
  for (const auto& [level, record] : cases) {
    const Logo* logo = LogoForLevel(catalogue, level);
    ASSERT_NE(logo, nullptr) << level;
    EXPECT_EQ(logo->level, record) << level;
  }
  EXPECT_EQ(LogoForLevel(catalogue, 0), nullptr);
  // 19166 maps to index 9665, one past the end; level 0 above maps to index -1.
  EXPECT_EQ(LogoForLevel(catalogue, 19166), nullptr);
  EXPECT_EQ(LogoForLevel({}, 1), nullptr);
}

class LoadFromFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    root_ = std::filesystem::temp_directory_path() / ("pelorine_core_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "database");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a load reads them. Only the "database" folder exists under the root.
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }

  std::filesystem::path root_;
};

TEST_F(LoadFromFolder, BorrowedCataloguesUnlistedCodesAndGzip) {
  // The two files hold 3 and 2 records, so the size of each loaded list shows which file served
  // "sr" and which "ky".
  Write("database/LogoListHR.json", Catalogue(3));
  Write("database/LogoListAZ.json.gz", Gzip(Catalogue(2)));
  const base::ResourceLocator locator({root_});

  auto sr = LoadLogoList(locator, "sr");
  ASSERT_TRUE(sr.ok()) << sr.error().message;
  EXPECT_EQ(sr->size(), 3U);
  auto ky = LoadLogoList(locator, "ky");
  ASSERT_TRUE(ky.ok()) << ky.error().message;
  EXPECT_EQ(ky->size(), 2U);

  // A code outside the table gives an empty list, not an error, even for "hr", whose file exists
  // here. The path-like entry shows that the code is looked up, not pasted into a file name.
  for (const char* unlisted : {"zz", "", "../database/LogoListHR", "HR", "hr"}) {
    auto list = LoadLogoList(locator, unlisted);
    ASSERT_TRUE(list.ok()) << unlisted;
    EXPECT_TRUE(list->empty()) << unlisted;
  }
  // A listed language without its file is an error, unlike an unlisted code.
  auto missing = LoadLogoList(locator, "en");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "database/LogoListEN: resource not found");

  // Twenty bytes keep the 10-byte gzip header, so the data is still recognised as gzip and fails
  // while inflating. The error names the resource without its file extension.
  Write("database/LogoListDE.json.gz", Gzip(Catalogue(2)).substr(0, 20));
  auto corrupt = LoadLogoList(locator, "de");
  ASSERT_FALSE(corrupt.ok());
  EXPECT_NE(corrupt.error().message.find("database/LogoListDE: byte"), std::string::npos)
      << corrupt.error().message;
}

TEST(ContentLanguages, ThirtyThreeCodesWithTheirOwnOrBorrowedResources) {
  EXPECT_EQ(ContentLanguages().size(), 33U);
  for (const auto& entry : ContentLanguages()) {
    std::string upper(entry.code);
    // This arithmetic holds only for the letters a to z, so codes must be plain lowercase.
    for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
    // These two borrow another language's files, so the naming rule below does not fit them; they
    // are checked after the loop.
    if (entry.code == "ky" || entry.code == "sr") continue;
    EXPECT_EQ(entry.catalogue, "database/LogoList" + upper);
    EXPECT_EQ(entry.dictionary, "wordlists/" + std::string(entry.code));
  }
  EXPECT_EQ(ResourcesForLanguage("ky")->dictionary, "wordlists/az");
  EXPECT_EQ(ResourcesForLanguage("sr")->catalogue, "database/LogoListHR");
  // "az" names files that "ky" uses, yet is not itself a language code in the table.
  EXPECT_FALSE(ResourcesForLanguage("az").has_value());
}

}  // namespace
}  // namespace pelorine::core

#include "core/word_list.h"

#include <gtest/gtest.h>
#include <simdjson.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <unordered_set>

#include "base/resources.h"
#include "core/resource_bytes.h"
#include "core/text_normalisation.h"

namespace pelorine::core {
namespace {

std::string GzipText(const std::string& text) {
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

// zlib's inflate, independent of the loader's.
std::string Inflate(const std::string& gz) {
  z_stream s{};
  inflateInit2(&s, 16 + MAX_WBITS);
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
  s.avail_in = static_cast<uInt>(gz.size());
  std::string out;
  std::array<char, 1 << 16> chunk{};
  int rc = Z_OK;
  while (rc == Z_OK) {
    s.next_out = reinterpret_cast<Bytef*>(chunk.data());
    s.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&s, Z_NO_FLUSH);
    out.append(chunk.data(), chunk.size() - s.avail_out);
  }
  inflateEnd(&s);
  return out;
}

// The dictionary built the straightforward way: a validating DOM parse and a
// std::unordered_set; nullopt where the document is refused.
std::optional<std::unordered_set<std::string>> PlainSet(const std::string& json) {
  simdjson::dom::parser parser;
  simdjson::dom::element doc;
  if (parser.parse(json.data(), json.size()).get(doc) != simdjson::SUCCESS) return std::nullopt;
  simdjson::dom::array words;
  if (doc["wordsarray"].get_array().get(words) != simdjson::SUCCESS) return std::nullopt;
  std::unordered_set<std::string> set;
  for (auto item : words) {
    std::string_view word;
    if (item.get_string().get(word) != simdjson::SUCCESS) return std::nullopt;
    set.emplace(word);
  }
  return set;
}

// Words near `word` that a dictionary mostly lacks: one letter more, one
// less, the first letter in lower case.
std::vector<std::string> Neighbours(const std::string& word) {
  std::vector<std::string> out{word + "A", word + "\xC3\x81"};
  if (!word.empty()) out.push_back(word.substr(0, word.size() - 1));
  if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z')
    out.push_back(static_cast<char>(word[0] + 32) + word.substr(1));
  return out;
}

// The loader accepts what the plain set accepts, holds exactly its words and
// refuses the same neighbours; every `sampleEvery`-th word lends neighbours.
void ExpectSameAsPlainSet(const WordList& list, const std::unordered_set<std::string>& set,
                          std::size_t sampleEvery) {
  ASSERT_EQ(list.size(), set.size());
  std::size_t i = 0;
  for (const auto& word : set) {
    ASSERT_TRUE(list.contains(word)) << word;
    if (i++ % sampleEvery != 0) continue;
    for (const auto& near : Neighbours(word)) ASSERT_EQ(list.contains(near), set.count(near) == 1) << near;
  }
}

TEST(WordList, EveryShippedDictionaryHoldsWhatAPlainSetHolds) {
  const auto folder = std::filesystem::path(PELORINE_DATA_DIR) / "wordlists";
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto bytes = base::ReadFile(entry.path());
    ASSERT_TRUE(bytes.has_value()) << entry.path();
    const auto set = PlainSet(IsGzip(*bytes) ? Inflate(*bytes) : *bytes);
    ASSERT_TRUE(set.has_value()) << entry.path();
    const auto list = ParseWordList(*bytes, entry.path().string());
    ASSERT_TRUE(list.ok()) << list.error().message;
    ExpectSameAsPlainSet(*list, *set, 97);
    ++files;
  }
  EXPECT_GE(files, 8U);
}

TEST(WordList, HostileDictionariesAcceptedAndRefusedLikeAPlainSet) {
  const std::string nested(100, '[');
  const std::string closed(100, ']');
  const std::string tooDeep(5000, '[');
  // Enough words that a second thread inserts them, repeats far apart.
  std::string many;
  for (int i = 0; i < 100000; ++i) many += (i ? ",\"W" : "\"W") + std::to_string(i % 997) + "\"";
  const struct {
    const char* what;
    std::string json;
  } cases[] = {
      {"duplicates", R"({"wordsarray":["A","B","A","A","B"]})"},
      {"empty strings", R"({"wordsarray":["","A","",""]})"},
      {"empty array", R"({"wordsarray":[]})"},
      {"escapes",
       R"({"wordsarray":["A\"B","\\","\/","\b\f\n\r\t","\u00C7AY","\u0130","\u20AC","X\u0000Y"]})"},
      {"surrogate pair", R"({"wordsarray":["\uD83D\uDE00","\ud83d\ude00A"]})"},
      {"escape equal to a plain word", R"({"wordsarray":["\u00c7AY","ÇAY"]})"},
      {"long words",
       R"({"wordsarray":[")" + std::string(300, 'K') + R"(","\u0041)" + std::string(20000, 'L') + R"("]})"},
      {"other keys skipped",
       R"({"v":{"a":[1,-2.5e+3,0,true,false,null,"s\u00e9",{}]},"wordsarray":["A"],"z":[]})"},
      {"nested skipped value", R"({"v":)" + nested + closed + R"(,"wordsarray":["A"]})"},
      {"escaped key", R"({"words\u0061rray":["A"]})"},
      {"whitespace", " \n{ \"wordsarray\" :\t[ \"A\" ,\r\n\"B\" ] }\n"},
      {"bad UTF-8 in a word", "{\"wordsarray\":[\"A\xC3\x28\"]}"},
      {"overlong UTF-8", "{\"wordsarray\":[\"\xC0\xAF\"]}"},
      {"encoded surrogate", "{\"wordsarray\":[\"\xED\xA0\x80\"]}"},
      {"past U+10FFFF", "{\"wordsarray\":[\"\xF4\x90\x80\x80\"]}"},
      {"cut UTF-8 sequence", "{\"wordsarray\":[\"\xE2\x82\"]}"},
      {"stray continuation byte", "{\"wordsarray\":[\"\x80\"]}"},
      {"bad UTF-8 between tokens", "{\"wordsarray\":[\"A\",\xFF\"B\"]}"},
      {"lone high surrogate", R"({"wordsarray":["\uD800"]})"},
      {"lone low surrogate", R"({"wordsarray":["\uDC00"]})"},
      {"high surrogate then a letter", R"({"wordsarray":["\uD800\u0041"]})"},
      {"unknown escape", R"({"wordsarray":["\x41"]})"},
      {"short \\u escape", R"({"wordsarray":["\u12"]})"},
      {"non-hex \\u escape", R"({"wordsarray":["\uZZZZ"]})"},
      {"raw control character", "{\"wordsarray\":[\"A\tB\"]}"},
      {"unterminated string", R"({"wordsarray":["A)"},
      {"unterminated array", R"({"wordsarray":["A")"},
      {"trailing comma", R"({"wordsarray":["A",]})"},
      {"missing comma", R"({"wordsarray":["A" "B"]})"},
      {"a number as word", R"({"wordsarray":["A",3]})"},
      {"content after the object", R"({"wordsarray":["A"]} [])"},
      {"bad literal in a skipped value", R"({"v":tru,"wordsarray":["A"]})"},
      {"leading zero in a skipped value", R"({"v":01,"wordsarray":["A"]})"},
      {"bare fraction in a skipped value", R"({"v":[1.],"wordsarray":["A"]})"},
      {"missing colon in a skipped value", R"({"v":{"a" 1},"wordsarray":["A"]})"},
      {"nested too deeply", R"({"v":)" + tooDeep + R"(,"wordsarray":["A"]})"},
      {"no dictionary key", R"({"words":["A"]})"},
      {"not an object", R"(["A"])"},
      {"many repeats", R"({"wordsarray":[)" + many + "]}"},
      {"an error after many words", R"({"wordsarray":[)" + many + ",3]}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto set = PlainSet(c.json);
    for (const std::string& bytes : {c.json, GzipText(c.json)}) {
      const auto list = ParseWordList(bytes, "wordlists/x");
      ASSERT_EQ(list.ok(), set.has_value()) << (list.ok() ? "accepted" : list.error().message);
      if (list.ok()) {
        ExpectSameAsPlainSet(*list, *set, 1);
      } else {
        EXPECT_EQ(list.error().message.rfind("wordlists/x: byte ", 0), 0U) << list.error().message;
      }
    }
  }
}

// A DOM keeps one value per key; the loader has always read every
// "wordsarray" of the object.
TEST(WordList, EveryWordsArrayOfTheObjectCounts) {
  const auto list = ParseWordList(R"({"wordsarray":["EV"],"x":1,"wordsarray":["ELMA","EV"]})", "w");
  ASSERT_TRUE(list.ok()) << list.error().message;
  EXPECT_EQ(list->size(), 2U);
  EXPECT_TRUE(list->contains("EV") && list->contains("ELMA"));
}

// The table is sized before the words are known, from the file's quotes;
// strings under other keys and repeats must not leave it oversized. (Repeats
// stay in the text, as they always have.)
TEST(WordList, TableFitsTheWordsNotTheFile) {
  std::string others = R"({"x":[)";
  std::string repeats = R"({"wordsarray":[)";
  for (int i = 0; i < 5000; ++i) {
    others += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    repeats += i ? ",\"EV\"" : "\"EV\"";
  }
  others += R"(],"wordsarray":["EV"]})";
  repeats += "]}";
  const struct {
    std::string json;
    std::size_t textBytes;  // a length byte and "EV" per word
  } cases[] = {{others, 3}, {repeats, std::size_t{3} * 5000}};
  for (const auto& c : cases) {
    const auto list = ParseWordList(c.json, "w");
    ASSERT_TRUE(list.ok()) << list.error().message;
    EXPECT_EQ(list->size(), 1U);
    EXPECT_TRUE(list->contains("EV"));
    EXPECT_LE(list->MemoryBytes(), c.textBytes + 64);
  }
}

TEST(WordList, BrokenGzipIsRefusedWithTheFileNamed) {
  const std::string gz = GzipText(R"({"wordsarray":["EV","ELMA","ARMUT"]})");
  std::string badCrc = gz;
  badCrc[gz.size() - 6] = static_cast<char>(badCrc[gz.size() - 6] ^ 0x55);
  std::string badSize = gz;
  badSize[gz.size() - 4] = static_cast<char>(badSize[gz.size() - 4] + 1);
  std::string badData = gz;
  badData[12] = static_cast<char>(badData[12] ^ 0xFF);
  const struct {
    const char* what;
    std::string bytes;
    const char* expected;
  } cases[] = {
      {"header only", gz.substr(0, 10), "gzip data is corrupt or truncated"},
      {"cut in the data", gz.substr(0, gz.size() / 2), "gzip data is corrupt or truncated"},
      {"cut in the trailer", gz.substr(0, gz.size() - 3), "gzip data is corrupt or truncated"},
      {"wrong CRC", badCrc, "gzip data is corrupt or truncated"},
      {"wrong size in the trailer", badSize, "gzip data is corrupt or truncated"},
      {"corrupt data", badData, "gzip data is corrupt or truncated"},
      {"bytes after the member", gz + "junk!", "unexpected bytes after the gzip data"},
  };
  for (const auto& c : cases) {
    const auto list = ParseWordList(c.bytes, "wordlists/tr");
    ASSERT_FALSE(list.ok()) << c.what;
    EXPECT_EQ(list.error().message.rfind("wordlists/tr: ", 0), 0U) << list.error().message;
    EXPECT_NE(list.error().message.find(c.expected), std::string::npos)
        << c.what << ": " << list.error().message;
  }
}

// A bomb: megabytes of zeros in a few kilobytes, against a cap below them,
// once with an honest size trailer and once with one that claims little.
TEST(WordList, InflationPastTheCapIsRefused) {
  constexpr std::size_t kCap = std::size_t{1} << 20U;
  const std::string zeros(8 * kCap, '\0');
  const std::string bomb = GzipText(zeros);
  ASSERT_LT(bomb.size(), 64U * 1024U);
  std::string lyingBomb = bomb;
  const std::uint32_t small = 100;
  std::memcpy(lyingBomb.data() + lyingBomb.size() - 4, &small, 4);
  for (const std::string& bytes : {bomb, lyingBomb}) {
    const auto inflated = GunzipToBuffer(bytes, "wordlists/cs", kCap);
    ASSERT_FALSE(inflated.ok());
    EXPECT_EQ(inflated.error().message.rfind("wordlists/cs: ", 0), 0U) << inflated.error().message;
    EXPECT_FALSE(Gunzip(bytes, "wordlists/cs", kCap).ok());
  }
  EXPECT_NE(GunzipToBuffer(bomb, "w", kCap).error().message.find("exceeds 1048576 bytes"), std::string::npos);
  // Under the cap the same data comes back whole, sized by the trailer.
  const auto whole = GunzipToBuffer(bomb, "w", zeros.size());
  ASSERT_TRUE(whole.ok()) << whole.error().message;
  EXPECT_EQ(whole->view(), zeros);
}

TEST(WordList, ExactCaseSensitiveMembership) {
  const auto list = ParseWordList(
      R"({"wordsarray":["EV","ELMA","ELMA","İSTANBUL","STRAßE","","A\"B","\u0000X","😀😀"]})", "wordlists/tr");
  ASSERT_TRUE(list.ok()) << list.error().message;
  EXPECT_EQ(list->size(), 8U);  // the repeated ELMA counts once
  for (const char* word : {"EV", "ELMA", "İSTANBUL", "STRAßE", "", "A\"B", "😀😀"}) {
    EXPECT_TRUE(list->contains(word)) << word;
  }
  EXPECT_TRUE(list->contains(std::string_view("\0X", 2)));
  for (const char* word : {"ev", "ELM", "ELMAS", "ISTANBUL", "STRASSE", "X", "😀"}) {
    EXPECT_FALSE(list->contains(word)) << word;
  }
  EXPECT_FALSE(WordList{}.contains("EV"));
}

TEST(WordList, ManyWordsRoundTripWithinTwiceTheirText) {
  std::mt19937 rng(7);
  std::vector<std::string> words;
  std::size_t textBytes = 0;
  std::string json = R"({"wordsarray":[)";
  for (int i = 0; i < 50000; ++i) {
    std::string w;
    const int length = 2 + static_cast<int>(rng() % 12);
    for (int k = 0; k < length; ++k) w.push_back(static_cast<char>('A' + rng() % 26));
    w += std::to_string(i);  // unique
    textBytes += w.size();
    json += (i ? ",\"" : "\"") + w + "\"";
    words.push_back(std::move(w));
  }
  json += "]}";
  for (const std::string& bytes : {json, GzipText(json)}) {
    const auto list = ParseWordList(bytes, "w");
    ASSERT_TRUE(list.ok()) << list.error().message;
    ASSERT_EQ(list->size(), words.size());
    for (const auto& w : words) ASSERT_TRUE(list->contains(w)) << w;
    for (const auto& w : words) ASSERT_FALSE(list->contains(w + "#")) << w;
    EXPECT_LE(list->MemoryBytes(), 2 * textBytes);
  }
}

TEST(WordList, MalformedDictionariesNameFileAndOffset) {
  const struct {
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"", "wordlists/en: byte 0"},
      {R"({"words":[]})", "no \"wordsarray\""},
      {R"({"wordsarray":["A",3]})", "wordlists/en: byte 19: expected a string as word 2"},
      {R"({"wordsarray":["A")", "wordlists/en: byte"},
      {R"({"wordsarray":{}})", "expected an array"},
      {GzipText(R"({"wordsarray":["A"]})").substr(0, 12), "gzip data is corrupt or truncated"},
  };
  for (const auto& c : cases) {
    const auto list = ParseWordList(c.bytes, "wordlists/en");
    ASSERT_FALSE(list.ok()) << c.bytes;
    EXPECT_NE(list.error().message.find(c.expected), std::string::npos) << list.error().message;
  }
}

TEST(WordList, SurvivesMutatedInput) {
  const std::string valid = R"({"wordsarray":["EV","ELMA","\u00c7AY","A\"B"]})";
  std::mt19937 rng(98);
  for (int run = 0; run < 3000; ++run) {
    std::string bytes = valid;
    for (int e = 0; e < 1 + static_cast<int>(rng() % 3); ++e) {
      const std::size_t at = rng() % bytes.size();
      if (rng() % 2 == 0) {
        bytes[at] = static_cast<char>(rng() % 256);
      } else {
        bytes.erase(at, 1);
      }
      if (bytes.empty()) bytes = "[";
    }
    const auto list = ParseWordList(bytes, "fz");
    if (list.ok()) {
      EXPECT_LE(list->size(), 5U);
    } else {
      ASSERT_EQ(list.error().message.rfind("fz: ", 0), 0U) << list.error().message;
    }
  }
}

}  // namespace
}  // namespace pelorine::core

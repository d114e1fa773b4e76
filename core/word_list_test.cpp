#include "core/word_list.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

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

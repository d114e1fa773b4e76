#include "core/logo_list.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/language_resources.h"
#include "core/utf8.h"

namespace pelorine::core {
namespace {

std::string Record(int level, const std::string& set = "AB0C") {
  return R"({"generated_set":")" + set + R"(","words":["AB","C"],"quote":"ab, c!","row":2,"column":2,)" +
         R"("subject":"S","level":)" + std::to_string(level) + "}";
}

std::string Catalogue(int records) {
  std::string json = R"({"logosarray":[)";
  for (int i = 1; i <= records; ++i) json += (i > 1 ? "," : "") + Record(i);
  return json + "]}";
}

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

TEST(ParseLogoList, ReadsEveryFieldInFileOrder) {
  const auto list = ParseLogoList(
      R"({"other":1,"logosarray":[{"level":7,"subject":"Rumi","column":3,"row":1,"quote":"Be \"kind\"","words":["BE","K"],"generated_set":"BEK","extra":[1,{}]}]})",
      "t");
  ASSERT_TRUE(list.ok()) << list.error().message;
  ASSERT_EQ(list->size(), 1U);
  const Logo expected{"BEK", {"BE", "K"}, "Be \"kind\"", 1, 3, "Rumi", 7};
  EXPECT_EQ((*list)[0], expected);
}

TEST(ParseLogoList, KeepsCharactersOutsideTheBmp) {
  const auto list = ParseLogoList(
      R"({"logosarray":[{"generated_set":"\ud83d\ude00A","words":["😀A"],"quote":"😀a","row":1,"column":2,"subject":"","level":1}]})",
      "t");
  ASSERT_TRUE(list.ok()) << list.error().message;
  EXPECT_EQ((*list)[0].words[0], "\U0001F600A");
  EXPECT_EQ(Utf16Length((*list)[0].generated_set), 3U);  // the emoji is two UTF-16 units
}

TEST(ParseLogoList, ErrorsNameTheFileAndTheByteOffset) {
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
  EXPECT_NE(truncated.error().message.find("f: byte 4"), std::string::npos) << truncated.error().message;
}

// Random byte edits of a valid catalogue, plain and gzip: every result is a
// catalogue or an error naming the file (run under the sanitizers too).
TEST(ParseLogoList, SurvivesMutatedInput) {
  const std::string valid = Catalogue(4);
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
          bytes.insert(at, 1, "{}[]\",:0\x80"[rng() % 10]);
      }
      if (bytes.empty()) bytes = "{";
    }
    if (run % 10 == 0) bytes = Gzip(bytes).substr(0, bytes.size() % 2 ? std::string::npos : bytes.size() / 3);
    const auto list = ParseLogoList(bytes, "fz");
    if (!list.ok()) {
      ASSERT_EQ(list.error().message.rfind("fz: ", 0), 0U) << list.error().message;
    }
  }
}

TEST(TotalLevel, OnlyTheCatalogueOf9665RecordsIsPlayedTwice) {
  const std::pair<std::size_t, std::int32_t> cases[] = {
      {0, 0}, {1, 1}, {9664, 9664}, {9665, 19165}, {9666, 9666}};
  for (const auto& [records, levels] : cases) EXPECT_EQ(totallevel(records), levels) << records;
}

TEST(LogoForLevel, MapsLevelsPastTheCatalogueOntoItsTail) {
  std::vector<Logo> catalogue(9665);
  for (std::size_t i = 0; i < catalogue.size(); ++i) catalogue[i].level = static_cast<std::int32_t>(i + 1);
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {1, 1}, {9665, 9665}, {9666, 166}, {9667, 167}, {19165, 9665}};
  for (const auto& [level, record] : cases) {
    const Logo* logo = LogoForLevel(catalogue, level);
    ASSERT_NE(logo, nullptr) << level;
    EXPECT_EQ(logo->level, record) << level;
  }
  EXPECT_EQ(LogoForLevel(catalogue, 0), nullptr);
  EXPECT_EQ(LogoForLevel(catalogue, 19166), nullptr);
  EXPECT_EQ(LogoForLevel({}, 1), nullptr);
}

class LoadFromFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("pelorine_core_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "database");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }

  std::filesystem::path root_;
};

TEST_F(LoadFromFolder, BorrowedCataloguesUnlistedCodesAndGzip) {
  Write("database/LogoListHR.json", Catalogue(3));
  Write("database/LogoListAZ.json.gz", Gzip(Catalogue(2)));
  const base::ResourceLocator locator({root_});

  auto sr = LoadLogoList(locator, "sr");
  ASSERT_TRUE(sr.ok()) << sr.error().message;
  EXPECT_EQ(sr->size(), 3U);
  auto ky = LoadLogoList(locator, "ky");
  ASSERT_TRUE(ky.ok()) << ky.error().message;
  EXPECT_EQ(ky->size(), 2U);

  for (const char* unlisted : {"zz", "", "../database/LogoListHR", "HR", "hr"}) {
    auto list = LoadLogoList(locator, unlisted);
    ASSERT_TRUE(list.ok()) << unlisted;
    EXPECT_TRUE(list->empty()) << unlisted;
  }
  auto missing = LoadLogoList(locator, "en");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "database/LogoListEN: resource not found");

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
    for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
    if (entry.code == "ky" || entry.code == "sr") continue;
    EXPECT_EQ(entry.catalogue, "database/LogoList" + upper);
    EXPECT_EQ(entry.dictionary, "wordlists/" + std::string(entry.code));
  }
  EXPECT_EQ(ResourcesForLanguage("ky")->dictionary, "wordlists/az");
  EXPECT_EQ(ResourcesForLanguage("sr")->catalogue, "database/LogoListHR");
  EXPECT_FALSE(ResourcesForLanguage("az").has_value());
}

}  // namespace
}  // namespace pelorine::core

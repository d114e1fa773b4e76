// The key list against the tables, and the game's sources against the key
// list: a key that no table holds would show "error" on screen.
#include "texts/text_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "texts/strings_en.h"
#include "texts/strings_ru.h"
#include "texts/strings_tr.h"

namespace pelorine::texts {
namespace {

namespace fs = std::filesystem;

std::string ReadSource(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HeldByAnyTable(std::string_view key) {
  return StringsTR::getString(key) != StringsTR::kUnknownKey ||
         StringsRU::getString(key) != StringsTR::kUnknownKey;
}

TEST(TextKeys, EveryKeyIsHeldByATableExceptTheDayWord) {
  std::set<std::string_view> seen;
  for (const std::string_view key : text_keys::kAll) {
    EXPECT_TRUE(seen.insert(key).second) << "listed twice: " << key;
    if (key == text_keys::kDaySp) {
      EXPECT_FALSE(HeldByAnyTable(key)) << "a table now holds " << key << "; update its comment";
    } else {
      EXPECT_TRUE(HeldByAnyTable(key)) << "no table holds " << key;
    }
  }
}

TEST(TextKeys, TheBaseTableHoldsNoKeyTheGameDoesNotUse) {
  const std::set<std::string_view> listed(text_keys::kAll.begin(), text_keys::kAll.end());
  for (const TextEntry& row : StringsTR::Rows()) EXPECT_TRUE(listed.contains(row.key)) << row.key;
  for (const TextEntry& row : StringsRU::OwnRows()) EXPECT_TRUE(listed.contains(row.key)) << row.key;
}

TEST(TextKeys, GroupsMatchTheTables) {
  std::set<std::string_view> translated;
  for (const TextEntry& row : StringsEN::OwnRows()) translated.insert(row.key);
  EXPECT_EQ(std::set<std::string_view>(text_keys::kInterfaceKeys.begin(), text_keys::kInterfaceKeys.end()),
            translated);

  std::set<std::string_view> coins;
  for (const TextEntry& row : StringsTR::CoinAmountRows()) coins.insert(row.key);
  EXPECT_EQ(std::set<std::string_view>(text_keys::kCoinAmountKeys.begin(), text_keys::kCoinAmountKeys.end()),
            coins);

  EXPECT_EQ(text_keys::kLanguageLabels.size(), 33U);
  EXPECT_EQ(text_keys::kConsentKeys.size(), 20U);
  for (std::size_t m = 0; m < text_keys::kMonths.size(); ++m) {
    EXPECT_EQ(std::string(text_keys::kMonths[m]) + "_sp", text_keys::kMonthsAfterDay[m]);
  }
}

// A constant declared in the header but left out of its group would escape
// every check above.
TEST(TextKeys, EveryConstantInTheHeaderIsListed) {
  const std::string header = ReadSource(fs::path(PELORINE_SOURCE_DIR) / "texts" / "text_keys.h");
  ASSERT_FALSE(header.empty());
  const std::set<std::string_view> listed(text_keys::kAll.begin(), text_keys::kAll.end());
  const std::regex constant(R"re(std::string_view k\w+ = "([^"]*)")re");
  std::size_t found = 0;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), constant); it != std::sregex_iterator();
       ++it) {
    ++found;
    EXPECT_TRUE(listed.contains((*it)[1].str())) << (*it)[1].str();
  }
  EXPECT_EQ(found, text_keys::kAll.size());
}

// Keys written inline in game code, rather than through the constants.
TEST(TextKeys, KeysWrittenInlineInGameCodeAreListed) {
  const std::set<std::string_view> listed(text_keys::kAll.begin(), text_keys::kAll.end());
  const std::regex call(R"re(getString\(\s*"([^"]*)")re");
  const fs::path root(PELORINE_SOURCE_DIR);
  for (const char* folder : {"app", "analytics", "core", "engine", "game", "progress", "save", "services",
                             "shell", "shop", "texts"}) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      const std::string name = path.filename().string();
      if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
      if (name.ends_with("_test.cpp")) continue;
      const std::string source = ReadSource(path);
      for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator();
           ++it) {
        EXPECT_TRUE(listed.contains((*it)[1].str()))
            << path.lexically_relative(root).string() << " looks up \"" << (*it)[1].str() << '"';
      }
    }
  }
}

}  // namespace
}  // namespace pelorine::texts

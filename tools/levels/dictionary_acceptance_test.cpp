// The shipped bonus-word dictionaries against fixed lists (content/acceptance): common inflected
// words a player will swipe (at least 48 of 50 accepted), made-up words and
// slurs (none accepted). Prints each language's figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_normalisation.h"
#include "tools/levels/catalogue_files.h"

namespace pelorine::levels {
namespace {

struct Language {
  std::string code;
  std::vector<std::string> common;   // 50 inflected forms in everyday use
  std::vector<std::string> made_up;  // 30 words of no language
  std::vector<std::string> slurs;
  std::vector<std::string> outdated;  // spellings a reform replaced (optional)
};

// content/acceptance/<code>.txt: "common:", "made-up:", "slurs:" and (optional) "outdated:" lines of
// space-separated words; # starts a comment.
Language ReadLanguage(const std::filesystem::path& path) {
  Language language{path.stem().string(), {}, {}, {}, {}};
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto colon = line.find(':');
    const auto name = line.substr(0, colon);
    auto* words = name == "common"     ? &language.common
                  : name == "made-up"  ? &language.made_up
                  : name == "slurs"    ? &language.slurs
                  : name == "outdated" ? &language.outdated
                                       : nullptr;
    if (colon == std::string::npos || words == nullptr) {
      ADD_FAILURE() << path << ": no such list: " << line;
      continue;
    }
    std::istringstream split(line.substr(colon + 1));
    for (std::string word; split >> word;) words->push_back(word);
  }
  return language;
}

// Every shipped dictionary, each with its lists: a new language cannot ship
// without them.
std::vector<Language> Languages() {
  std::vector<Language> languages;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(PELORINE_DATA_DIR) / "wordlists")) {
    const auto name = entry.path().filename().string();
    if (!name.ends_with(".json.gz")) continue;
    const auto code = name.substr(0, name.size() - std::string_view(".json.gz").size());
    const auto lists = std::filesystem::path(PELORINE_ACCEPTANCE_DIR) / (code + ".txt");
    if (!std::filesystem::exists(lists)) {
      ADD_FAILURE() << code << " ships a dictionary but has no " << lists;
      continue;
    }
    languages.push_back(ReadLanguage(lists));
  }
  std::sort(languages.begin(), languages.end(),
            [](const Language& a, const Language& b) { return a.code < b.code; });
  return languages;
}

std::vector<std::string> Accepted(const Dictionary& dictionary, const std::vector<std::string>& words,
                                  std::string_view language) {
  std::vector<std::string> accepted;
  for (const auto& word : words) {
    const auto normal = core::NormaliseWord(word, language);
    if (dictionary.contains(normal)) accepted.push_back(normal);
  }
  return accepted;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

TEST(ShippedDictionaries, AcceptCommonFormsAndNoMadeUpWordOrSlur) {
  const auto languages = Languages();
  ASSERT_FALSE(languages.empty());
  for (const auto& language : languages) {
    // By file, not by game language: sr plays the hr file, and the table knows no hr.
    const auto dictionary = CatalogueFiles::ReadDictionary(std::filesystem::path(PELORINE_DATA_DIR) /
                                                           "wordlists" / (language.code + ".json.gz"));
    ASSERT_TRUE(dictionary.ok()) << language.code;
    ASSERT_EQ(language.common.size(), 50u) << language.code;
    ASSERT_EQ(language.made_up.size(), 30u) << language.code;
    const auto common = Accepted(*dictionary, language.common, language.code);
    std::vector<std::string> rejected;
    for (const auto& word : language.common) {
      const auto normal = core::NormaliseWord(word, language.code);
      if (!dictionary->contains(normal)) rejected.push_back(normal);
    }
    const auto made_up = Accepted(*dictionary, language.made_up, language.code);
    const auto slurs = Accepted(*dictionary, language.slurs, language.code);
    const auto outdated = Accepted(*dictionary, language.outdated, language.code);
    std::cout << language.code << ": " << common.size() << " of 50 common forms, " << made_up.size()
              << " of 30 made-up words, " << slurs.size() << " slurs accepted\n";
    EXPECT_GE(common.size(), 48u) << language.code << " rejects " << Joined(rejected);
    EXPECT_EQ(made_up, std::vector<std::string>{}) << language.code;
    EXPECT_EQ(slurs, std::vector<std::string>{}) << language.code;
    EXPECT_EQ(outdated, std::vector<std::string>{}) << language.code;
  }
}

}  // namespace
}  // namespace pelorine::levels

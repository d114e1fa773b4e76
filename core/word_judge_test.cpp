#include "core/word_judge.h"

#include <gtest/gtest.h>

namespace pelorine::core {
namespace {

TEST(JudgeEnteredWord, FirstMatchWinsAndListsChange) {
  const auto dictionary = WordList::FromWords({"EV", "ELMA", "ARMUT"});
  LevelWords words{{"ELMA", "KAR"}, {"ELMA", "KAR"}, {}};
  const std::vector<std::int32_t> cells{0, 1, 2, 3};
  const struct {
    const char* w;
    Verdict verdict;
    std::size_t remaining;
    std::size_t bonus;
  } steps[] = {
      {"ELMA", Verdict::Found, 1, 0},
      {"ELMA", Verdict::NewBonus, 1, 1},  // a found hidden word is judged like any other word
      {"ELMA", Verdict::AlreadyFoundBonus, 1, 1},
      {"EV", Verdict::NewBonus, 1, 2},
      {"EV", Verdict::AlreadyFoundBonus, 1, 2},
      {"AMLE", Verdict::Rejected, 1, 2},  // read the other way: another word
      {"elma", Verdict::Rejected, 1, 2},
      {"KAR", Verdict::Found, 0, 2},
  };
  for (const auto& s : steps) {
    const auto j = JudgeEnteredWord(words, dictionary, s.w, cells, 6, 9);
    EXPECT_EQ(j.verdict, s.verdict) << s.w;
    EXPECT_EQ(words.kalanKelimeler.size(), s.remaining) << s.w;
    EXPECT_EQ(words.bulunan_kelimelerList.size(), s.bonus) << s.w;
  }
  EXPECT_EQ(words.bulunan_kelimelerList, (std::vector<std::string>{"ELMA", "EV"}));
}

TEST(JudgeEnteredWord, PraiseForTheLastFourOfMoreThanFiveWords) {
  const auto none = WordList{};
  const std::vector<std::int32_t> cells{0, 1};
  LevelWords six{{"A1", "A2", "A3", "A4", "A5", "A6"}, {"A1", "A2", "A3", "A4", "A5", "A6"}, {}};
  std::vector<std::string> keys;
  for (const char* w : {"A1", "A2", "A3", "A4", "A5", "A6"}) {
    keys.push_back(JudgeEnteredWord(six, none, w, cells, 5, 7).praiseKey);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"", "", "nice", "great", "wonderful", "perfect"}));
  LevelWords five{{"B1", "B2", "B3", "B4", "B5"}, {"B1", "B2", "B3", "B4", "B5"}, {}};
  for (const char* w : {"B1", "B2", "B3", "B4", "B5"}) {
    EXPECT_EQ(JudgeEnteredWord(five, none, w, cells, 5, 7).praiseKey, "") << w;
  }
}

TEST(JudgeEnteredWord, OrientationSpanAndTutorial) {
  const auto none = WordList{};
  const struct {
    std::vector<std::int32_t> cells;
    const char* orientation;
    std::int32_t height, width;
  } cases[] = {
      {{7, 8, 9}, "h", 1, 3}, {{9, 8, 7}, "h", 1, 3}, {{3, 9, 15}, "v", 3, 1}, {{15, 9, 3}, "v", 3, 1}};
  for (const auto& c : cases) {
    LevelWords words{{"ABC", "XYZ"}, {"ABC", "XYZ"}, {}};
    const auto j = JudgeEnteredWord(words, none, "ABC", c.cells, 6, 1);
    EXPECT_EQ(j.orientation, c.orientation);
    EXPECT_EQ(j.height, c.height);
    EXPECT_EQ(j.width, c.width);
    EXPECT_TRUE(j.closeTutorial);  // level 1, nothing found yet
    EXPECT_FALSE(JudgeEnteredWord(words, none, "XYZ", c.cells, 6, 1).closeTutorial);
  }
}

TEST(AlreadyFoundWarning, WrapsTheWordInOrange) {
  EXPECT_EQ(AlreadyFoundWarning("Extra word", "EV", "has already been found"),
            "Extra word <color=#ffaf14>EV</color> has already been found");
}

}  // namespace
}  // namespace pelorine::core

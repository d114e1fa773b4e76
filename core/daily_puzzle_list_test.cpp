/*
 * Checks which catalogue records become daily puzzles, which dates they get and how a day is found
 * again. Most catalogues come from a small factory that also stores the source level as the
 * subject text, so a record can still be recognised after a date has replaced its level. One test
 * goes through the JSON parser instead, to cover the list of views.
 */
#include "core/daily_puzzle_list.h"

#include <gtest/gtest.h>

namespace pelorine::core {
namespace {

Logo Record(std::int32_t level, std::size_t words = 5) {
  Logo logo;
  logo.level = level;
  logo.subject = std::to_string(level);
  for (std::size_t i = 0; i < words; ++i) logo.words.push_back("W" + std::to_string(i));
  return logo;
}

TEST(LoadDailyPuzzleList, SkipsEarlyAndShortLevelsAndDatesTheRestThrough2020) {
  std::vector<Logo> catalogue;
  for (std::int32_t level = 1; level <= 300; ++level) catalogue.push_back(Record(level));  // too early
  catalogue.push_back(Record(301, 4));                                                     // too few words
  for (std::int32_t level = 302; level < 302 + 400; ++level) catalogue.push_back(Record(level));

  const auto daily = LoadDailyPuzzleList(catalogue);
  ASSERT_EQ(daily.size(), 366U);
  // Index 59 is the 60th day, 31 + 29, hence the leap day; index 60 is 1 March and index 365 the
  // last day of the year.
  const std::pair<std::size_t, std::int32_t> dated[] = {{0, 1012020},   {30, 31012020}, {31, 1022020},
                                                        {59, 29022020}, {60, 1032020},  {64, 5032020},
                                                        {365, 31122020}};
  for (const auto& [index, key] : dated) EXPECT_EQ(daily[index].level, key) << index;
  EXPECT_EQ(daily[0].subject, "302");  // the first qualifying record
  // 302 + 365 = 667; the 34 qualifying records after it get no date.
  EXPECT_EQ(daily[365].subject, "667");
  // Index 301 holds level 302, after the 300 early records and the short one.
  EXPECT_EQ(daily[0].words, catalogue[301].words);
}

TEST(LoadDailyPuzzleList, AShortCatalogueGivesAShortList) {
  EXPECT_TRUE(LoadDailyPuzzleList({Record(300), Record(301, 4)}).empty());
  EXPECT_EQ(LoadDailyPuzzleList({Record(301), Record(302, 6)}).size(), 2U);
}

// From a loaded catalogue the daily list views its records and passes over
// a refused one, which no day could play.
TEST(LoadDailyPuzzleList, FromALoadedCatalogueSkipsRefusedLevels) {
  std::string json = R"({"logosarray":[)";
  // Level 300 is too early and level 301, with its row of 0, is the refused one, so 302 and 303
  // take 1 and 2 January.
  for (int level = 300; level <= 303; ++level) {
    json += level > 300 ? "," : "";
    json += R"({"generated_set":"ABCDE","words":["A","B","C","D","E"],"quote":"q","column":5,"subject":")" +
            std::to_string(level) + R"(","level":)" + std::to_string(level) +
            (level == 301 ? R"(,"row":0})" : R"(,"row":1})");
  }
  const auto catalogue = ParseCatalogue(json + "]}", "t");
  ASSERT_TRUE(catalogue.ok()) << catalogue.error().message;
  const auto daily = LoadDailyPuzzleList(*catalogue);
  ASSERT_EQ(daily.size(), 2U);
  EXPECT_EQ(daily[0].subject, "302");
  EXPECT_EQ(daily[0].level, 1012020);
  EXPECT_EQ(daily[0].words.data(), (*catalogue)[2].words.data());  // shared, not copied
  const LogoView* second = FindDailyPuzzle(daily, 2, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->subject, "303");
}

TEST(FindDailyPuzzle, MatchesDayAndMonthWhateverTheYear) {
  std::vector<Logo> catalogue;
  // Exactly 366 qualifying records, enough to give every day of the leap year a puzzle.
  for (std::int32_t level = 301; level < 301 + 366; ++level) catalogue.push_back(Record(level));
  const auto daily = LoadDailyPuzzleList(catalogue);
  EXPECT_EQ(DailyKey(5, 3), 503);
  EXPECT_EQ(DailyKey(31, 12), 3112);
  const struct {
    int day, month, level;
  } cases[] = {{5, 3, 5032020}, {1, 1, 1012020}, {29, 2, 29022020}, {31, 12, 31122020}, {10, 1, 10012020}};
  for (const auto& c : cases) {
    const Logo* logo = FindDailyPuzzle(daily, c.day, c.month);
    ASSERT_NE(logo, nullptr) << c.day << "/" << c.month;
    EXPECT_EQ(logo->level, c.level);
  }
  // April ends at 30042020 and the next record is 1052020, so the key 3104 matches nothing.
  EXPECT_EQ(FindDailyPuzzle(daily, 31, 4), nullptr);
  EXPECT_EQ(FindDailyPuzzle({}, 1, 1), nullptr);
}

}  // namespace
}  // namespace pelorine::core

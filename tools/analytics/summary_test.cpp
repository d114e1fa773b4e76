#include "tools/analytics/summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pelorine::tools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view kLines =
    R"({"time":"2026-01-01T12:00:07","kind":"analytics","name":"LEVEL_1","parameters":{"count":1},"types":{"count":"int"}})"
    "\n"
    R"({"time":"2026-01-01T12:00:07","kind":"analytics","name":"level_up","parameters":{"level":1,"score":7},"types":{"level":"int","score":"int"}})"
    "\n"
    R"({"time":"2026-01-02T09:10:00","kind":"analytics","name":"level_up","parameters":{"level":50,"score":70},"types":{"level":"int","score":"int"}})"
    "\n"
    R"({"time":"2026-01-02T09:10:00","kind":"attribution","name":"achievement_unlocked","parameters":{"description":"Level_50"},"types":{"description":"string"}})"
    "\n"
    R"({"time":"2026-01-03T20:00:00","kind":"analytics","name":"DAILY_PUZZLE","parameters":{"count":1},"types":{"count":"int"}})"
    "\n"
    R"({"time":"2026-01-03T20:00:00","kind":"analytics","name":"DAILY_PUZZLE_10GUN","parameters":{"count":1},"types":{"count":"int"}})"
    "\n\n"
    R"({"kind":"analytics","name":"RATE_STAR_4","parameters":{"count":1}})"
    "\n";

TEST(AnalyticsSummary, CountsPerNameAndDayWithLevelsAndCoins) {
  const EventSummary s = Summarize(kLines);
  EXPECT_EQ(s.events, 7);
  EXPECT_EQ(s.levelsCompleted, 2);
  EXPECT_EQ(s.highestLevel, 50);
  EXPECT_EQ(s.coinsEarned, 50);
  EXPECT_EQ(s.perName.at("level_up"), 2);
  EXPECT_EQ(s.perName.at("attribution: achievement_unlocked"), 1);
  EXPECT_EQ(s.perDay.at("2026-01-01").events, 2);
  EXPECT_EQ(s.perDay.at("2026-01-02").levelsCompleted, 1);
  EXPECT_EQ(s.perDay.at("2026-01-03").coinsEarned, 50);
  EXPECT_EQ(s.perDay.at("(no time)").events, 1);
  EXPECT_TRUE(s.skipped.empty());
  const std::string table = FormatSummary(s);
  EXPECT_THAT(table, HasSubstr("7 events, 2 levels completed (highest level 50), 50 coins earned"));
  EXPECT_THAT(table, HasSubstr("\nlevel_up                                2\n"));
  EXPECT_THAT(table, HasSubstr("2026-01-03       2                 0            50            -\n"));
}

TEST(AnalyticsSummary, LinesThatAreNoEventAreNamedAndTheRestCounts) {
  const EventSummary s =
      Summarize("not json\n{\"kind\":\"analytics\"}\n{\"name\":\"LEVEL_1\"}\n[1,2]\n{\"name\":\"LEVEL_1\"");
  EXPECT_EQ(s.events, 1);
  EXPECT_THAT(s.skipped, ElementsAre("1: not JSON", "2: no event name", "4: no event name", "5: not JSON"));
}

}  // namespace
}  // namespace pelorine::tools

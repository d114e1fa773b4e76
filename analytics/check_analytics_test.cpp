/*
 * Plays game moments against the file-backed services and compares the exact lines they write.
 * Each case gets a fresh EventsFile, whose scratch folder, virtual clock and consent flag keep the
 * output predictable and the cases apart. Events travel through CheckAnalytics or
 * SendLevelCompleted, the catalogue guard and a JSON-lines sink into one file that the test reads
 * back. Further tests cover consent switched off and events the catalogue refuses, which must
 * leave a log entry and no file.
 */
#include "analytics/check_analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics/catalogued_services.h"
#include "services/file_io.h"
#include "services/jsonl_analytics_sink.h"
#include "services/jsonl_attribution_sink.h"
#include "services/scratch_folder.h"

namespace pelorine::analytics {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The desktop pair of services on one analytics.jsonl, behind the catalogue.
struct EventsFile {
  // Declared before the services, as are the log and clock, because members are destroyed in
  // reverse order and the services hold pointers to both.
  services::ScratchFolder folder;
  services::MemoryLog log;
  // A fixed time, which the expected lines repeat as 2026-01-01T12:00:00.
  base::VirtualClock clock{base::LocalDateTime{2026, 1, 1, 12, 0, 0}};
  // Read through the lambda in the constructor at each event, so a test may flip it between two
  // sends.
  bool consent = true;
  std::unique_ptr<services::AnalyticsService> analytics;
  std::unique_ptr<services::AttributionService> attribution;

  EventsFile() {
    // Both sinks share this one file object, so analytics and attribution lines land in a single
    // file in the order they were sent.
    auto file = std::make_shared<services::JsonLinesFile>(Path(), log);
    // Captures `this`, so the object must stay where it was built for as long as its services are
    // used.
    const Consent asked = [this] { return consent; };
    analytics = std::make_unique<CataloguedAnalytics>(
        std::make_unique<services::JsonlAnalyticsSink>(file, &clock), asked, &log);
    attribution = std::make_unique<CataloguedAttribution>(
        std::make_unique<services::JsonlAttributionSink>(file, &clock), asked, &log);
  }
  [[nodiscard]] std::filesystem::path Path() const { return folder.path() / "analytics.jsonl"; }
  [[nodiscard]] std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    const auto text = services::ReadWholeFile(Path());
    // No file means no lines, so a case that wrote nothing compares equal to an empty list.
    if (!text) return lines;
    std::string_view rest = *text;
    while (!rest.empty()) {
      // Without a newline `end` is npos and substr takes the rest, so an unterminated last line is
      // still returned.
      const auto end = rest.find('\n');
      lines.emplace_back(rest.substr(0, end));
      // Steps past the newline too. After a final newline nothing is left, so no empty line is
      // added at the end.
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return lines;
  }
  // What the completion dialog sends when a level is finished and the saved level becomes `saved`.
  void FinishLevel(std::int32_t saved, double seconds) {
    SendLevelCompleted(*analytics, *attribution, "en", saved, seconds);
  }
};

// The full line expected for an event that carries just a count of 1. Comparing whole lines also
// fixes the key order and the recorded types.
std::string Count(std::string_view name) {
  return R"({"time":"2026-01-01T12:00:00","kind":"analytics","name":")" + std::string(name) +
         R"(","parameters":{"count":1},"types":{"count":"int"}})";
}
// The expected line of the level-up event; `score` is the play time in whole seconds.
std::string LevelUp(int level, int score) {
  return R"({"time":"2026-01-01T12:00:00","kind":"analytics","name":"level_up","parameters":{"level":)" +
         std::to_string(level) + R"(,"score":)" + std::to_string(score) +
         R"(},"types":{"level":"int","score":"int"}})";
}
constexpr std::string_view kLevel50Attribution =
    R"({"time":"2026-01-01T12:00:00","kind":"attribution","name":"achievement_unlocked",)"
    R"("parameters":{"description":"Level_50"},"types":{"description":"string"}})";

// `play` acts on a fresh EventsFile, and `lines` is everything the file must then hold, in order.
struct Case {
  const char* what;
  std::function<void(EventsFile&)> play;
  std::vector<std::string> lines;
};

TEST(CheckAnalyticsTest, EachMomentWritesItsEventsInOrder) {
  // Saved levels are one past the finished level, so FinishLevel(2, 41.4) expects level 1 and
  // score 41. The halves show the rounding to even: 300.5 becomes 300 and 7.5 becomes 8. Level 52
  // is no milestone, so its level-up line stands alone.
  const std::vector<Case> cases{
      {"finishing level 1",
       [](EventsFile& f) { f.FinishLevel(2, 41.4); },
       {Count("LEVEL_1"), LevelUp(1, 41)}},
      {"finishing level 50",
       [](EventsFile& f) { f.FinishLevel(51, 300.5); },
       {std::string(kLevel50Attribution), Count("LEVEL_50"), LevelUp(50, 300)}},
      {"finishing level 52", [](EventsFile& f) { f.FinishLevel(53, 7.5); }, {LevelUp(52, 8)}},
      {"the last milestone",
       [](EventsFile& f) { f.FinishLevel(19166, 0); },
       {Count("LEVEL_19165"), LevelUp(19165, 0)}},
      {"rating with four stars",
       [](EventsFile& f) { CheckAnalytics(*f.analytics).RateStar(4); },
       {Count("RATE_STAR_4")}},
      {"the tenth solved day",
       [](EventsFile& f) {
         CheckAnalytics(*f.analytics).DialogSuccessDailyPuzzle("en");
         CheckAnalytics(*f.analytics).DailyPuzzleReward("en", 50);
       },
       {Count("DAILY_PUZZLE"), Count("DAILY_PUZZLE_10GUN")}},
      {"every month milestone",
       [](EventsFile& f) {
         // The 40 at the end is no known reward and must add no line, which is why five calls
         // expect four events.
         for (int reward : {25, 50, 100, 500, 40})
           CheckAnalytics(*f.analytics).DailyPuzzleReward("en", reward);
       },
       {Count("DAILY_PUZZLE_2GUN"), Count("DAILY_PUZZLE_10GUN"), Count("DAILY_PUZZLE_20GUN"),
        Count("DAILY_PUZZLE_30GUN")}},
      {"storage and cloud",
       [](EventsFile& f) {
         CheckAnalytics(*f.analytics).NotEnoughDiskSpace();
         CheckAnalytics(*f.analytics).NotEnoughDiskSpaceOriginal();
         CheckAnalytics(*f.analytics).CloudDataUpdate();
       },
       {Count("NOT_ENOUGH_DISK_SPACE"), Count("NOT_ENOUGH_DISK_SPACE_ORIGINAL"), Count("CLOUD_DATA_UPDATE")}},
  };
  for (const Case& c : cases) {
    EventsFile file;
    c.play(file);
    EXPECT_EQ(file.Lines(), c.lines) << c.what;
    // An empty log shows that the catalogue refused nothing, so no event was dropped on the way.
    EXPECT_THAT(file.log.Entries(), IsEmpty()) << c.what;
  }
}

TEST(CheckAnalyticsTest, ConsentOffWritesNothingAndOnAgainWrites) {
  EventsFile file;
  file.consent = false;
  // Saved level 51 would write three lines with consent on: attribution, milestone and level-up.
  file.FinishLevel(51, 300);
  CheckAnalytics(*file.analytics).RateStar(5);
  // The file must not even be created while consent is off.
  EXPECT_FALSE(std::filesystem::exists(file.Path()));
  file.consent = true;
  CheckAnalytics(*file.analytics).RateStar(5);
  // One line and not two: what was sent without consent is not kept back and written later.
  EXPECT_THAT(file.Lines(), ElementsAre(Count("RATE_STAR_5")));
}

// Anything the catalogue does not hold is dropped with a log line naming why.
TEST(CheckAnalyticsTest, EventsOutsideTheCatalogueAreDroppedAndLogged) {
  struct Misfit {
    std::function<void(EventsFile&)> send;
    const char* reason;
  };
  // Each case breaks one rule: an unknown name, a wrong parameter name, too many parameters, a
  // wrong type, too many attribution values, or an analytics event sent as attribution.
  const std::vector<Misfit> cases{
      {[](EventsFile& f) { f.analytics->LogEvent("LEVEL_2", "count", 1); }, "\"LEVEL_2\" is not an event"},
      {[](EventsFile& f) { CheckAnalytics(*f.analytics).RateStar(6); }, "\"RATE_STAR_6\" is not an event"},
      {[](EventsFile& f) { f.analytics->LogEvent("LEVEL_1", "player", 1); },
       "\"LEVEL_1\" parameter 1 is \"count\", got \"player\""},
      {[](EventsFile& f) {
         const std::vector<services::AnalyticsParameter> extra{{"count", std::int64_t{1}},
                                                               {"device", std::string("x")}};
         f.analytics->LogEvent("WHATSAPP_SHARE", extra);
       },
       "\"WHATSAPP_SHARE\" takes 1 parameters, got 2"},
      {[](EventsFile& f) {
         // Names and order are right here, so the check gets as far as the type: the level is text
         // where an integer is due.
         const std::vector<services::AnalyticsParameter> asText{{"level", std::string("3")},
                                                                {"score", std::int64_t{1}}};
         f.analytics->LogEvent("level_up", asText);
       },
       "\"level_up\" parameter \"level\" is int, got string"},
      {[](EventsFile& f) {
         f.attribution->SendEvent("achievement_unlocked", {{"description", "Level_50"}, {"language", "en"}});
       },
       "\"achievement_unlocked\" takes 1 values, got 2"},
      {[](EventsFile& f) {
         f.attribution->SendEvent("LEVEL_1", {{"description", "x"}});
       },
       "\"LEVEL_1\" is not an attribution event"},
  };
  for (const Misfit& c : cases) {
    EventsFile file;
    c.send(file);
    EXPECT_FALSE(std::filesystem::exists(file.Path())) << c.reason;
    // ASSERT stops the test here when the count is wrong, because the next line indexes the first
    // entry.
    ASSERT_EQ(file.log.Entries().size(), 1U) << c.reason;
    EXPECT_THAT(file.log.Entries()[0].line, HasSubstr(c.reason));
  }
}

}  // namespace
}  // namespace pelorine::analytics

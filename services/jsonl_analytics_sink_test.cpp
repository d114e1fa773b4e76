/*
 * Checks the exact text the analytics sink writes and how it reaches the file. The first tests
 * call Line directly, comparing whole lines or parsing them back with simdjson as an independent
 * reader. The later ones go through LogEvent, with a virtual clock for fixed times and a memory
 * log that shows which errors were reported.
 */
#include "services/jsonl_analytics_sink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <simdjson.h>

#include "services/file_io.h"
#include "services/jsonl_attribution_sink.h"
#include "services/scratch_folder.h"

namespace pelorine::services {
namespace {

// Compares the whole line, so a change in the order of parameters fails as well. The whole number
// 2.0 has to keep its fraction, while the integer 1 must not gain one; the types object repeats
// the same order.
TEST(JsonlAnalyticsSinkTest, AdImpressionKeepsParameterOrderAndTypes) {
  const std::vector<AnalyticsParameter> parameters{{"ad_platform", std::string("pelorine-stand-in")},
                                                   {"ad_source", std::string("StandIn")},
                                                   {"ad_unit_name", std::string("729fae923d5a4fd1")},
                                                   {"ad_format", std::string("INTER")},
                                                   {"value", 0.25},
                                                   {"currency", std::string("USD")},
                                                   {"count", std::int64_t{1}},
                                                   {"whole", 2.0}};
  EXPECT_EQ(
      JsonlAnalyticsSink::Line("custom_ad_impression", parameters),
      R"({"kind":"analytics","name":"custom_ad_impression","parameters":{"ad_platform":"pelorine-stand-in",)"
      R"("ad_source":"StandIn","ad_unit_name":"729fae923d5a4fd1","ad_format":"INTER","value":0.25,)"
      R"("currency":"USD","count":1,"whole":2.0},"types":{"ad_platform":"string","ad_source":"string",)"
      R"("ad_unit_name":"string","ad_format":"string","value":"double","currency":"string","count":"int",)"
      R"("whole":"double"}})");
}

TEST(JsonlAnalyticsSinkTest, AttributionLinesAreMarkedAsSuch) {
  EXPECT_EQ(JsonlAttributionSink::Line(kAchievementUnlockedEvent, {{"description", "Level_50"}}),
            R"({"kind":"attribution","name":"achievement_unlocked","parameters":{"description":"Level_50"},)"
            R"("types":{"description":"string"}})");
}

// One case: the raw input, the JSON text expected for it with its quotes, and the string a parser
// should return. The last differs from the first only where bad UTF-8 was replaced.
struct Escape {
  std::string raw;
  std::string written;
  std::string readBack;
};

TEST(JsonlAnalyticsSinkTest, EscapesEverythingJsonNeedsAndRepairsBadUtf8) {
  // The length 9 is given because the string holds a zero byte, at which a plain literal would
  // end. In the bad UTF-8 cases each offending byte becomes its own replacement character: two for
  // the cut sequence and the overlong form, three for the surrogate.
  const std::vector<Escape> cases{
      {"say \"hi\"", R"("say \"hi\"")", "say \"hi\""},
      {"a\\b", R"("a\\b")", "a\\b"},
      {"line\nnext\ttab\r", R"("line\nnext\ttab\r")", "line\nnext\ttab\r"},
      {std::string("nul\0bell\a", 9), R"("nul\u0000bell\u0007")", std::string("nul\0bell\a", 9)},
      {"Tebrikler İstanbul مرحلة", "\"Tebrikler İstanbul مرحلة\"", "Tebrikler İstanbul مرحلة"},
      {"bad\xFF byte", "\"bad\xEF\xBF\xBD byte\"", "bad\xEF\xBF\xBD byte"},
      {"cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\"", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\"", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
       "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  simdjson::dom::parser parser;
  for (const Escape& c : cases) {
    // The same text serves as event name, parameter name and value, so one line exercises the
    // escaping in every place a string can appear, including the key in the types object.
    const std::vector<AnalyticsParameter> parameters{{c.raw, c.raw}};
    const std::string line = JsonlAnalyticsSink::Line(c.raw, parameters);
    EXPECT_THAT(line, ::testing::HasSubstr(",\"parameters\":{" + c.written + ":" + c.written +
                                           "},\"types\":{" + c.written + ":\"string\"}}"))
        << c.raw;
    simdjson::dom::element root;
    ASSERT_EQ(parser.parse(line).get(root), simdjson::SUCCESS) << line;
    // The view points into the parser's own storage, which the next parse overwrites, so it is
    // compared within the same round.
    std::string_view name;
    ASSERT_EQ(root["name"].get_string().get(name), simdjson::SUCCESS);
    EXPECT_EQ(name, c.readBack);
  }
}

// JSON has no infinity, so the value is written as null, but the type still says "double" and a
// reader can tell what the parameter was.
TEST(JsonlAnalyticsSinkTest, NonFiniteDoublesBecomeNull) {
  const std::vector<AnalyticsParameter> parameters{{"value", std::numeric_limits<double>::infinity()}};
  EXPECT_THAT(JsonlAnalyticsSink::Line("x", parameters),
              ::testing::HasSubstr(R"({"value":null},"types":{"value":"double"})"));
}

TEST(JsonlAnalyticsSinkTest, AppendsOneTimedLinePerEventAcrossRuns) {
  ScratchFolder folder;
  MemoryLog log;
  base::VirtualClock clock(base::LocalDateTime{2026, 1, 1, 12, 0, 0});
  const auto file = folder.path() / "data" / "analytics.jsonl";
  {
    // Both sinks share one JsonLinesFile, so their lines land in a single file in call order. The
    // inner scope ends the first run by releasing it, which closes the stream.
    auto lines = std::make_shared<JsonLinesFile>(file, log);
    JsonlAnalyticsSink analytics(lines, &clock);
    JsonlAttributionSink attribution(lines, &clock);
    analytics.LogEvent("LEVEL_1", "count", 1);
    // Half seconds do not show in the written time: 12:00:00 plus 2.5 seconds appears as 12:00:02.
    clock.Advance(2.5);
    attribution.SendEvent(kAchievementUnlockedEvent, {{std::string(kDescriptionKey), "Level_50"}});
  }
  clock.Advance(86400);
  // A second JsonLinesFile on the same path stands for a new run. It has to append, so the
  // expected text holds the two earlier lines before the new one, dated a day later.
  JsonlAnalyticsSink again(std::make_shared<JsonLinesFile>(file, log), &clock);
  again.LogEvent("RATE_STAR_4", "count", 1);
  EXPECT_EQ(
      ReadWholeFile(file).value(),
      R"({"time":"2026-01-01T12:00:00","kind":"analytics","name":"LEVEL_1","parameters":{"count":1},)"
      R"("types":{"count":"int"}})"
      "\n"
      R"({"time":"2026-01-01T12:00:02","kind":"attribution","name":"achievement_unlocked",)"
      R"("parameters":{"description":"Level_50"},"types":{"description":"string"}})"
      "\n"
      R"({"time":"2026-01-02T12:00:02","kind":"analytics","name":"RATE_STAR_4","parameters":{"count":1},)"
      R"("types":{"count":"int"}})"
      "\n");
  EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonlAnalyticsSinkTest, UnwritableFileIsLoggedOnceAndTheGameGoesOn) {
  ScratchFolder folder;
  MemoryLog log;
  // Opening a folder for writing fails on every attempt. The first event logs the error and the
  // second finds the failure already noted, so two events leave one entry.
  JsonlAnalyticsSink sink(std::make_shared<JsonLinesFile>(folder.path(), log));  // a folder is not a file
  sink.LogEvent("LEVEL_1", "count", 1);
  sink.LogEvent("LEVEL_10", "count", 1);
  ASSERT_EQ(log.Entries().size(), 1U);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::kError);
  EXPECT_THAT(log.Entries()[0].line, ::testing::HasSubstr("cannot write"));
}

}  // namespace
}  // namespace pelorine::services

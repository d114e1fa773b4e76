// Catalogue building: word choice, the difficulty curve, and that what it
// builds passes every check and reproduces from its seed.
#include "tools/levels/level_builder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/levels/catalogue_files.h"
#include "tools/levels/check_runner.h"
#include "tools/levels/test_support.h"

namespace pelorine::levels {
namespace {

using Strings = std::vector<std::string>;

const WordList& Words() {
  static const auto words =
      WordList::FromWords({"SIGHT", "MIND", "OUT", "GOLD", "SILENCE", "SPEECH", "SILVER", "IS", "TIME",
                           "MONEY", "DAMLAYA", "GÖL", "OLUR", "İNSAN"});
  return words;
}

TEST(LevelBuilder, HidesOnlyDictionaryWordsTheQuoteSaysOnce) {
  const LevelBuilder builder("en", Words(), {}, 1);
  EXPECT_EQ(builder.HideableWords("Out of sight, out of mind!"), (Strings{"SIGHT", "MIND"}));
  EXPECT_EQ(builder.HideableWords("Speech is silver; silence is «gold»."),
            (Strings{"SPEECH", "SILVER", "SILENCE", "GOLD"}));
  EXPECT_EQ(builder.HideableWords("Money is time, time is money"), (Strings{}));
  // Inner punctuation would join two words into one.
  const auto italianWords = WordList::FromWords({"LAMORE", "AMORE", "TEMPO"});
  const LevelBuilder italian("it", italianWords, {}, 1);
  EXPECT_EQ(italian.HideableWords("L'amore è «tempo»..."), (Strings{"TEMPO"}));
  const LevelBuilder turkish("tr", Words(), {}, 1);
  EXPECT_EQ(turkish.HideableWords("Damlaya damlaya göl olur, insan."), (Strings{"GÖL", "OLUR", "İNSAN"}));
}

TEST(LevelBuilder, HidesNoNameAcronymOrAbbreviation) {
  const auto words = WordList::FromWords(
      {"LINUX", "FERRARI", "FAST", "CARS", "STR", "NASA", "SPACE", "SONG", "SCHULD", "NACHT", "RUFT"});
  const struct {
    const char* language;
    const char* quote;
    Strings hidden;
  } cases[] = {
      {"en", "Fast cars, Ferrari and Linux!", {"FAST", "CARS"}},      // names inside a sentence
      {"en", "Linux is fast. Cars are fast too", {"LINUX", "CARS"}},  // capitals that start sentences
      {"en", "NASA builds space cars.", {"SPACE", "CARS"}},           // an acronym
      {"cs", "Song (str. 12) of space", {"SONG", "SPACE"}},           // an abbreviation before a number
      {"de",
       "Die Nacht ruft, die Schuld auch.",
       {"NACHT", "RUFT", "SCHULD"}},  // German nouns are capitalised
  };
  for (const auto& c : cases) {
    const LevelBuilder builder(c.language, words, {}, 1);
    EXPECT_EQ(builder.HideableWords(c.quote), c.hidden) << c.quote;
  }
}

TEST(LevelBuilder, WordTargetGrowsWithTheLevel) {
  const std::vector<std::pair<std::int32_t, std::size_t>> curve{
      {1, 2}, {3, 2}, {4, 3}, {15, 3}, {16, 4}, {300, 5}, {301, 6}, {451, 7}, {2000, 15}};
  for (const auto& [level, words] : curve) EXPECT_EQ(LevelBuilder::WordTarget(level), words) << level;
}

TEST(LevelBuilder, ParseQuotesNeedsOneTabALine) {
  const auto quotes = LevelBuilder::ParseQuotes("# comment\nA  quote \there\tthere\n");
  ASSERT_FALSE(quotes.ok());
  EXPECT_EQ(quotes.error().message, "quotes line 2: expected quote<TAB>attribution");
  const auto good = LevelBuilder::ParseQuotes("A  quote\t Someone \n\n");
  ASSERT_TRUE(good.ok());
  ASSERT_EQ(good->size(), 1u);
  EXPECT_EQ((*good)[0].quote, "A quote");
  EXPECT_EQ((*good)[0].subject, "Someone");
}

TEST(LevelBuilder, BuildsCheckedReproducibleCatalogues) {
  const std::vector<QuoteSource> quotes{
      {"Out of sight, out of mind.", "Arthur Clough"},
      {"Speech is silver, silence is gold.", "Thomas Carlyle"},
      {"Time, money", "Too short"},  // under 12 characters
      {"Time is money.", "Short"},
      {"Time is money, they say.", ""},                // no attribution
      {"Remember that money talks.", "Someone Else"},  // one word only
      {"Silence is gold and time is money.", "Nobody Known"},
      {"Mind the gold.", "Short Too"},
      {"Speech, silver, gold.", "Three Words"},  // at level 4, where three words are hidden
  };
  auto build = [&](std::uint64_t seed) {
    const LevelBuilder builder("en", Words(), CoreGridMaker("en"), seed);
    auto catalogue = builder.Build(quotes, 0);
    EXPECT_TRUE(catalogue.ok());
    return catalogue.ok() ? *catalogue : Catalogue{};
  };
  const auto catalogue = build(7);
  ASSERT_EQ(catalogue.size(), 6u);
  // The tutorial's level is the shortest quote of two hideable words.
  EXPECT_TRUE(catalogue[0].quote == "Time is money." || catalogue[0].quote == "Mind the gold.")
      << catalogue[0].quote;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(catalogue[i].level, static_cast<std::int32_t>(i + 1));
    // A quote of three words keeps one in sight: a quote all hidden tells nothing.
    const bool threeWords = catalogue[i].quote == "Speech, silver, gold.";
    EXPECT_EQ(catalogue[i].words.size(), LevelBuilder::WordTarget(catalogue[i].level) - (threeWords ? 1 : 0))
        << catalogue[i].quote;
  }
  testing::ScratchDir scratch;
  std::ostringstream log;
  const auto broken =
      CheckRunner::Run(CheckRunner::AllChecks(), catalogue, "en", Words(), {log, scratch.path()});
  ASSERT_TRUE(broken.ok());
  EXPECT_EQ(*broken, 0u) << log.str();
  EXPECT_EQ(CatalogueFiles::CatalogueJson(build(7)), CatalogueFiles::CatalogueJson(catalogue));
}

}  // namespace
}  // namespace pelorine::levels

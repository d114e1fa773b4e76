/*
 * Checks the lookup on a table of quotes: kept punctuation, a repeated word, a Turkish quote and a
 * word that is absent.
 */
#include "progress/quote_reveal.h"

#include <gtest/gtest.h>

namespace pelorine::progress {
namespace {

TEST(QuoteRevealText, ShowsTheQuotesOwnSpellingOrTheWordItself) {
  struct Case {
    const char* quote;
    const char* word;
    const char* language;
    const char* shown;
  };
  const Case cases[] = {
      {"Stars shine, brightly.", "SHINE", "en", "shine,"},
      {"Stars shine, brightly.", "BRIGHTLY", "en", "brightly."},
      {"go go, gone", "GO", "en", "go"},  // the first matching piece wins
      {"istanbul is big", "İSTANBUL", "tr", "istanbul"},
      {"nothing here", "MISSING", "en", "MISSING"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteRevealText(c.quote, c.word, c.language), c.shown) << c.quote;
}

}  // namespace
}  // namespace pelorine::progress

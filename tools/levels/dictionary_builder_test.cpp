// Dictionary building: the game's normalisation, swipeable lengths, order.
#include "tools/levels/dictionary_builder.h"

#include <gtest/gtest.h>

namespace pelorine::levels {
namespace {

using Strings = std::vector<std::string>;

TEST(DictionaryBuilder, NormalisesFiltersAndSorts) {
  struct Case {
    std::string language;
    std::string list;
    Strings words;
  };
  const std::vector<Case> cases{
      // Hunspell count line and flags; punctuation removed as the game does.
      {"en", "3\nzebra/SM\napple\nAPPLE\ndon't\nwell-being\nox\nextraordinary\n", {"APPLE", "DONT", "ZEBRA"}},
      {"tr", "istanbul\nılık\nçiçek\r\n", {"ILIK", "ÇİÇEK", "İSTANBUL"}},
      {"en", "istanbul\n", {"ISTANBUL"}},
      {"de", "straße\nÄrger\n", {"STRAßE", "ÄRGER"}},
      {"ru", "ёлка\nдом2\n", {"ЁЛКА"}},
  };
  for (const auto& c : cases) {
    DictionaryBuilder builder(c.language, 3, 10);
    builder.AddList(c.list);
    EXPECT_EQ(builder.Words(), c.words) << c.language << ": " << c.list;
  }
}

}  // namespace
}  // namespace pelorine::levels

// The compile-time perfect hash on small tables where each miss is chosen.
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace pelorine::texts {
namespace {

constexpr std::array<TextEntry, 5> kRows{{
    {"a", "1"},
    {"ab", "2"},
    {"ba", "3"},
    {"level", "LEVEL"},
    {"levellower", "Level"},
}};
constexpr TextTable kTable{kRows};

// The table works in constant expressions too.
static_assert(kTable.Find("ba")->text == "3");
static_assert(kTable.Find("b") == nullptr);

TEST(TextTable, FindsEveryRowAndOnlyExactKeys) {
  for (const TextEntry& row : kRows) {
    const TextEntry* found = kTable.Find(row.key);
    ASSERT_NE(found, nullptr) << row.key;
    EXPECT_EQ(found->text, row.text);
  }
  for (const std::string_view miss : {"", "A", "b", "abc", "leve", "levelX", "levellowe", "level "}) {
    EXPECT_EQ(kTable.Find(miss), nullptr) << '"' << miss << '"';
  }
}

TEST(TextTable, KeepsRowsInWrittenOrder) {
  ASSERT_EQ(kTable.Rows().size(), kRows.size());
  for (std::size_t i = 0; i < kRows.size(); ++i) EXPECT_EQ(kTable.Rows()[i].key, kRows[i].key);
}

TEST(TextTable, OverlayReplacesTextsAndKeepsTheRest) {
  constexpr std::array<TextEntry, 1> kOver{{{"level", "SEVİYE"}}};
  constexpr TextTable kOverlaid{
      JoinTexts(OverlayTexts(kRows, kOver), std::array<TextEntry, 1>{{{"c", "4"}}})};
  EXPECT_EQ(kOverlaid.Find("level")->text, "SEVİYE");
  EXPECT_EQ(kOverlaid.Find("levellower")->text, "Level");
  EXPECT_EQ(kOverlaid.Find("c")->text, "4");
  EXPECT_EQ(kOverlaid.Rows().size(), 6U);
}

}  // namespace
}  // namespace pelorine::texts

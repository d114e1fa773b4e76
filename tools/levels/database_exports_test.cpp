// The three exports compared byte for byte on small catalogues.
#include <gtest/gtest.h>

#include "tools/levels/check_database_errors.h"
#include "tools/levels/test_support.h"

namespace pelorine::levels {
namespace {

using testing::kBom;
using testing::Level;
using testing::ReadAll;
using testing::ScratchDir;

TEST(DatabaseExport, FillsToFifteenWordFieldsAndEscapesCommas) {
  ScratchDir scratch;
  auto short_level = Level(7, {"A", "B"}, "", 5, 4, "S, Jr.");
  short_level.quote = "Q, and more";
  std::vector<std::string> many;
  many.reserve(16);
  for (int i = 0; i < 16; ++i) many.push_back("W" + std::to_string(i));
  auto long_level = Level(8, many, "", 6, 7, "T");
  long_level.quote = "R";
  ASSERT_TRUE(CheckDatabaseErrors::CreateTXTforDatabase({short_level, long_level}, scratch.path()).ok());
  EXPECT_EQ(ReadAll(scratch.path() / "databaseLikeExcel.txt"),
            std::string(kBom) + "A,B,0,0,0,0,0,0,0,0,0,0,0,0,0,4,5,Qxxxx and more,Sxxxx Jr.,7\n" +
                "W0,W1,W2,W3,W4,W5,W6,W7,W8,W9,W10,W11,W12,W13,W14,W15,7,6,R,T,8\n");
}

TEST(DailyExport, TakesLevelsAbove500WithNineWordsForAYear) {
  ScratchDir scratch;
  const std::vector<std::string> nine{"A", "B", "C", "D", "E", "F", "G", "H", "I"};
  Catalogue list;
  list.push_back(Level(500, nine, "X", 1, 1, "Old"));  // too early
  list.push_back(Level(501, {"A", "B"}, "X", 1, 1, "Few"));
  for (int i = 0; i < 400; ++i) list.push_back(Level(502 + i, nine, "ABCDEFGHI", 3, 3, "S"));
  ASSERT_TRUE(CheckDatabaseErrors::CreateTXTforDailyPuzzle(list, scratch.path()).ok());
  const auto text = ReadAll(scratch.path() / "dailyPuzzlDatabase.txt");
  ASSERT_EQ(text.rfind(kBom, 0), 0u);
  const auto lines = testing::Lines(text.substr(3));
  ASSERT_EQ(lines.size(), 366u);
  EXPECT_EQ(
      lines[0],
      "{ \"generated_set\":\"ABCDEFGHI\",\"words\":[\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\"],"
      "\"row\":3,\"column\":3,\"subject\":\"S\",\"level\":1012020},");
  EXPECT_NE(lines[59].find("\"level\":29022020},"), std::string::npos);
  EXPECT_NE(lines[365].find("\"level\":31122020},"), std::string::npos);
}

TEST(ThaiExport, DumpsEveryCodeUnit) {
  ScratchDir scratch;
  ASSERT_TRUE(CheckDatabaseErrors::CreateTXTforDatabaseThai({Level(1, {"ABC", "กา"}), Level(2, {"𝄞A"})},
                                                            scratch.path())
                  .ok());
  // A character outside the BMP is two code units, neither writable alone.
  EXPECT_EQ(ReadAll(scratch.path() / "thai_test.txt"), std::string(kBom) + "ABC * A , B , C , \n" +
                                                           "กา * ก , า , \n" +
                                                           "𝄞A * \xEF\xBF\xBD , \xEF\xBF\xBD , A , \n");
}

}  // namespace
}  // namespace pelorine::levels

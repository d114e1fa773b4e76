#include "shell/first_run.h"

#include <gtest/gtest.h>

namespace pelorine::shell {
namespace {

TEST(GuessLanguage, OnlyTurkishAndRussianAreRecognised) {
  struct Case {
    std::string_view device;
    std::string_view language;
    int bizimdil;
  };
  for (const Case& c : {Case{"tr", "tr", 1}, Case{"ru", "ru", 1}, Case{"en", "tr", -1}, Case{"de", "tr", -1},
                        Case{"", "tr", -1}, Case{"TR", "tr", -1}}) {
    const LanguageGuess guess = GuessLanguage(c.device);
    EXPECT_EQ(guess.language, c.language) << c.device;
    EXPECT_EQ(guess.bizimdil, c.bizimdil) << c.device;
  }
}

TEST(FirstRunRecord, HoldsEveryRowWithStartingValuesAndToday) {
  const auto db = FirstRunRecord(base::LocalDateTime{2026, 3, 4, 21, 7, 59}, GuessLanguage("ru"));
  ASSERT_EQ(db.userTable.size(), 39U);
  EXPECT_EQ(db.userTable.front().language, "tr");
  EXPECT_EQ(db.userTable.back().language, "zh");
  EXPECT_EQ(db.userTable.back().id, 39);
  for (const auto& row : db.userTable) {
    EXPECT_EQ(row.coin, 200);
    EXPECT_EQ(row.level, 1);
    EXPECT_EQ(row.piggybank, 720);
  }
  EXPECT_EQ(db.userLanguage, "ru");
  EXPECT_EQ(db.lastPlayedDate, "2026-03-04");
  EXPECT_EQ(db.lastRewardedWatchedDate, "2026-03-04");
  EXPECT_EQ(db.gameStartDate, 2603042107);
  EXPECT_EQ(db.strFeature1, "0x0x0");
  EXPECT_EQ(db.analyticsConsent, 1);
}

}  // namespace
}  // namespace pelorine::shell

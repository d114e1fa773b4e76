// Player-record operations: row lookup, flips, saved grids, hints, dated
// counters, day records, offers and the cloud restore, each with its save.
#include "save/save_manager.h"

#include <gtest/gtest.h>

#include "save/nrbf_reader.h"
#include "save/test_support.h"

namespace pelorine::save {
namespace {

struct ManagerFixture : ::testing::Test {
  testing::MemoryFileSystem files;
  base::FixedClock clock{base::LocalDateTime{2024, 3, 15, 12, 30, 0}};
  testing::FakeScene scene;
  testing::RecordingAnalytics analytics;
  testing::FakeTexts texts;
  testing::RecordingBanner banner;
  testing::RecordingLog log;
  SaveProtocol protocol{SaveProtocolDeps{files, "/data", clock, scene, analytics, texts, banner, log}};
  Database_v1::Database db = testing::SampleDatabase(0, 0, 0);
  SaveManager manager{db, protocol, clock};

  // The record as the file holds it now.
  Database_v1::Database OnDisk() { return *nrbf::ReadDatabase(files.files.at("Users_v1.dat")); }
};

TEST_F(ManagerFixture, RowsAreFoundThroughTheLanguageTable) {
  EXPECT_EQ(SaveManager::getUserSira("tr"), 0);
  EXPECT_EQ(SaveManager::getUserSira("en"), 8);
  EXPECT_EQ(SaveManager::getUserSira("zh"), 38);
  // Codes are matched exactly: capitals, a trailing blank and the empty string all miss and give
  // -1.
  for (const char* other : {"EN", "en ", "", "xx"}) EXPECT_EQ(SaveManager::getUserSira(other), -1) << other;
  // A row whose stored language disagrees is still the row of its index.
  db.userTable[8].language = "zz";
  // The sample row holds 200 coins, so taking 34 away leaves 166. Finding them shows that index 8
  // decided, not the altered language text.
  ASSERT_TRUE(manager.updateUserCoin(-34, "en").ok());
  EXPECT_EQ(manager.getUserCoin("en"), 166);
  EXPECT_EQ(OnDisk().userTable[8].coin, 166);
  // The cast to void is needed because the getter is marked nodiscard.
  EXPECT_THROW((void)manager.getUserCoin("xx"), std::out_of_range);
}

TEST_F(ManagerFixture, RowOperationsChangeOneRowAndSave) {
  // A copy from before any change; at the end only the three fields that resetTables sets may
  // differ from it.
  const auto before = db;
  ASSERT_TRUE(manager.updateUserLevel("en").ok());
  ASSERT_TRUE(manager.updateUserFreeSearch(3, "en").ok());
  ASSERT_TRUE(manager.updateUserFreeShuffle(-1, "en").ok());
  // The sample row starts at level 57 with 2 searches and 2 shuffles, hence 58, 5 and 1.
  EXPECT_EQ(manager.getUserLevel("en"), 58);
  EXPECT_EQ(manager.getUserFreeSearch("en"), 5);
  EXPECT_EQ(manager.getUserFreeShuffle("en"), 1);
  ASSERT_TRUE(manager.resetTables("en").ok());
  auto expected = before;
  expected.userTable[8].level = 1;
  expected.userTable[8].free_search = 3;
  expected.userTable[8].free_shuffle = 3;
  EXPECT_EQ(db, expected);  // coins and free hints kept, every other row untouched
  EXPECT_EQ(OnDisk(), expected);
  // Three updates and one reset, each with exactly one write.
  EXPECT_EQ(files.writes, 4);
}

TEST_F(ManagerFixture, CountersStopAtTheEndsOfTheirRange) {
  // This is 47 below the 32-bit maximum, so of the 1000 coins added only 47 fit.
  db.userTable[0].coin = 2147483600;
  ASSERT_TRUE(manager.updateUserCoin(1000, "tr").ok());
  EXPECT_EQ(manager.getUserCoin("tr"), 2147483647);
}

TEST_F(ManagerFixture, PurchasesReachEveryRowWithOneWrite) {
  const auto before = db;
  ASSERT_TRUE(manager.updateUserCoinforIAP(500).ok());
  // All rows changed, yet the file was written once: the save comes after the loop over the rows,
  // not inside it.
  EXPECT_EQ(files.writes, 1);
  ASSERT_TRUE(manager.updateUserFreeSearchIAP(1).ok());
  ASSERT_TRUE(manager.updateUserFreeShuffleIAP(2).ok());
  ASSERT_TRUE(manager.updateUserFreeHintIAP(3).ok());
  // The sample has one row for each language index from 0 to 38, "zh" being the last.
  for (std::size_t i = 0; i < 39; ++i) {
    EXPECT_EQ(db.userTable[i].coin, before.userTable[i].coin + 500);
    EXPECT_EQ(db.userTable[i].free_search, before.userTable[i].free_search + 1);
    EXPECT_EQ(db.userTable[i].free_shuffle, before.userTable[i].free_shuffle + 2);
    EXPECT_EQ(db.userTable[i].free_hint, before.userTable[i].free_hint + 3);
  }
  // The four purchases went out in separate saves; the last file must hold the sum of them all.
  EXPECT_EQ(OnDisk(), db);
}

TEST_F(ManagerFixture, SwitchesFlipToZeroOnlyFromOne) {
  // Values other than 0 and 1 are included because a stored file could hold them: 2 and -1 both
  // turn into 1, and only 1 turns into 0.
  for (const auto& [stored, flipped] : {std::pair{0, 1}, {1, 0}, {2, 1}, {-1, 1}}) {
    db.sound = db.music = db.notification = stored;
    ASSERT_TRUE(manager.updateUserSound().ok());
    ASSERT_TRUE(manager.updateUserMusic().ok());
    ASSERT_TRUE(manager.updateUserNotification().ok());
    EXPECT_EQ(manager.getUserSound(), flipped) << stored;
    EXPECT_EQ(manager.getUserMusic(), flipped) << stored;
    EXPECT_EQ(manager.getUserNotification(), flipped) << stored;
  }
  ASSERT_TRUE(manager.updateUserLanguage("ru").ok());
  ASSERT_TRUE(manager.addPurchasePremium().ok());
  // Read back from the file rather than from the manager, so a change that stayed in memory would
  // fail here.
  EXPECT_EQ(OnDisk().userLanguage, "ru");
  EXPECT_EQ(OnDisk().premium, 1);
}

TEST_F(ManagerFixture, SavedGridsKeepOneRecordPerLevelAndLanguage) {
  ASSERT_TRUE(manager.saveLevel("A,B", {}, 12, "tr").ok());
  EXPECT_EQ(files.writes, 0);  // nothing to keep: no record, no write
  // Reading a level that has no record gives one empty word, because splitting empty text yields
  // one empty part.
  EXPECT_EQ(manager.getSavedLevelRemainWords(12, "tr"), std::vector<std::string>{""});
  EXPECT_EQ(manager.getSavedLevelMatrix(12, "tr"), "");

  // The non-ASCII words check that joining and splitting work on bytes without harm: in UTF-8 a
  // comma byte does not occur inside a longer character.
  ASSERT_TRUE(manager.saveLevel("first", {"KALEM", "ŞİİR", "GÜN"}, 12, "tr").ok());
  ASSERT_TRUE(manager.saveLevel("other", {"ONE"}, 12, "en").ok());
  ASSERT_TRUE(manager.saveLevel("second", {"GÜN"}, 12, "tr").ok());
  // Three saves but two records: "second" replaced "first" in place, while the "en" grid of the
  // same level stayed separate.
  ASSERT_EQ(db.saveLevelTable.size(), 2u);
  EXPECT_TRUE(manager.checkIfLevelSaved(12, "tr"));
  EXPECT_FALSE(manager.checkIfLevelSaved(13, "tr"));
  EXPECT_EQ(manager.getSavedLevelMatrix(12, "tr"), "second");
  EXPECT_EQ(manager.getSavedLevelRemainWords(12, "tr"), std::vector<std::string>{"GÜN"});
  EXPECT_EQ(OnDisk().saveLevelTable, db.saveLevelTable);

  // Older files may hold several records of one level: the last one counts.
  db.saveLevelTable.push_back({"third", "A,,B", 12, "tr"});
  EXPECT_EQ(manager.getSavedLevelMatrix(12, "tr"), "third");
  // The empty word between the two commas is kept, so the number of words survives the round trip.
  EXPECT_EQ(manager.getSavedLevelRemainWords(12, "tr"), (std::vector<std::string>{"A", "", "B"}));
  ASSERT_TRUE(manager.deleteSavedLevel(12, "tr").ok());
  // Only the last of the two "tr" records was removed, so the earlier one is the current one
  // again.
  EXPECT_EQ(manager.getSavedLevelMatrix(12, "tr"), "second");
  const int writes = files.writes;
  ASSERT_TRUE(manager.deleteSavedLevel(99, "tr").ok());
  EXPECT_EQ(files.writes, writes + 1);  // saves even when nothing matched
}

TEST_F(ManagerFixture, DeletingHintLettersRemovesEveryMatchWithOneWrite) {
  // Three of the five records match both level and language. The other two each differ in one of
  // them, so a filter that looked at only one would remove too many.
  db.hintTable = {{12, "tr", 0, 1}, {12, "en", 0, 1}, {12, "tr", 1, 0}, {13, "tr", 0, 0}, {12, "tr", 2, 2}};
  ASSERT_TRUE(manager.deleteHintLetters(12, "tr").ok());
  EXPECT_EQ(files.writes, 1);
  // The records left keep their order, which the comparison relies on.
  EXPECT_EQ(db.hintTable, (std::vector<Database_v1::Hint>{{12, "en", 0, 1}, {13, "tr", 0, 0}}));
}

TEST_F(ManagerFixture, RewardedVideoCountStartsAgainOnALaterDay) {
  struct Case {
    const char* stored;
    base::LocalDateTime now;
    int count;
    const char* date;
  };
  // The February case crosses a leap day, so 28 February to 1 March is two days. A count of 4
  // means the day's count was kept, 0 that it started again.
  const Case cases[] = {
      {"2024-03-15", {2024, 3, 15, 23, 59, 59}, 4, "2024-03-15"},  // same day
      {"2024-03-15", {2024, 3, 16, 0, 0, 1}, 0, "2024-03-16"},     // the day after
      {"2024-02-28", {2024, 3, 1, 8, 0, 0}, 0, "2024-03-01"},
      {"2024-03-20", {2024, 3, 15, 9, 0, 0}, 4, "2024-03-20"},  // clock set back
      {"15.03.2024", {2024, 3, 15, 9, 0, 0}, 0, "2024-03-15"},  // not our date form: start anew
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    db.lastRewardedWatchedDate = c.stored;
    // Set anew for each case, so that a reset in one case cannot pass for a reset in the next.
    db.watchedRewardedCount = 4;
    clock.Set(c.now);
    manager.checkWatchedRewardedVideoDate();
    EXPECT_EQ(manager.getUserWatchedRewardedCount(), c.count);
    EXPECT_EQ(db.lastRewardedWatchedDate, c.date);
  }
  // The check runs for each of the cases without a single write; its changes wait for the next
  // save.
  EXPECT_EQ(files.writes, 0);
  ASSERT_TRUE(manager.updatewatchedRewardedCount().ok());
  ASSERT_TRUE(manager.updateTarih().ok());
  // The last case left the count at 0, so one video makes it 1. The file also shows the date
  // check's reset, carried along by this save.
  EXPECT_EQ(OnDisk().watchedRewardedCount, 1);
  EXPECT_EQ(manager.getAltinTarih(), "2024-03-15");
}

TEST_F(ManagerFixture, DayRecordsOfTheDailyPuzzle) {
  // Month 0 adds the days as unlocked but not yet solved.
  ASSERT_TRUE(manager.addDailyPuzzleSolvedDay(5, 0, "tr").ok());
  ASSERT_TRUE(manager.addDailyPuzzleSolvedDay(5, 0, "en").ok());
  ASSERT_TRUE(manager.addDailyPuzzleSolvedDay(7, 0, "en").ok());
  EXPECT_EQ(manager.getDailyPuzzleMonth("en"), 0);
  ASSERT_TRUE(manager.updateDailyPuzzleSolvedDay(5, 3, "en").ok());
  // Day 5 was solved in "en" only; the "tr" record with the same day number must stay free to
  // play.
  EXPECT_EQ(manager.getFreePlayableDailyPuzzleDayList("tr"), std::vector<int>{5});
  EXPECT_EQ(manager.getSolvedDailyPuzzleDayList("tr"), std::vector<int>{});
  EXPECT_EQ(manager.getSolvedDailyPuzzleDayList("en"), std::vector<int>{5});
  EXPECT_EQ(manager.getFreePlayableDailyPuzzleDayList("en"), std::vector<int>{7});
  // The only solved record is an "en" one, yet asking for "tr" gives its month, since the language
  // argument is not used.
  EXPECT_EQ(manager.getDailyPuzzleMonth("tr"), 3);  // of any language
  EXPECT_EQ(OnDisk().dailyPuzzleTable, db.dailyPuzzleTable);

  manager.checkNewMonth("tr");  // still March
  EXPECT_EQ(db.dailyPuzzleTable.size(), 3u);
  // April differs from the solved record's month 3, so the check below empties the table for both
  // languages.
  clock.Set({2024, 4, 1, 0, 0, 0});
  const int writes = files.writes;
  manager.checkNewMonth("tr");
  EXPECT_TRUE(db.dailyPuzzleTable.empty());
  EXPECT_EQ(files.writes, writes);  // written by the next save

  // Only unlocked days: the stored month is 0, never the current one.
  db.dailyPuzzleTable = {{2, 0, "tr"}, {9, 0, "en"}};
  manager.checkNewMonth("tr");
  EXPECT_TRUE(db.dailyPuzzleTable.empty());
}

TEST_F(ManagerFixture, OfferEntriesAndTheirProducts) {
  db.strFeature2 = "";
  // The empty text counts as no offers, not as one empty entry.
  EXPECT_EQ(manager.getOfferCount(), 0);
  EXPECT_EQ(manager.GetFirstOfferProductNo(), "000");
  EXPECT_EQ(manager.GetSecondOfferProductNo(), "000");
  EXPECT_TRUE(manager.GetLiveOffers().empty());
  ASSERT_TRUE(manager.saveOffer("01").ok());
  // Product number "01" followed by the clock as two digits each of year, month, day, hour and
  // minute.
  EXPECT_EQ(db.strFeature2, "012403151230");
  clock.Set({2024, 3, 16, 9, 5, 0});
  ASSERT_TRUE(manager.saveOffer("05").ok());
  // The second entry is joined on with '-' and leaves the first one unchanged.
  EXPECT_EQ(OnDisk().strFeature2, "012403151230-052403160905");
  EXPECT_EQ(manager.getOfferCount(), 2);
  EXPECT_EQ(manager.GetFirstOfferProductNo(), "01");
  EXPECT_EQ(manager.GetSecondOfferProductNo(), "05");
  ASSERT_TRUE(manager.saveOffer("02").ok());
  EXPECT_EQ(manager.GetSecondOfferProductNo(), "000");  // only with exactly two entries
  ASSERT_EQ(manager.products().size(), 8u);
  EXPECT_EQ(manager.products()[7].name, "10K Coin Pack");
}

TEST_F(ManagerFixture, LiveOffersCountDownAtMinutePrecision) {
  struct Case {
    const char* record;
    base::LocalDateTime now;
    std::vector<LiveOffer> live;
  };
  // Product "00" lasts 3 days, or 4320 minutes, hence 259200 seconds at the start; the 59 seconds
  // on the clock do not count. One minute before the end 60 seconds remain, and at 4320 minutes
  // the offer is gone. With the clock 30 minutes early, 4350 minutes remain, or 261000 seconds.
  // The bad entries have in turn a product number outside the table, a stamp that is too short,
  // letters in the stamp, and 30 February.
  const Case cases[] = {
      {"002403151230", {2024, 3, 15, 12, 30, 59}, {{"00", 259200}}},
      {"002403151230", {2024, 3, 18, 12, 29, 0}, {{"00", 60}}},
      {"002403151230", {2024, 3, 18, 12, 30, 0}, {}},
      {"022403151230-012403151230", {2024, 3, 16, 0, 0, 0}, {{"02", 45000}, {"01", 217800}}},
      {"002403151230", {2024, 3, 15, 12, 0, 0}, {{"00", 261000}}},  // clock set back
      // Entries no writer of ours makes are skipped, not trusted.
      {"992403151230-00240315-0124031512xx-072402301230-002403151230",
       {2024, 3, 15, 12, 30, 0},
       {{"00", 259200}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    db.strFeature2 = c.record;
    clock.Set(c.now);
    EXPECT_EQ(manager.GetLiveOffers(), c.live);
  }
}

TEST_F(ManagerFixture, OffersAreClearedOnceThreeEndedLongAgo) {
  // The limit is the lifetime plus 72 hours and must be exceeded: a one-day offer reaches it after
  // 5760 minutes and counts from minute 5761, so 12:30:59 is still too early. A three-day offer
  // has 144 hours and would not count until after 21 March, 12:30.
  struct Case {
    const char* record;
    base::LocalDateTime now;
    bool cleared;
  };
  // One-day offers shown on 15 March at 12:30 end 16 March at 12:30; +72 h is 19 March 12:30.
  const Case cases[] = {
      {"022403151230-032403151230-042403151230", {2024, 3, 19, 12, 31, 0}, true},
      {"022403151230-032403151230-042403151230", {2024, 3, 19, 12, 30, 59}, false},
      {"022403151230-032403151230", {2024, 6, 1, 0, 0, 0}, false},  // fewer than three
      {"022403151230-032403151230-002403151230",
       {2024, 3, 19, 12, 31, 0},
       false},                                                           // a 3-day one still counts down
      {"zz-032403151230-042403151230", {2024, 3, 19, 12, 31, 0}, true},  // unreadable entries have ended
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    db.strFeature2 = c.record;
    clock.Set(c.now);
    const int writes = files.writes;
    ASSERT_TRUE(manager.controltoDeleteOffers().ok());
    // Compares two truth values, so the text has to be empty exactly when the case expects it.
    EXPECT_EQ(db.strFeature2 == "", c.cleared);
    // A call that clears nothing must not write either.
    EXPECT_EQ(files.writes, writes + (c.cleared ? 1 : 0));
  }
}

TEST_F(ManagerFixture, CloudRestoreReplacesTheRowAndTheRevenue) {
  // The five numbers are all different, so two fields swapped on the way would show.
  ASSERT_TRUE(manager.updateUserfromCloudData(40, 900, 1, 2, 3, "5x6x7", "de").ok());
  // OnDisk returns by value, so the record is kept in a variable; a row reference taken straight
  // from the call would outlive its record.
  const auto onDisk = OnDisk();
  const auto& row = onDisk.userTable[6];
  EXPECT_EQ(std::tie(row.level, row.coin, row.free_search, row.free_shuffle, row.free_hint),
            std::make_tuple(40, 900, 1, 2, 3));
  EXPECT_EQ(manager.getUserRevenueString(), "5x6x7");
}

TEST_F(ManagerFixture, AFullDiskKeepsTheChangeInMemory) {
  files.writeError = ENOSPC;
  // A full disk is reported to the player through the banner, not to the caller, who gets success.
  ASSERT_TRUE(manager.updateUserCoin(50, "tr").ok());
  // The sample "tr" row starts with 1234 coins, and the 50 added stay although no file was
  // written.
  EXPECT_EQ(manager.getUserCoin("tr"), 1284);
  EXPECT_EQ(files.files.count("Users_v1.dat"), 0u);
  EXPECT_EQ(banner.shown.size(), 1u);
  // Any other write error does reach the caller, but the coins stay in memory here too: 1284 and
  // 50 make 1334.
  files.writeError = EIO;
  EXPECT_FALSE(manager.updateUserCoin(50, "tr").ok());
  EXPECT_EQ(manager.getUserCoin("tr"), 1334);
}

}  // namespace
}  // namespace pelorine::save

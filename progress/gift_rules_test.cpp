#include "progress/gift_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "texts/localizable.h"

namespace pelorine::progress {
namespace {

using Prize = std::pair<std::string, std::int32_t>;

std::map<Prize, int> Multiplicities(const std::vector<Gift>& list) {
  std::map<Prize, int> counts;
  for (const Gift& gift : list) ++counts[{gift.type, gift.amount}];
  return counts;
}

TEST(GiftRulesTest, TheTwoListsHoldTheirEntriesInOrder) {
  const auto old = GiftProductsOld();
  const auto fresh = GiftProductsNew();
  ASSERT_EQ(old.size(), 29U);
  ASSERT_EQ(fresh.size(), 26U);
  EXPECT_EQ(old.front(), (Gift{"coins", 30}));
  EXPECT_EQ(old[21], (Gift{"coins", 100}));
  EXPECT_EQ(old.back(), (Gift{"shuffle", 1}));
  EXPECT_EQ(fresh[12], (Gift{"coins", 25}));
  EXPECT_EQ(fresh[21], (Gift{"search", 1}));
  EXPECT_EQ(Multiplicities(old), (std::map<Prize, int>{{{"coins", 30}, 6},
                                                       {{"coins", 40}, 6},
                                                       {{"coins", 50}, 5},
                                                       {{"coins", 60}, 4},
                                                       {{"coins", 100}, 1},
                                                       {{"search", 1}, 2},
                                                       {{"search", 2}, 2},
                                                       {{"shuffle", 1}, 3}}));
  EXPECT_EQ(Multiplicities(fresh), (std::map<Prize, int>{{{"coins", 10}, 6},
                                                         {{"coins", 15}, 6},
                                                         {{"coins", 25}, 9},
                                                         {{"search", 1}, 2},
                                                         {{"shuffle", 1}, 3}}));
  EXPECT_EQ(WorkingGiftList(false), old);
  EXPECT_EQ(WorkingGiftList(true), fresh);
}

// Pearson's statistic of `draws` prizes against the list's own shares.
double ChiSquare(const std::vector<Gift>& list, const std::map<Prize, int>& seen, int draws) {
  double statistic = 0;
  for (const auto& [prize, multiplicity] : Multiplicities(list)) {
    const double expected = draws * static_cast<double>(multiplicity) / static_cast<double>(list.size());
    const auto it = seen.find(prize);
    const double observed = it == seen.end() ? 0 : it->second;
    statistic += (observed - expected) * (observed - expected) / expected;
  }
  return statistic;
}

// Every entry is equally likely, so each prize comes up in proportion to how
// often its list holds it (coins 30 6/29, the 100 coins 1/29; coins 25 9/26).
// The bounds are the 0.1 % points of chi-square with 7 and 4 degrees of freedom.
TEST(GiftRulesTest, TheDrawIsUniformOverEitherList) {
  struct Case {
    bool optimized;
    double bound;
  };
  for (const Case c : {Case{false, 24.32}, Case{true, 18.47}}) {
    std::mt19937 rng(20261224);
    std::vector<Gift> list = WorkingGiftList(c.optimized);
    const std::vector<Gift> reference = list;
    constexpr int kDraws = 60000;
    std::map<Prize, int> seen;
    std::map<Prize, int> firstWithoutShuffle;
    for (int i = 0; i < kDraws; ++i) {
      const Gift gift = DrawGift(list, rng);
      ++seen[{gift.type, gift.amount}];
      ++firstWithoutShuffle[{reference.front().type, reference.front().amount}];
    }
    EXPECT_LT(ChiSquare(reference, seen, kDraws), c.bound) << "optimized " << c.optimized;
    // The list is reshuffled, never shrunk or changed.
    EXPECT_EQ(Multiplicities(list), Multiplicities(reference));
    // A draw that always gave one entry would be far outside the bound.
    EXPECT_GT(ChiSquare(reference, firstWithoutShuffle, kDraws), 100 * c.bound);
  }
}

TEST(GiftRulesTest, ADoubledGiftPaysTwiceItsAmount) {
  EXPECT_EQ(GiftPayout(Gift{"search", 2}, true), 4);
  EXPECT_EQ(GiftPayout(Gift{"search", 2}, false), 2);
  EXPECT_EQ(GiftPayout(Gift{"coins", 100}, true), 200);
  EXPECT_EQ(PrizeText(4, "Finder"), "+ 4 Finder");
}

TEST(GiftRulesTest, TheRetentionGiftComesAfterMoreThanADayAway) {
  const base::LocalDateTime now{2026, 3, 1, 0, 5, 0};
  struct Case {
    const char* last;
    std::int32_t level;
    StartScreen screen;
  };
  const Case cases[] = {
      {"2026-02-27", 40, StartScreen::kRetentionGift},  // two days, across a month end
      {"2025-03-01", 1, StartScreen::kRetentionGift},   // a year away, even on level 1
      {"2026-02-28", 40, StartScreen::kHome},           // yesterday (five minutes ago)
      {"2026-03-01", 40, StartScreen::kHome},           // today
      {"2026-02-28", 1, StartScreen::kLevelOne},        // level 1 with no gap goes straight in
      {"2026-03-05", 40, StartScreen::kHome},           // a date ahead of the clock
      {"", 1, StartScreen::kLevelOne},                  // no date stored
      {"2026-02-30", 40, StartScreen::kHome},           // not a calendar day
      {"01.02.2026", 40, StartScreen::kHome},           // another format
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenAtStart(c.last, now, c.level), c.screen) << c.last;
  EXPECT_EQ(DaysAway("2026-02-27", now), 2);
  EXPECT_EQ(DaysAway("garbage", now), std::nullopt);
}

// The amounts are the base table's numeric keys, the same in every language.
TEST(GiftRulesTest, AmountsAreTheTextTablesNumbers) {
  const texts::Localizable table;
  for (const char* language : {"en", "tr", "ru", "ar"}) {
    EXPECT_EQ(table.getString(RetentionCoinsKey(false), language), std::to_string(RetentionCoins(false)));
    EXPECT_EQ(table.getString(RetentionCoinsKey(true), language), std::to_string(RetentionCoins(true)));
    EXPECT_EQ(table.getString(kWelcomeCoinsKey, language), std::to_string(kWelcomeCoins));
  }
}

}  // namespace
}  // namespace pelorine::progress

#include "progress/ads_rules.h"

#include <gtest/gtest.h>

namespace pelorine::progress {
namespace {

TEST(AdsRulesTest, EndOfLevelChoosesTheInterstitialByLevel) {
  // Below 21 only the listed levels; above 20 every even one, an odd one after long play.
  struct Case {
    std::int32_t level;
    int arareklam;
    EndOfLevel step;
  };
  const Case cases[] = {
      {10, 0, EndOfLevel::kDialog},       {11, 0, EndOfLevel::kInterstitial},
      {12, 0, EndOfLevel::kDialog},       {13, 0, EndOfLevel::kDialog},
      {14, 0, EndOfLevel::kDialog},       {15, 0, EndOfLevel::kInterstitial},
      {16, 0, EndOfLevel::kDialog},       {17, 0, EndOfLevel::kDialog},
      {18, 0, EndOfLevel::kInterstitial}, {19, 0, EndOfLevel::kDialog},
      {20, 0, EndOfLevel::kDialog},       {20, 1, EndOfLevel::kDialog},
      {21, 0, EndOfLevel::kDialog},       {22, 0, EndOfLevel::kInterstitial},
      {23, 0, EndOfLevel::kDialog},       {23, 1, EndOfLevel::kInterstitial},
      {24, 0, EndOfLevel::kInterstitial},
  };
  for (const Case& c : cases) {
    const LevelEnd end{
        .level = c.level, .savedLevel = c.level + 1, .totallevel = 500, .arareklam = c.arareklam};
    EXPECT_EQ(EndOfLevelStep(end), c.step) << "level " << c.level << " arareklam " << c.arareklam;
    LevelEnd premium = end;
    premium.premium = true;
    EXPECT_EQ(EndOfLevelStep(premium), EndOfLevel::kDialog) << "premium, level " << c.level;
  }
}

TEST(AdsRulesTest, EndOfLevelForDailyPuzzlesAndTheLastLevel) {
  EXPECT_EQ(EndOfLevelStep({.daily = true, .level = 5}), EndOfLevel::kInterstitial);
  EXPECT_EQ(EndOfLevelStep({.daily = true, .premium = true, .level = 5}), EndOfLevel::kDailyDialog);
  // The end of the catalogue wins over an interstitial level, premium or not.
  EXPECT_EQ(EndOfLevelStep({.level = 22, .savedLevel = 23, .totallevel = 22}), EndOfLevel::kEndOfContent);
  EXPECT_EQ(EndOfLevelStep({.premium = true, .level = 15, .savedLevel = 16, .totallevel = 15}),
            EndOfLevel::kEndOfContent);
}

TEST(AdsRulesTest, LevelStartRequestsAnInterstitialOnlyWhenNoneIsHeld) {
  struct Case {
    std::int32_t level;
    int held;  // weHaveInters before
    int weHaveInters;
    bool daily;
    bool request;
  };
  const Case cases[] = {
      {10, 0, 0, false, false}, {11, 0, 0, false, true}, {11, 1, 1, false, false}, {12, 0, 0, false, false},
      {18, 0, 0, false, true},  {21, 1, 0, false, true},  // odd above 20: a fresh one
      {22, 1, 1, false, false},                           // the one loaded for level 21 serves 22
      {22, 0, 0, false, true},  {5, 1, 0, true, true},    // a daily puzzle always asks
  };
  for (const Case& c : cases) {
    const auto out = InterstitialAtLevelStart(c.level, c.daily, c.held);
    EXPECT_EQ(out.weHaveInters, c.weHaveInters) << "level " << c.level;
    EXPECT_EQ(out.request, c.request) << "level " << c.level;
  }
}

TEST(AdsRulesTest, LongPlayAndTheInterstitialKeptForTheNextLevel) {
  EXPECT_TRUE(LongPlay(130, false, 23));
  EXPECT_FALSE(LongPlay(50, false, 23));
  EXPECT_FALSE(LongPlay(120, false, 23));  // more than 120 s
  EXPECT_FALSE(LongPlay(130, true, 23));
  EXPECT_FALSE(LongPlay(130, false, 20));
  EXPECT_TRUE(KeepsInterstitialForNext(23, true, 0));
  EXPECT_FALSE(KeepsInterstitialForNext(23, true, 1));
  EXPECT_FALSE(KeepsInterstitialForNext(22, true, 0));
  EXPECT_FALSE(KeepsInterstitialForNext(23, false, 0));
  EXPECT_FALSE(KeepsInterstitialForNext(19, true, 0));
}

TEST(AdsRulesTest, AppOpenNeedsEveryCondition) {
  const AppReturn due{
      .remoteFlag = 1, .userlevelno = 30, .awaySeconds = 130, .initialized = true, .ready = true};
  EXPECT_TRUE(ShowsAppOpen(due));
  auto with = [&](auto change) {
    AppReturn r = due;
    change(r);
    return ShowsAppOpen(r);
  };
  EXPECT_FALSE(with([](AppReturn& r) { r.awaySeconds = 100; }));
  EXPECT_FALSE(with([](AppReturn& r) { r.awaySeconds = 120; }));
  EXPECT_FALSE(with([](AppReturn& r) { r.remoteFlag = 0; }));
  EXPECT_FALSE(with([](AppReturn& r) { r.premium = true; }));
  EXPECT_FALSE(with([](AppReturn& r) { r.initialized = false; }));
  EXPECT_FALSE(with([](AppReturn& r) { r.ready = false; }));
  EXPECT_FALSE(with([](AppReturn& r) { r.userlevelno = -1; }));
  EXPECT_TRUE(with([](AppReturn& r) { r.userlevelno = 0; }));
}

TEST(AdsRulesTest, VideoButtonCountsDownOnlyForCappedLanguages) {
  struct Case {
    const char* language;
    int watched;
    bool offered;
    const char* counter;  // null: no counter panel
  };
  const Case cases[] = {
      {"en", 0, true, "6"}, {"en", 5, true, "1"},     {"en", 6, false, nullptr}, {"ja", 9, false, nullptr},
      {"ko", 2, true, "4"}, {"tr", 0, true, nullptr}, {"tr", 6, true, nullptr},  {"ru", 40, true, nullptr},
  };
  for (const Case& c : cases) {
    const VideoButtonOffer offer = OfferVideoButton(c.language, c.watched);
    EXPECT_EQ(offer.offered, c.offered) << c.language << " " << c.watched;
    EXPECT_EQ(offer.counter, c.counter != nullptr) << c.language << " " << c.watched;
    if (c.counter != nullptr) {
      EXPECT_EQ(offer.counterText, c.counter);
    }
  }
  for (const char* capped : {"ja", "en", "de", "fr", "nl", "no", "sv", "fi", "da", "ko"})
    EXPECT_TRUE(IsCappedLanguage(capped)) << capped;
  for (const char* open : {"tr", "ru", "es", "ar", ""}) EXPECT_FALSE(IsCappedLanguage(open)) << open;
}

TEST(AdsRulesTest, AdsStartAtTheNoAdsLevelForPlayersWithoutAdRemoval) {
  EXPECT_FALSE(AdsOn(false, 11));
  EXPECT_TRUE(AdsOn(false, 12));
  EXPECT_FALSE(AdsOn(true, 12));
  EXPECT_FLOAT_EQ(DialogDelayAfterAd(false), 0.2F);
  EXPECT_FLOAT_EQ(DialogDelayAfterAd(true), 1.2F);
}

}  // namespace
}  // namespace pelorine::progress

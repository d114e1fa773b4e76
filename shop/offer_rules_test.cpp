#include "shop/offer_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace pelorine::shop {
namespace {

// Every draw's top byte is `byte`: Between gives its minimum for 0 and its maximum for 255.
class FixedBytes final : public base::RandomSource {
 public:
  explicit FixedBytes(std::uint8_t byte) : byte_(byte) {}
  std::uint64_t NextU64() override { return std::uint64_t{byte_} << 56U; }

 private:
  std::uint8_t byte_;
};

OfferCheckInput At(int level, int coins, bool premium, int offers, int sinceOpen, std::string first = "000",
                   std::string second = "000") {
  return OfferCheckInput{level, coins, premium, offers, std::move(first), std::move(second), sinceOpen};
}

// Every offer one check can make from an input, over many generators.
std::set<std::string> Possible(const OfferCheckInput& input) {
  std::set<std::string> seen;
  for (std::uint64_t seed = 0; seed < 400; ++seed) {
    base::SeededRandom rng(seed);
    seen.insert(CheckOffer(input, rng).offer);
  }
  return seen;
}

TEST(CheckOffer, TheBranchesAtLevels14And20AndLater) {
  struct Case {
    const char* what;
    OfferCheckInput input;
    std::set<std::string> offers;
    bool reset;
  };
  const Case cases[] = {
      {"level 14, nothing offered yet", At(14, 200, false, 0, 0), {"00", "01"}, false},
      {"level 14 with an offer made", At(14, 200, false, 1, 9, "01"), {""}, false},
      {"level 20", At(20, 5000, false, 1, 3, "00"), {"03"}, true},
      {"level 20, kit offered first", At(20, 200, false, 1, 3, "03"), {""}, true},
      {"level 20, kit offered second", At(20, 200, false, 2, 3, "00", "03"), {""}, true},
      {"level 20, premium", At(20, 200, true, 0, 3), {""}, false},
      {"level 20, three offers made", At(20, 200, false, 3, 3, "00", "01"), {""}, false},
      {"level 21, 999 coins, 5 levels", At(21, 999, false, 0, 5), {"00", "01", "05", "03"}, true},
      {"level 22, premium, 5 levels", At(22, 10, true, 0, 5), {"00", "01", "05"}, true},
      {"level 21, 4 levels only", At(21, 999, false, 0, 4), {""}, false},
      {"level 25, 1000 coins", At(25, 1000, false, 0, 5), {""}, false},
      {"level 25, 1000 coins, second offer due", At(25, 1000, false, 1, 10, "00"), {""}, false},
      {"second offer", At(30, 500, false, 1, 10, "05"), {"00", "01", "03", "06", "02"}, true},
      {"second offer, premium", At(30, 500, true, 1, 10, "00"), {"01", "05", "06", "02"}, true},
      {"second offer, 9 levels", At(30, 500, false, 1, 9, "05"), {""}, false},
      {"third offer", At(40, 0, false, 2, 10, "00", "03"), {"01", "02", "04", "05", "06", "07"}, true},
      {"third offer, premium", At(40, 0, true, 2, 12, "01", "02"), {"00", "04", "05", "06", "07"}, true},
      {"fourth offer never", At(40, 0, false, 3, 50, "00", "01"), {""}, false},
      {"level 15", At(15, 0, false, 0, 50), {""}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Possible(c.input), c.offers) << c.what;
    base::SeededRandom rng(7);
    EXPECT_EQ(CheckOffer(c.input, rng).resetLevelsSinceOpen, c.reset) << c.what;
  }
}

// The first draws map to the products in a fixed order.
TEST(CheckOffer, TheFirstDrawPicksByItsValue) {
  FixedBytes low(0), high(255);
  EXPECT_EQ(CheckOffer(At(14, 0, false, 0, 0), low).offer, "00");
  EXPECT_EQ(CheckOffer(At(14, 0, false, 0, 0), high).offer, "01");
  EXPECT_EQ(CheckOffer(At(21, 0, false, 0, 5), high).offer, "03");
  EXPECT_EQ(CheckOffer(At(21, 0, true, 0, 5), high).offer, "05");
}

TEST(GenerateLimitedTimeText, ShowsOneSecondMoreThanIsLeft) {
  const std::pair<double, const char*> cases[] = {
      {0, "LIMITED TIME: 01 sec"},
      {59, "LIMITED TIME: 01 min 00 sec"},
      {90061, "LIMITED TIME: 1 Days 01 hr 01 min 02 sec"},
      {3599, "LIMITED TIME: 01 hr 00 min 00 sec"},
      {0.4, "LIMITED TIME: 01 sec"},
      {259200, "LIMITED TIME: 3 Days 00 hr 00 min 01 sec"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GenerateLimitedTimeText(seconds), text) << seconds;
}

// A Double Coin offer made 30 minutes ago: 1410 minutes left, less its 24 s offset.
TEST(ShopPageOffers, CountdownsStartBelowTheTimeLeftAndSkipTheKitForPremium) {
  const std::vector<save::LiveOffer> live{{"02", 1410 * 60}, {"03", 600}, {"99", 60}};
  const auto shown = ShopPageOffers(live, false);
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown[0].product->shopPanel, "shopPagedoubleCoinPanel");
  EXPECT_EQ(shown[0].countdown, 1410 * 60 - 24);
  EXPECT_EQ(GenerateLimitedTimeText(shown[0].countdown), "LIMITED TIME: 23 hr 29 min 37 sec");
  EXPECT_EQ(shown[1].countdown, 600 - 7);
  const auto premium = ShopPageOffers(live, true);
  ASSERT_EQ(premium.size(), 1U);
  EXPECT_EQ(premium[0].product->no, "02");
}

}  // namespace
}  // namespace pelorine::shop

// The limited-time offers: the eight offer products, which one a level's
// check makes, the countdowns the shop shows and their text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/random_source.h"
#include "save/offer_records.h"

namespace pelorine::shop {

struct OfferProduct {
  std::string_view no;  // two digits, as the offer history stores it
  std::string_view name;
  int day = 1;                   // how long the offer runs
  std::string_view storeSuffix;  // the store product it sells
  std::string_view popupPanel;   // the pop-up made by the check
  std::string_view shopPanel;    // its panel on the shop page while it runs
  int shopOffsetSeconds = 0;     // the shop countdown starts this much below the time left
  std::string_view closeButton;  // the pop-up's close button
};

inline constexpr std::array<OfferProduct, 8> kOfferProducts{{
    {"00", "Shuffle Kit", 3, "shufflekit", "shuffleKitPanel", "shopPageshuffleKitPanel", 5,
     "shuffKitCloseButton"},
    {"01", "Finder Kit", 3, "finderkit", "finderKitPanel", "shopPagefinderKitPanel", 13,
     "finderKitCloseButton"},
    {"02", "Double Coin", 1, "doublecoin", "doubleCoinPanel", "shopPagedoubleCoinPanel", 24,
     "doubleCoinCloseButton"},
    {"03", "Remove Ads Kit", 1, "removeadskit", "removeAdsKitPanel", "shopPageremoveAdsKitPanel", 7,
     "removeAdsKitCloseButton"},
    {"04", "Large Coin Pack", 1, "largecoinpack", "largeCoinPackPanel", "shopPagelargeCoinPackPanel", 32,
     "largeCoinPackCloseButton"},
    {"05", "Small Coin Pack", 1, "smallcoinpack", "smallCoinPackPanel", "shopPagesmallCoinPackPanel", 46,
     "smallCoinPackCloseButton"},
    {"06", "Mid Coin Pack", 1, "midcoinpack", "midCoinPackPanel", "shopPagemidCoinPackPanel", 51,
     "midCoinPackCloseButton"},
    {"07", "10K Coin Pack", 1, "tenkcoinpack", "tenkCoinPackPanel", "shopPagetenkCoinPackPanel", 18,
     "tenkCoinPackCloseButton"},
}};

inline constexpr std::string_view kRemoveAdsKitNo = "03";

[[nodiscard]] const OfferProduct* FindOfferProduct(std::string_view no);

// What CheckOffer reads from the record and the start-up screen.
struct OfferCheckInput {
  int savedLevel = 1;
  int coins = 0;
  bool premium = false;
  int offerCount = 0;              // offers in the history
  std::string firstOffer = "000";  // product number of the first offer, "000" for none
  std::string secondOffer = "000";
  int levelsSinceOpen = 0;  // levels completed since the app opened
};

struct OfferDecision {
  std::string offer;  // product number to offer; empty for none
  bool resetLevelsSinceOpen = false;
  bool operator==(const OfferDecision&) const = default;
};

// Chance comes from `rng`: Between for the first offers, Shuffle for the later ones.
[[nodiscard]] OfferDecision CheckOffer(const OfferCheckInput& input, base::RandomSource& rng);

// Fisher–Yates from the end with the offers' own generator.
void ShuffleOffers(std::vector<std::string>& list, base::RandomSource& rng);

// "LIMITED TIME: 1 Days 01 hr 01 min 02 sec": the seconds shown are one
// above the time left, so the text never reads 00 while the offer runs.
[[nodiscard]] std::string GenerateLimitedTimeText(double seconds);

// A shop-page panel of a running offer and where its countdown starts.
struct ShopOffer {
  const OfferProduct* product = nullptr;
  double countdown = 0;
};
// The running offers the shop page shows: the Remove Ads Kit never to a premium player.
[[nodiscard]] std::vector<ShopOffer> ShopPageOffers(const std::vector<save::LiveOffer>& live, bool premium);

}  // namespace pelorine::shop

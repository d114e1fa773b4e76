// The shop, the store's confirmation and the offers, played on the real game
// scene over the local store.
#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "services/build_settings.h"
#include "services/file_io.h"
#include "shop/store_catalogue.h"

namespace pelorine::app {
namespace {

HeadlessGame::Options At(int savedLevel) {
  HeadlessGame::Options options;
  options.savedLevel = savedLevel;
  options.resourceRoots.emplace_back(PELORINE_SOURCE_DIR "/game/tests/fixture");
  options.seed = 3;
  return options;
}

class ShopGame : public HeadlessGame {
 public:
  explicit ShopGame(int savedLevel = 4, std::string_view storeJson = {}) : HeadlessGame(At(savedLevel)) {
    EXPECT_TRUE(Loaded().ok());
    if (!storeJson.empty()) {
      EXPECT_TRUE(services::WriteFileAtomically(Folder() / "store.json", storeJson));
    }
    const auto booted = Boot();
    EXPECT_TRUE(booted) << booted.error().message;
  }
  void Run(std::string_view script) {
    const auto ran = Play(script);
    ASSERT_TRUE(ran) << ran.error().message;
  }
  std::string TextOf(std::string_view name) { return Engine().FindNode(name)->Text().text; }
  // Coins of three language rows.
  std::array<int, 3> Coins() {
    return {Save().getUserCoin("en"), Save().getUserCoin("tr"), Save().getUserCoin("ru")};
  }
  int LogCount(std::string_view text) {
    int n = 0;
    for (const auto& entry : Log().Entries()) n += entry.line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  // Buys `suffix` from the shop page and answers the store's confirmation.
  void BuyFromShop(std::string_view suffix, bool confirm) {
    Run("tap shopButton\nwait 0.1\ntap " + std::string(suffix) +
        "BuyButton\nframes 1\nexpect storeConfirmPanel shown\ntap " +
        (confirm ? "storeConfirmBuyButton" : "storeConfirmCancelButton") + "\nwait 0.2\n");
  }
};

TEST(ShopScene, PricesAreShownOnlyOnceTheStoreIsInitialised) {
  ShopGame game;
  // Before the first frame the store has not answered: no price is shown.
  for (const char* widget : {"gold240Text", "shopdoubleCoinText", "onetimeofferText"}) {
    EXPECT_EQ(game.TextOf(widget), "") << widget;
  }
  game.Run("frames 2\nexpect state store_initialized 1\n");
  EXPECT_EQ(game.TextOf("gold240Text"), "USD 0.99");
  EXPECT_EQ(game.TextOf("ultimatebundleText"), "USD 47.99");
  EXPECT_EQ(game.TextOf("shopdoubleCoinText"), "USD 4.99");
  EXPECT_EQ(game.TextOf("doubleCoinText"), "USD 4.99");
  EXPECT_EQ(game.TextOf("onetimeofferText"), "USD 9.99");
}

// A malformed catalogue is one clear line; the shop opens without prices and its buy buttons disabled.
TEST(ShopScene, AMalformedCatalogueLeavesTheShopWithoutPrices) {
  ShopGame game(4, R"({"currency": "USD", "prices": {"USD": {"gold240": 0.99}}})");
  game.Run(
      "wait 0.5\nexpect state store_initialized 0\ntap shopButton\nwait 0.1\nexpect shopPage shown\n"
      "expect gold240BuyButton disabled\nexpect removeadskitBuyButton disabled\n");
  game.Page().Store().BuyProductID(shop::ProductId("gold240"));
  game.Run("frames 2\nexpect storeConfirmPanel hidden\n");
  EXPECT_EQ(game.TextOf("gold240Text"), "");
  EXPECT_EQ(game.LogCount("store.json"), 1);
  EXPECT_EQ(game.LogCount("store: "), 1);
  EXPECT_EQ(game.LogCount("BuyProductID FAIL. Not initialized."), 1);
}

TEST(ShopScene, AConfirmedPurchaseIsGrantedToEveryRowOnceAndReloadsTheScene) {
  ShopGame game;
  game.Run("wait 0.5\n");
  const auto before = game.Coins();
  const game::GamePage* first = &game.Page();
  game.BuyFromShop("gold240", true);
  EXPECT_EQ(game.Coins(), (std::array{before[0] + 240, before[1] + 240, before[2] + 240}));
  EXPECT_NE(&game.Page(), first) << "the scene reloads after a grant";
  EXPECT_EQ(game.LogCount("basarili alisveris 240 altın"), 1);
  EXPECT_EQ(
      game.LogCount("ProcessPurchase: Complete. Product:vuz.aruzazurevav.adideravozovuro.gold240 - LOCAL."),
      1);
  EXPECT_EQ(game.Store().OpenTransactions(), 0U);
  const auto ledger = services::ReadWholeFile(game.Folder() / "purchase-ledger.txt");
  ASSERT_TRUE(ledger);
  EXPECT_EQ(*ledger, game.Save().lastGrantedTransaction() + "\n");
}

TEST(ShopScene, ACancelledOrDeferredPurchaseGrantsNothingUntilPaid) {
  ShopGame game;
  game.Run("wait 0.5\n");
  const auto before = game.Coins();
  game.BuyFromShop("gold720", false);
  game.Run("key back\nwait 0.1\n");
  EXPECT_EQ(game.Coins(), before);
  game.Store().SetNextAnswer(services::StoreAnswer::kDefer);
  game.BuyFromShop("gold720", true);
  game.Run("key back\nwait 0.1\n");
  EXPECT_EQ(game.Coins(), before);
  EXPECT_EQ(game.LogCount("Purchase of vuz.aruzazurevav.adideravozovuro.gold720 is deferred"), 1);
  EXPECT_EQ(game.Store().OpenTransactions(), 1U);
  // The back key on the confirmation cancels it.
  game.Run(
      "tap shopButton\nwait 0.1\ntap gold240BuyButton\nframes 1\nkey back\nframes 1\n"
      "expect storeConfirmPanel hidden\nexpect shopPage shown\n");
  EXPECT_EQ(game.Coins(), before);
  game.Store().SettleDeferred();
  game.Run("wait 0.2\n");
  EXPECT_EQ(game.Coins(), (std::array{before[0] + 720, before[1] + 720, before[2] + 720}));
}

// Both remove the ads; only the kit adds coins. The shop then shows the premium notice.
TEST(ShopScene, RemoveAdsKitAndNoAdsBothMakeThePlayerPremium) {
  for (const auto& [suffix, coins] : {std::pair{"noads2", 0}, std::pair{"removeadskit", 400}}) {
    SCOPED_TRACE(suffix);
    ShopGame game;
    game.Run("wait 0.5\n");
    game.Ads().CreateBanner(services::build_settings::kBannerAdUnitId,
                            services::BannerPosition::kBottomCenter);
    game.Ads().ShowBanner(services::build_settings::kBannerAdUnitId);
    const int before = game.Save().getUserCoin("en");
    game.Store().InitiatePurchase(shop::ProductId(suffix));
    game.Run("frames 1\ntap storeConfirmBuyButton\nwait 0.2\n");
    EXPECT_EQ(game.Save().getPurchasePremium(), 1);
    EXPECT_EQ(game.Save().getUserCoin("en"), before + coins);
    EXPECT_FALSE(game.Ads().IsBannerVisible(services::build_settings::kBannerAdUnitId));
    game.Run("tap shopButton\nwait 0.1\nexpect premiumPanel shown\nexpect removeAdsPanel hidden\n");
  }
}

// A purchase delivered again (the store never heard the acknowledgement) is acknowledged, not granted.
TEST(ShopScene, ATransactionTheSaveHoldsIsNotGrantedAgain) {
  ShopGame game;
  game.Run("wait 0.5\n");
  game.BuyFromShop("gold240", true);
  const auto after = game.Coins();
  services::ProductInfo again{shop::ProductId("gold240"), true, "USD", "0.99",
                              game.Save().lastGrantedTransaction()};
  EXPECT_EQ(game.Page().Store().ProcessPurchase(again), services::PurchaseProcessingResult::kComplete);
  EXPECT_EQ(game.Coins(), after);
  EXPECT_EQ(game.LogCount("ProcessPurchase: already granted."), 1);
}

// Saved level 14, no offer yet: one of the kits pops up with three days on its countdown.
TEST(OfferScene, Level14OffersAKitWithThreeDays) {
  ShopGame game(14);
  game.Run("wait 0.2\ntap startButton\nwait 4.5\nexpect iapOfferPanel shown\n");
  const bool finder = game.Engine().FindNode("finderKitPanel")->ActiveInHierarchy();
  const bool shuffle = game.Engine().FindNode("shuffleKitPanel")->ActiveInHierarchy();
  EXPECT_NE(finder, shuffle);
  EXPECT_EQ(game.Save().getOfferCount(), 1);
  const std::string text = game.TextOf(finder ? "finderKitLimitedTimeText" : "shuffleKitLimitedTimeText");
  // The countdown runs once the pop-up has grown: a moment under three days left.
  EXPECT_EQ(text, "LIMITED TIME: 3 Days 00 hr 00 min 00 sec");
  // The pop-up covers the grid: a swipe over it spells nothing. (The grid's
  // top row lies under the pop-up's buy button since the banner lifted it.)
  const auto remaining = game.Page().Words().kalanKelimeler;
  game.Run("swipe 3 5\nswipe 6 8\nwait 1\n");
  EXPECT_EQ(game.Page().Words().kalanKelimeler, remaining);
  game.Run(std::string("tap ") + (finder ? "finderKitCloseButton" : "shuffKitCloseButton") +
           "\nwait 0.6\nexpect iapOfferPanel hidden\n");
  // The offer stays on the shop page while it runs.
  game.Run(std::string("tap shopButton\nwait 0.1\nexpect ") +
           (finder ? "shopPagefinderKitPanel" : "shopPageshuffleKitPanel") + " shown\n");
}

// The shop opened 30 minutes into a Double Coin offer: 1410 minutes less the panel's 24 s.
TEST(OfferScene, TheShopCountsDownARunningDoubleCoinOffer) {
  ShopGame game(30);
  game.Run("wait 0.5\n");
  ASSERT_TRUE(game.Save().saveOffer("02").ok());
  game.Clock().Set(base::LocalDateTime{2026, 1, 1, 12, 30, 0});
  game.Run(
      "tap shopButton\nframes 1\nexpect shopPagedoubleCoinPanel shown\nexpect shopPagefinderKitPanel "
      "hidden\n");
  // 84576 s at the tap, less the frame that took it: one second shown above the time left.
  EXPECT_EQ(game.TextOf("shopPagedoubleCoinLimitedTimeText"), "LIMITED TIME: 23 hr 29 min 36 sec");
  game.Run("wait 2\n");
  EXPECT_EQ(game.TextOf("shopPagedoubleCoinLimitedTimeText"), "LIMITED TIME: 23 hr 29 min 34 sec");
}

TEST(OfferScene, TheOneTimeOfferSellsTheBundleAndGoesOn) {
  ShopGame game;
  game.Run("wait 0.5\n");
  game.Page().showOneTimeOffer();
  game.Run(
      "frames 1\nexpect oneTimeOfferPanel shown\nexpect onetimeofferText text USD 9.99\n"
      "tap oneTimeOfferCloseButton\nframes 2\nexpect oneTimeOfferPanel hidden\n");
  EXPECT_FALSE(game.TextOf("oneTimeOfferTitleText").empty());
}

}  // namespace
}  // namespace pelorine::app

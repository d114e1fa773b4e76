// The limited-time offers on the game screen (OfferIAP): the check made when
// a level's grid is built, the pop-up it makes, the countdowns of the pop-up
// and of the shop page, and the one-time offer of the Next chain.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "base/random_source.h"
#include "game/game_part.h"

namespace pelorine::game {

class OfferIAP final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {"iapOfferPanel",
                                                  "VerticalHolderPanel",
                                                  "oneTimeOfferPanel",
                                                  "oneTimeOfferTitleText",
                                                  "oneTimeOfferInfoText",
                                                  "shuffleKitPanel",
                                                  "finderKitPanel",
                                                  "doubleCoinPanel",
                                                  "removeAdsKitPanel",
                                                  "largeCoinPackPanel",
                                                  "smallCoinPackPanel",
                                                  "midCoinPackPanel",
                                                  "tenkCoinPackPanel",
                                                  "shopPageshuffleKitPanel",
                                                  "shopPagefinderKitPanel",
                                                  "shopPagedoubleCoinPanel",
                                                  "shopPageremoveAdsKitPanel",
                                                  "shopPagelargeCoinPackPanel",
                                                  "shopPagesmallCoinPackPanel",
                                                  "shopPagemidCoinPackPanel",
                                                  "shopPagetenkCoinPackPanel",
                                                  "shuffleKitLimitedTimeText",
                                                  "finderKitLimitedTimeText",
                                                  "doubleCoinLimitedTimeText",
                                                  "removeAdsKitLimitedTimeText",
                                                  "largeCoinPackLimitedTimeText",
                                                  "smallCoinPackLimitedTimeText",
                                                  "midCoinPackLimitedTimeText",
                                                  "tenkCoinPackLimitedTimeText",
                                                  "shopPageshuffleKitLimitedTimeText",
                                                  "shopPagefinderKitLimitedTimeText",
                                                  "shopPagedoubleCoinLimitedTimeText",
                                                  "shopPageremoveAdsKitLimitedTimeText",
                                                  "shopPagelargeCoinPackLimitedTimeText",
                                                  "shopPagesmallCoinPackLimitedTimeText",
                                                  "shopPagemidCoinPackLimitedTimeText",
                                                  "shopPagetenkCoinPackLimitedTimeText"};

  explicit OfferIAP(PartContext context);

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  void Update() override;
  bool OnBackKey() override;
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  // An offer's pop-up or the one-time offer is up: nothing under it takes a swipe.
  [[nodiscard]] bool CoversGrid() const;
  void CheckOffer();
  void GetShopPageOffers();
  // Makes the offer of product `no` ("00" … "07"): OfferShuffleKit() and its seven twins.
  void MakeOffer(std::string_view no);
  // Closes the pop-up of product `no`: ShuffKitCloseButton() and its seven twins.
  void CloseOffer(std::string_view no);
  void showOneTimeOffer();
  void OneTimeOfferCloseButtonClick();

 private:
  [[nodiscard]] int& LevelsSinceOpen();

  float timeRemainings = 0;
  bool timerIsRunning = false;
  std::array<double, 8> shopCountdowns_{};  // timeRemaining_for_shuffle … _for_10kcoin, by product number
  int kontrol = 0;
  int fallbackLevelsSinceOpen_ = 0;  // when no start-up screen is running (tests)
  std::unique_ptr<base::RandomSource> rng;
};

}  // namespace pelorine::game

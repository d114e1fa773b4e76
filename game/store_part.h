// The store on the game screen (StoreIAP): declares the catalogue to the
// purchase service, fills the price widgets once it is initialised, starts
// purchases, grants what a completed one buys, and draws the confirmation a
// local store asks the player for. A grant is written with its transaction
// in one save and listed in the purchase ledger, so a purchase the store
// delivers again (after a crash before its acknowledgement) is not granted twice.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "game/game_part.h"
#include "services/purchase_service.h"

namespace pelorine::game {

inline constexpr std::string_view kPurchaseLedgerFileName = "purchase-ledger.txt";

class StoreIAP final : public GamePart, public services::PurchaseListener {
 public:
  static constexpr std::string_view kWidgets[] = {
      "gold240Text", "gold720Text", "gold1340Text", "gold2940Text", "gold6240Text", "gold13440Text",
      "gold28800Text", "bigbundleText", "superbundleText", "hugebundleText", "megabundleText",
      "ultimatebundleText", "noadsText", "onetimeofferText", "finderKitText", "shopfinderKitText",
      "shuffleKitText", "shopshuffleKitText", "doubleCoinText", "shopdoubleCoinText", "removeAdsKitText",
      "shopremoveAdsKitText", "largeCoinPackText", "shoplargeCoinPackText", "smallCoinPackText",
      "shopsmallCoinPackText", "midCoinPackText", "shopmidCoinPackText", "tenkCoinPackText",
      "shoptenkCoinPackText",
      // the local store's confirmation
      "storeConfirmPanel", "storeConfirmTitleText", "storeConfirmProductText", "storeConfirmPriceText",
      "storeConfirmBuyButton", "storeConfirmCancelButton", "storeConfirmBuyText", "storeConfirmCancelText"};

  explicit StoreIAP(PartContext context);
  ~StoreIAP() override;

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  void Update() override;
  bool OnBackKey() override;
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  // The store's confirmation is up: nothing under it takes a swipe.
  [[nodiscard]] bool CoversGrid() const { return confirmationShown_; }
  void InitializePurchasing();
  [[nodiscard]] bool IsInitialized() const { return initialized_; }
  void SetAdPrice();
  void BuyProductID(std::string_view productId);
  // The buy operation of a product, by its suffix ("gold240" for BuyGold240).
  void Buy(std::string_view suffix);

  void OnInitialized() override;
  void OnInitializeFailed(services::PurchaseInitFailure reason) override;
  services::PurchaseProcessingResult ProcessPurchase(const services::ProductInfo& product) override;
  void OnPurchaseFailed(const services::ProductInfo& product, services::PurchaseFailure reason) override;
  void OnDeferredPurchase(const services::ProductInfo& product) override;

 private:
  [[nodiscard]] services::PurchaseService* Service() const { return Services().purchases.get(); }
  void Log(const std::string& line) const;
  void ReadLedger();
  // Adds a granted transaction to the ledger file; false when it could not be written.
  bool Record(const std::string& transactionId);
  void RefreshConfirmation();

  bool initialized_ = false;
  int storeInitialized = 0;  // the prices were filled
  int return_complete = 1;
  std::optional<services::ProductInfo> the_product;
  std::set<std::string, std::less<>> ledger_;
  bool confirmationShown_ = false;
  std::optional<bool> buyButtonsEnabled_;
};

}  // namespace pelorine::game

/*
 * Sells the products of the shop catalogue through the purchase service and writes what a
 * completed purchase grants into the save. A tap runs Buy and then BuyProductID, and the outcome
 * comes back through the listener calls, where ProcessPurchase does the granting.
 * InitializePurchasing has to run first, since it reads the ledger and hands this object to the
 * service. From then on Update watches initialized_, switches the buy buttons, fills the prices
 * once and keeps the confirmation panel in step with the service. The ledger and the save's last
 * granted transaction together decide whether a delivered purchase is new.
 */
#include "game/store_part.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

#include "game/game_page.h"
#include "services/build_settings.h"
#include "services/file_io.h"
#include "services/store_confirmation.h"
#include "shell/scene_loader.h"
#include "shop/store_catalogue.h"

namespace pelorine::game {

namespace {

// Each product's price widgets: the offer products have the pop-up's and the shop page's.
struct PriceWidgets {
  // Turned into a product id by ProductId, so it has to be spelled as in the catalogue; SetAdPrice
  // skips an entry whose product the service does not find.
  std::string_view suffix;
  // An empty name marks a slot without a widget.
  std::array<std::string_view, 2> widgets;
};
// A table is needed because the widget names do not follow from the suffix: "bundle2" fills
// "onetimeofferText", "noads2" fills "noadsText" and "noAdsIapPanelBuyText". The size must match
// the rows: one row too many does not compile, one too few leaves an entry with an empty suffix at
// the end.
constexpr std::array<PriceWidgets, 22> kPriceWidgets{{
    {"gold240", {"gold240Text", ""}},
    {"gold720", {"gold720Text", ""}},
    {"gold1340", {"gold1340Text", ""}},
    {"gold2940", {"gold2940Text", ""}},
    {"gold6240", {"gold6240Text", ""}},
    {"gold13440", {"gold13440Text", ""}},
    {"gold28800", {"gold28800Text", ""}},
    {"bigbundle", {"bigbundleText", ""}},
    {"superbundle", {"superbundleText", ""}},
    {"hugebundle", {"hugebundleText", ""}},
    {"megabundle", {"megabundleText", ""}},
    {"ultimatebundle", {"ultimatebundleText", ""}},
    {"noads2", {"noadsText", "noAdsIapPanelBuyText"}},
    {"bundle2", {"onetimeofferText", ""}},
    {"finderkit", {"finderKitText", "shopfinderKitText"}},
    {"shufflekit", {"shuffleKitText", "shopshuffleKitText"}},
    {"doublecoin", {"doubleCoinText", "shopdoubleCoinText"}},
    {"removeadskit", {"removeAdsKitText", "shopremoveAdsKitText"}},
    {"largecoinpack", {"largeCoinPackText", "shoplargeCoinPackText"}},
    {"smallcoinpack", {"smallCoinPackText", "shopsmallCoinPackText"}},
    {"midcoinpack", {"midCoinPackText", "shopmidCoinPackText"}},
    {"tenkcoinpack", {"tenkCoinPackText", "shoptenkCoinPackText"}},
}};

// The handler of a buy button: "gold240BuyButton" runs "Gold240BuyButtonClick".
std::string BuyHandler(std::string_view suffix, std::string_view where) {
  std::string name = std::string(suffix) + std::string(where) + "BuyButtonClick";
  // toupper is undefined for negative values, hence the cast through unsigned char. name[0] exists
  // even for an empty suffix, because the fixed ending is already appended.
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// Null both when there is no service and when the service does not ask for confirmation itself, so
// callers need only one check.
services::StoreConfirmationPrompt* Prompt(services::PurchaseService* service) {
  return dynamic_cast<services::StoreConfirmationPrompt*>(service);
}

}  // namespace

StoreIAP::StoreIAP(PartContext context) : GamePart(context) {}

StoreIAP::~StoreIAP() {
  // The service was given this object as its listener, so it must let go of it before the members
  // are destroyed.
  if (Service() != nullptr) Service()->Detach(*this);
}

void StoreIAP::Log(const std::string& line) const {
  if (Services().log) Services().log->Info(line);
}

void StoreIAP::RegisterHandlers(shell::ButtonBinder& binder) {
  // Both handlers are bound for each product, whether or not the scene has a pop-up for it. The
  // lambdas copy only the view of the suffix, so the catalogue's characters must outlive the
  // binder.
  for (const shop::StoreProduct& product : shop::kStoreProducts) {
    const std::string_view suffix = product.suffix;
    // The shop page's button, and the offer pop-up's for the eight offer products.
    binder.Add(BuyHandler(suffix, ""), [this, suffix] { Buy(suffix); });
    binder.Add(BuyHandler(suffix, "Popup"), [this, suffix] { Buy(suffix); });
  }
  binder.Add("StoreConfirmBuyButtonClick", [this] {
    if (auto* prompt = Prompt(Service())) prompt->Confirm();
    // Refreshed at once, so the panel follows the answer without waiting for the next Update.
    RefreshConfirmation();
  });
  binder.Add("StoreConfirmCancelButtonClick", [this] {
    if (auto* prompt = Prompt(Service())) prompt->Cancel();
    RefreshConfirmation();
  });
}

void StoreIAP::InitializePurchasing() {
  // The ledger comes before Initialize, so that a purchase delivered by the service is already
  // checked against the earlier transactions. It is read even when there is no service.
  ReadLedger();
  if (Service() == nullptr) return;
  std::vector<services::ProductDefinition> products;
  products.reserve(shop::kStoreProducts.size());
  for (const shop::StoreProduct& product : shop::kStoreProducts) {
    products.push_back({shop::ProductId(product.suffix), product.consumable
                                                             ? services::ProductType::kConsumable
                                                             : services::ProductType::kNonConsumable});
  }
  Service()->Initialize(products, *this);
}

// Only sets the flag; the buttons and prices follow in the next Update.
void StoreIAP::OnInitialized() { initialized_ = true; }

void StoreIAP::OnInitializeFailed(services::PurchaseInitFailure /*reason*/) {}

void StoreIAP::Update() {
  // Without a store there is nothing to buy: the buy buttons say so by being disabled.
  if (buyButtonsEnabled_ != IsInitialized()) {
    // The optional starts empty, and an empty optional differs from both true and false, so the
    // first Update sets the buttons even if the store is not ready. After that the loop runs only
    // when the state changes.
    buyButtonsEnabled_ = IsInitialized();
    for (const shop::StoreProduct& product : shop::kStoreProducts) {
      for (std::string_view where : {"BuyButton", "PopupBuyButton"}) {
        // For "gold240" this looks up "gold240BuyButton" and "gold240PopupBuyButton"; a name
        // without a node is skipped.
        if (engine::Node* button = W(std::string(product.suffix) + std::string(where))) {
          button->interactable = IsInitialized();
          button->image.sprite = IsInitialized() ? "images/button_green" : "images/button_gray";
        }
      }
    }
  }
  // storeInitialized makes this a single fill: later frames find it at 1 and leave the price texts
  // alone.
  if (storeInitialized == 0 && IsInitialized()) {
    storeInitialized = 1;
    SetAdPrice();
  }
  RefreshConfirmation();
}

void StoreIAP::SetAdPrice() {
  if (!IsInitialized()) return;
  for (const PriceWidgets& entry : kPriceWidgets) {
    const auto product = Service()->FindProduct(shop::ProductId(entry.suffix));
    // The widgets of a product the service does not know keep the text they had.
    if (!product) continue;
    std::ostringstream price;
    price << product->isoCurrencyCode << ' ' << product->localizedPrice;
    for (std::string_view name : entry.widgets) {
      if (engine::Node* node = name.empty() ? nullptr : W(name)) node->SetText(price.str());
    }
  }
}

void StoreIAP::Buy(std::string_view suffix) {
  PlaySound(1, "sounds/buttonSound");
  BuyProductID(shop::ProductId(suffix));
}

void StoreIAP::BuyProductID(std::string_view productId) {
  // The buttons are disabled without a store, but this method is public and can be called without
  // them, so it checks again.
  if (!IsInitialized()) {
    Log("BuyProductID FAIL. Not initialized.");
    return;
  }
  const auto product = Service()->FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  Log("Purchasing product:" + std::string(productId));
  Service()->InitiatePurchase(productId);
  // A service that asks for confirmation may be waiting already, and this brings the panel up in
  // the same call.
  RefreshConfirmation();
}

// Returns kComplete only once the purchase is settled here, and kPending when it must not be
// acknowledged yet. The order matters: deferred purchases leave first, then repeats, then the
// previous transaction is secured, and only then is the new one granted.
services::PurchaseProcessingResult StoreIAP::ProcessPurchase(const services::ProductInfo& product) {
  the_product = product;
  if (Service()->IsPurchaseDeferred(product.id)) return services::PurchaseProcessingResult::kPending;
  const std::string& transaction = product.transactionId;
  // Delivered again after a crash before the acknowledgement: the save already holds it.
  if (ledger_.contains(transaction) || Save().lastGrantedTransaction() == transaction) {
    // Reached with only the save knowing the transaction, as after a crash between the grant and
    // Record. The ledger catches up here; if it cannot be written, the purchase stays pending.
    if (!ledger_.contains(transaction) && !Record(transaction))
      return services::PurchaseProcessingResult::kPending;
    Log("ProcessPurchase: already granted. Product:" + product.id + " - " + transaction);
    return services::PurchaseProcessingResult::kComplete;
  }
  // The save remembers one transaction: the one before must be in the ledger first.
  const std::string previous = Save().lastGrantedTransaction();
  // Granting B replaces A as the save's last transaction. If A's ledger entry had failed, A would
  // then be known nowhere and a second delivery would grant it again. So A is recorded first, and
  // B waits while that fails.
  if (!previous.empty() && !ledger_.contains(previous) && !Record(previous)) {
    return services::PurchaseProcessingResult::kPending;
  }
  const shop::StoreProduct* bought = shop::FindStoreProduct(product.id);
  if (bought == nullptr) {
    Log("bu ürün tanımlı değil");
  } else {
    if (bought->grant.premium && Services().ads)
      Services().ads->HideBanner(services::build_settings::kBannerAdUnitId);
    if (const Status granted = Save().grantPurchase(bought->grant, transaction); !granted.ok()) {
      // Not acknowledged: the store delivers it again at the next start.
      if (Services().log) Services().log->Error("ProcessPurchase: not granted: " + granted.error().message);
      return services::PurchaseProcessingResult::kPending;
    }
    Log(shop::GrantLogLine(*bought));
    // The result can be ignored: the save already holds this transaction, and the next delivery of
    // it, or the next purchase, tries the ledger again.
    Record(transaction);
    shell::SceneLoader(Engine()).LoadGamePage();
  }
  Log("ProcessPurchase: Complete. Product:" + product.id + " - " + transaction);
  return return_complete == 1 ? services::PurchaseProcessingResult::kComplete
                              : services::PurchaseProcessingResult::kPending;
}

void StoreIAP::OnPurchaseFailed(const services::ProductInfo& /*product*/,
                                services::PurchaseFailure /*reason*/) {
  RefreshConfirmation();
}

void StoreIAP::OnDeferredPurchase(const services::ProductInfo& product) {
  Log("Purchase of " + product.id + " is deferred");
}

void StoreIAP::ReadLedger() {
  auto text = services::ReadWholeFile(Engine().DataFolder() / kPurchaseLedgerFileName);
  // No readable file, as before the first purchase, leaves the set as it is.
  if (!text) return;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) ledger_.insert(line);
  }
}

// Rewrites the whole file from the set, one id per line, in the set's sorted order and not the
// order of purchase. Callers pass only ids not yet in the ledger, because a failed write erases
// the id again to keep memory and file equal.
bool StoreIAP::Record(const std::string& transactionId) {
  ledger_.insert(transactionId);
  std::string text;
  for (const std::string& id : ledger_) text += id + "\n";
  if (auto written = services::WriteFileAtomically(Engine().DataFolder() / kPurchaseLedgerFileName, text);
      !written) {
    ledger_.erase(transactionId);
    if (Services().log) Services().log->Error("purchase ledger: " + written.error().message);
    return false;
  }
  return true;
}

// The local store asks the player before it takes the money; a platform store draws its own.
void StoreIAP::RefreshConfirmation() {
  engine::Node* panel = W("storeConfirmPanel");
  auto* prompt = Prompt(Service());
  const bool waiting = prompt != nullptr && prompt->Confirmation().has_value();
  // Acts only when the prompt appears or goes away, so calling this every frame costs little and
  // the texts are written once per appearance.
  if (panel == nullptr || waiting == confirmationShown_) return;
  confirmationShown_ = waiting;
  panel->SetActive(waiting);
  if (!waiting) return;
  const services::StoreConfirmation& asked = *prompt->Confirmation();
  const shop::StoreProduct* product = shop::FindStoreProduct(asked.productId);
  std::string what = product != nullptr ? shop::GrantLogLine(*product) : asked.productId;
  std::string description;
  if (product != nullptr) {
    const auto& g = product->grant;
    if (g.premium) description += "No ads\n";
    if (g.coins > 0) description += std::to_string(g.coins) + " coins\n";
    if (g.finders > 0) description += std::to_string(g.finders) + " finders\n";
    if (g.shuffles > 0) description += std::to_string(g.shuffles) + " shuffles\n";
    if (g.hints > 0) description += std::to_string(g.hints) + " hints\n";
    // Each part ends in a line break; the last one is dropped so that the text has no empty line
    // at its end. Premium with 500 coins gives "No ads", a break, then "500 coins".
    if (!description.empty()) description.pop_back();
  } else {
    description = what;
  }
  const std::pair<const char*, std::string> texts[] = {
      {"storeConfirmTitleText", "Confirm your purchase"},
      {"storeConfirmProductText", description},
      {"storeConfirmPriceText", asked.isoCurrencyCode + " " + asked.localizedPrice},
      {"storeConfirmBuyText", "Buy"},
      {"storeConfirmCancelText", "Cancel"},
  };
  for (const auto& [name, text] : texts) {
    if (engine::Node* node = W(name)) node->SetText(text);
  }
}

bool StoreIAP::OnBackKey() {
  auto* prompt = Prompt(Service());
  // With no question open the key is left to others by returning false.
  if (prompt == nullptr || !prompt->Confirmation()) return false;
  prompt->Cancel();
  RefreshConfirmation();
  return true;
}

void StoreIAP::AddState(engine::JsonObjectWriter& json) const {
  json.Add("store_initialized", storeInitialized);
}

}  // namespace pelorine::game

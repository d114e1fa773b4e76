/*
 * Decides when a limited-time offer appears, shows it and runs its clock. CheckOffer gathers the
 * player's state from the save, lets the shop rules decide and passes a chosen product to
 * MakeOffer, which records it and opens the pop-up. Update then counts down both the pop-up and
 * the shop page, whose times GetShopPageOffers fills in. The pop-ups share one holder panel and
 * one clock, so only one can be up at a time.
 */
#include "game/offer_part.h"

#include <cmath>

#include "game/game_page.h"
#include "shell/splash_screen.h"
#include "shop/offer_rules.h"
#include "texts/text_keys.h"

namespace pelorine::game {

namespace {

// "shuffleKitPanel" -> "shuffleKitLimitedTimeText"
std::string TimeTextOf(std::string_view panel) {
  // Cuts the last five characters without comparing them, so the name passed in has to end in
  // "Panel".
  return std::string(panel.substr(0, panel.size() - std::string_view("Panel").size())) + "LimitedTimeText";
}

// Works by address, so the argument must be an element of kOfferProducts itself; a copy would give
// a meaningless index.
std::size_t IndexOf(const shop::OfferProduct& product) {
  return static_cast<std::size_t>(&product - shop::kOfferProducts.data());
}

}  // namespace

OfferIAP::OfferIAP(PartContext context) : GamePart(context), rng(Engine().NewRandom("offers")) {}

// Returns a reference so that CheckOffer can reset the counter where it lives, whether on the
// start-up screen or in the fallback.
int& OfferIAP::LevelsSinceOpen() {
  auto* splash = Engine().FindController<shell::SplashScreen>();
  return splash != nullptr ? splash->levelcompletedsinceappopen : fallbackLevelsSinceOpen_;
}

void OfferIAP::RegisterHandlers(shell::ButtonBinder& binder) {
  for (const shop::OfferProduct& offer : shop::kOfferProducts) {
    binder.Add(shell::HandlerFor(offer.closeButton).name, [this, no = offer.no] { CloseOffer(no); });
  }
  binder.Add("OneTimeOfferCloseButtonClick", [this] { OneTimeOfferCloseButtonClick(); });
}

bool OfferIAP::CoversGrid() const {
  for (std::string_view panel : {"iapOfferPanel", "oneTimeOfferPanel"}) {
    const engine::Node* node = W(panel);
    if (node != nullptr && node->Active()) return true;
  }
  return false;
}

void OfferIAP::CheckOffer() {
  const std::string language = Save().getUserLanguage();
  shop::OfferCheckInput input;
  input.savedLevel = Save().getUserLevel(language);
  input.coins = Save().getUserCoin(language);
  input.premium = Save().getPurchasePremium() == 1;
  input.offerCount = Save().getOfferCount();
  input.firstOffer = Save().GetFirstOfferProductNo();
  input.secondOffer = Save().GetSecondOfferProductNo();
  int& since = LevelsSinceOpen();
  input.levelsSinceOpen = since;
  const shop::OfferDecision decision = shop::CheckOffer(input, *rng);
  if (!decision.offer.empty()) MakeOffer(decision.offer);
  if (decision.resetLevelsSinceOpen) since = 0;
}

void OfferIAP::MakeOffer(std::string_view no) {
  const shop::OfferProduct* product = shop::FindOfferProduct(no);
  if (product == nullptr) return;
  // Days to seconds: a two-day offer starts at 172800.
  timeRemainings = static_cast<float>(product->day) * 86400;
  timerIsRunning = false;
  // Saved before the widgets are looked up, so the offer counts as made even in a scene that
  // cannot show its pop-up.
  Logged(Save().saveOffer(no));
  engine::Node* holder = W("iapOfferPanel");
  engine::Node* panel = W(product->popupPanel);
  if (holder == nullptr || panel == nullptr) return;
  for (const shop::OfferProduct& other : shop::kOfferProducts) {
    if (engine::Node* n = W(other.popupPanel)) n->SetActive(false);
  }
  holder->SetActive(true);
  holder->SetAsLastSibling();
  panel->SetActive(true);
  panel->scale = {0, 0};
  const std::string text = shop::GenerateLimitedTimeText(timeRemainings);
  if (engine::Node* t = W(TimeTextOf(product->popupPanel))) t->SetText(text);
  // The clock starts only when the half-second growth is over; until then the label shows the full
  // time set above.
  ScaleTo(*panel, 1, 0.5f).OnComplete([this] { timerIsRunning = true; });
  // Lets the next GetShopPageOffers enlarge the shop's holder again for the new offer.
  kontrol = 0;
}

void OfferIAP::CloseOffer(std::string_view no) {
  const shop::OfferProduct* product = shop::FindOfferProduct(no);
  engine::Node* panel = product != nullptr ? W(product->popupPanel) : nullptr;
  if (panel == nullptr) return;
  PlaySound(1, "sounds/buttonSound");
  // The panels are switched off only after the shrink, as hiding them at once would cut the
  // animation short.
  ScaleTo(*panel, 0, 0.5f).OnComplete([this, panel] {
    panel->SetActive(false);
    if (engine::Node* holder = W("iapOfferPanel")) holder->SetActive(false);
  });
}

// Closes one thing per key press, pop-ups before the one-time offer. True tells the caller that
// the key has been used.
bool OfferIAP::OnBackKey() {
  for (const shop::OfferProduct& product : shop::kOfferProducts) {
    engine::Node* panel = W(product.popupPanel);
    if (panel != nullptr && panel->ActiveInHierarchy()) {
      CloseOffer(product.no);
      return true;
    }
  }
  if (engine::Node* once = W("oneTimeOfferPanel"); once != nullptr && once->Active()) {
    OneTimeOfferCloseButtonClick();
    return true;
  }
  return false;
}

void OfferIAP::Update() {
  const double dt = Engine().DeltaTime();
  if (timerIsRunning) {
    if (timeRemainings > 0) {
      timeRemainings -= static_cast<float>(dt);
      const std::string text = shop::GenerateLimitedTimeText(timeRemainings);
      for (const shop::OfferProduct& product : shop::kOfferProducts) {
        // The shared clock is written to every pop-up's label, so Update need not know which
        // product is showing.
        if (engine::Node* t = W(TimeTextOf(product.popupPanel))) t->SetText(text);
      }
    } else {
      // The last step can overshoot, say from 0.01 to -0.006, so the frame after it puts the value
      // back to 0 and stops the clock. The pop-up itself stays open.
      timeRemainings = 0;
      timerIsRunning = false;
    }
  }
  for (const shop::OfferProduct& product : shop::kOfferProducts) {
    double& left = shopCountdowns_[IndexOf(product)];
    if (left > 0) {
      left -= dt;
      if (engine::Node* t = W(TimeTextOf(product.shopPanel))) t->SetText(shop::GenerateLimitedTimeText(left));
    } else {
      left = 0;
    }
  }
}

void OfferIAP::GetShopPageOffers() {
  const bool premium = Save().getPurchasePremium() == 1;
  // These two panels are hidden first and come back below only if their offers are still live.
  for (std::string_view kit : {"00", "01"}) {
    if (engine::Node* n = W(shop::FindOfferProduct(kit)->shopPanel)) n->SetActive(false);
  }
  const auto live = Save().GetLiveOffers();
  if (kontrol == 0) {
    if (engine::Node* holder = W("VerticalHolderPanel")) {
      engine::Vec2 size = holder->Size();
      // Each live offer adds a tenth, compounded: two offers turn a height of 1000 into 1210. The
      // kontrol test keeps later visits from growing the panel again until another offer is made.
      for (std::size_t i = 0; i < live.size(); ++i) size.y *= 1.1f;
      holder->SetSize(size);
    }
  }
  ++kontrol;
  for (const shop::ShopOffer& offer : shop::ShopPageOffers(live, premium)) {
    if (engine::Node* n = W(offer.product->shopPanel)) n->SetActive(true);
    shopCountdowns_[IndexOf(*offer.product)] = offer.countdown;
    if (engine::Node* t = W(TimeTextOf(offer.product->shopPanel)))
      t->SetText(shop::GenerateLimitedTimeText(offer.countdown));
  }
  // Has to follow the loop, which may just have switched this panel on.
  if (premium) {
    if (engine::Node* n = W("shopPageremoveAdsKitPanel")) n->SetActive(false);
  }
}

void OfferIAP::showOneTimeOffer() {
  for (const char* name : {"successPanel", "settingsButton", "shopButton"}) {
    if (engine::Node* n = W(name)) n->SetActive(false);
  }
  if (engine::Node* panel = W("oneTimeOfferPanel")) panel->SetActive(true);
  if (engine::Node* t = W("oneTimeOfferTitleText")) t->SetText(Text(texts::text_keys::kOnetimeoffertitle));
  if (engine::Node* t = W("oneTimeOfferInfoText")) t->SetText(Text(texts::text_keys::kOnetimeofferinfo));
}

void OfferIAP::OneTimeOfferCloseButtonClick() {
  if (engine::Node* panel = W("oneTimeOfferPanel")) panel->SetActive(false);
  if (engine::Node* panel = W("dailyUnlockPanel")) panel->SetActive(false);
  Page().LoadGamePage(-1, "normal");
}

void OfferIAP::AddState(engine::JsonObjectWriter& json) const {
  json.Add("offer_seconds", static_cast<int>(std::floor(timeRemainings)));
}

}  // namespace pelorine::game

// The shop's screen: opening and closing through navigation's overlay rules.
#include "game/shop_part.h"

#include "game/game_page.h"
#include "texts/text_keys.h"

namespace pelorine::game {

namespace {

// Parent "" is the canvas.
constexpr std::array<shell::TemplateAddition, 3> kAdditions{{
    {"shopList", "shopPageScrollView", "shopPage"},
    {"offerPopups", "iapOfferPanel", ""},
    {"storeConfirm", "storeConfirmPanel", ""},  // last: above every panel
}};

constexpr float kRowPitch = 260;  // a row of the list and the space under it

}  // namespace

void ShopPart::Create() {
  shell::AddMissingWidgets(Engine(), kAdditions, Services().log.get());
  // The placeholder text of the page goes with the list.
  if (engine::Node* soon = Engine().FindNode("shopSoonText")) soon->SetActive(false);
}

void ShopPart::RegisterHandlers(shell::ButtonBinder& binder) {
  binder.Add("ShopButtonClick", [this] { ShopButtonClick(); });
  binder.Add("ShopCloseButtonClick", [this] { CloseShop(); });
}

bool ShopPart::OnBackKey() {
  engine::Node* shop = W("shopPage");
  if (shop == nullptr || !shop->Active()) return false;
  // With a rewarded video ready, navigation offers it before the shop closes,
  // and closes the offer with the shop.
  const engine::Node* offer = W("watchVideoPanel");
  if (offer != nullptr &&
      (offer->Active() || (Page().Ads().AdServiceInitialized() && Page().Ads().RewardedVideoReady()))) {
    Page().Navigation()->HandleBackPress();
    return true;
  }
  CloseShop();
  return true;
}

void ShopPart::ShopButtonClick() {
  PlaySound(1, "sounds/buttonSound");
  OpenShop();
}

void ShopPart::OpenShop() {
  Page().GetShopPageOffers();
  StartTask(UpdateLayoutGroup());
  if (engine::Node* button = W("shopButton")) button->interactable = false;
  for (std::string_view shown : {"shopPageverticalHolderPanel", "premiumPanel"}) {
    if (engine::Node* n = W(shown)) n->SetActive(true);
  }
  Page().Navigation()->OpenOverlay("shopPage");
  // Over the overlay's top bar: the page's name and the coins a purchase adds to.
  if (engine::Node* level = W("levelText")) level->SetText(Text(texts::text_keys::kShop));
  for (const char* name : {"shopCoinPanel", "shopButton", "backButton"}) {
    if (engine::Node* n = W(name)) n->SetActive(true);
  }
  for (const char* name : {"settingsButton", "levelsButton"}) {
    if (engine::Node* n = W(name)) n->SetActive(false);
  }
  if (engine::Node* start = W("startButton")) start->interactable = true;
  Page().HideTutorial();
  // The banner's height stays free at the bottom of the page.
  if (engine::Node* view = W("shopPageScrollView")) {
    const float banner = Page().Ads().admob_yukseklik();
    view->anchoredPosition.y = -210 + banner / 2;
    view->SetSize({view->Size().x, -420 - banner});
  }
  if (engine::Node* title = W("shopTitleText")) title->SetText(Text(texts::text_keys::kShop));
  Page().Ads().RequestRewardedVideo();
  const bool premium = Save().getPurchasePremium() == 1;
  if (engine::Node* n = W("premiumPanel")) n->SetActive(premium);
  if (engine::Node* n = W("removeAdsPanel")) n->SetActive(!premium);
  if (engine::Node* t = W("premiumText")) t->SetText(Text(texts::text_keys::kYouhavepremium));
}

// One frame after opening, the list's content is moved so the anchor row
// (the first row after the running offers) is at the top of the view.
engine::Task ShopPart::UpdateLayoutGroup() {
  co_await engine::Wait(0.01);
  engine::Node* content = W("shopPageScrollViewContent");
  engine::Node* holder = W("VerticalHolderPanel");
  engine::Node* anchor = W("shopPageAnchorPanel");
  if (content == nullptr || holder == nullptr || anchor == nullptr) co_return;
  int rows = 0;
  int above = 0;  // rows before the anchor
  bool seenAnchor = false;
  for (const auto& child : holder->Children()) {
    if (!child->Active()) continue;
    if (child.get() == anchor) seenAnchor = true;
    ++rows;
    if (!seenAnchor) ++above;
  }
  const float height = std::max(holder->Size().y, static_cast<float>(rows) * kRowPitch + 40);
  holder->SetSize({holder->Size().x, height});
  content->SetSize({content->Size().x, height});
  if (engine::Node* list = W("shopPageverticalHolderPanel")) list->SetSize({list->Size().x, height});
  content->anchoredPosition.y = static_cast<float>(above) * kRowPitch;
  holder->MarkLayoutDirty();
}

void ShopPart::CloseShop() { Page().Navigation()->CloseOverlay("shopPage"); }

}  // namespace pelorine::game

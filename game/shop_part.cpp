// The shop's screen: opening and closing through navigation's overlay rules.
#include "game/shop_part.h"

#include "game/game_page.h"

namespace pelorine::game {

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

void ShopPart::OpenShop() { Page().Navigation()->OpenOverlay("shopPage"); }

void ShopPart::CloseShop() { Page().Navigation()->CloseOverlay("shopPage"); }

}  // namespace pelorine::game

// The shop page: opened over home or the level with the top bar of an
// overlay; its list shows the running offers first, then the ad removal (or
// the premium notice), the bundles and the coin packs, with the banner's
// height kept free at the bottom.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/game_part.h"

namespace pelorine::game {

class ShopPart final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {"shopPage",
                                                  "shopButton",
                                                  "shopCloseButton",
                                                  "shopTitleText",
                                                  "shopPageScrollView",
                                                  "shopPageScrollViewContent",
                                                  "shopPageAnchorPanel",
                                                  "shopPageverticalHolderPanel",
                                                  "premiumPanel",
                                                  "premiumText",
                                                  "removeAdsPanel",
                                                  "VerticalHolderPanel",
                                                  "watchVideoPanel",
                                                  "levelText",
                                                  "shopCoinPanel",
                                                  "backButton",
                                                  "settingsButton",
                                                  "levelsButton",
                                                  "startButton"};

  explicit ShopPart(PartContext context) : GamePart(context) {}

  // Adds the shop list, the offer pop-ups and the store's confirmation from
  // their templates, unless the scene has its own.
  void Create();
  void RegisterHandlers(shell::ButtonBinder& binder) override;
  bool OnBackKey() override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  void ShopButtonClick();
  void OpenShop();
  void CloseShop();

 private:
  engine::Task UpdateLayoutGroup();
};

}  // namespace pelorine::game

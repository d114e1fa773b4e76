// The shop on the game screen: until the store arrives, a page that opens
// over home or the level with the top bar of an overlay, and closes again.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/game_part.h"

namespace pelorine::game {

class ShopPart final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {"shopPage", "shopButton", "shopCloseButton",
                                                  "watchVideoPanel", "shopTitleText"};

  explicit ShopPart(PartContext context) : GamePart(context) {}

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  bool OnBackKey() override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  void ShopButtonClick();
  void OpenShop();
  void CloseShop();
};

}  // namespace pelorine::game

// Keyboard play: a cursor over the tiles that starts and steers the same
// selection a swipe makes, and a focus ring over the buttons a tap could
// press. Both stay out of sight until a key is used; a touch hides them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/key.h"
#include "game/game_part.h"

namespace pelorine::game {

class KeyboardPart final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {"tileCursor", "focusRing", "letterPanelBack", "gamePanel"};

  explicit KeyboardPart(PartContext context) : GamePart(context) {}

  void RegisterHandlers(shell::ButtonBinder& /*binder*/) override {}
  void OnLevelStart() override;
  void OnHome() override;
  // Escape (the back key) first drops a selection made with keys.
  bool OnBackKey() override;
  void Update() override;
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

 private:
  void Press(engine::Key key);
  // The grid takes keys now: it takes swipes and nothing covers it.
  [[nodiscard]] bool GridIsAStop() const;
  [[nodiscard]] bool CursorShown() const { return visible_ && onGrid_ && GridIsAStop(); }
  void MoveCursor(std::int32_t dRow, std::int32_t dColumn);
  void Steer(std::int32_t dRow, std::int32_t dColumn);
  [[nodiscard]] bool Reachable(bool alongRow, std::int32_t reach) const;
  void MoveFocus(int step);
  void KeepCursorOnATile();
  void ShowIndicators();
  [[nodiscard]] engine::Node* NextFocusAfterLoss();
  void Surround(engine::Node& indicator, const engine::Node& target, float margin) const;

  bool visible_ = false;  // a key was used since the last touch
  bool onGrid_ = false;   // the cursor, not a button, has the keys
  std::int32_t cursor_ = -1;
  // Buttons pressed by key, latest last: closing the panel one opened gives
  // the focus back to it.
  std::vector<std::string> pressedPaths_;
  bool settling_ = false;  // the focus was lost: choose once the new panel is laid out
  bool selecting_ = false;
  // The selection as a finger would hold it: `reach` cells from the anchor
  // along its row or its column (negative: left or up).
  std::int32_t anchor_ = -1;
  bool alongRow_ = true;
  std::int32_t reach_ = 0;
};

}  // namespace pelorine::game

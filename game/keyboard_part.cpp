#include "game/keyboard_part.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "engine/ui_pointer.h"
#include "game/game_page.h"

namespace pelorine::game {
namespace {

// Gap between a target and its ring, in canvas units.
constexpr float kCursorMargin = 14;
constexpr float kRingMargin = 16;
constexpr std::size_t kRemembered = 8;  // panels opened one over another

bool IsUnder(const engine::Node* node, const engine::Node& ancestor) {
  for (; node != nullptr; node = node->Parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

}  // namespace

void KeyboardPart::OnLevelStart() {
  onGrid_ = true;
  cursor_ = -1;
  selecting_ = false;
}

void KeyboardPart::OnHome() {
  onGrid_ = false;
  selecting_ = false;
  Engine().SetFocus(nullptr);
}

bool KeyboardPart::OnBackKey() {
  if (!selecting_ || !Page().KeySelecting()) return false;
  Page().KeySelectionCancel();
  selecting_ = false;
  return true;
}

bool KeyboardPart::GridIsAStop() const {
  const GridViewState& view = Page().GridView();
  if (!Page().GridTakesInput() || !view.selection || view.building || Page().Boosters().shuffling)
    return false;
  bool anyTile = false;
  for (std::int32_t cell = 0; cell < view.grid.CellCount() && !anyTile; ++cell)
    anyTile = !view.grid.IsEmpty(cell);
  if (!anyTile) return false;
  // A panel over the grid (settings, a dialog) takes the keys, as it takes touches.
  const engine::Node* back = W("letterPanelBack");
  const engine::Node* game = W("gamePanel");
  if (back == nullptr || game == nullptr) return false;
  const engine::Canvas& canvas = Engine().GetCanvas();
  const engine::Rect r = canvas.ScreenRect(*back);
  engine::Node* const roots[] = {&Engine().SceneRoot(), &Engine().PersistentRoot()};
  const engine::Node* top =
      engine::UiPointer::TopmostAt(canvas, roots, canvas.ScreenToCanvas(r.x + r.w / 2, r.y + r.h / 2));
  return top == nullptr || IsUnder(top, *game);
}

void KeyboardPart::Update() {
  const engine::PointerInput& in = Engine().Input();
  if (in.WentDown() && visible_) {
    // The hand takes over.
    visible_ = false;
    if (selecting_) Page().KeySelectionCancel();
  }
  if (selecting_ && !Page().KeySelecting()) selecting_ = false;  // a rebuild dropped it
  for (const engine::Key key : in.Keys()) Press(key);
  ShowIndicators();
}

void KeyboardPart::Press(engine::Key key) {
  using engine::Key;
  if (!visible_) {
    // The first key shows where play stands; the next ones act.
    visible_ = true;
    return;
  }
  const bool grid = GridIsAStop();
  const bool onCursor = onGrid_ && grid;
  if (onCursor) KeepCursorOnATile();
  const bool arrow = key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
  if (arrow) {
    const std::int32_t dRow = key == Key::Up ? -1 : key == Key::Down ? 1 : 0;
    const std::int32_t dColumn = key == Key::Left ? -1 : key == Key::Right ? 1 : 0;
    if (selecting_) {
      Steer(dRow, dColumn);
    } else if (onCursor) {
      MoveCursor(dRow, dColumn);
    } else if (grid) {
      onGrid_ = true;  // back from the buttons to where the cursor was
    } else {
      MoveFocus(dRow + dColumn);  // no grid: arrows walk the buttons like Tab
    }
    return;
  }
  if (key == Key::Tab || key == Key::ShiftTab) {
    if (!selecting_) MoveFocus(key == Key::Tab ? 1 : -1);
    return;
  }
  // Space or Enter.
  if (selecting_) {
    Page().KeySelectionUp();
    selecting_ = false;
  } else if (onCursor) {
    if (Page().KeySelectionDown(cursor_)) {
      selecting_ = true;
      anchor_ = cursor_;
      alongRow_ = true;
      reach_ = 0;
    }
  } else if (engine::Node* focused = Engine().Focused();
             focused != nullptr && Engine().IsPressable(*focused)) {
    Engine().PressByKey(*focused);
    if (pressedPaths_.size() == kRemembered) pressedPaths_.erase(pressedPaths_.begin());
    pressedPaths_.push_back(focused->PathName());
  }
}

void KeyboardPart::MoveCursor(std::int32_t dRow, std::int32_t dColumn) {
  const core::LetterGrid& grid = Page().GridView().grid;
  const std::int32_t columns = grid.constcolumn();
  std::int32_t row = cursor_ / columns;
  std::int32_t column = cursor_ % columns;
  // Past empty cells to the next tile in that direction; at the edge it stays.
  while (true) {
    row += dRow;
    column += dColumn;
    if (row < 0 || row >= grid.constrow() || column < 0 || column >= columns) return;
    if (!grid.IsEmpty(row * columns + column)) break;
  }
  cursor_ = row * columns + column;
}

bool KeyboardPart::Reachable(bool alongRow, std::int32_t reach) const {
  const core::LetterGrid& grid = Page().GridView().grid;
  const std::int32_t columns = grid.constcolumn();
  const std::int32_t step = reach < 0 ? -1 : 1;
  std::int32_t row = anchor_ / columns;
  std::int32_t column = anchor_ % columns;
  for (std::int32_t i = 0; i != reach; i += step) {
    (alongRow ? column : row) += step;
    if (row < 0 || row >= grid.constrow() || column < 0 || column >= columns) return false;
    if (grid.IsEmpty(row * columns + column)) return false;
  }
  return true;
}

// An arrow moves the finger of the selection one cell: along the selection's
// axis it lengthens or shortens it, across it it turns from the anchor.
void KeyboardPart::Steer(std::int32_t dRow, std::int32_t dColumn) {
  const bool alongRow = dColumn != 0;
  const std::int32_t delta = alongRow ? dColumn : dRow;
  const std::int32_t reach = alongRow == alongRow_ ? reach_ + delta : delta;
  // The walk of a swipe stops at the edge and at an empty cell: so does the finger.
  if (!Reachable(alongRow, reach)) return;
  alongRow_ = alongRow;
  reach_ = reach;
  const std::int32_t columns = Page().GridView().grid.constcolumn();
  cursor_ = anchor_ + reach * (alongRow ? 1 : columns);
  Page().KeySelectionHeld(cursor_);
}

// The stops are the grid, when it takes keys, then the buttons a tap could press.
void KeyboardPart::MoveFocus(int step) {
  const bool grid = GridIsAStop();
  std::vector<engine::Node*> stops;
  if (grid) stops.push_back(nullptr);
  for (engine::Node* button : Engine().PressableButtons()) stops.push_back(button);
  if (stops.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t at = -1;
  if (onGrid_ && grid) {
    at = 0;
  } else if (engine::Node* focused = Engine().Focused()) {
    const auto it = std::find(stops.begin(), stops.end(), focused);
    if (it != stops.end()) at = it - stops.begin();
  }
  const std::ptrdiff_t next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
  engine::Node* stop = stops[static_cast<std::size_t>(next)];
  onGrid_ = stop == nullptr;
  if (stop != nullptr) Engine().SetFocus(stop);
}

// After a found word or a fall the cursor's cell may be empty: it goes to the
// nearest tile (the first in reading order when it has none yet).
void KeyboardPart::KeepCursorOnATile() {
  const core::LetterGrid& grid = Page().GridView().grid;
  const std::int32_t columns = grid.constcolumn();
  if (cursor_ >= 0 && cursor_ < grid.CellCount() && !grid.IsEmpty(cursor_)) return;
  std::int32_t best = -1;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::int32_t cell = 0; cell < grid.CellCount(); ++cell) {
    if (grid.IsEmpty(cell)) continue;
    const int distance = cursor_ < 0 ? cell
                                     : std::abs(cell / columns - cursor_ / columns) +
                                           std::abs(cell % columns - cursor_ % columns);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = cell;
    }
  }
  cursor_ = best;
}

// The button that opened what just closed, else the first one.
engine::Node* KeyboardPart::NextFocusAfterLoss() {
  for (auto it = pressedPaths_.rbegin(); it != pressedPaths_.rend(); ++it) {
    engine::Node* opener = Engine().SceneRoot().FindPath(*it);
    if (opener == nullptr) opener = Engine().PersistentRoot().FindPath(*it);
    if (opener != nullptr && Engine().IsPressable(*opener)) {
      pressedPaths_.erase(it.base(), pressedPaths_.end());  // the panels it opened are closed
      return opener;
    }
  }
  const std::vector<engine::Node*> buttons = Engine().PressableButtons();
  return buttons.empty() ? nullptr : buttons.front();
}

void KeyboardPart::Surround(engine::Node& indicator, const engine::Node& target, float margin) const {
  const engine::Canvas& canvas = Engine().GetCanvas();
  const engine::Rect r = canvas.ScreenRect(target);
  const float scale = canvas.ScaleFactor();
  indicator.anchoredPosition = canvas.ScreenToCanvas(r.x + r.w / 2, r.y + r.h / 2);
  indicator.SetSize({r.w / scale + 2 * margin, r.h / scale + 2 * margin});
}

void KeyboardPart::ShowIndicators() {
  engine::Node* cursor = W("tileCursor");
  engine::Node* ring = W("focusRing");
  if (cursor == nullptr || ring == nullptr) return;
  const engine::Node* tile = nullptr;
  const engine::Node* button = nullptr;
  if (visible_) {
    const bool grid = GridIsAStop();
    engine::Node* focused = Engine().Focused();
    if (!(onGrid_ && grid) && (focused == nullptr || !Engine().IsPressable(*focused))) {
      // The focused button went away (its panel closed, or one opened over it).
      if (grid) {
        onGrid_ = true;
      } else if (focused != nullptr && !std::exchange(settling_, true)) {
        focused = nullptr;
      } else {
        focused = NextFocusAfterLoss();
        Engine().SetFocus(focused);
        settling_ = false;
      }
    }
    if (onGrid_ && grid) {
      KeepCursorOnATile();
      const GridViewState& view = Page().GridView();
      const std::int32_t index = cursor_ >= 0 ? view.grid.TileAt(cursor_) : -1;
      if (index >= 0 && static_cast<std::size_t>(index) < view.LetterButton.size()) {
        tile = view.LetterButton[static_cast<std::size_t>(index)];
      }
    } else {
      button = focused;
    }
  }
  cursor->SetActive(tile != nullptr);
  ring->SetActive(button != nullptr);
  // Over every panel, also those added to the canvas after the scene loaded.
  for (engine::Node* shown : {tile != nullptr ? cursor : nullptr, button != nullptr ? ring : nullptr}) {
    if (shown != nullptr && shown->Parent() != nullptr && shown->Parent()->Children().back().get() != shown) {
      shown->SetAsLastSibling();
    }
  }
  if (tile != nullptr) Surround(*cursor, *tile, kCursorMargin);
  if (button != nullptr) Surround(*ring, *button, kRingMargin);
}

void KeyboardPart::AddState(engine::JsonObjectWriter& json) const {
  // Only once keys are in play, so the line of touch play stays as it was.
  if (!visible_) return;
  const engine::Node* focused = Engine().Focused();
  json.Add("cursor", CursorShown() ? cursor_ : -1)
      .Add("focus", !CursorShown() && focused != nullptr ? focused->Name() : std::string());
}

}  // namespace pelorine::game

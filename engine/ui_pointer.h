// Routes the pointer to widgets: a button clicks when it is pressed and
// released while interactable; a scroll view scrolls when dragged (which
// cancels the press of a button inside it).
#pragma once

#include <span>

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/pointer_input.h"

namespace pelorine::engine {

class UiPointer {
 public:
  static constexpr float kDragThreshold = 20;  // canvas units

  // `roots` in drawing order (later ones on top).
  void Update(const PointerInput& input, const Canvas& canvas, std::span<Node* const> roots);
  // Drops references to a node that is going away.
  void Forget(const Node& node);
  [[nodiscard]] Node* PressedButton() const { return pressed_; }

  // The button that takes a press at `p`, or null (covered, not a button,
  // not interactable).
  static Node* ButtonAt(const Canvas& canvas, std::span<Node* const> roots, Vec2 p);
  // The topmost node under `p` that takes presses.
  static Node* TopmostAt(const Canvas& canvas, std::span<Node* const> roots, Vec2 p);

 private:
  void Scroll(Vec2 delta);

  Node* pressed_ = nullptr;
  Node* scroll_ = nullptr;
  Vec2 downPos_, lastPos_;
  bool dragging_ = false;
};

}  // namespace pelorine::engine

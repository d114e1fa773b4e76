// Routes the pointer to widgets: a button clicks when it is pressed and
// released while interactable; a scroll view scrolls when dragged (which
// cancels the press of a button inside it), glides on after a quick release
// and slows down, and takes the mouse wheel. Keyboard play gets the same
// clicks: a focused button, pressed by a key, clicks only where a tap could.
#pragma once

#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/pointer_input.h"

namespace pelorine::engine {

class UiPointer {
 public:
  static constexpr float kDragThreshold = 20;  // canvas units
  static constexpr float kWheelStep = 1200;    // canvas units per second a wheel notch adds
  static constexpr float kFlingStop = 40;      // canvas units per second: slower glides stop

  // `roots` in drawing order (later ones on top); `dt` seconds since the last frame.
  void Update(const PointerInput& input, const Canvas& canvas, std::span<Node* const> roots,
              float dt = 1.0f / 60);
  // Speed a released or wheeled scroll view still glides at (canvas units per second).
  [[nodiscard]] Vec2 FlingVelocity() const { return flingVelocity_; }
  // Drops references to a node that is going away.
  void Forget(const Node& node);
  [[nodiscard]] Node* PressedButton() const { return pressed_; }

  // The button keyboard play points at (null: none); forgotten when it goes away.
  void SetFocus(Node* button) { focused_ = button; }
  [[nodiscard]] Node* Focused() const { return focused_; }
  // A key pressed `button`: it clicks in the next Update when a tap at its
  // centre would click it then.
  void PressByKey(Node& button) { keyPressed_ = &button; }

  // True when a tap at the centre of `button` would click it: a shown,
  // interactable button with a handler that nothing covers.
  static bool IsPressable(const Canvas& canvas, std::span<Node* const> roots, const Node& button);
  // Every pressable button under `roots`, in drawing order.
  static std::vector<Node*> PressableButtons(const Canvas& canvas, std::span<Node* const> roots);

  // The button that takes a press at `p`, or null (covered, not a button,
  // not interactable).
  static Node* ButtonAt(const Canvas& canvas, std::span<Node* const> roots, Vec2 p);
  // The topmost node under `p` that takes presses.
  static Node* TopmostAt(const Canvas& canvas, std::span<Node* const> roots, Vec2 p);

 private:
  // Moves the view's content by delta within its bounds; false when it could not move.
  static bool Scroll(Node& view, Vec2 delta);
  void Glide(float dt);

  Node* pressed_ = nullptr;
  Node* focused_ = nullptr;
  Node* keyPressed_ = nullptr;
  Node* scroll_ = nullptr;
  Vec2 downPos_, lastPos_;
  bool dragging_ = false;
  Node* fling_ = nullptr;  // the view gliding on
  Vec2 dragVelocity_, flingVelocity_;
};

}  // namespace pelorine::engine

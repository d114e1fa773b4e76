/*
 * Turns each frame's pointer, wheel and key input into button clicks and scrolling. Update runs in
 * a fixed order: a pending key press, the wheel, the glide of a released view, then the press,
 * drag or release. A press remembers the button and the scroll view under it; a drag past the
 * threshold drops the button, and a release clicks the button or passes the drag's speed to the
 * glide. The remembered nodes are raw pointers kept between frames, so Forget must be called
 * before such a node is destroyed.
 */
#include "engine/ui_pointer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelorine::engine {
namespace {

Node* NearestOfKind(Node* n, NodeKind kind) {
  for (; n != nullptr; n = n->Parent()) {
    if (n->Kind() == kind) return n;
  }
  return nullptr;
}

Vec2 Centre(const Canvas& canvas, const Node& node) {
  const Rect r = canvas.ScreenRect(node);
  return canvas.ScreenToCanvas(r.x + r.w / 2, r.y + r.h / 2);
}

void CollectPressable(const Canvas& canvas, std::span<Node* const> roots, Node& node,
                      std::vector<Node*>& out) {
  // A hidden or fully transparent node ends the search for its whole subtree, not just for itself.
  if (!node.Active() || node.Opacity() <= 0) return;
  if (node.Kind() == NodeKind::Button && UiPointer::IsPressable(canvas, roots, node)) out.push_back(&node);
  for (const auto& child : node.Children()) CollectPressable(canvas, roots, *child, out);
}

}  // namespace

bool UiPointer::IsPressable(const Canvas& canvas, std::span<Node* const> roots, const Node& button) {
  if (button.Kind() != NodeKind::Button || !button.onClick || !button.ActiveInHierarchy()) return false;
  // A label drawn over the centre does not count as a cover when it is a child of the button,
  // because ButtonAt climbs from the hit node to the nearest button.
  return ButtonAt(canvas, roots, Centre(canvas, button)) == &button;
}

std::vector<Node*> UiPointer::PressableButtons(const Canvas& canvas, std::span<Node* const> roots) {
  std::vector<Node*> out;
  for (Node* root : roots) {
    if (root != nullptr) CollectPressable(canvas, roots, *root, out);
  }
  return out;
}

Node* UiPointer::TopmostAt(const Canvas& canvas, std::span<Node* const> roots, Vec2 p) {
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (*it == nullptr) continue;
    if (Node* hit = canvas.HitTest(**it, p)) return hit;
  }
  return nullptr;
}

Node* UiPointer::ButtonAt(const Canvas& canvas, std::span<Node* const> roots, Vec2 p) {
  Node* button = NearestOfKind(TopmostAt(canvas, roots, p), NodeKind::Button);
  return button != nullptr && IsInteractable(*button) ? button : nullptr;
}

void UiPointer::Update(const PointerInput& input, const Canvas& canvas, std::span<Node* const> roots,
                       float dt) {
  // Taken out before the handler runs, so a key press made inside the handler waits for the next
  // frame. A press that is not pressable now is dropped, not kept for later.
  if (Node* keyed = std::exchange(keyPressed_, nullptr);
      keyed != nullptr && IsPressable(canvas, roots, *keyed)) {
    // Copy: the handler may destroy the button.
    const auto handler = keyed->onClick;
    handler();
  }
  if (input.Wheel() != 0) {
    if (Node* view = NearestOfKind(TopmostAt(canvas, roots, input.WheelPosition()), NodeKind::ScrollView)) {
      // Notches on the same view add up; a different view starts from zero instead of inheriting
      // the speed.
      if (view != fling_) flingVelocity_ = {};
      fling_ = view;
      // Away from the player shows what lies above: the content moves down.
      flingVelocity_.y -= input.Wheel() * kWheelStep;
    }
  }
  if (!input.IsHeld()) Glide(dt);
  const Vec2 p = input.Position();
  if (input.WentDown()) {
    fling_ = nullptr;
    flingVelocity_ = dragVelocity_ = {};
    Node* hit = TopmostAt(canvas, roots, p);
    Node* button = NearestOfKind(hit, NodeKind::Button);
    pressed_ = button != nullptr && IsInteractable(*button) ? button : nullptr;
    scroll_ = NearestOfKind(hit, NodeKind::ScrollView);
    downPos_ = lastPos_ = p;
    dragging_ = false;
    return;
  }
  if (input.IsHeld()) {
    if (scroll_ != nullptr && !dragging_ && Length(p - downPos_) > kDragThreshold) {
      dragging_ = true;
      pressed_ = nullptr;
    }
    if (dragging_ && scroll_ != nullptr) {
      Scroll(*scroll_, p - lastPos_);
      // A smoothed speed of the last frames, for the glide after release.
      if (dt > 0) dragVelocity_ = dragVelocity_ * 0.5f + (p - lastPos_) * (0.5f / dt);
    }
    lastPos_ = p;
    return;
  }
  if (input.WentUp()) {
    Node* pressed = std::exchange(pressed_, nullptr);
    // Holding still before letting go halves the speed each frame: 1800 falls to about 28 after
    // six frames, under kFlingStop, so no glide starts.
    if (dragging_ && scroll_ != nullptr && Length(dragVelocity_) > kFlingStop) {
      fling_ = scroll_;
      flingVelocity_ = dragVelocity_;
    }
    scroll_ = nullptr;
    dragging_ = false;
    if (pressed == nullptr || ButtonAt(canvas, roots, p) != pressed || !pressed->ActiveInHierarchy()) return;
    // Copy: the handler may destroy the button.
    const auto handler = pressed->onClick;
    if (handler) handler();
  }
}

bool UiPointer::Scroll(Node& view, Vec2 delta) {
  if (view.Children().empty()) return false;
  Node& content = *view.Children().front();
  const Vec2 viewSize = view.RectSize();
  const Vec2 size = content.RectSize();
  const Vec2 before = content.anchoredPosition;
  // Content hangs from the view's top-left: y runs 0 … overflow, x −overflow … 0.
  if (view.scrollVertical) {
    // A content 1000 tall in a view 400 tall may move from 0 to 600. The inner max keeps a content
    // shorter than its view at 0 and the clamp's bounds in order.
    content.anchoredPosition.y =
        std::clamp(content.anchoredPosition.y + delta.y, 0.0f, std::max(0.0f, size.y - viewSize.y));
  }
  if (view.scrollHorizontal) {
    content.anchoredPosition.x =
        std::clamp(content.anchoredPosition.x + delta.x, -std::max(0.0f, size.x - viewSize.x), 0.0f);
  }
  return content.anchoredPosition != before;
}

// After a release: the content glides on and slows to a stop (or stops at its end).
void UiPointer::Glide(float dt) {
  if (fling_ == nullptr || dt <= 0) return;
  // Scroll also returns false when the clamp leaves the content where it was, which is how a glide
  // ends at the content's edge.
  if (!fling_->ActiveInHierarchy() || !Scroll(*fling_, flingVelocity_ * dt) ||
      Length(flingVelocity_) < kFlingStop) {
    fling_ = nullptr;
    flingVelocity_ = {};
    return;
  }
  // The exponential makes the slowdown independent of the frame rate: two steps of half the time
  // multiply to the same factor as one full step.
  flingVelocity_ = flingVelocity_ * std::exp(-4.0f * dt);  // about 2 % of the speed is left after a second
}

void UiPointer::Forget(const Node& node) {
  if (pressed_ == &node) pressed_ = nullptr;
  if (focused_ == &node) focused_ = nullptr;
  if (keyPressed_ == &node) keyPressed_ = nullptr;
  if (scroll_ == &node) {
    scroll_ = nullptr;
    dragging_ = false;
  }
  if (fling_ == &node) {
    fling_ = nullptr;
    flingVelocity_ = {};
  }
}

}  // namespace pelorine::engine

// The screen-space canvas: lays a node tree out for a reference size of
// 1080 × 2340 units scaled to fit the real screen, turns it into a DrawList,
// and finds what lies under the pointer.
#pragma once

#include <functional>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace pelorine::engine {

// Width of one line of text in canvas units for a font size in canvas units.
using TextMeasure =
    std::function<float(std::string_view text, float fontSize, std::string_view language, bool bold)>;

class Canvas {
 public:
  static constexpr float kReferenceHeight = 2340;
  static constexpr float kReferenceWidth = 1080;

  Canvas();
  void SetScreen(int widthPx, int heightPx);
  void SetTextMeasure(TextMeasure measure) { measure_ = std::move(measure); }

  // Pixels per canvas unit: screen height / 2340, or screen width / 1080
  // when the screen is narrower than 1080 × 2340.
  [[nodiscard]] float ScaleFactor() const { return scale_; }
  // Canvas size in units: at least 1080 × 2340, the longer side growing with the screen.
  [[nodiscard]] Vec2 Size() const { return size_; }
  // Pixels (y down, origin top-left) to canvas units (y up, origin bottom-left).
  [[nodiscard]] Vec2 ScreenToCanvas(float px, float py) const;
  [[nodiscard]] Vec2 CanvasToScreen(Vec2 p) const;

  // Places every active node under `root`, which fills the canvas.
  void Layout(Node& root) const;
  // Appends the drawing commands of the active, visible nodes in tree order.
  void Draw(const Node& root, DrawList& out) const;
  // The topmost node under `p` that takes pointer presses (raycastTarget).
  [[nodiscard]] Node* HitTest(const Node& root, Vec2 p) const;
  // The topmost node with a collider (and `tag`, when not empty) under `p`.
  [[nodiscard]] Node* RayCast(const Node& root, Vec2 p, std::string_view tag) const;

  // One line of text (markup stripped) in canvas units, as layouts measure it.
  [[nodiscard]] float MeasureText(std::string_view text, float fontSize, std::string_view language,
                                  bool bold) const;
  // Preferred width of a node for horizontal layouts: measured text,
  // fitted content, or its own width.
  [[nodiscard]] float PreferredWidth(const Node& node) const;
  // A text node's font size as drawn: its own, or less where it fits its box (bestFit).
  [[nodiscard]] float FontSize(const Node& node) const;
  // The node's rect in screen pixels, axis-aligned around its rotation.
  [[nodiscard]] Rect ScreenRect(const Node& node) const;

 private:
  void Place(Node& node, const Affine& parentWorld, Vec2 parentSize, Vec2 parentMin,
             float parentOpacity) const;
  void Arrange(Node& node) const;
  void ArrangeHorizontal(Node& node) const;
  void ArrangeGrid(Node& node) const;
  void DrawNode(const Node& node, DrawList& out) const;

  float scale_ = 1;
  Vec2 size_{1080, 2340};
  TextMeasure measure_;
};

// True when `node` and every canvas group above it let buttons work.
bool IsInteractable(const Node& node);
// The text without <color=…> and </color> tags.
std::string StripMarkup(std::string_view text);

}  // namespace pelorine::engine

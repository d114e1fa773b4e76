/*
 * Lays out a node tree, turns it into draw commands and finds nodes under a point. Layout has to
 * run first: Place stores each active node's world transform, rect size and opacity in the node,
 * and drawing and hit testing read those stored values. Place works from parent to child, so a
 * parent's layout can set its children's sizes and positions before they are placed in the same
 * pass. Everything stays in canvas units, y up, until ScreenRect converts to pixels.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pelorine::engine {
namespace {

Color WithOpacity(Color c, float opacity) {
  c.a = static_cast<std::uint8_t>(std::lround(std::clamp(c.a * opacity, 0.0f, 255.0f)));
  return c;
}

// Puts a child at offset (x, y) from the parent's top-left corner, y down.
void PlaceFromTopLeft(Node& child, float x, float y, Vec2 size) {
  // Both anchors sit on the parent's top-left corner, so only the pivot's distance from it
  // remains. The pivot counts from the bottom, y from the top: at y 20, a child 100 high with
  // pivot.y 0.5 gets -(20 + 50) = -70.
  child.SetAnchors({0, 1});
  child.SetSize(size);
  child.anchoredPosition = {x + child.pivot.x * size.x, -(y + (1 - child.pivot.y) * size.y)};
}

// Visits a parent before its children and siblings in order, which is drawing order, so the last
// match a visitor keeps is the topmost. A scroll view clips its descendants but not itself.
template <typename F>
void ForEachHit(const Node& node, Vec2 p, bool insideClip, F&& visit) {
  if (!node.Active() || node.Opacity() <= 0) return;
  if (insideClip) visit(node);
  const bool clips = node.Kind() == NodeKind::ScrollView;
  const bool childInside = insideClip && (!clips || node.ContainsWorldPoint(p));
  for (const auto& child : node.Children()) ForEachHit(*child, p, childInside, visit);
}

}  // namespace

// Estimate used until SetTextMeasure is called. It counts bytes, so a two-byte letter counts
// twice: "abcd" at size 10 gives 22.
Canvas::Canvas() {
  measure_ = [](std::string_view text, float fontSize, std::string_view, bool) {
    return static_cast<float>(text.size()) * fontSize * 0.55f;
  };
}

void Canvas::SetScreen(int widthPx, int heightPx) {
  // At least one pixel each way keeps the scale above zero, since it is a divisor here and in
  // ScreenToCanvas.
  const auto width = static_cast<float>(std::max(widthPx, 1));
  const auto height = static_cast<float>(std::max(heightPx, 1));
  // Whichever side is the narrower against 1080 × 2340 sets the scale, so a
  // tall phone gets more height instead of losing its edges.
  scale_ = std::min(height / kReferenceHeight, width / kReferenceWidth);
  size_ = {width / scale_, height / scale_};
}

Vec2 Canvas::ScreenToCanvas(float px, float py) const { return {px / scale_, size_.y - py / scale_}; }

Vec2 Canvas::CanvasToScreen(Vec2 p) const { return {p.x * scale_, (size_.y - p.y) * scale_}; }

void Canvas::Layout(Node& root) const { Place(root, Affine{}, size_, {0, 0}, 1); }

void Canvas::Place(Node& node, const Affine& parentWorld, Vec2 parentSize, Vec2 parentMin,
                   float parentOpacity) const {
  // An inactive node is skipped with its whole subtree, which keeps its old computed values and
  // its dirty flag until it is active again.
  if (!node.Active()) return;
  const LayoutPart& layout = node.Layout();
  // Has to come before rectSize, which reads the size set here.
  if (node.LayoutDirty() && layout.kind == LayoutKind::Horizontal && layout.fitWidth) {
    node.SetSize({PreferredWidth(node), node.Size().y});
  }
  const Vec2 anchorLo = parentMin + node.anchorMin * parentSize;
  const Vec2 anchorHi = parentMin + node.anchorMax * parentSize;
  // Size is added to the span between the anchors: anchors 0 and 1 in a parent 1080 wide with a
  // size of -40 give 1040, while equal anchors give the size itself.
  const Vec2 rectSize = (node.anchorMax - node.anchorMin) * parentSize + node.Size();
  const Vec2 pivotPos = anchorLo + (anchorHi - anchorLo) * node.pivot + node.anchoredPosition;
  const Affine world = parentWorld * Affine::Make(pivotPos, node.rotation, node.scale);
  const float opacity = parentOpacity * (node.hasCanvasGroup ? node.groupOpacity : 1.0f);
  node.SetComputed(world, parentWorld, rectSize, opacity);
  // Arrange reads the rect size just stored and must finish before the children are placed. Since
  // it runs only when the node is dirty, a child's anchoredPosition changed in between survives.
  if (node.LayoutDirty()) {
    Arrange(node);
    node.ClearLayoutDirty();
  }
  // A node's local origin is its pivot, so its lower-left corner is negative: -100 for a width of
  // 200 and pivot.x 0.5.
  const Vec2 localMin{-node.pivot.x * rectSize.x, -node.pivot.y * rectSize.y};
  for (const auto& child : node.Children()) Place(*child, world, rectSize, localMin, opacity);
}

void Canvas::Arrange(Node& node) const {
  switch (node.Layout().kind) {
    case LayoutKind::Horizontal:
      ArrangeHorizontal(node);
      break;
    case LayoutKind::Grid:
      ArrangeGrid(node);
      break;
    case LayoutKind::None:
      break;
  }
}

// Adds up the widths first, because alignment needs the free space before the first child can be
// placed. With 1000 inside, a total of 300 and alignment 0.5, the row starts 350 after the left
// padding.
void Canvas::ArrangeHorizontal(Node& node) const {
  const LayoutPart& l = node.Layout();
  const Vec2 rect = node.RectSize();
  const float innerW = rect.x - l.padLeft - l.padRight;
  const float innerH = rect.y - l.padTop - l.padBottom;
  std::vector<Node*> items;
  float total = 0;
  for (const auto& child : node.Children()) {
    if (!child->Active()) continue;
    const float w = l.controlChildWidth ? PreferredWidth(*child) : child->Size().x;
    total += w + (items.empty() ? 0 : l.spacingX);
    items.push_back(child.get());
  }
  float x = l.padLeft + (innerW - total) * l.childAlignment.x;
  for (Node* child : items) {
    const float w = l.controlChildWidth ? PreferredWidth(*child) : child->Size().x;
    const float h = l.controlChildHeight ? innerH : child->Size().y;
    // Alignment counts from the bottom and y from the top, hence 1 - y: an alignment of 1 puts the
    // child at the top.
    const float y = l.padTop + (innerH - h) * (1 - l.childAlignment.y);
    PlaceFromTopLeft(*child, x, y, {w, h});
    x += w + l.spacingX;
  }
}

void Canvas::ArrangeGrid(Node& node) const {
  const LayoutPart& l = node.Layout();
  const Vec2 rect = node.RectSize();
  const float innerW = rect.x - l.padLeft - l.padRight;
  const float innerH = rect.y - l.padTop - l.padBottom;
  std::vector<Node*> items;
  for (const auto& child : node.Children()) {
    if (child->Active()) items.push_back(child.get());
  }
  if (items.empty()) return;
  int columns = l.columns;
  if (columns <= 0) {
    // n cells have only n - 1 gaps, so one gap is added to the room: 700 wide with cells of 200
    // and gaps of 50 gives 750 / 250 = 3 columns.
    columns = std::max(1, static_cast<int>(std::floor((innerW + l.spacingX) / (l.cellSize.x + l.spacingX))));
  }
  const int count = static_cast<int>(items.size());
  // Fewer items than columns make a narrower block, so a short single row is still aligned as a
  // whole. Rows round up: 5 items in 3 columns take 2.
  const int usedColumns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  const float blockW = usedColumns * l.cellSize.x + (usedColumns - 1) * l.spacingX;
  const float blockH = rows * l.cellSize.y + (rows - 1) * l.spacingY;
  const float startX = l.padLeft + (innerW - blockW) * l.childAlignment.x;
  const float startY = l.padTop + (innerH - blockH) * (1 - l.childAlignment.y);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns, column = i % columns;
    const float x = startX + static_cast<float>(column) * (l.cellSize.x + l.spacingX);
    const float y = startY + static_cast<float>(row) * (l.cellSize.y + l.spacingY);
    PlaceFromTopLeft(*items[static_cast<std::size_t>(i)], x, y, l.cellSize);
  }
}

float Canvas::MeasureText(std::string_view text, float fontSize, std::string_view language, bool bold) const {
  return measure_(StripMarkup(text), fontSize, language, bold);
}

// Recurses through nested rows, using the same gap rule as ArrangeHorizontal so that the content
// fits the width reported. Without fitWidth the result never falls below the node's own width.
float Canvas::PreferredWidth(const Node& node) const {
  if (node.Kind() == NodeKind::Text) {
    const TextPart& t = node.Text();
    return MeasureText(t.text, t.fontSize, t.language, t.bold);
  }
  const LayoutPart& l = node.Layout();
  if (l.kind == LayoutKind::Horizontal && (l.fitWidth || l.controlChildWidth)) {
    float total = l.padLeft + l.padRight;
    bool first = true;
    for (const auto& child : node.Children()) {
      if (!child->Active()) continue;
      total += (first ? 0 : l.spacingX) + (l.controlChildWidth ? PreferredWidth(*child) : child->Size().x);
      first = false;
    }
    return l.fitWidth ? total : std::max(total, node.Size().x);
  }
  return node.Size().x;
}

// Needs the rect size from Layout. A line measuring 480 at size 40 in a box of 400 has 380 to fit,
// so it is drawn at 40 × 380 / 480, about 31.7; half the original size is the floor.
float Canvas::FontSize(const Node& node) const {
  const TextPart& t = node.Text();
  if (!t.bestFit) return t.fontSize;
  // Width grows with the font size, so one measure gives the size that fits.
  const float width = MeasureText(t.text, t.fontSize, t.language, t.bold);
  const float room = node.RectSize().x;
  // The renderer rounds to whole pixel sizes: 5% slack keeps a fitted line from wrapping.
  const float fits = room * 0.95f;
  if (!(width > fits) || room <= 0) return t.fontSize;
  return std::max(t.fontSize * 0.5f, t.fontSize * fits / width);
}

Rect Canvas::ScreenRect(const Node& node) const {
  const Vec2 size = node.RectSize();
  const Affine& w = node.World();
  // Only the centre goes through the full transform; the size takes just the scale, so rotation is
  // left out here and travels separately in the draw commands.
  const Vec2 centre = w.Apply({(0.5f - node.pivot.x) * size.x, (0.5f - node.pivot.y) * size.y});
  const Vec2 s = w.ScaleFactors();
  const Vec2 px = CanvasToScreen(centre);
  const float width = size.x * s.x * scale_, height = size.y * s.y * scale_;
  return {px.x - width / 2, px.y - height / 2, width, height};
}

void Canvas::Draw(const Node& root, DrawList& out) const { DrawNode(root, out); }

void Canvas::DrawNode(const Node& node, DrawList& out) const {
  // Opacity and scale multiply down the tree, so a node with none of either hides its descendants
  // too and the walk can stop.
  if (!node.Active() || node.Opacity() <= 0) return;
  const Vec2 s = node.World().ScaleFactors();
  if (s.x == 0 || s.y == 0) return;
  // Negated because y points up on the canvas and down on the screen.
  const float rotation = -node.World().RotationDeg();
  switch (node.Kind()) {
    case NodeKind::Panel:
    case NodeKind::Image:
    case NodeKind::Button:
    case NodeKind::ScrollView: {
      const ImagePart& img = node.image;
      const Color color = WithOpacity(img.color, node.Opacity());
      // Leaves only the switch: the children of a fully transparent node are still drawn.
      if (color.a == 0) break;
      if (img.sprite.empty() && img.fill == FillMethod::None) {
        out.commands.emplace_back(DrawRectCmd{ScreenRect(node), color, rotation});
      } else {
        out.commands.emplace_back(DrawImageCmd{ScreenRect(node), img.sprite, color, rotation, img.fill,
                                               img.fillAmount, img.preserveAspect});
      }
      break;
    }
    case NodeKind::Text: {
      const TextPart& t = node.Text();
      const Color color = WithOpacity(t.color, node.Opacity());
      if (t.text.empty() || color.a == 0) break;
      out.commands.emplace_back(DrawTextCmd{ScreenRect(node), t.text, FontSize(node) * s.y * scale_, color,
                                            t.lineSpacing, t.hAlign, t.vAlign, t.bold, t.language, rotation});
      break;
    }
    case NodeKind::Group:
      break;
  }
  const bool clips = node.Kind() == NodeKind::ScrollView;
  // Pushed after the scroll view's own background and popped after its children. The early returns
  // lie above, so pushes and pops stay paired.
  if (clips) out.commands.emplace_back(PushClipCmd{ScreenRect(node)});
  for (const auto& child : node.Children()) DrawNode(*child, out);
  if (clips) out.commands.emplace_back(PopClipCmd{});
}

Node* Canvas::HitTest(const Node& root, Vec2 p) const {
  const Node* hit = nullptr;
  ForEachHit(root, p, true, [&](const Node& n) {
    if (n.raycastTarget && n.ContainsWorldPoint(p)) hit = &n;
  });
  return const_cast<Node*>(hit);  // NOLINT: the tree is ours; callers press what they hit
}

Node* Canvas::RayCast(const Node& root, Vec2 p, std::string_view tag) const {
  const Node* hit = nullptr;
  ForEachHit(root, p, true, [&](const Node& n) {
    if (n.hasCollider && (tag.empty() || n.tag == tag) && n.ContainsWorldPoint(p)) hit = &n;
  });
  return const_cast<Node*>(hit);  // NOLINT: as above
}

// An ancestor's interactable flag counts only if it has a canvas group; the node's own flag always
// counts.
bool IsInteractable(const Node& node) {
  if (!node.interactable) return false;
  for (const Node* p = node.Parent(); p != nullptr; p = p->Parent()) {
    if (p->hasCanvasGroup && !p->interactable) return false;
  }
  return true;
}

std::string StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i);
      // Without a closing bracket the tag is empty and matches nothing, so the '<' is copied as
      // text, as are tags other than colour ones.
      const std::string_view tag = text.substr(i, close == std::string_view::npos ? 0 : close - i + 1);
      if (tag.starts_with("<color=") || tag == "</color>") {
        i = close + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace pelorine::engine

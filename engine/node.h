// One named element of a scene: a rect in its parent's space (anchors,
// pivot, position, size, scale, rotation) with the optional parts a widget
// needs: picture, text, button, scroll, layout group, canvas group, collider.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace pelorine::engine {

class Node;

// Told when a node goes away, so tweens and sequences it owns die with it.
class NodeObserver {
 public:
  virtual ~NodeObserver() = default;
  virtual void OnNodeDestroyed(const Node& node) = 0;
};

enum class NodeKind : std::uint8_t { Group, Panel, Image, Text, Button, ScrollView };

struct ImagePart {
  std::string sprite;  // resource path; empty draws a plain rectangle
  Color color;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  bool preserveAspect = false;
};

struct TextPart {
  std::string text;     // may hold <color=#rrggbb>…</color>
  float fontSize = 40;  // canvas units
  Color color;
  float lineSpacing = 1;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool bold = false;
  // Shrinks the font (down to half its size) until one line fits the box's
  // width: for labels whose text grows with the language or a number.
  bool bestFit = false;
  std::string language;
};

enum class LayoutKind : std::uint8_t { None, Horizontal, Grid };

// Arranges the active children when something changed (child added, removed,
// shown, hidden, resized, text changed); tweens moving a child in between
// are left alone, as the game's tile animations expect.
struct LayoutPart {
  LayoutKind kind = LayoutKind::None;
  float spacingX = 0, spacingY = 0;
  float padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
  Vec2 cellSize{100, 100};          // grid
  int columns = 0;                  // grid: fixed column count, 0 = as many as fit
  Vec2 childAlignment{0.5f, 0.5f};  // 0,0 bottom-left … 1,1 top-right
  bool controlChildWidth = false;   // horizontal: children take their preferred width
  bool controlChildHeight = false;  // horizontal: children fill the inner height
  bool fitWidth = false;            // horizontal: own width = content width
};

// Fields are grouped by what they mean, not packed: a scene holds a few
// hundred nodes, so the padding costs a few kilobytes.
class Node {  // NOLINT(clang-analyzer-optin.performance.Padding)
 public:
  Node(std::string name, NodeKind kind);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  [[nodiscard]] const std::string& Name() const { return name_; }
  // For copies of one template that scripts and tests tell apart ("dailyDayButton5").
  void Rename(std::string name) { name_ = std::move(name); }
  [[nodiscard]] NodeKind Kind() const { return kind_; }

  // Hierarchy. AddChild takes ownership and returns the added node.
  Node& AddChild(std::unique_ptr<Node> child);
  std::unique_ptr<Node> DetachFromParent();
  // Moves this node under `newParent` (at the end), keeping its local values.
  void Reparent(Node& newParent);
  [[nodiscard]] Node* Parent() const { return parent_; }
  [[nodiscard]] std::span<const std::unique_ptr<Node>> Children() const { return children_; }
  [[nodiscard]] int SiblingIndex() const;
  void SetAsLastSibling();
  // First descendant with this name, depth first in scene order (inactive ones too).
  [[nodiscard]] Node* Find(std::string_view name) const;
  // Descendant by names joined with '/': "gamePanel/letterPanel".
  [[nodiscard]] Node* FindPath(std::string_view path) const;
  // Names from the root, joined with '/', for messages.
  [[nodiscard]] std::string PathName() const;

  [[nodiscard]] bool Active() const { return active_; }
  void SetActive(bool active);
  [[nodiscard]] bool ActiveInHierarchy() const;

  // Rect transform; positions and sizes in canvas units, y up.
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 scale{1, 1};
  float rotation = 0;                                // degrees, counter-clockwise
  [[nodiscard]] Vec2 Size() const { return size_; }  // added to the anchors' stretch
  void SetSize(Vec2 size);
  void SetAnchors(Vec2 anchor) { anchorMin = anchorMax = anchor; }

  // Parts. Every node carries them; its kind says which ones are drawn.
  ImagePart image;
  bool hasCanvasGroup = false;
  float groupOpacity = 1;    // multiplies down the tree when hasCanvasGroup
  bool interactable = true;  // button; for a canvas group, all buttons below
  std::function<void()> onClick;
  bool scrollHorizontal = false, scrollVertical = true;
  bool raycastTarget = false;  // blocks and receives pointer presses
  bool hasCollider = false;    // hit by RayCast against tiles
  std::string tag;

  [[nodiscard]] const TextPart& Text() const { return text_; }
  TextPart& EditText();  // marks layouts that fit this text for a rebuild
  void SetText(std::string_view text);
  Color& TextColor() { return text_.color; }  // colour never changes a layout

  [[nodiscard]] const LayoutPart& Layout() const { return layout_; }
  LayoutPart& EditLayout();
  void MarkLayoutDirty();
  [[nodiscard]] bool LayoutDirty() const { return layoutDirty_; }
  void ClearLayoutDirty() { layoutDirty_ = false; }

  // Animator stand-in: remembers the last trigger and tells a listener.
  void SetTrigger(std::string_view trigger);
  [[nodiscard]] const std::string& LastTrigger() const { return lastTrigger_; }
  std::function<void(std::string_view)> onTrigger;

  // Filled by the layout pass each frame (and on demand by the canvas).
  [[nodiscard]] const Affine& World() const { return world_; }
  [[nodiscard]] Vec2 RectSize() const { return rectSize_; }
  [[nodiscard]] float Opacity() const { return opacity_; }  // effective, after canvas groups
  // The pivot's position in canvas space.
  [[nodiscard]] Vec2 WorldPosition() const { return {world_.tx, world_.ty}; }
  // Sets anchoredPosition so the pivot lands at `p` (canvas space).
  void SetWorldPosition(Vec2 p);
  [[nodiscard]] bool ContainsWorldPoint(Vec2 p) const;
  void SetComputed(const Affine& world, const Affine& parentWorld, Vec2 rectSize, float opacity) {
    world_ = world;
    parentWorld_ = parentWorld;
    rectSize_ = rectSize;
    opacity_ = opacity;
  }

  void SetObserver(NodeObserver* observer);
  [[nodiscard]] NodeObserver* Observer() const { return observer_; }
  // Scene files mark objects that live on across scene switches.
  bool survivesSceneSwitch = false;

 private:
  void MarkParentLayoutDirty();

  std::string name_;
  NodeKind kind_;
  bool active_ = true;
  bool layoutDirty_ = true;
  Vec2 size_{100, 100};
  TextPart text_;
  LayoutPart layout_;
  std::string lastTrigger_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  NodeObserver* observer_ = nullptr;
  Affine world_, parentWorld_;
  Vec2 rectSize_{100, 100};
  float opacity_ = 1;
};

}  // namespace pelorine::engine

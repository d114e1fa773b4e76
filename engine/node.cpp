/*
 * Keeps a tree in which a node owns its children and points back to its parent. Changes to
 * children, visibility, size or text mark layouts dirty for a later layout pass. That pass hands
 * its results back through SetComputed, and the world-space methods work from those stored
 * transforms. An observer passed down the tree is told when nodes are destroyed.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace pelorine::engine {

Node::Node(std::string name, NodeKind kind) : name_(std::move(name)), kind_(kind) {
  raycastTarget = kind == NodeKind::Panel || kind == NodeKind::Image || kind == NodeKind::Button ||
                  kind == NodeKind::ScrollView;
}

Node::~Node() {
  // Children first, so owners deeper in the tree are told before their parents.
  children_.clear();
  if (observer_ != nullptr) observer_->OnNodeDestroyed(*this);
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  assert(child && child->parent_ == nullptr);
  child->parent_ = this;
  // A child that already has an observer keeps it; SetObserver, by contrast, overwrites the whole
  // subtree.
  if (observer_ != nullptr && child->observer_ == nullptr) child->SetObserver(observer_);
  children_.push_back(std::move(child));
  MarkLayoutDirty();
  return *children_.back();
}

std::unique_ptr<Node> Node::DetachFromParent() {
  assert(parent_ != nullptr);
  auto& siblings = parent_->children_;
  const auto it =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  assert(it != siblings.end());
  // Taken out before erase, which would otherwise destroy this node. The caller now owns it.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_->MarkLayoutDirty();
  parent_ = nullptr;
  return self;
}

void Node::Reparent(Node& newParent) {
  // newParent must also lie outside this node's subtree, or the tree would own itself in a cycle.
  assert(&newParent != this);
  newParent.AddChild(DetachFromParent());
}

int Node::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Node::SetAsLastSibling() {
  if (parent_ == nullptr) return;
  Node& p = *parent_;
  p.AddChild(DetachFromParent());
}

Node* Node::Find(std::string_view name) const {
  for (const auto& child : children_) {
    // The name is tested before going deeper, so a grandchild under the first child wins over the
    // second child.
    if (child->name_ == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

Node* Node::FindPath(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    // The first child with this name is final: there is no backtracking to a later one with the
    // same name.
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);  // NOLINT: lookups hand out mutable nodes of a tree we own
}

std::string Node::PathName() const {
  // The root's name is left out of the paths of nodes below it, so the result suits FindPath
  // called on the root.
  if (parent_ == nullptr || parent_->parent_ == nullptr) return name_;
  return parent_->PathName() + "/" + name_;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  MarkParentLayoutDirty();
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (!n->active_) return false;
  }
  return true;
}

void Node::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  layoutDirty_ = true;
  MarkParentLayoutDirty();
}

TextPart& Node::EditText() {
  // Marked at the call, before the caller writes; later edits through a kept reference mark
  // nothing.
  MarkParentLayoutDirty();
  return text_;
}

void Node::SetText(std::string_view text) {
  if (text_.text == text) return;
  text_.text = std::string(text);
  MarkParentLayoutDirty();
}

LayoutPart& Node::EditLayout() {
  layoutDirty_ = true;
  return layout_;
}

void Node::MarkLayoutDirty() {
  layoutDirty_ = true;
  MarkParentLayoutDirty();
}

void Node::MarkParentLayoutDirty() {
  // A fitting group's size follows its content, so the change climbs on.
  for (Node* p = parent_; p != nullptr; p = p->parent_) {
    if (p->layout_.kind == LayoutKind::None) break;
    p->layoutDirty_ = true;
    // Just a row that fits its width passes the change up. For a text in a fitting row inside a
    // grid, row and grid are both marked and the climb ends there.
    if (!(p->layout_.kind == LayoutKind::Horizontal && p->layout_.fitWidth)) break;
  }
}

void Node::SetTrigger(std::string_view trigger) {
  lastTrigger_ = std::string(trigger);
  if (onTrigger) onTrigger(trigger);
}

void Node::SetWorldPosition(Vec2 p) {
  // The pivot sits at parentWorld(refPoint + anchoredPosition); solve for it.
  const Vec2 local = parentWorld_.Inverse().Apply(p);
  // Only the difference is used, so the anchor offset cancels out: under a parent scaled by 2,
  // moving 40 canvas units adds 20.
  const Vec2 current = parentWorld_.Inverse().Apply(WorldPosition());
  anchoredPosition = anchoredPosition + (local - current);
  // Kept in step so that a second call before the next layout pass starts from the new place.
  world_.tx = p.x;
  world_.ty = p.y;
}

bool Node::ContainsWorldPoint(Vec2 p) const {
  // The all-zero inverse would turn any point into the pivot and could report a false hit.
  if (world_.Determinant() == 0) return false;
  const Vec2 local = world_.Inverse().Apply(p);
  // Local space has its origin at the pivot: a width of 100 with pivot 0.5 spans -50 to 50, edges
  // included.
  const float left = -pivot.x * rectSize_.x;
  const float bottom = -pivot.y * rectSize_.y;
  return local.x >= left && local.x <= left + rectSize_.x && local.y >= bottom &&
         local.y <= bottom + rectSize_.y;
}

void Node::SetObserver(NodeObserver* observer) {
  observer_ = observer;
  for (auto& child : children_) child->SetObserver(observer);
}

}  // namespace pelorine::engine

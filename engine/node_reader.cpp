/*
 * Turns parsed JSON into a tree of Node objects. ReadNode finds the name and type, makes the node,
 * then rewinds and hands the keys one by one to ReadNodeKey, which writes into the node. Children
 * lead through ReadChildren back to ReadNode, one level deeper. Small typed helpers read the
 * values and name the key in their messages. The first failure, made by r.Fail, is passed up and
 * ends the reading, and the partly built nodes are destroyed on the way.
 */
#include "engine/node_reader.h"

#include <array>
#include <optional>
#include <utility>

#include "base/resources.h"
#include "engine/json_locate.h"

namespace pelorine::engine::scene_json {
namespace {

// Built by appending: g++ 12 at -O3 misreads "literal" + std::string (-Wrestrict).
std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

// Read as a double, so whole numbers such as 5 pass too, then narrowed to the float that nodes
// store.
Result<float> ReadNumber(Reader& r, od::value v, std::string_view key) {
  double d = 0;
  if (auto e = v.get_double().get(d)) return r.Fail(Quoted(key) + " must be a number", e);
  return static_cast<float>(d);
}

Result<bool> ReadBool(Reader& r, od::value v, std::string_view key) {
  bool b = false;
  if (auto e = v.get_bool().get(b)) return r.Fail(Quoted(key) + " must be true or false", e);
  return b;
}

}  // namespace

Result<std::string> ReadString(Reader& r, od::value v, std::string_view key) {
  std::string_view s;
  if (auto e = v.get_string().get(s)) return r.Fail(Quoted(key) + " must be a string", e);
  // The view points into the parser's buffer, hence the copy.
  return std::string(s);
}

namespace {

// [a, b, …] of exactly `n` numbers, or one number repeated when `scalarOk`.
template <std::size_t N>
Result<std::array<float, N>> ReadNumbers(Reader& r, od::value v, std::string_view key, bool scalarOk) {
  std::array<float, N> out{};
  od::json_type type{};
  // Asking for the type does not consume the value, so it can still be read as a number or an
  // array below.
  if (auto e = v.type().get(type)) return r.Fail("bad value for \"" + std::string(key) + "\"", e);
  if (type == od::json_type::number && scalarOk) {
    auto n = ReadNumber(r, v, key);
    if (!n) return n.error();
    out.fill(*n);
    return out;
  }
  const std::string want = Quoted(key) + " must be an array of " + std::to_string(N) + " numbers";
  od::array arr;
  if (auto e = v.get_array().get(arr)) return r.Fail(want, e);
  std::size_t i = 0;
  for (auto item : arr) {
    od::value iv;
    if (auto e = item.get(iv)) return r.Fail(want, e);
    // Checked before the write, so a longer array cannot run past out. With N = 2, [1, 2, 3] fails
    // here at the third item, and [1] fails after the loop.
    if (i >= N) return r.Fail(want);
    auto n = ReadNumber(r, iv, key);
    if (!n) return n.error();
    out[i++] = *n;
  }
  if (i != N) return r.Fail(want);
  return out;
}

Result<Vec2> ReadVec2(Reader& r, od::value v, std::string_view key, bool scalarOk = false) {
  auto a = ReadNumbers<2>(r, v, key, scalarOk);
  if (!a) return a.error();
  return Vec2{(*a)[0], (*a)[1]};
}

std::optional<Color> ParseColor(std::string_view s) {
  // The length check also keeps the indexing below in range: 7 characters give three pairs, 9 give
  // four.
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  std::array<std::uint8_t, 4> c{255, 255, 255, 255};
  // For #ff8000 the pairs ff, 80 and 00 give 255, 128 and 0, and the fourth entry, alpha, stays
  // 255.
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    unsigned value = 0;
    for (std::size_t k = 1; k <= 2; ++k) {
      const char ch = s[i + k];
      value *= 16;
      if (ch >= '0' && ch <= '9')
        value += static_cast<unsigned>(ch - '0');
      else if (ch >= 'a' && ch <= 'f')
        value += static_cast<unsigned>(ch - 'a' + 10);
      else if (ch >= 'A' && ch <= 'F')
        value += static_cast<unsigned>(ch - 'A' + 10);
      else
        return std::nullopt;
    }
    c[i / 2] = static_cast<std::uint8_t>(value);
  }
  return Color{c[0], c[1], c[2], c[3]};
}

std::optional<NodeKind> KindFromName(std::string_view s) {
  if (s == "group") return NodeKind::Group;
  if (s == "panel") return NodeKind::Panel;
  if (s == "image") return NodeKind::Image;
  if (s == "text") return NodeKind::Text;
  if (s == "button") return NodeKind::Button;
  if (s == "scroll") return NodeKind::ScrollView;
  return std::nullopt;
}

std::optional<Vec2> AlignmentFromName(std::string_view s) {
  // x runs from 0 at the left to 1 at the right, and y from 0 at the bottom to 1 at the top, so
  // the upper names carry y = 1.
  static constexpr std::array<std::pair<std::string_view, Vec2>, 9> kNames{{
      {"upper-left", {0, 1}},
      {"upper-center", {0.5f, 1}},
      {"upper-right", {1, 1}},
      {"middle-left", {0, 0.5f}},
      {"middle-center", {0.5f, 0.5f}},
      {"middle-right", {1, 0.5f}},
      {"lower-left", {0, 0}},
      {"lower-center", {0.5f, 0}},
      {"lower-right", {1, 0}},
  }};
  for (const auto& [name, v] : kNames) {
    if (name == s) return v;
  }
  return std::nullopt;
}

Status ReadLayout(Reader& r, od::value v, Node& node) {
  od::object obj;
  if (auto e = v.get_object().get(obj)) return r.Fail("\"layout\" must be an object", e);
  // Keys are written straight into the node's own layout. After a failure ReadNode drops the whole
  // node, so half-read values are not kept.
  LayoutPart& l = node.EditLayout();
  for (auto field : obj) {
    od::field f;
    if (auto e = std::move(field).get(f)) return r.Fail("malformed layout", e);
    std::string_view key;
    if (auto e = f.unescaped_key().get(key)) return r.Fail("malformed key", e);
    od::value val = f.value();
    if (key == "type") {
      auto s = ReadString(r, val, key);
      if (!s) return s.error();
      if (*s == "horizontal")
        l.kind = LayoutKind::Horizontal;
      else if (*s == "grid")
        l.kind = LayoutKind::Grid;
      else
        return r.Fail("layout type must be \"horizontal\" or \"grid\", not \"" + *s + "\"");
    } else if (key == "spacing") {
      auto s = ReadVec2(r, val, key, true);
      if (!s) return s.error();
      l.spacingX = s->x;
      l.spacingY = s->y;
    } else if (key == "padding") {
      // The order is left, right, top, bottom; a single 8 pads all four sides by 8.
      auto p = ReadNumbers<4>(r, val, key, true);
      if (!p) return p.error();
      l.padLeft = (*p)[0];
      l.padRight = (*p)[1];
      l.padTop = (*p)[2];
      l.padBottom = (*p)[3];
    } else if (key == "cell") {
      auto c = ReadVec2(r, val, key);
      if (!c) return c.error();
      l.cellSize = *c;
    } else if (key == "columns") {
      // Read as a float, so a fraction is cut off: 3.9 gives 3 columns.
      auto n = ReadNumber(r, val, key);
      if (!n) return n.error();
      l.columns = static_cast<int>(*n);
    } else if (key == "align") {
      auto s = ReadString(r, val, key);
      if (!s) return s.error();
      const auto a = AlignmentFromName(*s);
      if (!a) return r.Fail("unknown alignment \"" + *s + "\" (upper-left … lower-right)");
      l.childAlignment = *a;
    } else if (key == "controlChildWidth" || key == "controlChildHeight" || key == "fitWidth") {
      // The conditional below picks the field to assign; its last arm is reached just for
      // controlChildHeight.
      auto b = ReadBool(r, val, key);
      if (!b) return b.error();
      (key == "fitWidth"            ? l.fitWidth
       : key == "controlChildWidth" ? l.controlChildWidth
                                    : l.controlChildHeight) = *b;
    } else {
      return r.Fail("unknown layout key \"" + std::string(key) + "\"");
    }
  }
  // Checked after the loop because keys may come in any order; a kind still at None means no type
  // was read.
  if (l.kind == LayoutKind::None) return r.Fail("layout of \"" + node.Name() + "\" needs a \"type\"");
  return Ok();
}

Status ReadChildren(Reader& r, od::value v, Node& node, int depth) {
  od::array arr;
  if (auto e = v.get_array().get(arr)) return r.Fail("\"children\" must be an array", e);
  for (auto item : arr) {
    od::value child;
    if (auto e = item.get(child)) return r.Fail("malformed child", e);
    // A child is complete, with its own children, before it is attached, and array order becomes
    // sibling order.
    auto c = ReadNode(r, child, depth + 1);
    if (!c) return c.error();
    node.AddChild(std::move(*c));
  }
  return Ok();
}

// One key of a node; false in the result means "not a key we know".
Status ReadNodeKey(Reader& r, std::string_view key, od::value val, Node& node, int depth) {
  // These three helpers write their target only once the value has been read, so a bad value
  // leaves the old one in place. A failed Status stands for a bad value as well as an unknown key,
  // and ReadNode stops at either.
  const auto number = [&](float& target) -> Status {
    auto n = ReadNumber(r, val, key);
    if (!n) return n.error();
    target = *n;
    return Ok();
  };
  const auto boolean = [&](bool& target) -> Status {
    auto b = ReadBool(r, val, key);
    if (!b) return b.error();
    target = *b;
    return Ok();
  };
  const auto vec = [&](Vec2& target, bool scalarOk) -> Status {
    auto p = ReadVec2(r, val, key, scalarOk);
    if (!p) return p.error();
    target = *p;
    return Ok();
  };
  if (key == "name" || key == "type") return Ok();  // read before the other keys
  if (key == "active") {
    bool active = true;
    if (auto s = boolean(active); !s) return s;
    node.SetActive(active);
    return Ok();
  }
  if (key == "anchor") {
    Vec2 a;
    if (auto s = vec(a, false); !s) return s;
    node.SetAnchors(a);
    return Ok();
  }
  if (key == "anchorMin") return vec(node.anchorMin, false);
  if (key == "anchorMax") return vec(node.anchorMax, false);
  if (key == "stretch") {
    bool stretch = false;
    if (auto s = boolean(stretch); !s) return s;
    // Size is added to the anchors' stretch, so zero makes the rect match its parent. Keys apply
    // in file order: a size after stretch replaces the zero, one before it is lost. A false value
    // changes nothing.
    if (stretch) {
      node.anchorMin = {0, 0};
      node.anchorMax = {1, 1};
      node.SetSize({0, 0});
    }
    return Ok();
  }
  if (key == "pivot") return vec(node.pivot, false);
  if (key == "pos") return vec(node.anchoredPosition, false);
  if (key == "size") {
    Vec2 size;
    if (auto s = vec(size, false); !s) return s;
    node.SetSize(size);
    return Ok();
  }
  if (key == "scale") return vec(node.scale, true);
  if (key == "rotation") return number(node.rotation);
  if (key == "color") {
    // This key colours the letters of a text node and the picture part of other kinds, which works
    // because ReadNode settles the kind before it reads the other keys.
    auto s = ReadString(r, val, key);
    if (!s) return s.error();
    const auto c = ParseColor(*s);
    if (!c) return r.Fail("colour must be \"#rrggbb\" or \"#rrggbbaa\", not \"" + *s + "\"");
    (node.Kind() == NodeKind::Text ? node.TextColor() : node.image.color) = *c;
    return Ok();
  }
  if (key == "sprite") {
    auto s = ReadString(r, val, key);
    if (!s) return s.error();
    if (!base::ResourceLocator::IsValidPath(*s))
      return r.Fail("sprite \"" + *s + "\" is not a resource path");
    node.image.sprite = *s;
    return Ok();
  }
  if (key == "fill") {
    auto s = ReadString(r, val, key);
    if (!s) return s.error();
    if (*s == "horizontal")
      node.image.fill = FillMethod::Horizontal;
    else if (*s == "vertical")
      node.image.fill = FillMethod::Vertical;
    else if (*s == "radial")
      node.image.fill = FillMethod::Radial360;
    else
      return r.Fail("fill must be \"horizontal\", \"vertical\" or \"radial\"");
    return Ok();
  }
  if (key == "fillAmount") return number(node.image.fillAmount);
  if (key == "preserveAspect") return boolean(node.image.preserveAspect);
  if (key == "text") {
    auto s = ReadString(r, val, key);
    if (!s) return s.error();
    node.SetText(*s);
    return Ok();
  }
  if (key == "fontSize") return number(node.EditText().fontSize);
  if (key == "lineSpacing") return number(node.EditText().lineSpacing);
  if (key == "bold") return boolean(node.EditText().bold);
  if (key == "bestFit") return boolean(node.EditText().bestFit);
  if (key == "language") {
    auto s = ReadString(r, val, key);
    if (!s) return s.error();
    node.EditText().language = *s;
    return Ok();
  }
  if (key == "align" || key == "valign") {
    auto s = ReadString(r, val, key);
    if (!s) return s.error();
    TextPart& t = node.EditText();
    // Both keys share this branch, so key and word are tested together: align takes center but not
    // middle, valign the reverse.
    if (key == "align" && *s == "left")
      t.hAlign = HAlign::Left;
    else if (key == "align" && *s == "center")
      t.hAlign = HAlign::Center;
    else if (key == "align" && *s == "right")
      t.hAlign = HAlign::Right;
    else if (key == "valign" && *s == "top")
      t.vAlign = VAlign::Top;
    else if (key == "valign" && *s == "middle")
      t.vAlign = VAlign::Middle;
    else if (key == "valign" && *s == "bottom")
      t.vAlign = VAlign::Bottom;
    else
      return r.Fail("unknown " + std::string(key) + " \"" + *s + "\"");
    return Ok();
  }
  if (key == "interactable") return boolean(node.interactable);
  if (key == "canvasGroup") return boolean(node.hasCanvasGroup);
  if (key == "opacity") {
    // groupOpacity counts just with a canvas group, so opacity switches it on. A later canvasGroup
    // of false switches it off again; an earlier one is overridden.
    node.hasCanvasGroup = true;
    return number(node.groupOpacity);
  }
  if (key == "raycastTarget") return boolean(node.raycastTarget);
  if (key == "collider") return boolean(node.hasCollider);
  if (key == "tag") {
    auto s = ReadString(r, val, key);
    if (!s) return s.error();
    node.tag = *s;
    return Ok();
  }
  if (key == "survive") return boolean(node.survivesSceneSwitch);
  if (key == "scroll") {
    auto s = ReadString(r, val, key);
    if (!s) return s.error();
    if (*s != "vertical" && *s != "horizontal" && *s != "both") {
      return r.Fail("scroll must be \"vertical\", \"horizontal\" or \"both\"");
    }
    // A flag is off just for the opposite word, so "both" leaves the two on. The check above keeps
    // other words from passing as "both".
    node.scrollVertical = *s != "horizontal";
    node.scrollHorizontal = *s != "vertical";
    return Ok();
  }
  if (key == "layout") return ReadLayout(r, val, node);
  if (key == "children") return ReadChildren(r, val, node, depth);
  // Unknown keys are errors, so a misspelt key is reported instead of being ignored.
  return r.Fail("unknown key \"" + std::string(key) + "\" in node \"" + node.Name() + "\"");
}

}  // namespace

Result<std::unique_ptr<Node>> ReadNode(Reader& r, od::value v, int depth) {
  // Bounds the recursion through ReadNodeKey and ReadChildren; depth 64 is still accepted, 65 is
  // not.
  if (depth > 64) return r.Fail("nodes nested too deeply");
  od::object obj;
  if (auto e = v.get_object().get(obj)) return r.Fail("a node must be an object", e);
  std::string name;
  std::string type = "group";
  std::string_view s;
  // The unordered lookup finds the name wherever it stands in the object. A missing name and one
  // that is not a string get the same message.
  if (obj.find_field_unordered("name").get_string().get(s) != simdjson::SUCCESS) {
    return r.Fail("a node needs a \"name\" string");
  }
  // Copied now because s is reused for the type below.
  name = std::string(s);
  od::value typeValue;
  const auto typeError = obj.find_field_unordered("type").get(typeValue);
  // A missing type is allowed and leaves "group"; other lookup errors are reported as a malformed
  // node.
  if (typeError == simdjson::SUCCESS) {
    if (typeValue.get_string().get(s) != simdjson::SUCCESS) return r.Fail("\"type\" must be a string");
    type = std::string(s);
  } else if (typeError != simdjson::NO_SUCH_FIELD) {
    return r.Fail("malformed node \"" + name + "\"", typeError);
  }
  const auto kind = KindFromName(type);
  if (!kind) return r.Fail("node \"" + name + "\" has unknown type \"" + type + "\"");
  // The lookups above moved the on-demand cursor, so the object is rewound for the loop to start
  // at its first key. Only the error code matters; rewound just receives the result.
  bool rewound = false;
  if (obj.reset().get(rewound) != simdjson::SUCCESS) return r.Fail("malformed node \"" + name + "\"");
  // The constructor sets raycastTarget from the kind, so it must run before the keys, which may
  // override that default.
  auto node = std::make_unique<Node>(name, *kind);
  for (auto field : obj) {
    od::field f;
    if (auto e = std::move(field).get(f)) return r.Fail("malformed node \"" + name + "\"", e);
    std::string_view key;
    if (auto e = f.unescaped_key().get(key)) return r.Fail("malformed key", e);
    // On failure the unique_ptr deletes the node with the children read so far.
    if (auto st = ReadNodeKey(r, key, f.value(), *node, depth); !st) return st.error();
  }
  return node;
}

}  // namespace pelorine::engine::scene_json

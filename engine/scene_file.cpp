/*
 * Parses JSON text into node trees and copies such trees. Both parse functions open the text
 * through OpenJson, which validates all of it and then starts the on-demand parser, and they leave
 * the nodes themselves to ReadNode. The on-demand reader goes forward once, so values are read as
 * they are met, and the checks for required parts come after the loop. The first error ends the
 * parse and is returned in the Result.
 */
#include "engine/scene_file.h"

#include <simdjson.h>

#include <array>
#include <optional>
#include <utility>

#include "base/resources.h"
#include "engine/json_locate.h"
#include "engine/node_reader.h"

namespace pelorine::engine {
namespace {

using scene_json::Reader;
using scene_json::ReadNode;
using scene_json::ReadString;
namespace od = simdjson::ondemand;

// The whole text must be valid JSON before the on-demand reader walks it:
// it is not made to carry on safely past a syntax error.
Status Validate(std::string_view json, std::string_view fileName) {
  simdjson::dom::parser validator;
  simdjson::dom::element ignored;
  const auto e = validator.parse(json.data(), json.size()).get(ignored);
  if (e == simdjson::SUCCESS) return Ok();
  std::size_t offset = JsonErrorOffset(json);
  // An offset beyond the text is pulled back to its end, so truncated input is reported at the
  // place where it stops.
  if (offset >= json.size()) offset = json.size();
  const TextPosition p = PositionOf(json, offset);
  return Error{std::string(fileName) + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) +
               ": not valid JSON (" + simdjson::error_message(e) + ")"};
}

// A checked text, ready for the on-demand reader; stays put while it is read.
struct OpenJson {
  // The members are initialised in the order they are declared, so doc and text exist before
  // reader takes references to them. Those references are also why copying is deleted: a copy's
  // reader would still point into the source object.
  OpenJson(std::string_view source, std::string_view fileName)
      : json(source), text(source), reader{doc, text, fileName} {}
  OpenJson(const OpenJson&) = delete;
  OpenJson& operator=(const OpenJson&) = delete;

  // Must succeed before reader or doc is used, since doc is an empty document until iterate fills
  // it.
  Status Start() {
    if (auto valid = Validate(json, reader.file); !valid) return valid.error();
    if (auto e = parser.iterate(text).get(doc)) {
      return Error{std::string(reader.file) + ": not valid JSON (" + simdjson::error_message(e) + ")"};
    }
    return Ok();
  }

  // A view of the caller's text, which has to outlive this object; text below is a copy with the
  // padding that simdjson needs behind the last byte.
  std::string_view json;
  // Declared before doc because the document works in the parser's buffers, and members are
  // destroyed in reverse order.
  od::parser parser;
  const simdjson::padded_string text;
  od::document doc;
  Reader reader;
};

}  // namespace

Result<SceneFile> ParseSceneFile(std::string_view json, std::string_view fileName) {
  OpenJson open(json, fileName);
  if (auto opened = open.Start(); !opened) return opened.error();
  Reader& r = open.reader;
  od::document& doc = open.doc;
  od::object obj;
  if (auto e = doc.get_object().get(obj)) return r.Fail("a scene file holds one object", e);
  SceneFile scene;
  // Keys may come in any order. If one is repeated, a later "scene" or "root" replaces the earlier
  // one, while a second "controllers" array adds to the list.
  for (auto field : obj) {
    od::field f;
    if (auto e = std::move(field).get(f)) return r.Fail("malformed scene", e);
    std::string_view key;
    if (auto e = f.unescaped_key().get(key)) return r.Fail("malformed key", e);
    od::value val = f.value();
    if (key == "scene") {
      auto s = ReadString(r, val, key);
      if (!s) return s.error();
      scene.name = *s;
    } else if (key == "controllers") {
      od::array arr;
      if (auto e = val.get_array().get(arr)) return r.Fail("\"controllers\" must be an array of names", e);
      for (auto item : arr) {
        std::string_view name;
        if (auto e = item.get_string().get(name))
          return r.Fail("\"controllers\" must be an array of names", e);
        scene.controllers.emplace_back(name);
      }
    } else if (key == "root") {
      auto root = ReadNode(r, val, 0);
      if (!root) return root.error();
      scene.root = std::move(*root);
    } else if (key == "templates") {
      od::object templates;
      if (auto e = val.get_object().get(templates)) return r.Fail("\"templates\" must be an object", e);
      for (auto t : templates) {
        od::field tf;
        if (auto e = std::move(t).get(tf)) return r.Fail("malformed template", e);
        std::string_view tkey;
        if (auto e = tf.unescaped_key().get(tkey)) return r.Fail("malformed key", e);
        const std::string templateName(tkey);
        auto node = ReadNode(r, tf.value(), 0);
        if (!node) return node.error();
        // A repeated template name keeps the last node; the one before it is freed by the
        // assignment.
        scene.templates[templateName] = std::move(*node);
      }
    } else {
      // Refusing unknown keys makes a misspelt one such as "template" an error, where skipping it
      // would quietly lose its content.
      return r.Fail("unknown key \"" + std::string(key) + "\" in scene file");
    }
  }
  // Catches a missing key as well as "scene": "". The reader has passed the whole text by now, so
  // these two messages give only the file name.
  if (scene.name.empty()) return Error{std::string(fileName) + ": the scene needs a \"scene\" name"};
  if (!scene.root) return Error{std::string(fileName) + ": the scene needs a \"root\" node"};
  return scene;
}

Result<std::unique_ptr<Node>> ParseNodeFile(std::string_view json, std::string_view fileName) {
  OpenJson open(json, fileName);
  if (auto opened = open.Start(); !opened) return opened.error();
  od::value v;
  // simdjson hands out a top-level value only for an object or an array, so a file holding just 5
  // already fails here.
  if (auto e = open.doc.get_value().get(v)) return open.reader.Fail("a template file holds one node", e);
  return ReadNode(open.reader, v, 0);
}

// Copies field by field, so a field added to Node has to be added here too or clones will silently
// keep its default. The recursion goes as deep as the tree, and the children keep their order.
std::unique_ptr<Node> CloneNode(const Node& node) {
  auto copy = std::make_unique<Node>(node.Name(), node.Kind());
  copy->anchorMin = node.anchorMin;
  copy->anchorMax = node.anchorMax;
  copy->pivot = node.pivot;
  copy->anchoredPosition = node.anchoredPosition;
  copy->scale = node.scale;
  copy->rotation = node.rotation;
  copy->SetSize(node.Size());
  copy->SetActive(node.Active());
  copy->image = node.image;
  copy->hasCanvasGroup = node.hasCanvasGroup;
  copy->groupOpacity = node.groupOpacity;
  copy->interactable = node.interactable;
  copy->scrollHorizontal = node.scrollHorizontal;
  copy->scrollVertical = node.scrollVertical;
  copy->raycastTarget = node.raycastTarget;
  copy->hasCollider = node.hasCollider;
  copy->tag = node.tag;
  copy->survivesSceneSwitch = node.survivesSceneSwitch;
  copy->EditText() = node.Text();
  copy->EditLayout() = node.Layout();
  for (const auto& child : node.Children()) copy->AddChild(CloneNode(*child));
  return copy;
}

}  // namespace pelorine::engine

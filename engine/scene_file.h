// Reads scene and template files (JSON, see docs/architecture.md) into node
// trees; errors name the file and the line and column where reading stopped.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "engine/node.h"

namespace pelorine::engine {

struct SceneFile {
  std::string name;
  std::vector<std::string> controllers;  // created in this order
  std::unique_ptr<Node> root;
  std::map<std::string, std::unique_ptr<Node>, std::less<>> templates;
};

// `fileName` is only used in messages.
Result<SceneFile> ParseSceneFile(std::string_view json, std::string_view fileName);
// A file holding one node (a template shared between scenes).
Result<std::unique_ptr<Node>> ParseNodeFile(std::string_view json, std::string_view fileName);

// A deep copy of a template: every part, not the click handler or observer.
std::unique_ptr<Node> CloneNode(const Node& node);

}  // namespace pelorine::engine

#include "shell/scene_part.h"

#include "services/log.h"

namespace pelorine::shell {

void AddMissingWidgets(engine::Engine& engine, std::span<const TemplateAddition> additions,
                       services::Log* log) {
  if (engine.SceneRoot().Children().empty()) return;
  engine::Node& canvas = *engine.SceneRoot().Children().front();
  for (const TemplateAddition& a : additions) {
    if (engine.FindNode(a.node) != nullptr) continue;
    engine::Node* parent = a.parent.empty() ? &canvas : engine.FindNode(a.parent);
    if (parent == nullptr) continue;
    if (auto added = engine.Instantiate(a.templateName, *parent); !added && log != nullptr)
      log->Error(added.error().message);
  }
}

}  // namespace pelorine::shell

/*
 * Forwards a controller's calls to the engine's shared runners, with the controller's own address
 * as the owner key by which its destructor ends its tasks and tweens.
 */
#include "engine/scene_controller.h"

#include "engine/engine.h"

namespace pelorine::engine {

SceneController::~SceneController() {
  engine_.Tasks().CancelOwner(this);
  engine_.Tweens().KillFor(this);
}

Node* SceneController::FindNode(std::string_view name) const { return engine_.FindNode(name); }

void SceneController::StartTask(Task task) { engine_.Tasks().Start(this, std::move(task)); }

TweenRunner& SceneController::Tweens() const { return engine_.Tweens(); }

}  // namespace pelorine::engine

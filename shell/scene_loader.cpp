#include "shell/scene_loader.h"

#include "engine/engine.h"

namespace pelorine::shell {

void SceneLoader::LoadGamePage() { engine_.LoadScene(kGameSceneIndex); }

}  // namespace pelorine::shell

// What the game screen is handed at creation: the outside services, the
// player record's gateway and the text lookup. Tests build their own.
#pragma once

#include "save/save_manager.h"
#include "services/service_context.h"
#include "shell/localizable.h"

namespace pelorine::core {

struct GameContext {
  services::ServiceContext& services;
  save::SaveManager& saveManager;
  const shell::Localizable& lclz;
};

}  // namespace pelorine::core

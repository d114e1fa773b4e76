// What the game screen is handed at creation: the outside services, the
// player record's gateway and the text lookup. Tests build their own.
#pragma once

#include "save/save_manager.h"
#include "services/service_context.h"
#include "texts/localizable.h"

namespace pelorine::game {

struct GameContext {
  services::ServiceContext& services;
  save::SaveManager& saveManager;
  const texts::Localizable& lclz;
};

}  // namespace pelorine::game

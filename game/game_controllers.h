// How the game scene's controller is made on the record the start-up screen
// holds, as the app and the tests of the real start-up wire it.
#pragma once

#include "engine/controller_registry.h"
#include "services/service_context.h"

namespace pelorine::game {

// Makes GamePage over the surviving SplashScreen's save manager and texts;
// throws when the game scene opens without it. `services` outlives the engine.
engine::ControllerFactory GamePageOnStartupRecord(services::ServiceContext& services);

}  // namespace pelorine::game

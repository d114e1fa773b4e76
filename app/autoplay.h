// --autoplay N: a bot plays N levels through the real game screen, checking
// the grid and the save file after every move.
#pragma once

#include <ostream>

#include "engine/engine.h"

namespace pelorine::app {

// Boots the engine, plays, and returns the process exit code (1 on a broken check).
int RunAutoplay(engine::Engine& engine, int levels, std::ostream& out);

}  // namespace pelorine::app

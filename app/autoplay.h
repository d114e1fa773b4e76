// --autoplay N: a bot plays N levels through the real game screen, swiping
// hidden words, now and then a wrong word or a shuffle, and checks after
// every move that the grid holds exactly the remaining words' letters, that
// every column is stacked from the bottom and that the save file reloads to
// what the screen shows.
#pragma once

#include <ostream>
#include <string_view>

#include "app/users_db_owner.h"
#include "engine/engine.h"

namespace pelorine::app {

// Moves the record's saved level of `language` to `level` and saves it, so a
// soak can be split into shards that each start where the one before ends.
Status StartAutoplayAt(UsersDbOwner& owner, std::string_view language, int level);

// Boots the engine, plays, and returns the process exit code (1 on a broken check).
int RunAutoplay(engine::Engine& engine, UsersDbOwner& owner, int levels, std::ostream& out);

}  // namespace pelorine::app

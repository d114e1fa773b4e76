// Where the game keeps its save: --data-dir, else $XDG_DATA_HOME/pelorine,
// else ~/.local/share/pelorine. Created when missing.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/result.h"

namespace pelorine::engine {

// `xdgDataHome` and `home` are the environment's values (null when unset).
Result<std::filesystem::path> ResolveDataFolder(std::string_view overrideDir, const char* xdgDataHome,
                                                const char* home);

}  // namespace pelorine::engine

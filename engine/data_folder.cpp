/*
 * Picks the save folder from the option, XDG_DATA_HOME or HOME, in that order, and creates it,
 * returning failures as an Error.
 */
#include "engine/data_folder.h"

#include <system_error>

namespace pelorine::engine {

Result<std::filesystem::path> ResolveDataFolder(std::string_view overrideDir, const char* xdgDataHome,
                                                const char* home) {
  std::filesystem::path folder;
  if (!overrideDir.empty()) {
    folder = std::filesystem::path(overrideDir);
  } else if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    // The XDG rules say a relative value is to be ignored.
    folder = std::filesystem::path(xdgDataHome) / "pelorine";
  } else if (home != nullptr && home[0] != '\0') {
    folder = std::filesystem::path(home) / ".local/share/pelorine";
  } else {
    return Error{"no data folder: HOME is not set; pass --data-dir DIR"};
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The short circuit keeps the error code from create_directories, which is_directory would
  // overwrite. With no code set, the message falls back to "not a directory".
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    return Error{"cannot use data folder " + folder.string() + ": " +
                 (ec ? ec.message() : std::string("not a directory"))};
  }
  return folder;
}

}  // namespace pelorine::engine

// Small file helpers for the stand-ins that keep state in the data folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/resources.h"
#include "base/result.h"

namespace pelorine::services {

// base::ReadRegularFile with a limit far above any file the stand-ins keep.
Result<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes to a temporary beside the target and renames it over, so a crash
// never leaves half a file. Creates the folder when missing.
Result<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace pelorine::services

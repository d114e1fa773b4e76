// Small file helpers for the stand-ins that keep state in the data folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace pelorine::services {

// A regular file of at most maxBytes, whole. It is opened without blocking
// and checked before it is read, so a FIFO, a device (a link to /dev/zero),
// a folder or a huge file is refused at once. Error codes: ENOENT missing,
// EINVAL not a regular file, EFBIG too large, else the errno of the failure.
Result<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// ReadRegularFile with a limit far above any file the stand-ins keep.
Result<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes to a temporary beside the target and renames it over, so a crash
// never leaves half a file. Creates the folder when missing.
Result<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace pelorine::services

// The few file operations the save protocol needs, behind an interface so
// tests can fail any of them (a full disk, a crash between two steps).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace pelorine::save {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual Result<bool> Exists(const std::filesystem::path& path) = 0;
  // Whole file; refuses files larger than maxBytes instead of reading them.
  virtual Result<std::string> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) = 0;
  // Creates or truncates, writes every byte and flushes them to the device.
  virtual Status WriteDurably(const std::filesystem::path& path, std::string_view bytes) = 0;
  virtual Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Makes a rename in the folder durable.
  virtual Status SyncFolder(const std::filesystem::path& folder) = 0;
};

// Storage full: ENOSPC or EDQUOT.
bool IsDiskFull(const Error& error);

}  // namespace pelorine::save

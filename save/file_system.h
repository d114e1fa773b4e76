// The few file operations the save protocol needs, behind an interface so
// tests can fail any of them (a full disk, a crash between two steps).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace pelorine::save {

// What a name in the data folder is, without following a symbolic link.
enum class EntryKind {
  kMissing,
  kRegular,
  kOther,  // a folder, FIFO, device, socket or symbolic link: never a save file
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual Result<EntryKind> Kind(const std::filesystem::path& path) = 0;
  // Whether the name is taken by anything at all, a dangling link included.
  Result<bool> Exists(const std::filesystem::path& path) {
    auto kind = Kind(path);
    if (!kind.ok()) return kind.error();
    return *kind != EntryKind::kMissing;
  }
  // Whole file; refuses anything but a regular file (without blocking on a
  // FIFO or following a link) and files larger than maxBytes.
  virtual Result<std::string> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) = 0;
  // Creates or truncates a regular file (never through a link, never
  // blocking), writes every byte and flushes them to the device.
  virtual Status WriteDurably(const std::filesystem::path& path, std::string_view bytes) = 0;
  virtual Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Makes a rename in the folder durable.
  virtual Status SyncFolder(const std::filesystem::path& folder) = 0;
};

// Storage full: ENOSPC or EDQUOT.
bool IsDiskFull(const Error& error);

}  // namespace pelorine::save

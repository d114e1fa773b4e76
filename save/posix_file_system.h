// FileSystem on POSIX calls: write + fsync, rename, fsync of the folder. Files
// are opened with O_NOFOLLOW | O_NONBLOCK and checked with fstat, so a link, a
// FIFO or a device in the data folder is refused instead of followed or waited on.
#pragma once

#include "save/file_system.h"

namespace pelorine::save {

class PosixFileSystem final : public FileSystem {
 public:
  Result<EntryKind> Kind(const std::filesystem::path& path) override;
  Result<std::string> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) override;
  Status WriteDurably(const std::filesystem::path& path, std::string_view bytes) override;
  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  Status SyncFolder(const std::filesystem::path& folder) override;
};

}  // namespace pelorine::save

// Finds resources by game path ("city/3", "database/LogoListEN") in an
// ordered list of roots: a test's fixture folder first, then the shipped data.
#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace pelorine::base {

class ResourceLocator {
 public:
  explicit ResourceLocator(std::vector<std::filesystem::path> roots);

  // A resource path is relative, uses '/', and has no empty, "." or ".."
  // components, so outside text can never point the game outside its roots.
  static bool IsValidPath(std::string_view resourcePath);

  // First existing file among roots × extensions (each extension with its
  // dot, "" for the bare name), roots in order, extensions in order.
  [[nodiscard]] std::optional<std::filesystem::path> Find(
      std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const;

  // Whole file as bytes; nullopt when missing or unreadable.
  [[nodiscard]] std::optional<std::string> ReadText(std::string_view resourcePath,
                                                    std::initializer_list<std::string_view> extensions) const;

  [[nodiscard]] const std::vector<std::filesystem::path>& Roots() const { return roots_; }

 private:
  std::vector<std::filesystem::path> roots_;
};

// The whole of a regular file of at most maxBytes. Opened without blocking
// and checked before it is read, so a FIFO, a device (a link to /dev/zero),
// a folder or a huge file is refused at once. Error codes: ENOENT missing,
// EINVAL not a regular file, EFBIG too large, else the errno of the failure.
Result<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// The most ReadFile reads: far above any file of ours.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{256} << 20U;

// Reads a whole regular file (ReadRegularFile up to kMaxReadFileBytes);
// nullopt when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace pelorine::base

/*
 * Turns a game path into a file under one of the roots and reads files whole within a size limit.
 * A lookup checks the path's form before it touches the disk, then the first match is read through
 * the same bounded reader that other callers can use directly. That reader reports why it failed;
 * the optional-returning wrappers drop the reason.
 */
#include "base/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

#include "base/unique_fd.h"

namespace pelorine::base {

ResourceLocator::ResourceLocator(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

bool ResourceLocator::IsValidPath(std::string_view resourcePath) {
  if (resourcePath.empty() || resourcePath.front() == '/') return false;
  if (resourcePath.find('\\') != std::string_view::npos ||
      resourcePath.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: "city/" leaves an empty last
  // part at position 5.
  while (start <= resourcePath.size()) {
    const std::size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
    const std::string_view part = resourcePath.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> ResourceLocator::Find(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const {
  if (!IsValidPath(resourcePath)) return std::nullopt;
  // Roots are the outer loop, so an earlier root wins with its last extension over a later root
  // with its first.
  for (const auto& root : roots_) {
    for (const std::string_view ext : extensions) {
      std::filesystem::path candidate = root / (std::string(resourcePath) + std::string(ext));
      std::error_code ec;
      // With the error code overload, a candidate that cannot be examined counts as no match
      // instead of throwing.
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ResourceLocator::ReadText(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const {
  const auto path = Find(resourcePath, extensions);
  if (!path) return std::nullopt;
  // Only the first match is tried; if it cannot be read, later roots are not searched.
  return ReadFile(*path);
}

Result<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // The file's type is known only after opening, so O_NONBLOCK keeps a FIFO without a writer from
  // hanging the call and O_NOCTTY keeps a terminal from becoming the controlling one.
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.fd < 0) {
    const int code = errno;
    // A path that runs through a plain file is reported as missing too, so callers test for ENOENT
    // alone.
    if (code == ENOENT || code == ENOTDIR) return Fail(path.string() + ": no such file", ENOENT);
    return Fail(path.string() + ": cannot be opened (" + std::strerror(code) + ")", code);
  }
  struct stat info {};
  // Asks about the open descriptor, so the checks hold for the file being read even if the path is
  // replaced meanwhile.
  if (::fstat(file.fd, &info) != 0) return Fail(path.string() + ": cannot be read", errno);
  if (S_ISDIR(info.st_mode)) return Fail(path.string() + ": is a folder", EINVAL);
  if (!S_ISREG(info.st_mode)) return Fail(path.string() + ": is not a regular file", EINVAL);
  const auto tooLarge = [&] {
    return Fail(path.string() + ": is larger than " + std::to_string(maxBytes) + " bytes", EFBIG);
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
  // The size is a hint only (a file may grow, /proc says 0): read up to one byte past the limit.
  std::string contents(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes) + 1, '\0');
  std::size_t done = 0;
  for (;;) {
    // Full buffer: past the limit the file is too large, otherwise it doubles. With a reported
    // size of 0 and a limit of 100 it grows 1, 2, 4 and so on to 101, and filling byte 101 proves
    // the excess.
    if (done == contents.size()) {
      if (done > maxBytes) return tooLarge();
      contents.resize(std::min(maxBytes + 1, contents.size() * 2));
    }
    const ssize_t n = ::read(file.fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(path.string() + ": cannot be read (" + std::strerror(errno) + ")", errno);
    // Zero marks the end of the file; the spare byte lets a file of the reported size get here
    // without growing the buffer.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  contents.resize(done);
  return contents;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  auto bytes = ReadRegularFile(path, kMaxReadFileBytes);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

}  // namespace pelorine::base

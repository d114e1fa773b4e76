/*
 * Reads whole files up to a size limit and replaces files by way of a temporary. The new contents
 * go to the target's name plus ".tmp", and the descriptor is closed before the rename, so a
 * failure up to then leaves the old target as it was. Calls for one path share that temporary name
 * and must not overlap.
 */
#include "services/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "base/unique_fd.h"

namespace pelorine::services {

namespace {

constexpr std::size_t kWholeFileLimit = std::size_t{64} << 20;

}  // namespace

Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
  return base::ReadRegularFile(path, kWholeFileLimit);
}

Result<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return Fail(path.parent_path().string() + ": cannot create the folder (" + ec.message() + ")");
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  // The temporary's name is ours: a FIFO, link or empty folder left there goes
  // (opening one for writing would block or write through the link).
  if (const auto kind = std::filesystem::symlink_status(temporary, ec).type();
      !ec && kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found) {
    // Removes a link itself, not what it points to. A folder with contents stays, and the open
    // below then fails.
    std::filesystem::remove(temporary, ec);
  }
  {
    // The flags cover whatever appears at the name after the check above: a link makes the open
    // fail, and so does a FIFO without a reader, instead of blocking.
    const base::UniqueFd out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    struct stat info {};
    if (out.fd < 0 || ::fstat(out.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      return Fail(temporary.string() + ": cannot be created");
    }
    std::size_t done = 0;
    while (done < contents.size()) {
      const ssize_t n = ::write(out.fd, contents.data() + done, contents.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        std::filesystem::remove(temporary, ec);
        return Fail(temporary.string() + ": cannot be written");
      }
      // A write may take only part: after 4 of 10 bytes the next one starts at offset 4.
      done += static_cast<std::size_t>(n);
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return Fail(path.string() + ": cannot be replaced (" + ec.message() + ")");
  }
  return Ok();
}

}  // namespace pelorine::services

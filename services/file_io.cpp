#include "services/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace pelorine::services {

namespace {

constexpr std::size_t kWholeFileLimit = std::size_t{64} << 20;

// Closes the descriptor on every way out.
struct Descriptor {
  explicit Descriptor(int value) : fd(value) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  int fd;
};

}  // namespace

Result<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.fd < 0) {
    const int code = errno;
    if (code == ENOENT || code == ENOTDIR) return Fail(path.string() + ": no such file", ENOENT);
    return Fail(path.string() + ": cannot be opened (" + std::strerror(code) + ")", code);
  }
  struct stat info {};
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
    if (done == contents.size()) {
      if (done > maxBytes) return tooLarge();
      contents.resize(std::min(maxBytes + 1, contents.size() * 2));
    }
    const ssize_t n = ::read(file.fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(path.string() + ": cannot be read (" + std::strerror(errno) + ")", errno);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  contents.resize(done);
  return contents;
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
  return ReadRegularFile(path, kWholeFileLimit);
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
    std::filesystem::remove(temporary, ec);
  }
  {
    const Descriptor out(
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

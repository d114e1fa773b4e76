// FileSystem on POSIX calls.
#include "save/posix_file_system.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pelorine::save {
namespace {

// Takes errno as an argument, so it is read before the string building here can change it.
Error IoError(std::string_view what, const std::filesystem::path& path, int code) {
  return Error{fmt::format("{} {}: {}", what, path.string(), std::strerror(code)), code};
}

// Closes on every path out, keeping the first error.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }
  // Sets fd_ to -1 even when close fails, so the destructor cannot close the same number again
  // after it may have been handed out anew. The destructor drops the result of close, so
  // WriteDurably calls this to see it.
  int Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

std::string NotRegular(const std::filesystem::path& path, mode_t mode) {
  const char* what = S_ISDIR(mode)                    ? "a folder"
                     : S_ISFIFO(mode)                 ? "a FIFO"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : "something else";
  return fmt::format("{} is {}, not a regular file", path.string(), what);
}

}  // namespace

bool IsDiskFull(const Error& error) { return error.code == ENOSPC || error.code == EDQUOT; }

Result<EntryKind> PosixFileSystem::Kind(const std::filesystem::path& path) {
  struct stat st {};
  // lstat looks at the link itself, so a symbolic link gives kOther even when it points to a
  // regular file.
  if (::lstat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? EntryKind::kRegular : EntryKind::kOther;
  // ENOTDIR means a parent in the path is not a folder, so nothing can exist below it.
  if (errno == ENOENT || errno == ENOTDIR) return EntryKind::kMissing;
  return IoError("cannot stat", path, errno);
}

Result<std::string> PosixFileSystem::ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    if (errno == ELOOP) return Error{fmt::format("{} is a symbolic link, not a file", path.string()), ELOOP};
    return IoError("cannot open", path, errno);
  }
  struct stat st {};
  // Checks the open descriptor and not the path, so type and size belong to the very file being
  // read, even if the path is replaced meanwhile.
  if (::fstat(fd.get(), &st) != 0) return IoError("cannot stat", path, errno);
  if (!S_ISREG(st.st_mode)) return Error{NotRegular(path, st.st_mode), EINVAL};
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    return Error{fmt::format("{} is {} bytes, more than any save file", path.string(), st.st_size), EFBIG};
  }
  // The size is only a hint (it may grow while read): stop one byte past the limit.
  std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t done = 0;
  for (;;) {
    // A 10-byte file gets a buffer of 11, so the spare byte lets read report the end without
    // growing. A full buffer must grow first, because a zero-length read also returns 0 and would
    // pass for the end.
    if (done == bytes.size()) {
      if (bytes.size() > maxBytes) {
        return Error{fmt::format("{} grew past {} bytes while read", path.string(), maxBytes), EFBIG};
      }
      // With maxBytes 100, a buffer of 11 grows to 22, 44, 88 and 101; filling 101 proves the file
      // is over the limit.
      bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return IoError("cannot read", path, errno);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

// Opening truncates the file, so a failure midway leaves a partial one. To keep the old contents,
// write under another name, then call Rename and SyncFolder.
Status PosixFileSystem::WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
               0600));
  if (fd.get() < 0) return IoError("cannot open", path, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return IoError("cannot stat", path, errno);
  if (!S_ISREG(st.st_mode)) return Error{NotRegular(path, st.st_mode), EINVAL};
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return IoError("cannot write", path, errno);
    done += static_cast<std::size_t>(n);
  }
  // write can succeed while the data is still only in memory; a later disk error shows up here.
  if (::fsync(fd.get()) != 0) return IoError("cannot flush", path, errno);
  if (fd.Close() != 0) return IoError("cannot close", path, errno);
  return {};
}

Status PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return IoError("cannot rename", from, errno);
  return {};
}

// A rename changes the folder's entries, not the file's data, so the folder needs its own flush
// for the new name to survive a power loss.
Status PosixFileSystem::SyncFolder(const std::filesystem::path& folder) {
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return IoError("cannot open", folder, errno);
  if (::fsync(fd.get()) != 0) return IoError("cannot flush", folder, errno);
  return {};
}

}  // namespace pelorine::save

/*
 * Finds a program on PATH and starts it detached, telling the caller whether execve worked. Launch
 * builds the path and the argv array first, then forks a child that forks again and exits at once.
 * The parent reaps that child and reads the pipe: end of file means started, an errno value means
 * a step failed.
 */
#include "services/process_launcher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace pelorine::services {

namespace {

// Resolved before forking: the child only calls async-signal-safe functions.
std::string FindProgram(const std::string& name) {
  // A name with a slash is taken as a path and returned unchecked; a bad one shows up later as an
  // execve error.
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");  // NOLINT(concurrency-mt-unsafe)
  std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    // Empty PATH entries are skipped, so the current directory is not searched through them.
    if (!dir.empty()) {
      std::string candidate = std::string(dir) + "/" + name;
      // X_OK also succeeds on a searchable directory, hence the second test.
      if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
        return candidate;
    }
    if (colon == std::string_view::npos) return {};
    dirs.remove_prefix(colon + 1);
  }
}

void ReportAndExit(int fd, int code) {
  // Saved first, since write may change errno.
  const int error = errno;
  [[maybe_unused]] const ssize_t written = ::write(fd, &error, sizeof error);
  ::_exit(code);
}

}  // namespace

Result<void> PosixProcessLauncher::Launch(std::span<const std::string> argv) {
  if (argv.empty()) return Fail("nothing to launch");
  for (const std::string& arg : argv) {
    // execve reads each argument up to its first NUL, so an embedded one would silently cut it
    // short.
    if (arg.find('\0') != std::string::npos) return Fail("an argument holds a NUL byte");
  }
  const std::string program = FindProgram(argv[0]);
  if (program.empty()) return Fail(argv[0] + ": not found on PATH");

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow from argv's strings, which must stay unchanged until the fork.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0)
    return Fail(std::string("cannot make a pipe: ") + std::strerror(errno));

  const pid_t child = ::fork();
  if (child < 0) {
    const int error = errno;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return Fail(std::string("cannot fork: ") + std::strerror(error));
  }
  if (child == 0) {
    ::close(pipeFds[0]);
    const pid_t grandchild = ::fork();
    if (grandchild < 0) ReportAndExit(pipeFds[1], 1);
    if (grandchild > 0) ::_exit(0);
    ::setsid();
    // The browser must not inherit the game's files and sockets; marking
    // them close-on-exec keeps the error pipe usable until execve.
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
    ::execve(program.c_str(), args.data(), environ);
    ReportAndExit(pipeFds[1], 127);
  }

  ::close(pipeFds[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int childError = 0;
  ssize_t got = 0;
  do {
    // Ends only when every write end is closed, so the parent has to close its own copy first.
    got = ::read(pipeFds[0], &childError, sizeof childError);
  } while (got < 0 && errno == EINTR);
  ::close(pipeFds[0]);
  // A whole int is the errno of the second fork or of execve; a successful execve closes the pipe
  // and gives 0 bytes.
  if (got == static_cast<ssize_t>(sizeof childError)) {
    return Fail(argv[0] + ": cannot start (" + std::strerror(childError) + ")");
  }
  return Ok();
}

}  // namespace pelorine::services

// Starts helper programs (the desktop's URL opener) without a shell: each
// argument reaches the program as exactly one argv element.
#pragma once

#include <span>
#include <string>

#include "base/result.h"

namespace pelorine::services {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // argv[0] is the program, looked up on PATH unless it holds a '/'. The
  // program runs detached; success means it was started.
  virtual Result<void> Launch(std::span<const std::string> argv) = 0;
};

// fork + execve, with a second fork so the program is never left for us to
// reap and never waits on the game. The exec error, if any, comes back
// through a close-on-exec pipe.
class PosixProcessLauncher final : public ProcessLauncher {
 public:
  Result<void> Launch(std::span<const std::string> argv) override;
};

}  // namespace pelorine::services

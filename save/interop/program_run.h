// Runs the C# peer (Mono's compiler and runtime) for the interop test and the
// benchmark: programs found on PATH, started without a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelorine::save::interop {

struct ProgramRun {
  int exitCode = -1;  // -1 when it could not start or did not exit normally
  std::string out;    // its standard output
};

// The first executable `name` on PATH.
std::optional<std::string> FindProgram(const std::string& name);

// args[0] is the program's path; standard output is collected.
ProgramRun RunProgram(std::vector<std::string> args);

}  // namespace pelorine::save::interop

// The subcommands of pelorine-levels, apart from their command-line parsing.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/levels/core_bridge.h"

namespace pelorine::levels {

struct CheckOptions {
  std::string language;
  std::string dictionary;
  std::vector<std::string> checks;
  std::string outDir = ".";
  std::string dataDir;
  std::string catalogue;
};

struct ExportOptions {
  std::string outDir = ".";
  std::string catalogue;
};

struct DictOptions {
  std::string language;
  int minLength = 3;
  int maxLength = 10;
  std::string output;
  std::vector<std::string> sources;
};

struct BuildOptions {
  std::string language;
  std::string dictionary;
  std::string quotes;
  int levels = 0;
  std::uint64_t seed = 1;
  std::string output;
  bool progress = false;
};

// Each returns the exit status: 0 clean, 1 a rule broken (check, build).
Result<int> RunCheck(const CheckOptions& options, std::ostream& log);
Result<int> RunExport(const ExportOptions& options);
Result<int> RunDict(const DictOptions& options, std::ostream& status);
Result<int> RunBuild(const BuildOptions& options, std::ostream& log, std::ostream& status);

}  // namespace pelorine::levels

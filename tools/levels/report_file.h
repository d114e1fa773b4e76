// A developer report or export file: UTF-8 with a byte-order mark, one line
// per record, each ended by the platform's line end.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "tools/levels/core_bridge.h"

namespace pelorine::levels {

class ReportFile {
 public:
  // Creates or replaces dir/name and writes the byte-order mark.
  static Result<ReportFile> Create(const std::filesystem::path& dir, std::string_view name);

  void Line(std::string_view text);
  // Flushes and closes; an error when any write failed.
  Status Close();

 private:
  ReportFile(std::filesystem::path path, std::ofstream stream);

  std::filesystem::path path_;
  std::ofstream stream_;
};

}  // namespace pelorine::levels

// An append-only file of JSON lines, flushed per line so that a crash loses
// nothing already reported. Shared by the analytics and attribution sinks.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "services/log.h"

namespace pelorine::services {

class JsonLinesFile {
 public:
  JsonLinesFile(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {}

  // A write failure is logged once per run of failures, not once per line;
  // the game goes on either way.
  void Append(std::string_view line);

  [[nodiscard]] const std::filesystem::path& Path() const { return file_; }

 private:
  std::filesystem::path file_;
  Log& log_;
  std::ofstream out_;
  bool failing_ = false;
};

}  // namespace pelorine::services

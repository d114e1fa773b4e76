// Helpers shared by the level tool tests: fixture records, a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levels/core_bridge.h"

namespace pelorine::levels::testing {

inline Logo Level(std::int32_t level, std::vector<std::string> words, std::string grid = "",
                  std::int32_t row = 0, std::int32_t column = 0, std::string subject = "Someone") {
  Logo logo;
  logo.level = level;
  logo.words = std::move(words);
  logo.generated_set = std::move(grid);
  logo.row = row;
  logo.column = column;
  logo.subject = std::move(subject);
  logo.quote = "A quote";
  return logo;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A fresh folder per test, removed afterwards.
class ScratchDir {
  static std::string SafeName(std::string name) {
    for (auto& c : name) {
      if (c == '/') c = '_';
    }
    return name;
  }

 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            SafeName(std::string("pelorine_levels_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline constexpr const char* kBom = "\xEF\xBB\xBF";

}  // namespace pelorine::levels::testing

// Developer log: where services and game code write their plain log lines.
// Injected everywhere so tests can read exactly what was logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelorine::services {

enum class LogLevel { kInfo, kWarning, kError };

class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;

  void Info(std::string_view line) { Write(LogLevel::kInfo, line); }
  void Warning(std::string_view line) { Write(LogLevel::kWarning, line); }
  void Error(std::string_view line) { Write(LogLevel::kError, line); }
};

// The desktop default: one line per entry on stderr, warnings and errors
// marked so they stand out in a terminal.
class StderrLog final : public Log {
 public:
  void Write(LogLevel level, std::string_view line) override;
};

// Keeps every line in memory; for tests and for tools that report the log.
class MemoryLog final : public Log {
 public:
  struct Entry {
    LogLevel level;
    std::string line;
    bool operator==(const Entry&) const = default;
  };

  void Write(LogLevel level, std::string_view line) override {
    entries_.push_back({level, std::string(line)});
  }

  [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }
  // Just the texts, in order.
  [[nodiscard]] std::vector<std::string> Lines() const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace pelorine::services

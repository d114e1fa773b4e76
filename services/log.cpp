/*
 * Formats log entries for stderr and copies out the texts held by an in-memory log.
 */
#include "services/log.h"

#include <cstdio>

namespace pelorine::services {

void StderrLog::Write(LogLevel level, std::string_view line) {
  const char* prefix = "";
  if (level == LogLevel::kWarning) prefix = "warning: ";
  if (level == LogLevel::kError) prefix = "error: ";
  // The precision bounds the read, because a string_view need not end in NUL.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

std::vector<std::string> MemoryLog::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const Entry& entry : entries_) lines.push_back(entry.line);
  return lines;
}

}  // namespace pelorine::services

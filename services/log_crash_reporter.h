// Crash reporting on the desktop: one log line per report; nothing leaves
// the machine.
#pragma once

#include <string>

#include "services/crash_reporter.h"
#include "services/log.h"

namespace pelorine::services {

class LogCrashReporter final : public CrashReporter {
 public:
  explicit LogCrashReporter(Log& log) : log_(log) {}
  void Report(std::string_view what) override { log_.Error("Crash report: " + std::string(what)); }

 private:
  Log& log_;
};

}  // namespace pelorine::services

// Crash reporting service: the game hands it reports of faults it survived.
#pragma once

#include <string>
#include <string_view>

#include "services/log.h"

namespace pelorine::services {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void Report(std::string_view what) = 0;
};

// Desktop: one log line per report; nothing leaves the machine.
class LogCrashReporter final : public CrashReporter {
 public:
  explicit LogCrashReporter(Log& log) : log_(log) {}
  void Report(std::string_view what) override { log_.Error("Crash report: " + std::string(what)); }

 private:
  Log& log_;
};

}  // namespace pelorine::services

// Crash reporting service: the game hands it reports of faults it survived.
#pragma once

#include <string_view>

namespace pelorine::services {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void Report(std::string_view what) = 0;
};

}  // namespace pelorine::services

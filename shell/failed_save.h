// The one way a screen reports a save that failed: a full disk was already
// logged, counted and shown by the save protocol, which calls it a success;
// any other failure gets its log line here. The change stays in memory and
// is written with the next save that succeeds.
#pragma once

#include <string>

#include "base/result.h"
#include "services/log.h"

namespace pelorine::shell {

inline void LogFailedSave(services::Log* log, const Status& status) {
  if (!status && log != nullptr) log->Error("Could not save: " + status.error().message);
}

}  // namespace pelorine::shell

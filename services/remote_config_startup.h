// How the game brings up remote configuration at start: check the service,
// register the defaults, fetch once and activate, logging each step.
#pragma once

#include <functional>

#include "services/log.h"
#include "services/remote_config.h"

namespace pelorine::services {

// Checks the dependencies and, when they are available, runs
// FetchRemoteConfig. onFetchCompleted runs once a fetch has completed (never
// on failure); whoever holds the readiness flag sets it there.
void StartRemoteConfig(RemoteConfig& config, Log& log, std::function<void()> onFetchCompleted);

// Registers the defaults, fetches with a cache age of zero and activates.
void FetchRemoteConfig(RemoteConfig& config, Log& log, std::function<void()> onFetchCompleted);

}  // namespace pelorine::services

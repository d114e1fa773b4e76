/*
 * Drives remote configuration through its start-up callbacks. StartRemoteConfig waits for the
 * dependency check and hands over to FetchRemoteConfig, whose completion callback logs the outcome
 * and then lets ReportLastFetch act on the service's own status. The caller's function travels
 * along by move and is dropped if a step fails.
 */
#include "services/remote_config_startup.h"

#include <chrono>
#include <string>
#include <utility>

#include "services/time_format.h"

namespace pelorine::services {

namespace {

void ReportLastFetch(RemoteConfig& config, Log& log) {
  const RemoteConfigInfo info = config.Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::kSuccess:
      // Activation hangs on the status in Info, not on the outcome passed to the fetch callback.
      config.FetchAndActivate();
      log.Info("Remote data loaded and ready (last fetch time " + FormatUtc(info.fetchTime) + ").");
      break;
    case LastFetchStatus::kFailure:
      // A failure with reason kNone logs nothing here.
      if (info.failureReason == FetchFailureReason::kError) log.Info("Fetch failed for unknown reason");
      if (info.failureReason == FetchFailureReason::kThrottled) {
        log.Info("Fetch throttled until " + FormatUtc(info.throttledEndTime));
      }
      break;
    case LastFetchStatus::kPending:
      log.Info("Latest Fetch call still pending.");
      break;
  }
}

}  // namespace

void StartRemoteConfig(RemoteConfig& config, Log& log, std::function<void()> onFetchCompleted) {
  // The callbacks hold config and log by reference, so both must outlive the check and the fetch.
  config.CheckDependencies(
      [&config, &log, done = std::move(onFetchCompleted)](DependencyStatus status) mutable {
        if (status != DependencyStatus::kAvailable) {
          log.Error("Could not resolve all remote configuration dependencies: " +
                    std::string(DependencyStatusName(status)));
          return;
        }
        FetchRemoteConfig(config, log, std::move(done));
      });
}

void FetchRemoteConfig(RemoteConfig& config, Log& log, std::function<void()> onFetchCompleted) {
  // Registered before the fetch, so reads have defaults to fall back on while it runs.
  config.SetDefaults(kRemoteConfigDefaults);
  log.Info("Fetching data...");
  config.Fetch(std::chrono::seconds{0},
               [&config, &log, done = std::move(onFetchCompleted)](FetchOutcome outcome) {
                 if (outcome == FetchOutcome::kCanceled) {
                   log.Info("Fetch canceled.");
                 } else if (outcome == FetchOutcome::kFailed) {
                   log.Info("Fetch encountered an error.");
                 } else {
                   log.Info("Fetch completed successfully!");
                   // Calling an empty std::function would throw, so a caller may pass none.
                   if (done) done();
                 }
                 ReportLastFetch(config, log);
               });
}

}  // namespace pelorine::services

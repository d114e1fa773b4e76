/*
 * Builds the services the desktop game runs on and hands them over in one context. The log,
 * callback queue, clock and random source come first, because the services made after them are
 * given references or pointers to them. Where the options carry a replacement it is moved in;
 * otherwise a default is built. The context owns the services, while the plain pointers beside it
 * let a caller drive some of them directly.
 */
#include "services/desktop_services.h"

#include <utility>

#include "services/build_settings.h"
#include "services/file_remote_config.h"
#include "services/http_cloud_player_data.h"
#include "services/jsonl_analytics_sink.h"
#include "services/jsonl_attribution_sink.h"
#include "services/libnotify_poster.h"
#include "services/log_crash_reporter.h"
#include "services/test_token_sign_in.h"
#include "services/unavailable_facebook_sign_in.h"

namespace pelorine::services {

// Takes the options by value because it moves parts out of them. The services refer to objects on
// the heap, so moving the returned struct does not invalidate those references.
DesktopServices MakeDesktopServices(DesktopServiceOptions options) {
  DesktopServices services;
  ServiceContext& c = services.context;
  c.log = options.log ? std::move(options.log) : std::make_unique<StderrLog>();
  c.callbacks = std::make_unique<CallbackQueue>();
  c.clock = options.clock ? std::move(options.clock) : std::make_unique<base::SystemClock>();
  c.random =
      std::make_unique<base::SeededRandom>(options.seed ? *options.seed : base::SeedFromOperatingSystem());

  // Whether the path was named by the caller or is the default is passed on, not just the path
  // itself.
  const auto remoteSource = options.remoteConfigFile ? FileRemoteConfig::Explicit(*options.remoteConfigFile)
                                                     : FileRemoteConfig::InDataFolder(options.dataFolder);
  c.remoteConfig = std::make_unique<FileRemoteConfig>(remoteSource, *c.log, *c.clock);
  c.crashReporter = std::make_unique<LogCrashReporter>(*c.log);

  // Shared by the two sinks below, so analytics and attribution lines land in one file, which
  // lives as long as either sink does.
  auto events = std::make_shared<JsonLinesFile>(options.dataFolder / kAnalyticsFileName, *c.log);
  c.analytics = std::make_unique<JsonlAnalyticsSink>(events, c.clock.get());
  c.attribution = std::make_unique<JsonlAttributionSink>(events, c.clock.get());

  // Has to be filled in before options.ads is moved into the ad service on the next step.
  if (options.ads.consentFile.empty()) options.ads.consentFile = options.dataFolder / kAdConsentFileName;
  auto ads = std::make_unique<StandInAdService>(std::move(options.ads), *c.callbacks, *c.log);
  // Taken before the pointer is moved into the context. It does not own the service and is valid
  // only as long as the context keeps it.
  services.ads = ads.get();
  c.ads = std::move(ads);

  // The flag after the path tells the store whether the file was asked for by name or is just the
  // default location.
  LocalStoreSettings store{options.storeFile.value_or(options.dataFolder / kStoreFileName),
                           options.storeFile.has_value(), options.dataFolder / kStoreTransactionsFileName,
                           options.dataFolder / kReceiptsFileName};
  auto purchases = std::make_unique<LocalPurchaseService>(std::move(store), *c.callbacks, *c.log, *c.clock);
  services.store = purchases.get();
  c.purchases = std::move(purchases);
  if (!options.cloudUrl.empty()) {
    auto http = HttpCloudPlayerData::Make({options.cloudUrl, options.dataFolder / kCloudSecretFileName},
                                          *c.callbacks, *c.log);
    if (http) {
      c.cloud = std::move(*http);
    } else {
      // A cloud that cannot be set up does not stop the start: the error is logged and the
      // in-memory one below takes its place.
      c.log->Error("cloud: " + http.error().message);
    }
  }
  // Reached without a URL and also after a failed setup, so services.cloud can be set even though
  // a URL was given.
  if (!c.cloud) {
    auto cloud = std::make_unique<InMemoryCloudPlayerData>(*c.callbacks, options.cloudReachable);
    services.cloud = cloud.get();
    c.cloud = std::move(cloud);
  }
  if (options.signInToken.empty()) {
    c.facebook = std::make_unique<UnavailableFacebookSignIn>(*c.callbacks);
  } else {
    c.facebook = std::make_unique<TestTokenSignIn>(*c.callbacks, options.signInToken);
  }
  // Used twice: the poster gets it first as an ordinary argument, and only the device facilities,
  // built last, may move from it.
  auto environment =
      options.environment ? std::move(options.environment) : DesktopDeviceFacilities::ProcessEnvironment();
  auto poster = options.notificationPoster ? std::move(options.notificationPoster)
                                           : std::make_unique<LibnotifyPoster>(
                                                 "Pelorine", environment, std::move(options.resourceRoots));
  // The constructor reads the saved schedule right away, and may log or rewrite the file.
  // Reminders already due are not shown until DeliverDue is called.
  auto notifications = std::make_unique<DesktopNotifications>(options.dataFolder / kNotificationsFileName,
                                                              *c.clock, *c.log, std::move(poster));
  services.notifications = notifications.get();
  c.notifications = std::move(notifications);

  c.device = std::make_unique<DesktopDeviceFacilities>(
      DesktopDeviceFacilities::Settings{options.dataFolder, std::string(build_settings::kStorePageUrl)},
      *c.log, *c.random,
      options.launcher ? std::move(options.launcher) : std::make_unique<PosixProcessLauncher>(),
      std::move(environment));
  return services;
}

}  // namespace pelorine::services

#include "services/desktop_services.h"

#include <utility>

#include "services/build_settings.h"
#include "services/file_remote_config.h"
#include "services/http_cloud_player_data.h"
#include "services/jsonl_analytics_sink.h"
#include "services/jsonl_attribution_sink.h"
#include "services/log_crash_reporter.h"
#include "services/test_token_sign_in.h"
#include "services/unavailable_facebook_sign_in.h"
#include "services/unavailable_purchase_service.h"

namespace pelorine::services {

DesktopServices MakeDesktopServices(DesktopServiceOptions options) {
  DesktopServices services;
  ServiceContext& c = services.context;
  c.log = options.log ? std::move(options.log) : std::make_unique<StderrLog>();
  c.callbacks = std::make_unique<CallbackQueue>();
  c.clock = options.clock ? std::move(options.clock) : std::make_unique<base::SystemClock>();
  c.random =
      std::make_unique<base::SeededRandom>(options.seed ? *options.seed : base::SeedFromOperatingSystem());

  const auto remoteSource = options.remoteConfigFile ? FileRemoteConfig::Explicit(*options.remoteConfigFile)
                                                     : FileRemoteConfig::InDataFolder(options.dataFolder);
  c.remoteConfig = std::make_unique<FileRemoteConfig>(remoteSource, *c.log, *c.clock);
  c.crashReporter = std::make_unique<LogCrashReporter>(*c.log);

  auto events = std::make_shared<JsonLinesFile>(options.dataFolder / kAnalyticsFileName, *c.log);
  c.analytics = std::make_unique<JsonlAnalyticsSink>(events);
  c.attribution = std::make_unique<JsonlAttributionSink>(events);

  if (options.ads.consentFile.empty()) options.ads.consentFile = options.dataFolder / kAdConsentFileName;
  auto ads = std::make_unique<StandInAdService>(std::move(options.ads), *c.callbacks, *c.log);
  services.ads = ads.get();
  c.ads = std::move(ads);

  c.purchases = std::make_unique<UnavailablePurchaseService>(*c.callbacks);
  if (!options.cloudUrl.empty()) {
    auto http = HttpCloudPlayerData::Make({options.cloudUrl, options.dataFolder / kCloudSecretFileName},
                                          *c.callbacks, *c.log);
    if (http) {
      c.cloud = std::move(*http);
    } else {
      c.log->Error("cloud: " + http.error().message);
    }
  }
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
  auto notifications = std::make_unique<InMemoryNotifications>();
  services.notifications = notifications.get();
  c.notifications = std::move(notifications);

  c.device = std::make_unique<DesktopDeviceFacilities>(
      DesktopDeviceFacilities::Settings{options.dataFolder, std::string(build_settings::kStorePageUrl)},
      *c.log, *c.random,
      options.launcher ? std::move(options.launcher) : std::make_unique<PosixProcessLauncher>(),
      options.environment ? std::move(options.environment) : DesktopDeviceFacilities::ProcessEnvironment());
  return services;
}

}  // namespace pelorine::services

// Every outside service the game uses, handed to it at creation. A platform
// port fills it with its own implementations; a test builds its own.
#pragma once

#include <memory>

#include "base/local_clock.h"
#include "base/random_source.h"
#include "services/ad_service.h"
#include "services/analytics_service.h"
#include "services/callback_queue.h"
#include "services/cloud_player_data.h"
#include "services/crash_reporter.h"
#include "services/device_facilities.h"
#include "services/facebook_sign_in.h"
#include "services/local_notifications.h"
#include "services/log.h"
#include "services/purchase_service.h"
#include "services/remote_config.h"

namespace pelorine::services {

// Services refer to the log, the queue and the clock, so those come first
// and are destroyed last. The frame loop drains `callbacks` once per frame.
struct ServiceContext {
  std::unique_ptr<Log> log;
  std::unique_ptr<CallbackQueue> callbacks;
  std::unique_ptr<base::LocalClock> clock;
  std::unique_ptr<base::RandomSource> random;

  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<CrashReporter> crashReporter;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<PurchaseService> purchases;
  std::unique_ptr<CloudPlayerData> cloud;
  std::unique_ptr<FacebookSignIn> facebook;
  std::unique_ptr<LocalNotifications> notifications;
  std::unique_ptr<DeviceFacilities> device;
};

}  // namespace pelorine::services

// Builds the service context the desktop game ships with: every outside
// service replaced by its local stand-in, state kept in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "services/desktop_device_facilities.h"
#include "services/desktop_notifications.h"
#include "services/in_memory_cloud_player_data.h"
#include "services/local_store.h"
#include "services/process_launcher.h"
#include "services/service_context.h"
#include "services/stand_in_ad_service.h"

namespace pelorine::services {

struct DesktopServiceOptions {
  std::filesystem::path dataFolder;
  // --remote-config FILE; otherwise the data folder's remote-config.json.
  std::optional<std::filesystem::path> remoteConfigFile;
  // --store FILE; otherwise the data folder's store.json, else the built-in prices.
  std::optional<std::filesystem::path> storeFile;
  // An empty consent file means the data folder's "ad-consent".
  StandInAdSettings ads;
  bool cloudReachable = false;
  // --cloud URL: the real service over HTTP instead of the in-memory stand-in.
  std::string cloudUrl;
  // --sign-in-token: Facebook sign-in signed in with this token; never
  // signed in when empty.
  std::string signInToken;
  // Seed of the random source (the install id); a fresh one when unset.
  std::optional<std::uint64_t> seed;
  // Where the reminders' large icon is looked up (images/NAME.png).
  std::vector<std::filesystem::path> resourceRoots;

  // Defaults when null: stderr, the system clock, fork/exec, the process
  // environment, the desktop's notification service.
  std::unique_ptr<Log> log;
  std::unique_ptr<base::LocalClock> clock;
  std::unique_ptr<ProcessLauncher> launcher;
  DesktopDeviceFacilities::Environment environment;
  std::unique_ptr<NotificationPoster> notificationPoster;
};

// The context and, for tests and scripted runs, the stand-ins to drive.
struct DesktopServices {
  ServiceContext context;
  StandInAdService* ads = nullptr;
  // Null when the cloud is the HTTP service.
  InMemoryCloudPlayerData* cloud = nullptr;
  DesktopNotifications* notifications = nullptr;
  LocalPurchaseService* store = nullptr;
};

DesktopServices MakeDesktopServices(DesktopServiceOptions options);

}  // namespace pelorine::services

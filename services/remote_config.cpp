/*
 * Turns remote configuration into the plain ints the game uses and names dependency states for the
 * log. ReadRemoteConfigValues passes its keys through ReadInt, which guards the narrowing from 64
 * to 32 bits.
 */
#include "services/remote_config.h"

#include <limits>

namespace pelorine::services {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::kAvailable:
      return "Available";
    case DependencyStatus::kUnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::kUnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::kUnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

namespace {

// The game's fields are 32-bit; a value outside that range falls back to the
// default rather than wrapping.
int ReadInt(const RemoteConfig& config, std::string_view key, int fallback) {
  const std::int64_t value = config.GetInt(key);
  // For example, 3000000000 exceeds 2147483647 and gives the fallback.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(value);
}

}  // namespace

RemoteConfigValues ReadRemoteConfigValues(const RemoteConfig& config) {
  RemoteConfigValues values;
  values.forceUpdate = ReadInt(config, kForceUpdateKey, 0);
  values.entersForegroundInters = ReadInt(config, kEntersForegroundIntersKey, 0);
  // The 30 replaces only out-of-range values; a 0 from GetInt stays 0.
  values.bannerRefresh = ReadInt(config, kBannerRefreshKey, 30);
  values.iapOptimized = ReadInt(config, kIapOptimizedKey, 0);
  return values;
}

}  // namespace pelorine::services

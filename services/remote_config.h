// Remote configuration service: integer values the game reads at start, with
// built-in defaults for when the service has nothing (offline, first run).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace pelorine::services {

inline constexpr std::string_view kForceUpdateKey = "force_update";
inline constexpr std::string_view kBannerRefreshKey = "banner_refresh";
inline constexpr std::string_view kIapOptimizedKey = "iap_optimized";
inline constexpr std::string_view kEntersForegroundIntersKey = "enters_foreground_inters";

struct RemoteConfigDefault {
  std::string_view key;
  std::int64_t value;
};

// In the order they are registered.
inline constexpr std::array<RemoteConfigDefault, 4> kRemoteConfigDefaults{{
    {kForceUpdateKey, 0},
    {kBannerRefreshKey, 30},
    {kIapOptimizedKey, 0},
    {kEntersForegroundIntersKey, 0},
}};

enum class DependencyStatus { kAvailable, kUnavailableMissing, kUnavailableUpdating, kUnavailableOther };
std::string_view DependencyStatusName(DependencyStatus status);

enum class FetchOutcome { kCompleted, kFailed, kCanceled };
enum class LastFetchStatus { kSuccess, kFailure, kPending };
enum class FetchFailureReason { kNone, kError, kThrottled };

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::kPending;
  FetchFailureReason failureReason = FetchFailureReason::kNone;
  std::chrono::system_clock::time_point fetchTime{};
  std::chrono::system_clock::time_point throttledEndTime{};
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // Makes sure the service can run here; the answer may arrive on another
  // thread, and its continuation must only start the fetch.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
  virtual void SetDefaults(std::span<const RemoteConfigDefault> defaults) = 0;
  // Fetches without activating; onDone runs on the main thread.
  virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> onDone) = 0;
  // Fetches again if needed and makes the fetched values the active ones.
  virtual void FetchAndActivate() = 0;
  [[nodiscard]] virtual RemoteConfigInfo Info() const = 0;
  // The active value, else the default, else 0.
  [[nodiscard]] virtual std::int64_t GetInt(std::string_view key) const = 0;
};

// The four values as the game screen reads them at its start.
struct RemoteConfigValues {
  int forceUpdate = 0;
  int entersForegroundInters = 0;
  int bannerRefresh = 30;
  int iapOptimized = 0;
};
RemoteConfigValues ReadRemoteConfigValues(const RemoteConfig& config);

}  // namespace pelorine::services

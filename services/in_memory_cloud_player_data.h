// The cloud on the desktop: unreachable by default (every request fails the
// way an offline device does); when made reachable, a per-process store that
// tests fill and read to play cloud scenarios.
#pragma once

#include <optional>

#include "services/callback_queue.h"
#include "services/cloud_player_data.h"
#include "services/guarded_poster.h"

namespace pelorine::services {

class InMemoryCloudPlayerData final : public CloudPlayerData {
 public:
  InMemoryCloudPlayerData(CallbackQueue& callbacks, bool reachable)
      : poster_(callbacks), reachable_(reachable) {}

  [[nodiscard]] bool IsClientLoggedIn() const override { return loggedInPlayer_.has_value(); }
  void LoginWithDeviceId(std::string_view deviceId, bool createAccount,
                         std::function<void(const std::string& playerId)> onLoggedIn,
                         CloudErrorHandler onError) override;
  void LoginWithFacebook(std::string_view accessToken, bool createAccount,
                         std::function<void(const std::string& playerId)> onLoggedIn,
                         CloudErrorHandler onError) override;
  void GetData(std::string_view playerId, std::function<void(const CloudData&)> onData,
               CloudErrorHandler onError) override;
  void SetData(const CloudData& data, std::function<void()> onSent, CloudErrorHandler onError) override;

  // Driving and looking at the stand-in.
  void SetReachable(bool reachable) { reachable_ = reachable; }
  // The id a device-id login gets, so a test can fill that player's data.
  static std::string PlayerIdForDevice(std::string_view deviceId) {
    return "device-" + std::string(deviceId);
  }
  CloudData& PlayerData(const std::string& playerId) { return players_[playerId]; }

 private:
  void Login(std::string playerId, bool createAccount, std::function<void(const std::string&)> onLoggedIn,
             CloudErrorHandler onError);
  bool FailIfUnreachable(CloudErrorHandler& onError);

  GuardedPoster poster_;
  bool reachable_;
  std::optional<std::string> loggedInPlayer_;
  std::map<std::string, CloudData, std::less<>> players_;
};

}  // namespace pelorine::services

/*
 * Plays the cloud from a map of players, changing its state during the call and posting only the
 * outcome through the guarded poster. Each request first asks FailIfUnreachable, which answers for
 * it when the service is set unreachable. Login picks the player that SetData later writes to,
 * while GetData reads whichever player it is given.
 */
#include "services/in_memory_cloud_player_data.h"

#include <utility>

namespace pelorine::services {

// Moves the handler away only when it returns true. After false the caller still owns it and can
// use it for its own errors, so a true result must end the request.
bool InMemoryCloudPlayerData::FailIfUnreachable(CloudErrorHandler& onError) {
  if (reachable_) return false;
  poster_.Post([onError = std::move(onError)] {
    if (onError) {
      onError(CloudError{kCloudServiceUnavailable, "The cloud service cannot be reached",
                         "stand-in cloud: no cloud service on this system"});
    }
  });
  return true;
}

void InMemoryCloudPlayerData::Login(std::string playerId, bool createAccount,
                                    std::function<void(const std::string&)> onLoggedIn,
                                    CloudErrorHandler onError) {
  if (FailIfUnreachable(onError)) return;
  if (!createAccount && !players_.contains(playerId)) {
    poster_.Post([onError = std::move(onError)] {
      if (onError)
        onError(CloudError{kCloudAccountNotFound, "Account not found", "stand-in cloud: no such account"});
    });
    return;
  }
  // Creates an empty record for a new player and leaves an existing one as it is. The login takes
  // effect here, before onLoggedIn runs.
  players_[playerId];
  loggedInPlayer_ = playerId;
  poster_.Post([playerId = std::move(playerId), onLoggedIn = std::move(onLoggedIn)] {
    if (onLoggedIn) onLoggedIn(playerId);
  });
}

void InMemoryCloudPlayerData::LoginWithDeviceId(std::string_view deviceId, bool createAccount,
                                                std::function<void(const std::string& playerId)> onLoggedIn,
                                                CloudErrorHandler onError) {
  Login(PlayerIdForDevice(deviceId), createAccount, std::move(onLoggedIn), std::move(onError));
}

void InMemoryCloudPlayerData::LoginWithFacebook(std::string_view accessToken, bool createAccount,
                                                std::function<void(const std::string& playerId)> onLoggedIn,
                                                CloudErrorHandler onError) {
  Login("facebook-" + std::string(accessToken), createAccount, std::move(onLoggedIn), std::move(onError));
}

void InMemoryCloudPlayerData::GetData(std::string_view playerId, std::function<void(const CloudData&)> onData,
                                      CloudErrorHandler onError) {
  if (FailIfUnreachable(onError)) return;
  const auto it = players_.find(playerId);
  // An unknown player gets empty data, not an error. The copy is taken now, so writes made before
  // the callback runs do not show in it.
  CloudData data = it != players_.end() ? it->second : CloudData{};
  poster_.Post([data = std::move(data), onData = std::move(onData)] {
    if (onData) onData(data);
  });
}

void InMemoryCloudPlayerData::SetData(const CloudData& data, std::function<void()> onSent,
                                      CloudErrorHandler onError) {
  if (FailIfUnreachable(onError)) return;
  if (!loggedInPlayer_) {
    poster_.Post([onError = std::move(onError)] {
      if (onError)
        onError(CloudError{kCloudServiceUnavailable, "Not logged in", "stand-in cloud: log in first"});
    });
    return;
  }
  CloudData& stored = players_[*loggedInPlayer_];
  // Merges key by key: {a:1, b:2} updated with {b:3} becomes {a:1, b:3}. Keys absent from the new
  // data stay.
  for (const auto& [key, value] : data) stored.insert_or_assign(key, value);
  poster_.Post([onSent = std::move(onSent)] {
    if (onSent) onSent();
  });
}

}  // namespace pelorine::services

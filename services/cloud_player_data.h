// Cloud player-data service: log in by device id or Facebook token, then
// read and write the player's key/value texts.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pelorine::services {

struct CloudError {
  int code = 0;
  std::string message;
  // Longer text for the developer log.
  std::string report;
};

// No account exists for this login.
inline constexpr int kCloudAccountNotFound = 1001;
// The service could not be reached.
inline constexpr int kCloudServiceUnavailable = 2;

using CloudData = std::map<std::string, std::string, std::less<>>;
using CloudErrorHandler = std::function<void(const CloudError&)>;

class CloudPlayerData {
 public:
  virtual ~CloudPlayerData() = default;

  [[nodiscard]] virtual bool IsClientLoggedIn() const = 0;
  // onLoggedIn gets the service's player id.
  virtual void LoginWithDeviceId(std::string_view deviceId, bool createAccount,
                                 std::function<void(const std::string& playerId)> onLoggedIn,
                                 CloudErrorHandler onError) = 0;
  virtual void LoginWithFacebook(std::string_view accessToken, bool createAccount,
                                 std::function<void(const std::string& playerId)> onLoggedIn,
                                 CloudErrorHandler onError) = 0;
  // Every key of the player.
  virtual void GetData(std::string_view playerId, std::function<void(const CloudData&)> onData,
                       CloudErrorHandler onError) = 0;
  // Writes these keys of the logged-in player; other keys stay as they are.
  virtual void SetData(const CloudData& data, std::function<void()> onSent, CloudErrorHandler onError) = 0;
};

}  // namespace pelorine::services

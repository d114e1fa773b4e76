// The cloud over HTTP, talking to pelorine-cloud. Requests run one at a time
// on a worker thread with timeouts; every answer comes back on the main
// thread through the callback queue, so a dead or slow service never holds
// up a frame. The secret the service issues at account creation is kept in
// the data folder ("cloud-secret") and sent with every login and request.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/result.h"
#include "services/callback_queue.h"
#include "services/cloud_player_data.h"
#include "services/log.h"

namespace httplib {
class Client;
}

namespace pelorine::services {

inline constexpr std::string_view kCloudSecretFileName = "cloud-secret";

class HttpCloudPlayerData final : public CloudPlayerData {
 public:
  struct Settings {
    std::string url;  // http://HOST:PORT or https://HOST:PORT
    std::filesystem::path secretFile;
    std::chrono::seconds connectTimeout{3};
    std::chrono::seconds requestTimeout{5};
  };

  static Status CheckUrl(std::string_view url);
  // Fails on an address it cannot use.
  static Result<std::unique_ptr<HttpCloudPlayerData>> Make(Settings settings, CallbackQueue& callbacks,
                                                           Log& log);
  ~HttpCloudPlayerData() override;
  HttpCloudPlayerData(const HttpCloudPlayerData&) = delete;
  HttpCloudPlayerData& operator=(const HttpCloudPlayerData&) = delete;

  [[nodiscard]] bool IsClientLoggedIn() const override { return !authorization_.empty(); }
  void LoginWithDeviceId(std::string_view deviceId, bool createAccount,
                         std::function<void(const std::string& playerId)> onLoggedIn,
                         CloudErrorHandler onError) override;
  void LoginWithFacebook(std::string_view accessToken, bool createAccount,
                         std::function<void(const std::string& playerId)> onLoggedIn,
                         CloudErrorHandler onError) override;
  void GetData(std::string_view playerId, std::function<void(const CloudData&)> onData,
               CloudErrorHandler onError) override;
  void SetData(const CloudData& data, std::function<void()> onSent, CloudErrorHandler onError) override;

  // The answer of one request, read on the worker.
  struct Reply {
    int status = 0;  // 0: no answer
    std::string body;
    std::string failure;  // why there was no answer
  };

 private:
  HttpCloudPlayerData(Settings settings, CallbackQueue& callbacks, Log& log,
                      std::unique_ptr<httplib::Client> client);
  // Runs `request` on the worker, then `answer` on the main thread (unless
  // this object is gone by then).
  void Enqueue(std::function<Reply(httplib::Client&)> request, std::function<void(const Reply&)> answer);
  void Login(std::string body, std::string authorization, std::string deviceId,
             std::function<void(const std::string&)> onLoggedIn, CloudErrorHandler onError);
  void Work();

  Settings settings_;
  CallbackQueue& callbacks_;
  Log& log_;
  std::unique_ptr<httplib::Client> client_;
  // Main thread: the credentials of the logged-in player, and its id.
  std::string authorization_;
  std::string playerId_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace pelorine::services

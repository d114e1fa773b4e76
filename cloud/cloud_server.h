// The player-data service over HTTP: login by device id (with the secret the
// service issued) or by sign-in token, then read and write the player's keys.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "cloud/store.h"

namespace httplib {
class Server;
}

namespace pelorine::cloud {

// "no account", as the game expects it.
inline constexpr int kNoAccount = 1001;

struct ServerSettings {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port
  // Both set: HTTPS with this certificate and key (PEM files).
  std::string certFile, keyFile;
  // Requests per second per client address, with bursts of twice as many; 0 is no limit.
  double rateLimit = 20;
  int threads = 32;
  std::size_t maxBodyBytes = 64 * 1024;
  std::size_t maxKeysPerPlayer = 64;
  std::size_t maxKeysPerWrite = 32;
  std::size_t maxValueBytes = 1024;
};

// Each request's log line: method, path (player ids masked), status, time.
using RequestLog = std::function<void(std::string_view line)>;

class CloudServer {
 public:
  CloudServer(Store& store, ServerSettings settings, RequestLog log);
  ~CloudServer();
  CloudServer(const CloudServer&) = delete;
  CloudServer& operator=(const CloudServer&) = delete;

  // Binds the address; answers the port it got.
  Result<int> Bind();
  // Serves until Stop(); call after Bind().
  void Run();
  // From any thread.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pelorine::cloud

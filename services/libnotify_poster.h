// Shows a reminder through the freedesktop notification service (libnotify
// over the D-Bus session bus). Without a session bus it says so and never
// starts one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/desktop_notifications.h"

namespace pelorine::services {

class LibnotifyPoster final : public NotificationPoster {
 public:
  // Reads one environment variable (the session bus address and runtime folder).
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  // `resourceRoots`: where a large icon NAME is found as images/NAME.png.
  LibnotifyPoster(std::string appName, Environment environment,
                  std::vector<std::filesystem::path> resourceRoots);
  ~LibnotifyPoster() override;
  LibnotifyPoster(const LibnotifyPoster&) = delete;
  LibnotifyPoster& operator=(const LibnotifyPoster&) = delete;

  Result<void> Post(const NotificationRequest& request) override;

  // A session bus is announced by its address or by the runtime folder's socket.
  static bool HasSessionBus(const Environment& environment);

 private:
  std::string appName_;
  Environment environment_;
  std::vector<std::filesystem::path> resourceRoots_;
  bool initialised_ = false;
};

}  // namespace pelorine::services

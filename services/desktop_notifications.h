// Reminders on a Linux desktop. The schedule lives in the data folder
// (notifications.json), so reminders outlast the run as they do on a phone;
// a reminder that comes due is shown through the desktop's notification
// service, while the game runs in the background or on its next start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/local_clock.h"
#include "base/result.h"
#include "services/local_notifications.h"
#include "services/log.h"

namespace pelorine::services {

inline constexpr std::string_view kNotificationsFileName = "notifications.json";

// Shows one reminder now; an error when there is no service to show it.
class NotificationPoster {
 public:
  virtual ~NotificationPoster() = default;
  virtual Result<void> Post(const NotificationRequest& request) = 0;
};

class DesktopNotifications final : public LocalNotifications {
 public:
  struct Pending {
    NotificationRequest request;
    std::int64_t scheduledAt = 0;  // the clock's seconds when it was scheduled
    std::int64_t shown = 0;        // times it has come due and been shown
    bool operator==(const Pending&) const;
  };

  // Reads the schedule left by the last run; an unreadable one is replaced
  // by an empty schedule.
  DesktopNotifications(std::filesystem::path file, const base::LocalClock& clock, Log& log,
                       std::unique_ptr<NotificationPoster> poster);

  void CancelAll() override;
  int NewId() override;
  void Schedule(const NotificationRequest& request) override;
  // Shows every reminder that has come due since; a daily one missed on
  // several days is shown once. Cheap when nothing is pending.
  void DeliverDue() override;

  [[nodiscard]] const std::vector<Pending>& PendingReminders() const { return pending_; }

  // The file's text for a schedule, and back; an error names what is wrong.
  static std::string ToJson(const std::vector<Pending>& pending, int lastId);
  struct Parsed {
    std::vector<Pending> pending;
    int lastId = 0;
  };
  static Result<Parsed> FromJson(std::string_view json);

 private:
  void Load();
  void Write();
  // Seconds at which a pending reminder is first due, and next due.
  [[nodiscard]] static std::int64_t FirstDue(const Pending& p);
  [[nodiscard]] static std::int64_t NextDue(const Pending& p);

  std::filesystem::path file_;
  const base::LocalClock& clock_;
  Log& log_;
  std::unique_ptr<NotificationPoster> poster_;
  std::vector<Pending> pending_;
  int lastId_ = 0;
  bool toldNoService_ = false;
};

}  // namespace pelorine::services

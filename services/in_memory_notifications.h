// Reminders kept in a list for the run and never shown: for tests that want
// to see what is pending without a file (the desktop keeps a file,
// desktop_notifications.h).
#pragma once

#include <vector>

#include "services/local_notifications.h"

namespace pelorine::services {

class InMemoryNotifications final : public LocalNotifications {
 public:
  void CancelAll() override { pending_.clear(); }
  int NewId() override { return ++lastId_; }
  void Schedule(const NotificationRequest& request) override { pending_.push_back(request); }

  [[nodiscard]] const std::vector<NotificationRequest>& Pending() const { return pending_; }

 private:
  std::vector<NotificationRequest> pending_;
  int lastId_ = 0;
};

}  // namespace pelorine::services

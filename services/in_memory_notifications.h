// Reminders on the desktop: kept in a list for the run (the desktop has no
// app notifications to post them to), so tests can see what is pending.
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

// Local reminder notifications: scheduled when the game goes to the
// background, all cancelled when it comes back.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace pelorine::services {

struct NotificationColour {
  float red = 1.0F;
  float green = 1.0F;
  float blue = 1.0F;
  float alpha = 1.0F;
};

struct NotificationRequest {
  int id = 0;
  std::string title;
  std::string ticker;
  std::string text;
  std::chrono::minutes delay{0};
  std::optional<std::chrono::minutes> repeatEvery;
  bool sound = true;
  bool vibrate = true;
  bool light = true;
  NotificationColour lightColour;
  std::chrono::milliseconds lightOn{1000};
  std::chrono::milliseconds lightOff{1000};
  std::string smallIcon;
  NotificationColour smallIconColour;
  std::string largeIcon;
  bool exactTiming = true;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  // Cancels every pending notification of the game.
  virtual void CancelAll() = 0;
  // A fresh id for the next Schedule.
  virtual int NewId() = 0;
  virtual void Schedule(const NotificationRequest& request) = 0;
  // Shows what has come due. The frame loop calls it every frame, in the
  // background too; a platform that delivers by itself does nothing here.
  virtual void DeliverDue() {}
};

}  // namespace pelorine::services

/*
 * Turns the engine's pause and resume events into local notifications. OnApplicationPause reads
 * the switch and the language from the save and stamps the date, then prepares the texts and the
 * list of reminders before it touches the notification facility. Request fills in the common
 * fields from the title member, so the title has to be set before the scheduling loop runs.
 */
#include "game/notify.h"

#include "game/game_page.h"
#include "progress/reminder_rules.h"

namespace pelorine::game {

Notify::Notify(engine::Engine& engine, GameContext context, const GamePage& gamePage)
    : engine_(engine), context_(context), _gamePage(gamePage) {}

void Notify::OnApplicationPause(bool isPause) {
  save::SaveManager& saves = context_.saveManager;
  user_notification = saves.getUserNotification();
  user_language = saves.getUserLanguage();
  // Without a saved language the game page's current one picks the texts.
  if (user_language.empty()) user_language = _gamePage.user_language();
  // Whatever the switch: the retention gift counts days from here.
  _gamePage.Logged(saves.updateTarih());
  // Switched off: reminders set while it was on are left as they are.
  if (user_notification != 1) return;
  services::LocalNotifications* facility = context_.services.notifications.get();
  if (facility == nullptr) return;

  const progress::ReminderTexts texts =
      progress::ReminderTextsFor(context_.lclz, user_language, _gamePage.iapOptimized());
  title = texts.title;
  content = texts.content;
  retentioncontent = texts.retentioncontent;
  const auto reminders = progress::RemindersAt(engine_.Clock().Now(), texts);

  // Cancelling comes before the pause test because both directions need it: a resume ends here,
  // and a pause starts from an empty schedule, so repeated pauses do not pile up reminders.
  facility->CancelAll();
  if (!isPause) return;
  for (const progress::Reminder& reminder : reminders) {
    services::NotificationRequest request = Request(facility->NewId());
    request.text = reminder.text;
    request.delay = reminder.delay;
    request.repeatEvery = reminder.repeatEvery;
    facility->Schedule(request);
  }
}

// What both reminders share.
services::NotificationRequest Notify::Request(int id) const {
  services::NotificationRequest r;
  r.id = id;
  r.title = title;
  r.ticker = title;
  r.sound = true;
  r.vibrate = true;
  r.light = true;
  r.lightColour = {1.0F, 0.0F, 1.0F, 1.0F};
  r.lightOn = std::chrono::milliseconds(1000);
  r.lightOff = std::chrono::milliseconds(1000);
  r.smallIcon = "star";
  r.smallIconColour = {1.0F / 255.0F, 172.0F / 255.0F, 213.0F / 255.0F, 1.0F};
  r.largeIcon = "app_icon";
  r.exactTiming = true;
  return r;
}

}  // namespace pelorine::game

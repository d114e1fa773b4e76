/*
 * Computes when the two reminders fire and gathers their texts. RemindersAt takes its first delay
 * from FirstReminderDelay and its wording from a ReminderTexts, which ReminderTextsFor fills
 * beforehand.
 */
#include "progress/reminder_rules.h"

#include <algorithm>

#include "texts/text_keys.h"

namespace pelorine::progress {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr std::chrono::minutes kDay{24 * 60};

}  // namespace

std::chrono::minutes FirstReminderDelay(const base::LocalDateTime& now) {
  const int secondOfDay = (now.hour * 60 + now.minute) * 60 + now.second;
  const int reminderSecond = (kReminderHour * 60 + kReminderMinute) * 60;
  // Exactly 21:30:00 is one day; falling through to the last return would give two.
  if (secondOfDay == reminderSecond) return kDay;
  // 10:00 is 41400 seconds early, so 1440 + 690 = 2130 minutes. At 21:29:30 the division drops the
  // 30 seconds.
  if (secondOfDay < reminderSecond) return kDay + std::chrono::minutes((reminderSecond - secondOfDay) / 60);
  // Past 21:30: two days on, less the whole minutes since. A leap second
  // (23:59:60) still counts as before midnight.
  const int sinceReminder = std::min(secondOfDay, kSecondsPerDay - 1) - reminderSecond;
  // 22:00 is 30 minutes past, so 2880 - 30 = 2850.
  return 2 * kDay - std::chrono::minutes(sinceReminder / 60);
}

ReminderTexts ReminderTextsFor(const texts::Localizable& lclz, std::string_view language,
                               bool optimizedEconomy) {
  namespace keys = texts::text_keys;
  return {std::string(lclz.getString(keys::kAppName, language)),
          std::string(lclz.getString(keys::kNotificationContent, language)),
          texts::RetentionGiftText(lclz, language, optimizedEconomy)};
}

std::array<Reminder, 2> RemindersAt(const base::LocalDateTime& now, const ReminderTexts& texts) {
  const std::chrono::minutes first = FirstReminderDelay(now);
  // The second reminder starts a day after the first, so the two do not fall together.
  return {Reminder{first, texts.content, std::nullopt}, Reminder{first + kDay, texts.retentioncontent, kDay}};
}

}  // namespace pelorine::progress

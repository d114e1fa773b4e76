// The two reminders the game leaves behind when it goes to the background:
// when the first comes (21:30, never sooner than a day away) and what they say.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "base/local_clock.h"
#include "texts/localizable.h"

namespace pelorine::progress {

inline constexpr int kReminderHour = 21;
inline constexpr int kReminderMinute = 30;

// Minutes from `now` to the first reminder: 21:30 tomorrow when it is not yet
// 21:30 today, 21:30 the day after tomorrow once it has passed. The seconds of
// the gap are dropped, so 21:29:30 gives one day and 21:30:30 two.
[[nodiscard]] std::chrono::minutes FirstReminderDelay(const base::LocalDateTime& now);

struct ReminderTexts {
  std::string title;
  std::string content;           // the first reminder: come back and play
  std::string retentioncontent;  // the daily one: the retention coins
};

// In the player's interface language; the optimized economy's daily text
// names its 25 coins.
[[nodiscard]] ReminderTexts ReminderTextsFor(const texts::Localizable& lclz, std::string_view language,
                                             bool optimizedEconomy);

struct Reminder {
  std::chrono::minutes delay{0};
  std::string text;
  std::optional<std::chrono::minutes> repeatEvery;
};

// The first reminder once, the retention reminder a day later and then daily.
[[nodiscard]] std::array<Reminder, 2> RemindersAt(const base::LocalDateTime& now, const ReminderTexts& texts);

}  // namespace pelorine::progress

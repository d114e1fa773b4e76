/*
 * Pins the reminder delays at chosen times, then over each minute of a day, and finally checks the
 * texts and repeat intervals built on them. The delay cases carry hand-worked minutes, while the
 * sweep adds the delay to the start time and looks at where it lands.
 */
#include "progress/reminder_rules.h"

#include <gtest/gtest.h>

namespace pelorine::progress {
namespace {

using base::LocalDateTime;
using std::chrono::minutes;

// One fixed date, mid-month, so that one or two days on is simply day 15 or 16.
LocalDateTime At(int hour, int minute, int second = 0) { return {2026, 3, 14, hour, minute, second}; }

TEST(FirstReminderDelay, AroundHalfPastNine) {
  struct Case {
    LocalDateTime now;
    int expected;
  };
  // Midnight gives 1440 + 1290 = 2730. One second before the next midnight, 149 whole minutes have
  // passed since 21:30, so 2880 - 149 = 2731.
  const Case cases[] = {
      {At(10, 0), 2130},       // 21:30 tomorrow
      {At(22, 0), 2850},       // 21:30 the day after tomorrow
      {At(21, 29, 30), 1440},  // the 30 seconds are dropped: 21:29:30 tomorrow
      {At(21, 30), 1440},      // exactly 21:30
      {At(21, 30, 30), 2880},  // just past: two days on
      {At(21, 31), 2879},     {At(0, 0), 2730}, {At(23, 59, 59), 2731},
  };
  base::FixedClock clock(At(0, 0));
  for (const auto& c : cases) {
    clock.Set(c.now);
    EXPECT_EQ(FirstReminderDelay(clock.Now()), minutes(c.expected)) << c.now.ToString();
  }
}

// Whatever the minute of the day, the first reminder comes at 21:30 (give or
// take the dropped seconds), a day or two on, never sooner than a day.
TEST(FirstReminderDelay, LandsOnHalfPastNineEveryMinuteOfTheDay) {
  for (int minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
    // The 17 seconds make the dropped remainder visible in each result.
    const LocalDateTime now = At(minuteOfDay / 60, minuteOfDay % 60, 17);
    const minutes delay = FirstReminderDelay(now);
    const LocalDateTime first = LocalDateTime::FromSeconds(now.ToSeconds() + delay.count() * 60);
    // With the 17 seconds, minute 21:30 itself is already past the reminder, so it belongs to the
    // two-day side.
    const bool beforeReminder = minuteOfDay < 21 * 60 + 30;
    EXPECT_EQ(first.day, beforeReminder ? 15 : 16) << now.ToString();
    // Before 21:30 the gap ends in 43 seconds, which are dropped, so the sum lands at 21:29:17.
    // Afterwards the 17 seconds since are dropped instead, and it lands at 21:30:17.
    EXPECT_EQ(first.hour * 60 + first.minute, beforeReminder ? 21 * 60 + 29 : 21 * 60 + 30) << now.ToString();
    EXPECT_EQ(first.second, 17);
    EXPECT_GE(delay, minutes(1440));
  }
}

TEST(RemindersAt, ComeBackOnceThenTheRetentionCoinsDaily) {
  struct Case {
    const char* language;
    bool optimized;
    const char *title, *content, *retention;
  };
  const Case cases[] = {
      {"en", false, "Pelorine: Tamsket", "How about solving some new puzzles?", "Here are your 100 coins."},
      {"en", true, "Pelorine: Tamsket", "How about solving some new puzzles?", "Here are your 25 coins."},
      {"tr", false, "Velorakarsu: Nerimtavsu", "Yeni bulmacalar çözmeye ne dersin?", "İşte sana 100 altın."},
      {"ru", true, "Pelorine: Tamsket", "Как насчёт новых головоломок?", "Вот ваши 25 монет."},
  };
  for (const auto& c : cases) {
    const ReminderTexts texts = ReminderTextsFor(texts::Localizable{}, c.language, c.optimized);
    EXPECT_EQ(texts.title, c.title) << c.language;
    const auto reminders = RemindersAt(At(10, 0), texts);
    // 10:00 is 690 minutes before 21:30, plus a day.
    EXPECT_EQ(reminders[0].delay, minutes(2130));
    EXPECT_EQ(reminders[0].text, c.content) << c.language;
    EXPECT_FALSE(reminders[0].repeatEvery.has_value());
    EXPECT_EQ(reminders[1].delay, minutes(2130 + 1440));
    EXPECT_EQ(reminders[1].text, c.retention) << c.language << c.optimized;
    EXPECT_EQ(reminders[1].repeatEvery, minutes(1440));
  }
}

}  // namespace
}  // namespace pelorine::progress

#include "base/local_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace pelorine::base {
namespace {

TEST(LocalDateTime, RoundTripsThroughSecondsAcrossMonthsAndLeapDays) {
  for (const char* text :
       {"2024-02-29T23:59:59", "2026-12-31T00:00:00", "1999-03-01T12:30:00", "1969-12-31T23:00:00"}) {
    const auto t = LocalDateTime::Parse(text);
    ASSERT_TRUE(t) << text;
    EXPECT_EQ(LocalDateTime::FromSeconds(t->ToSeconds()), *t) << text;
    EXPECT_EQ(t->ToString(), text);
  }
  const auto t = *LocalDateTime::Parse("2024-02-28T23:59");
  EXPECT_EQ(LocalDateTime::FromSeconds(t.ToSeconds() + 86400).ToString(), "2024-02-29T23:59:00");
  for (const char* bad :
       {"2025-02-29T10:00", "2026-13-01T10:00", "2026-01-01 10:00", "2026-1-01T10:00", ""}) {
    EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
  }
}

// Seconds worked out independently of this code; the negative ones need the
// floor division below the epoch, the century ones the 100/400-year rules.
TEST(LocalDateTime, SecondsMatchTheCalendarBeforeAndAfterTheEpoch) {
  struct Case {
    const char* text;
    std::int64_t seconds;
  };
  const Case cases[] = {
      {"1970-01-01T00:00:00", 0},
      {"1969-12-31T23:00:00", -3600},
      {"1969-12-31T23:59:59", -1},
      {"1900-03-01T00:00:00", -2203891200},
      {"1600-02-29T06:07:08", -11670976372},
      {"0001-01-01T00:00:00", -62135596800},
      {"2000-02-29T12:00:00", 951825600},
      {"2100-02-28T23:59:59", 4107542399},
  };
  for (const Case& c : cases) {
    const auto t = LocalDateTime::Parse(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(t->ToSeconds(), c.seconds) << c.text;
    EXPECT_EQ(LocalDateTime::FromSeconds(c.seconds).ToString(), c.text);
  }
  // One second on from the last moment of a non-leap century February.
  EXPECT_EQ(LocalDateTime::FromSeconds(4107542399 + 1).ToString(), "2100-03-01T00:00:00");
}

// Every day of four 400-year cycles around the epoch agrees with the standard
// library's calendar, both ways.
TEST(LocalDateTime, EveryDayAgreesWithTheStandardCalendar) {
  using namespace std::chrono;
  constexpr int kCycle = 146097;
  for (int d = -2 * kCycle; d < 2 * kCycle; ++d) {
    const year_month_day ymd{sys_days{days{d}}};
    const std::int64_t seconds = std::int64_t{d} * 86400 + 45296;  // 12:34:56
    const LocalDateTime t = LocalDateTime::FromSeconds(seconds);
    const LocalDateTime expected{static_cast<int>(ymd.year()),
                                 static_cast<int>(static_cast<unsigned>(ymd.month())),
                                 static_cast<int>(static_cast<unsigned>(ymd.day())),
                                 12,
                                 34,
                                 56};
    ASSERT_EQ(t, expected) << "day " << d;
    ASSERT_EQ(t.ToSeconds(), seconds) << "day " << d;
  }
}

TEST(LocalDateTime, ParseRejectsWhatIsNotARealMoment) {
  for (const char* bad : {
           "1900-02-29T10:00",     // century, not leap
           "2026-04-31T10:00",     // 30-day month
           "2026-00-10T10:00",     // month 0
           "2026-01-00T10:00",     // day 0
           "2026-01-01T24:00",     // hour 24
           "2026-01-01T10:60",     // minute 60
           "2026-01-01T10:00:60",  // second 60
           "2026-01-01T10:00:0",   // short seconds
           "2026-01-01T10:00:",    // dangling colon
           "2026-01-01T10:00Z",    // a zone
           "2026-01-01T1a:00",     // not a digit
           "+026-01-01T10:00",     // a sign is not a digit
           "2026-01-01T-1:00",     // nor inside a field
           "2026/01/01T10:00",     // wrong separators
       }) {
    EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
  }
  EXPECT_EQ(LocalDateTime::Parse("2000-02-29T10:00"), (LocalDateTime{2000, 2, 29, 10, 0, 0}));
}

TEST(VirtualClock, MovesOnWithTheFramesFromWhereItWasSet) {
  VirtualClock clock(*LocalDateTime::Parse("2026-01-31T23:59:59"));
  clock.Advance(0.6);
  EXPECT_EQ(clock.Now().ToString(), "2026-01-31T23:59:59");
  clock.Advance(0.6);
  EXPECT_EQ(clock.Now().ToString(), "2026-02-01T00:00:00");
  clock.Set(*LocalDateTime::Parse("2026-03-05T09:30"));
  EXPECT_EQ(clock.Now().ToString(), "2026-03-05T09:30:00");
}

// The clocks without a zone serve their local reading as UTC, and only the
// virtual one moves with the frames.
TEST(LocalClock, ZonelessClocksServeLocalTimeAsUtc) {
  const LocalDateTime start{2026, 1, 1, 12, 0, 0};
  VirtualClock virtualClock(start);
  FixedClock fixedClock(start);
  for (LocalClock* clock : {static_cast<LocalClock*>(&virtualClock), static_cast<LocalClock*>(&fixedClock)}) {
    clock->Advance(90.5);
  }
  EXPECT_EQ(virtualClock.Now(), (LocalDateTime{2026, 1, 1, 12, 1, 30}));
  EXPECT_EQ(fixedClock.Now(), start);
  EXPECT_EQ(virtualClock.UtcNow(), LocalClock::TimePoint{std::chrono::seconds{start.ToSeconds() + 90}});
  EXPECT_EQ(fixedClock.UtcNow(), LocalClock::TimePoint{std::chrono::seconds{1767268800}});
}

}  // namespace
}  // namespace pelorine::base

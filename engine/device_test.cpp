/*
 * Checks that local date-times survive the trip to seconds and back to text, that a virtual clock
 * moves by the seconds it is given, and that random streams depend on both the seed and the
 * purpose string.
 */
#include "engine/device.h"

#include <gtest/gtest.h>

namespace pelorine::engine {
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
  // 86400 seconds are one day, so 28 February 2024 has to land on the leap day; a text without
  // seconds counts as :00.
  EXPECT_EQ(LocalDateTime::FromSeconds(t.ToSeconds() + 86400).ToString(), "2024-02-29T23:59:00");
  for (const char* bad :
       {"2025-02-29T10:00", "2026-13-01T10:00", "2026-01-01 10:00", "2026-1-01T10:00", ""}) {
    EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
  }
}

TEST(VirtualClock, MovesOnWithTheFramesFromWhereItWasSet) {
  VirtualClock clock(*LocalDateTime::Parse("2026-01-31T23:59:59"));
  clock.Advance(0.6);
  EXPECT_EQ(clock.Now().ToString(), "2026-01-31T23:59:59");
  // 0.6 s alone does not reach the next second, but 0.6 + 0.6 = 1.2 s does, so the clock must keep
  // the fraction between calls. The same step rolls over the month.
  clock.Advance(0.6);
  EXPECT_EQ(clock.Now().ToString(), "2026-02-01T00:00:00");
  clock.Set(*LocalDateTime::Parse("2026-03-05T09:30"));
  EXPECT_EQ(clock.Now().ToString(), "2026-03-05T09:30:00");
}

TEST(RandomFactory, EachPurposeHasItsOwnRepeatableStream) {
  const RandomFactory a(7), b(7), c(8);
  auto first = a.Make("generator"), again = b.Make("generator"), other = a.Make("shuffle"),
       seeded = c.Make("generator");
  bool differs = false, seedDiffers = false;
  for (int i = 0; i < 16; ++i) {
    const auto x = first->NextU32();
    EXPECT_EQ(x, again->NextU32());
    differs = differs || x != other->NextU32();
    seedDiffers = seedDiffers || x != seeded->NextU32();
  }
  EXPECT_TRUE(differs);
  EXPECT_TRUE(seedDiffers);
  int counts[3] = {0, 0, 0};
  // An even spread puts about 1000 in each slot; the bound of 850 leaves room for chance, and the
  // fixed seed makes the outcome repeatable.
  for (int i = 0; i < 3000; ++i) ++counts[first->Below(3)];
  for (const int n : counts) EXPECT_GT(n, 850);
  EXPECT_EQ(first->Below(0), 0);
}

}  // namespace
}  // namespace pelorine::engine

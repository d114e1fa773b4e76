#include "progress/completion_rules.h"

#include <gtest/gtest.h>

namespace pelorine::progress {
namespace {

TEST(PlanCompletion, BarsAndOutcomeAcrossTheRegions) {
  struct Case {
    std::int32_t G, L;
    const char *goldFrom, *goldTo, *pictureFrom, *pictureTo;
    CompletionOutcome outcome;
  };
  const Case cases[] = {
      {5, 5, "4 / 10", "5 / 10", "4 / 5", "5 / 5", CompletionOutcome::Picture},
      {10, 10, "9 / 10", "10 / 10", "4 / 10", "5 / 10", CompletionOutcome::Coins},
      {11, 11, "0 / 10", "1 / 10", "5 / 10", "6 / 10", CompletionOutcome::Neither},
      {15, 15, "4 / 10", "5 / 10", "9 / 10", "10 / 10", CompletionOutcome::Picture},
      {2665, 2665, "4 / 10", "5 / 10", "49 / 50", "50 / 50", CompletionOutcome::Picture},
      {5965, 5965, "4 / 10", "5 / 10", "99 / 100", "100 / 100", CompletionOutcome::Picture},
      // A replay of level 3 shows the player's own progress G.
      {40, 3, "9 / 10", "10 / 10", "4 / 10", "5 / 10", CompletionOutcome::Coins},
  };
  for (const auto& c : cases) {
    const CompletionPlan plan = PlanCompletion(c.G, c.L);
    EXPECT_EQ(plan.gold.fromLabel, c.goldFrom) << c.G;
    EXPECT_EQ(plan.gold.toLabel, c.goldTo) << c.G;
    EXPECT_EQ(plan.picture.fromLabel, c.pictureFrom) << c.G;
    EXPECT_EQ(plan.picture.toLabel, c.pictureTo) << c.G;
    EXPECT_EQ(plan.outcome, c.outcome) << c.G;
  }
  EXPECT_FLOAT_EQ(PlanCompletion(10, 10).gold.fromFill, 0.9f);
  EXPECT_FLOAT_EQ(PlanCompletion(5, 5).picture.fromFill, 0.8f);
  EXPECT_FLOAT_EQ(PlanCompletion(2665, 2665).picture.fromFill, 0.98f);
}

TEST(PlanCompletion, PictureOffsetsAndClaimAmounts) {
  EXPECT_EQ(NextPictureLevel(2615), 2625);
  EXPECT_EQ(NextPictureLevel(2616), 2666);
  EXPECT_EQ(NextPictureLevel(5866), 5966);
  EXPECT_EQ(ClaimAmount(false, false), 75);
  EXPECT_EQ(ClaimAmount(false, true), 25);
  EXPECT_EQ(ClaimAmount(true, false), 150);
  EXPECT_EQ(ClaimAmount(true, true), 50);
}

}  // namespace
}  // namespace pelorine::progress

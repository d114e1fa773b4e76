// The completion dialog's arithmetic: both bars' start and end, the outcome,
// the next picture and the claim amount, from the completed count G and the
// played level L.
#pragma once

#include <cstdint>
#include <string>

namespace pelorine::progress {

struct BarStep {
  float fromFill = 0;
  float toFill = 0;
  std::string fromLabel;  // "4 / 5"
  std::string toLabel;    // "5 / 5"
};

enum class CompletionOutcome { Picture, Coins, Neither };

struct CompletionPlan {
  BarStep gold;
  BarStep picture;
  CompletionOutcome outcome = CompletionOutcome::Neither;
};

CompletionPlan PlanCompletion(std::int32_t G, std::int32_t L);

// "picture", "coins" or "none".
std::string_view OutcomeName(CompletionOutcome outcome);

// The level whose picture follows level X (X + 10, + 50 or + 100 by region).
std::int32_t NextPictureLevel(std::int32_t X);

// Coins of the claim: 25/75 plain, 50/150 doubled (optimized economy / old).
std::int32_t ClaimAmount(bool doubled, bool optimizedEconomy);

}  // namespace pelorine::progress

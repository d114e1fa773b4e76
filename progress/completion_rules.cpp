#include "progress/completion_rules.h"

namespace pelorine::progress {
namespace {

std::string Label(std::int32_t p, std::int32_t n) { return std::to_string(p) + " / " + std::to_string(n); }

// p = 0 means a cycle of n has just completed.
BarStep Step(std::int32_t p, std::int32_t n) {
  const auto fn = static_cast<float>(n);
  if (p == 0) return {(fn - 1) / fn, 1, Label(n - 1, n), Label(n, n)};
  return {static_cast<float>(p - 1) / fn, static_cast<float>(p) / fn, Label(p - 1, n), Label(p, n)};
}

// Non-negative remainder, so a count below a region's start never labels "-1 / n".
std::int32_t Mod(std::int32_t a, std::int32_t n) { return ((a % n) + n) % n; }

}  // namespace

CompletionPlan PlanCompletion(std::int32_t G, std::int32_t L) {
  CompletionPlan plan;
  plan.gold = Step(Mod(G, 10), 10);
  if (G <= 5) {
    plan.picture = Step(Mod(G, 5), 5);
  } else if (G <= 2615) {
    plan.picture = Step(Mod(G - 5, 10), 10);
  } else if (G <= 5865) {
    plan.picture = Step(Mod(G - 2615, 50), 50);
  } else {
    plan.picture = Step(Mod(G - 5865, 100), 100);
  }
  const bool picture = (Mod(G, 10) == 5 && L <= 2615) || (Mod(G - 2615, 50) == 0 && L >= 2616 && L <= 5865) ||
                       (Mod(G - 5865, 100) == 0 && L >= 5866);
  if (picture) {
    plan.outcome = CompletionOutcome::Picture;
  } else if (Mod(G, 10) == 0) {
    plan.outcome = CompletionOutcome::Coins;
  }
  return plan;
}

std::string_view OutcomeName(CompletionOutcome outcome) {
  switch (outcome) {
    case CompletionOutcome::Picture:
      return "picture";
    case CompletionOutcome::Coins:
      return "coins";
    case CompletionOutcome::Neither:
      break;
  }
  return "none";
}

std::int32_t NextPictureLevel(std::int32_t X) {
  if (X <= 2615) return X + 10;
  if (X <= 5865) return X + 50;
  return X + 100;
}

std::int32_t ClaimAmount(bool doubled, bool optimizedEconomy) {
  if (doubled) return optimizedEconomy ? 50 : 150;
  return optimizedEconomy ? 25 : 75;
}

}  // namespace pelorine::progress

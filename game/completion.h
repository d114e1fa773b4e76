// State of the completion dialog: the claim, the bars and the Next chain.
#pragma once

#include <cstdint>
#include <string>

namespace pelorine::game {

struct CompletionState {
  std::string claimButtonType = "claim";
  std::int32_t claimAmount = 0;
  std::int32_t bonusPaid = 0;
  bool dialogOpen = false;
  bool claimed = false;
  std::string outcome;  // "coins", "picture", "none" (for the state line)
  std::string pictureBarLabel, goldBarLabel;
};

}  // namespace pelorine::game

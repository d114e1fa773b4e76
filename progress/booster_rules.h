// The boosters' rules without a screen: prices, whether a press is paid for,
// and the finder's search for a straight remaining word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/letter_grid.h"

namespace pelorine::progress {

// Price keys by the optimized-economy flag (amounts come from the text tables).
std::string_view SearchLetterPriceKey(bool optimizedEconomy);
std::string_view ShufflePriceKey(bool optimizedEconomy);

// A press is refused only when no free use is left and the coins fall short.
bool CanAfford(std::int32_t freeCount, std::int32_t coins, std::int32_t price);

// The finder's target: the tiles of the first remaining word found reading
// rows (then columns), forwards then backwards, in the word's letter order.
// Empty when no remaining word lies in a straight line.
std::vector<std::int32_t> FindFinderTarget(const core::LetterGrid& grid,
                                           const std::vector<std::string>& kalanKelimeler,
                                           std::string_view language);

// The word the tutorial hand shows: the same search with columns first, as
// cell numbers (row × columns + column) in the word's letter order.
std::vector<std::int32_t> getWordforTutorial(const core::LetterGrid& grid,
                                             const std::vector<std::string>& kalanKelimeler,
                                             std::string_view language);

// The first level's swipe instruction names its word in a colour tag. A
// language without a table of its own reads another language's text, whose
// word is not in this level: then the word the hand shows takes its place.
std::string TutorialSwipeText(std::string_view text, const std::vector<std::string>& kalanKelimeler,
                              std::string_view handWord);

}  // namespace pelorine::progress

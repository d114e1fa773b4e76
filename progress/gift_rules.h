// The one-off rewards outside a level's completion: the surprise gift's prize
// lists and draw, the retention gift's day-gap rule, and their amounts.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/local_clock.h"

namespace pelorine::progress {

// `type` is "coins", "search" (free finders) or "shuffle" (free shuffles),
// also the text key of the prize's name.
struct Gift {
  std::string type;
  std::int32_t amount = 0;
  friend bool operator==(const Gift&, const Gift&) = default;
};

// The two prize lists, entries in their order (29 and 26 of them).
[[nodiscard]] std::vector<Gift> GiftProductsOld();
[[nodiscard]] std::vector<Gift> GiftProductsNew();
// The list a screen start works with: the new one under the optimized economy.
[[nodiscard]] std::vector<Gift> WorkingGiftList(bool optimizedEconomy);

// Shuffles the list (a uniform permutation) and returns its first entry, so
// every entry is equally likely. The list must not be empty.
[[nodiscard]] Gift DrawGift(std::vector<Gift>& list, std::mt19937& rng);

// What collecting pays, doubled after a finished video.
[[nodiscard]] constexpr std::int32_t GiftPayout(const Gift& gift, bool doubled) {
  return doubled ? 2 * gift.amount : gift.amount;
}
// "+ 4 Finder": the prize line, `name` the type's localized name.
[[nodiscard]] std::string PrizeText(std::int32_t amount, std::string_view name);

// Whole days from the last-played date ("yyyy-MM-dd") to today's date;
// nullopt when the stored text is not a date.
[[nodiscard]] std::optional<std::int32_t> DaysAway(std::string_view lastPlayedDate,
                                                   const base::LocalDateTime& now);

// What the game screen opens with at start.
enum class StartScreen { kRetentionGift, kLevelOne, kHome };
// The retention gift after more than one day away; otherwise a player still
// on level 1 goes straight into it. A date that cannot be read offers no gift.
[[nodiscard]] StartScreen ScreenAtStart(std::string_view lastPlayedDate, const base::LocalDateTime& now,
                                        std::int32_t savedLevel);

[[nodiscard]] constexpr std::int32_t RetentionCoins(bool optimizedEconomy) {
  return optimizedEconomy ? 25 : 100;
}
[[nodiscard]] constexpr std::string_view RetentionCoinsKey(bool optimizedEconomy) {
  return optimizedEconomy ? "ratecoin_new" : "ratecoin";
}
inline constexpr std::int32_t kWelcomeCoins = 500;
inline constexpr std::string_view kWelcomeCoinsKey = "wellcomegift500";

}  // namespace pelorine::progress

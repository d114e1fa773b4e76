#include "progress/gift_rules.h"

#include <stdexcept>

#include "core/random_draws.h"
#include "save/date_text.h"

namespace pelorine::progress {
namespace {

struct Run {
  std::string_view type;
  std::int32_t amount;
  int count;
};

std::vector<Gift> Expand(std::initializer_list<Run> runs) {
  std::vector<Gift> list;
  for (const Run& run : runs) {
    for (int i = 0; i < run.count; ++i) list.push_back(Gift{std::string(run.type), run.amount});
  }
  return list;
}

}  // namespace

std::vector<Gift> GiftProductsOld() {
  return Expand({{"coins", 30, 6},
                 {"coins", 40, 6},
                 {"coins", 50, 5},
                 {"coins", 60, 4},
                 {"coins", 100, 1},
                 {"search", 1, 2},
                 {"search", 2, 2},
                 {"shuffle", 1, 3}});
}

std::vector<Gift> GiftProductsNew() {
  return Expand({{"coins", 10, 6}, {"coins", 15, 6}, {"coins", 25, 9}, {"search", 1, 2}, {"shuffle", 1, 3}});
}

std::vector<Gift> WorkingGiftList(bool optimizedEconomy) {
  return optimizedEconomy ? GiftProductsNew() : GiftProductsOld();
}

Gift DrawGift(std::vector<Gift>& list, std::mt19937& rng) {
  if (list.empty()) throw std::logic_error("the gift list is empty");
  core::Shuffle(list, rng);
  return list.front();
}

std::string PrizeText(std::int32_t amount, std::string_view name) {
  return "+ " + std::to_string(amount) + " " + std::string(name);
}

std::optional<std::int32_t> DaysAway(std::string_view lastPlayedDate, const base::LocalDateTime& now) {
  const auto last = save::ParseDate(lastPlayedDate);
  if (!last) return std::nullopt;
  return static_cast<std::int32_t>((save::DayOf(now) - *last).count());
}

StartScreen ScreenAtStart(std::string_view lastPlayedDate, const base::LocalDateTime& now,
                          std::int32_t savedLevel) {
  const auto gap = DaysAway(lastPlayedDate, now);
  if (gap && *gap > 1) return StartScreen::kRetentionGift;
  return savedLevel == 1 ? StartScreen::kLevelOne : StartScreen::kHome;
}

}  // namespace pelorine::progress

#include "shop/offer_rules.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/random_draws.h"

namespace pelorine::shop {

namespace {

constexpr int kKitLevel = 14;
constexpr int kRemoveAdsLevel = 20;
constexpr int kLaterOffersLevel = 21;
constexpr int kCoinCeiling = 999;  // offers are for players short of coins
constexpr int kLevelsBeforeFirst = 5;
constexpr int kLevelsBeforeNext = 10;

// The offers' generator as a standard bit generator, for core::Shuffle.
struct Bits {
  using result_type = std::uint32_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
  result_type operator()() { return source.NextU32(); }
  base::RandomSource& source;
};

OfferDecision Offer(std::string_view no, bool reset) { return OfferDecision{std::string(no), reset}; }

OfferDecision FromCandidates(std::vector<std::string> candidates, base::RandomSource& rng) {
  ShuffleOffers(candidates, rng);
  if (candidates.empty()) return OfferDecision{"", true};
  return OfferDecision{candidates.front(), true};
}

}  // namespace

const OfferProduct* FindOfferProduct(std::string_view no) {
  for (const OfferProduct& product : kOfferProducts) {
    if (product.no == no) return &product;
  }
  return nullptr;
}

void ShuffleOffers(std::vector<std::string>& list, base::RandomSource& rng) {
  Bits bits{rng};
  core::Shuffle(list, bits);
}

OfferDecision CheckOffer(const OfferCheckInput& in, base::RandomSource& rng) {
  const int L = in.savedLevel;
  const int N = in.offerCount;
  const int C = in.levelsSinceOpen;
  if (N == 0 && L == kKitLevel) return Offer(core::Between(rng, 0, 1) == 1 ? "01" : "00", false);
  if (L == kRemoveAdsLevel) {
    if (N > 2 || in.premium) return {};
    if (in.firstOffer == kRemoveAdsKitNo || in.secondOffer == kRemoveAdsKitNo) return OfferDecision{"", true};
    return Offer(kRemoveAdsKitNo, true);
  }
  if (L < kLaterOffersLevel || in.coins > kCoinCeiling) return {};
  const auto notFirst = [&](std::string_view no) { return in.firstOffer != no; };
  if (N == 0 && C >= kLevelsBeforeFirst) {
    static constexpr std::array<std::string_view, 4> kFirst{"00", "01", "05", "03"};
    return Offer(kFirst[static_cast<std::size_t>(core::Between(rng, 0, in.premium ? 2 : 3))], true);
  }
  if (N == 1 && C >= kLevelsBeforeNext) {
    std::vector<std::string> candidates;
    for (std::string_view no : {"00", "01", "05"}) {
      if (notFirst(no)) candidates.emplace_back(no);
    }
    if (!in.premium) candidates.emplace_back(kRemoveAdsKitNo);
    for (std::string_view no : {"06", "02"}) {
      if (notFirst(no)) candidates.emplace_back(no);
    }
    return FromCandidates(std::move(candidates), rng);
  }
  if (N == 2 && C >= kLevelsBeforeNext) {
    std::vector<std::string> candidates;
    const auto fresh = [&](std::string_view no) { return notFirst(no) && in.secondOffer != no; };
    for (std::string_view no : {"00", "01", "02"}) {
      if (fresh(no)) candidates.emplace_back(no);
    }
    if (fresh(kRemoveAdsKitNo) && !in.premium) candidates.emplace_back(kRemoveAdsKitNo);
    for (std::string_view no : {"04", "05", "06", "07"}) {
      if (fresh(no)) candidates.emplace_back(no);
    }
    return FromCandidates(std::move(candidates), rng);
  }
  return {};
}

std::string GenerateLimitedTimeText(double seconds) {
  const double t = seconds + 1;
  const double D = std::floor(t / 86400);
  const double H = std::floor((t - 86400 * D) / 3600);
  const double M = std::floor((t - 86400 * D - 3600 * H) / 60);
  const double S = std::floor(std::fmod(t, 60));
  const auto i = [](double v) { return static_cast<long long>(v); };
  char text[96];
  if (D > 0) {
    std::snprintf(text, sizeof text, "%lld Days %02lld hr %02lld min %02lld sec", i(D), i(H), i(M), i(S));
  } else if (H > 0) {
    std::snprintf(text, sizeof text, "%02lld hr %02lld min %02lld sec", i(H), i(M), i(S));
  } else if (M > 0) {
    std::snprintf(text, sizeof text, "%02lld min %02lld sec", i(M), i(S));
  } else {
    std::snprintf(text, sizeof text, "%02lld sec", i(S));
  }
  return std::string("LIMITED TIME: ") + text;
}

std::vector<ShopOffer> ShopPageOffers(const std::vector<save::LiveOffer>& live, bool premium) {
  std::vector<ShopOffer> shown;
  for (const save::LiveOffer& offer : live) {
    const OfferProduct* product = FindOfferProduct(offer.no);
    if (product == nullptr || (premium && product->no == kRemoveAdsKitNo)) continue;
    shown.push_back(
        ShopOffer{product, static_cast<double>(offer.total_seconds) - product->shopOffsetSeconds});
  }
  return shown;
}

}  // namespace pelorine::shop

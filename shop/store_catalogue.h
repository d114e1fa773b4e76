// The store's products in the order they are declared to the purchase
// service, and what a completed purchase of each one grants.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "save/purchase_grant.h"

namespace pelorine::shop {

inline constexpr std::string_view kProductPrefix = "vuz.aruzazurevav.adideravozovuro.";

struct StoreProduct {
  std::string_view suffix;
  bool consumable = true;
  save::PurchaseGrant grant;
};

inline constexpr std::size_t kStoreProductCount = 22;

namespace detail {

constexpr save::PurchaseGrant Coins(std::int32_t coins) { return {coins, 0, 0, 0, false}; }
constexpr save::PurchaseGrant Bundle(std::int32_t coins, std::int32_t boosters) {
  return {coins, boosters, boosters, boosters, false};
}

}  // namespace detail

inline constexpr std::array<StoreProduct, kStoreProductCount> kStoreProducts{{
    {"bigbundle", true, detail::Bundle(1340, 2)},
    {"superbundle", true, detail::Bundle(2940, 5)},
    {"hugebundle", true, detail::Bundle(6240, 11)},
    {"megabundle", true, detail::Bundle(13440, 24)},
    {"ultimatebundle", true, detail::Bundle(28800, 50)},
    {"gold240", true, detail::Coins(240)},
    {"gold720", true, detail::Coins(720)},
    {"gold1340", true, detail::Coins(1340)},
    {"gold2940", true, detail::Coins(2940)},
    {"gold6240", true, detail::Coins(6240)},
    {"gold13440", true, detail::Coins(13440)},
    {"gold28800", true, detail::Coins(28800)},
    {"bundle2", true, detail::Bundle(10000, 20)},
    {"noads2", false, {0, 0, 0, 0, true}},
    {"doublecoin", true, detail::Coins(5880)},
    {"largecoinpack", true, detail::Coins(28800)},
    {"finderkit", true, {480, 5, 0, 0, false}},
    {"shufflekit", true, {480, 0, 10, 0, false}},
    {"smallcoinpack", true, detail::Coins(1340)},
    {"tenkcoinpack", true, detail::Coins(10000)},
    {"midcoinpack", true, detail::Coins(6240)},
    {"removeadskit", false, {400, 0, 0, 0, true}},
}};

[[nodiscard]] std::string ProductId(std::string_view suffix);
// The product a store identifier names, or null for one outside the catalogue.
[[nodiscard]] const StoreProduct* FindStoreProduct(std::string_view productId);
// The line logged when a grant is made ("basarili alisveris 240 altın").
[[nodiscard]] std::string GrantLogLine(const StoreProduct& product);

}  // namespace pelorine::shop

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
extern const std::array<StoreProduct, kStoreProductCount> kStoreProducts;

[[nodiscard]] std::string ProductId(std::string_view suffix);
// The product a store identifier names, or null for one outside the catalogue.
[[nodiscard]] const StoreProduct* FindStoreProduct(std::string_view productId);
// The line logged when a grant is made ("basarili alisveris 240 altın").
[[nodiscard]] std::string GrantLogLine(const StoreProduct& product);

}  // namespace pelorine::shop

#include "shop/store_catalogue.h"

namespace pelorine::shop {

namespace {

constexpr save::PurchaseGrant Coins(std::int32_t coins) { return {coins, 0, 0, 0, false}; }
constexpr save::PurchaseGrant Bundle(std::int32_t coins, std::int32_t boosters) {
  return {coins, boosters, boosters, boosters, false};
}

}  // namespace

const std::array<StoreProduct, kStoreProductCount> kStoreProducts{{
    {"bigbundle", true, Bundle(1340, 2)},
    {"superbundle", true, Bundle(2940, 5)},
    {"hugebundle", true, Bundle(6240, 11)},
    {"megabundle", true, Bundle(13440, 24)},
    {"ultimatebundle", true, Bundle(28800, 50)},
    {"gold240", true, Coins(240)},
    {"gold720", true, Coins(720)},
    {"gold1340", true, Coins(1340)},
    {"gold2940", true, Coins(2940)},
    {"gold6240", true, Coins(6240)},
    {"gold13440", true, Coins(13440)},
    {"gold28800", true, Coins(28800)},
    {"bundle2", true, Bundle(10000, 20)},
    {"noads2", false, {0, 0, 0, 0, true}},
    {"doublecoin", true, Coins(5880)},
    {"largecoinpack", true, Coins(28800)},
    {"finderkit", true, {480, 5, 0, 0, false}},
    {"shufflekit", true, {480, 0, 10, 0, false}},
    {"smallcoinpack", true, Coins(1340)},
    {"tenkcoinpack", true, Coins(10000)},
    {"midcoinpack", true, Coins(6240)},
    {"removeadskit", false, {400, 0, 0, 0, true}},
}};

std::string ProductId(std::string_view suffix) {
  std::string id(kProductPrefix);
  id += suffix;
  return id;
}

const StoreProduct* FindStoreProduct(std::string_view productId) {
  if (!productId.starts_with(kProductPrefix)) return nullptr;
  const std::string_view suffix = productId.substr(kProductPrefix.size());
  for (const StoreProduct& product : kStoreProducts) {
    if (product.suffix == suffix) return &product;
  }
  return nullptr;
}

std::string GrantLogLine(const StoreProduct& product) {
  const save::PurchaseGrant& g = product.grant;
  std::string line = "basarili alisveris";
  if (g.premium) line += " reklamsiz";
  if (g.coins > 0) line += " " + std::to_string(g.coins) + " altın";
  if (g.finders > 0) line += " " + std::to_string(g.finders) + " bulucu";
  if (g.shuffles > 0) line += " " + std::to_string(g.shuffles) + " karistirma";
  if (g.hints > 0) line += " " + std::to_string(g.hints) + " ipucu";
  return line;
}

}  // namespace pelorine::shop

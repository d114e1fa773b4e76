#include "shop/store_catalogue.h"

namespace pelorine::shop {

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

// What one bought product adds to the player record: the same amounts go to
// every language's row.
#pragma once

#include <cstdint>

namespace pelorine::save {

struct PurchaseGrant {
  std::int32_t coins = 0;
  std::int32_t finders = 0;
  std::int32_t shuffles = 0;
  std::int32_t hints = 0;
  bool premium = false;  // ad removal
  bool operator==(const PurchaseGrant&) const = default;
};

}  // namespace pelorine::save

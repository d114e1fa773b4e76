// Records of the limited-time offers that the player record keeps.
#pragma once

#include <cstdint>
#include <string>

namespace pelorine::save {

struct Product {
  std::string no;
  int32_t day = 0;  // lifetime of the offer in days
  std::string name;
};

struct LiveOffer {
  std::string no;
  int32_t total_seconds = 0;
  bool operator==(const LiveOffer&) const = default;
};

}  // namespace pelorine::save

/*
 * Builds one 64-bit seed from two random_device draws, one per half.
 */
#include "services/random_source.h"

namespace pelorine::services {

std::uint64_t SeedFromOperatingSystem() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32U) ^ static_cast<std::uint64_t>(device());
}

}  // namespace pelorine::services

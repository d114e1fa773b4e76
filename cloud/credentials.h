// Secrets of the service: drawn from the operating system, stored only as
// SHA-256 hashes, compared in constant time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/random_source.h"
#include "base/result.h"

namespace pelorine::cloud {

using base::RandomHex;  // `bytes` random bytes from getrandom(2), as lower-case hex
std::string Sha256Hex(std::string_view text);
bool ConstantTimeEqual(std::string_view a, std::string_view b);

}  // namespace pelorine::cloud

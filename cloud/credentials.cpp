/*
 * Turns text into its SHA-256 hash in lower-case hex and compares two such strings without
 * stopping at the first differing byte.
 */
#include "cloud/credentials.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include "base/random_source.h"

namespace pelorine::cloud {

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  // The length is passed explicitly because a digest may contain zero bytes.
  return base::LowerHex({reinterpret_cast<const char*>(digest), sizeof digest});
}

bool ConstantTimeEqual(std::string_view a, std::string_view b) {
  // Lengths are not secret (every hash has 64 digits).
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace pelorine::cloud

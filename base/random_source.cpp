/*
 * Draws random numbers from the operating system or from a seed, and shapes them into ranges,
 * named streams and hex text. System bytes come through one fill loop, whose error code becomes an
 * exception for the block-buffered source and a failed result for hex strings. Seeded streams
 * depend only on seed and purpose, so changing the arithmetic here changes their numbers.
 */
#include "base/random_source.h"

#include <sys/random.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <vector>

namespace pelorine::base {

namespace {

// Fills `size` bytes from getrandom(2); errno when it fails.
int FillFromOperatingSystem(std::uint8_t* out, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from what is already filled.
    const ssize_t got = ::getrandom(out + filled, size - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    filled += static_cast<std::size_t>(got);
  }
  return 0;
}

}  // namespace

int RandomSource::Below(int n) {
  if (n <= 0) return 0;
  // Rejection keeps it uniform for every n.
  const std::uint32_t bound = static_cast<std::uint32_t>(n);
  // A multiple of bound, so each remainder is equally likely below it: for 7 it is 4294967292, and
  // the four values from there up are drawn again.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  std::uint32_t r = NextU32();
  while (r >= limit) r = NextU32();
  return static_cast<int>(r % bound);
}

std::uint64_t OsRandom::NextU64() {
  // Draws take 8 of the 256 bytes, so next_ lands exactly on the end; it also starts there, which
  // makes the first call fill the block.
  if (next_ == buffer_.size()) {
    if (const int error = FillFromOperatingSystem(buffer_.data(), buffer_.size()); error != 0) {
      throw std::system_error(error, std::generic_category(), "getrandom");
    }
    next_ = 0;
  }
  std::uint64_t value = 0;
  std::memcpy(&value, buffer_.data() + next_, sizeof value);
  next_ += sizeof value;
  return value;
}

std::uint64_t SeedFromOperatingSystem() { return OsRandom().NextU64(); }

std::unique_ptr<RandomSource> RandomFactory::Make(std::string_view purpose) const {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a: the same stream on every machine
  for (const char c : purpose) {
    // The unsigned cast keeps a byte above 0x7F from sign-extending into the hash's upper bits.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return std::make_unique<SeededRandom>(seed_ ^ h);
}

Result<std::string> RandomHex(std::size_t bytes) {
  std::vector<std::uint8_t> buffer(bytes);
  if (const int error = FillFromOperatingSystem(buffer.data(), bytes); error != 0) {
    return Fail(std::string("getrandom: ") + std::strerror(error), error);
  }
  return LowerHex({reinterpret_cast<const char*>(buffer.data()), buffer.size()});
}

std::string LowerHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    hex += kDigits[b >> 4U];
    hex += kDigits[b & 15U];
  }
  return hex;
}

}  // namespace pelorine::base

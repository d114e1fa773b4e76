#include "base/random_source.h"

#include <sys/random.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>

namespace pelorine::base {

int RandomSource::Below(int n) {
  if (n <= 0) return 0;
  // Rejection keeps it uniform for every n.
  const std::uint32_t bound = static_cast<std::uint32_t>(n);
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  std::uint32_t r = NextU32();
  while (r >= limit) r = NextU32();
  return static_cast<int>(r % bound);
}

std::uint64_t OsRandom::NextU64() {
  if (next_ == buffer_.size()) {
    std::size_t filled = 0;
    while (filled < buffer_.size()) {
      const ssize_t got = ::getrandom(buffer_.data() + filled, buffer_.size() - filled, 0);
      if (got < 0) {
        if (errno == EINTR) continue;
        throw std::system_error(errno, std::generic_category(), "getrandom");
      }
      filled += static_cast<std::size_t>(got);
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
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return std::make_unique<SeededRandom>(seed_ ^ h);
}

}  // namespace pelorine::base

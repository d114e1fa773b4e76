/*
 * Serves operating-system random bytes one at a time from a 256-byte block, refilled when used up.
 */
#include "core/random_bytes.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace pelorine::core {

std::uint8_t OsRandomBytes::NextByte() {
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
    // Reached only with a full block, so after a throw the next call refills.
    next_ = 0;
  }
  return buffer_[next_++];
}

}  // namespace pelorine::core

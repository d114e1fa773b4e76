// A file descriptor closed on every way out of the scope that opened it.
#pragma once

#include <unistd.h>

namespace pelorine::base {

struct UniqueFd {
  explicit UniqueFd(int value) : fd(value) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() {
    if (fd >= 0) ::close(fd);
  }
  int fd;
};

}  // namespace pelorine::base

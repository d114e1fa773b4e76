// Posts a service's answers to the callback queue so that answers still
// queued when the service is destroyed are dropped instead of run.
#pragma once

#include <functional>
#include <memory>

#include "services/callback_queue.h"

namespace pelorine::services {

class GuardedPoster {
 public:
  explicit GuardedPoster(CallbackQueue& callbacks) : callbacks_(callbacks) {}
  ~GuardedPoster() { *alive_ = false; }
  GuardedPoster(const GuardedPoster&) = delete;
  GuardedPoster& operator=(const GuardedPoster&) = delete;

  void Post(std::function<void()> step) {
    callbacks_.Post([alive = std::weak_ptr<bool>(alive_), step = std::move(step)] {
      const auto token = alive.lock();
      if (token && *token) step();
    });
  }

 private:
  CallbackQueue& callbacks_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pelorine::services

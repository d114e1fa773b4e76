// Answers of outside services waiting for the main thread. Services post
// here instead of calling back from inside a request, so no game handler
// runs re-entrantly; the frame loop (or a test) drains it.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace pelorine::services {

// Main thread only, except PostFromAnyThread: a service whose requests run
// on a worker hands its answers over through it.
class CallbackQueue {
 public:
  void Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }
  // Runs on the main thread at the next RunPending, after what is pending.
  void PostFromAnyThread(std::function<void()> callback);

  // Runs what was posted before this call, in order; callbacks posted while
  // running wait for the next call, so a service that answers every request
  // with a new one cannot hang a frame. Returns how many ran.
  std::size_t RunPending();

  [[nodiscard]] bool Empty() const;

 private:
  std::vector<std::function<void()>> pending_;
  mutable std::mutex handedOverMutex_;
  std::vector<std::function<void()>> handedOver_;
};

}  // namespace pelorine::services

// Answers of outside services waiting for the main thread. Services post
// here instead of calling back from inside a request, so no game handler
// runs re-entrantly; the frame loop (or a test) drains it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace pelorine::services {

// Main thread only: a port whose SDK answers on other threads hands its
// answers over before posting.
class CallbackQueue {
 public:
  void Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }

  // Runs what was posted before this call, in order; callbacks posted while
  // running wait for the next call, so a service that answers every request
  // with a new one cannot hang a frame. Returns how many ran.
  std::size_t RunPending();

  [[nodiscard]] bool Empty() const { return pending_.empty(); }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace pelorine::services

#include "services/callback_queue.h"

#include <utility>

namespace pelorine::services {

void CallbackQueue::PostFromAnyThread(std::function<void()> callback) {
  const std::lock_guard lock(handedOverMutex_);
  handedOver_.push_back(std::move(callback));
}

bool CallbackQueue::Empty() const {
  const std::lock_guard lock(handedOverMutex_);
  return pending_.empty() && handedOver_.empty();
}

std::size_t CallbackQueue::RunPending() {
  std::vector<std::function<void()>> batch;
  batch.swap(pending_);
  {
    const std::lock_guard lock(handedOverMutex_);
    for (auto& callback : handedOver_) batch.push_back(std::move(callback));
    handedOver_.clear();
  }
  for (auto& callback : batch) callback();
  return batch.size();
}

}  // namespace pelorine::services

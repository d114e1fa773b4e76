#include "services/callback_queue.h"

#include <utility>

namespace pelorine::services {

std::size_t CallbackQueue::RunPending() {
  std::vector<std::function<void()>> batch;
  batch.swap(pending_);
  for (auto& callback : batch) callback();
  return batch.size();
}

}  // namespace pelorine::services

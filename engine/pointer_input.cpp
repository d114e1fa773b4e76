/*
 * Turns input queued between frames into one frame's state: Advance takes over the pending back
 * key, keys and wheel, then drains pointer events until a press and a release would share the
 * frame.
 */
#include "engine/pointer_input.h"

#include <utility>

namespace pelorine::engine {

void PointerInput::Advance() {
  wentDown_ = wentUp_ = false;
  back_ = std::exchange(backPending_, false);
  keys_.swap(keysPending_);
  keysPending_.clear();
  wheel_ = std::exchange(wheelPending_, 0.0f);
  wheelPos_ = wheelPosPending_;
  while (!pending_.empty()) {
    const Event e = pending_.front();
    if (e.change == PointerChange::Down) {
      if (wentUp_) break;
      if (!held_) {
        wentDown_ = true;
        held_ = true;
      }
    } else if (e.change == PointerChange::Up) {
      if (wentDown_) break;
      if (held_) {
        wentUp_ = true;
        held_ = false;
      }
    }
    // Not reached on a break, so the position waits along with the event left in the queue.
    position_ = e.pos;
    pending_.pop_front();
  }
}

}  // namespace pelorine::engine

// The primary pointer as the game reads it each frame: went down, held, went
// up, and where (canvas units); plus the back key and the keys of keyboard play.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/key.h"

namespace pelorine::engine {

enum class PointerChange : std::uint8_t { Down, Move, Up };

class PointerInput {
 public:
  // Queues an event; Advance consumes the queue at the start of a frame.
  void Push(PointerChange change, Vec2 canvasPos) { pending_.push_back({change, canvasPos}); }
  void PushBack() { backPending_ = true; }
  void PushKey(Key key) { keysPending_.push_back(key); }
  // Wheel notches over a point (positive away from the player); a frame sums its notches.
  void PushWheel(Vec2 canvasPos, float notches) {
    wheelPending_ += notches;
    wheelPosPending_ = canvasPos;
  }

  // Starts a frame. A press and a release never land in the same frame: the
  // later one waits for the next frame, so every press is seen held.
  void Advance();

  [[nodiscard]] bool WentDown() const { return wentDown_; }
  [[nodiscard]] bool IsHeld() const { return held_; }  // also in the frame it went down
  [[nodiscard]] bool WentUp() const { return wentUp_; }
  [[nodiscard]] Vec2 Position() const { return position_; }
  [[nodiscard]] bool BackPressed() const { return back_; }
  // The keys pressed since the previous frame, in the order they came.
  [[nodiscard]] std::span<const Key> Keys() const { return keys_; }
  [[nodiscard]] bool HasPending() const { return !pending_.empty(); }
  [[nodiscard]] float Wheel() const { return wheel_; }
  [[nodiscard]] Vec2 WheelPosition() const { return wheelPos_; }

 private:
  struct Event {
    PointerChange change;
    Vec2 pos;
  };
  std::deque<Event> pending_;
  bool wentDown_ = false, held_ = false, wentUp_ = false;
  bool back_ = false, backPending_ = false;
  std::vector<Key> keys_, keysPending_;
  Vec2 position_;
  float wheel_ = 0, wheelPending_ = 0;
  Vec2 wheelPos_, wheelPosPending_;
};

}  // namespace pelorine::engine

// Value animations on nodes: move (also along a Catmull-Rom path), scale,
// rotate, fade, fill, punch and shake, with delays, eases, loops and
// completion callbacks. Each tween dies with its target node and its owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/ease.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace pelorine::engine {

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

class TweenRunner;

// A light reference to a running tween; every call is a no-op once the
// tween has finished or was killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenRunner* runner, std::uint64_t id) : runner_(runner), id_(id) {}

  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  // count -1 loops for ever.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  TweenHandle& OnComplete(std::function<void()> callback);
  // The tween also dies when `owner` (a node or a controller) is destroyed.
  TweenHandle& SetOwner(const void* owner);
  // Stops where it is; no callback.
  void Kill();
  // Jumps to the end value and runs the callback.
  void Complete();
  [[nodiscard]] bool IsActive() const;

 private:
  TweenRunner* runner_ = nullptr;
  std::uint64_t id_ = 0;
};

class TweenRunner {
 public:
  explicit TweenRunner(std::uint32_t seed = 1) : random_(seed) {}
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Positions are canvas-space pivot positions unless named "Anchor".
  TweenHandle MoveTo(Node& node, Vec2 to, float seconds);
  TweenHandle MoveXTo(Node& node, float x, float seconds);
  TweenHandle MoveYTo(Node& node, float y, float seconds);
  TweenHandle AnchorMoveTo(Node& node, Vec2 to, float seconds);
  // Through the given canvas-space points (the start is the current position).
  TweenHandle PathMoveTo(Node& node, std::span<const Vec2> points, float seconds);
  TweenHandle ScaleTo(Node& node, Vec2 to, float seconds);
  TweenHandle ScaleTo(Node& node, float to, float seconds) { return ScaleTo(node, Vec2{to, to}, seconds); }
  TweenHandle RotateTo(Node& node, float degrees, float seconds);
  TweenHandle RotateBy(Node& node, float degrees, float seconds);
  // Canvas group opacity when the node has one, else its picture's or text's alpha.
  TweenHandle FadeTo(Node& node, float opacity, float seconds);
  TweenHandle FillTo(Node& node, float amount, float seconds);
  // Out and back to rest: `punch` is the largest offset.
  TweenHandle PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
  TweenHandle PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
  // Random offsets up to `strength`, `vibrato` per second, ending at rest.
  TweenHandle ShakeScale(Node& node, float strength, float seconds, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
  TweenHandle ShakePosition(Node& node, float strength, float seconds, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
  // Per axis: a zero component keeps the node still on that axis.
  TweenHandle ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);
  // Any float, through a setter; owned by `owner`.
  TweenHandle ValueTo(const void* owner, float from, float to, float seconds, std::function<void(float)> set);
  // Just a timer: runs the callback after `seconds`.
  TweenHandle DelayedCall(const void* owner, float seconds, std::function<void()> callback);

  void Update(float dt);
  // Kills every tween whose target or owner is `key`.
  void KillFor(const void* key);
  void KillAll();
  [[nodiscard]] std::size_t RunningCount() const;

 private:
  friend class TweenHandle;
  enum class Kind : std::uint8_t {
    Move,
    MoveX,
    MoveY,
    Anchor,
    Path,
    Scale,
    Rotate,
    RotateBy,
    Fade,
    Fill,
    PunchScale,
    PunchPos,
    ShakeScale,
    ShakePos,
    Value,
    Delay,
  };
  struct State {
    std::uint64_t id = 0;
    Kind kind = Kind::Delay;
    Node* target = nullptr;
    const void* owner = nullptr;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1, loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    bool started = false, dead = false;
    Vec2 from, to, rest;
    std::vector<Vec2> path;
    int vibrato = 10;
    float elasticity = 1, randomness = 90;
    bool fadeOut = true;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
  };

  TweenHandle Add(Kind kind, Node* target, const void* owner, float seconds);
  TweenHandle AddTo(Kind kind, Node& node, Vec2 to, float seconds);
  State* Get(std::uint64_t id);
  void Capture(State& s);
  void Apply(State& s, float rawT);
  void Finish(State& s, bool runCallback);
  Vec2 ShakeOffset(State& s, float t);

  std::vector<std::unique_ptr<State>> tweens_;
  std::unordered_map<std::uint64_t, State*> byId_;
  std::uint64_t nextId_ = 1;
  std::mt19937 random_;
};

// Catmull-Rom through `points` at t in 0..1 (centripetal-free, uniform).
Vec2 CatmullRom(std::span<const Vec2> points, float t);

}  // namespace pelorine::engine

/*
 * Animates node properties, plain floats and timers by advancing a list of tween states on each
 * Update. A factory method only queues a State with its end value; Capture reads the start value
 * once the delay has run out, and Apply then writes the value for the elapsed share of the
 * duration. Handles refer to a state by id and look it up on each call, so a stale handle does
 * nothing. A killed or finished state is just flagged dead and freed by the sweep at the end of
 * Update, which lets callbacks add, kill or complete tweens during the pass.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelorine::engine {
namespace {

// A sine with `vibrato` half waves, so 10 gives five swings out and five back. Backward swings are
// scaled by elasticity, and 0 removes them. The factor 1 - t shrinks the swings and makes the
// curve exactly 0 at t = 1: with vibrato 10, t = 0.05 gives 0.95 and t = 0.15 gives -0.85 at
// elasticity 1.
float PunchCurve(float t, int vibrato, float elasticity) {
  const float wave = std::sin(t * kPi * static_cast<float>(std::max(vibrato, 1)));
  return (wave < 0 ? wave * elasticity : wave) * (1 - t);
}

// Must pick the same source as SetOpacity, or a fade would start from one value and write to
// another.
float CurrentOpacity(const Node& node) {
  if (node.hasCanvasGroup) return node.groupOpacity;
  const Color c = node.Kind() == NodeKind::Text ? node.Text().color : node.image.color;
  return static_cast<float>(c.a) / 255.0f;
}

void SetOpacity(Node& node, float opacity) {
  if (node.hasCanvasGroup) {
    node.groupOpacity = opacity;
    return;
  }
  // The clamp comes before the narrowing to eight bits, so a value outside 0..1 cannot wrap round;
  // 0.5 becomes 127.5 and rounds to 128. Group opacity above is stored as given.
  const auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
  if (node.Kind() == NodeKind::Text) {
    node.TextColor().a = alpha;
  } else {
    node.image.color.a = alpha;
  }
}

}  // namespace

// Uniform spline in which each segment takes an equal share of t, whatever its length. With four
// points and t = 0.5, scaled is 1.5, so the result lies halfway between points 1 and 2. No points
// give the zero vector, and t outside 0..1 stays at the nearer end.
Vec2 CatmullRom(std::span<const Vec2> points, float t) {
  if (points.empty()) return {};
  if (points.size() == 1 || t <= 0) return points.front();
  if (t >= 1) return points.back();
  const auto segments = static_cast<float>(points.size() - 1);
  const float scaled = t * segments;
  // Float rounding could bring scaled up to the segment count; the cap keeps points[i + 1] in
  // range.
  const auto i = std::min(static_cast<std::size_t>(scaled), points.size() - 2);
  const float u = scaled - static_cast<float>(i);
  const Vec2 p1 = points[i], p2 = points[i + 1];
  // The end segments have no outer neighbour, so the end point itself stands in for it.
  const Vec2 p0 = i == 0 ? p1 : points[i - 1];
  const Vec2 p3 = i + 2 < points.size() ? points[i + 2] : p2;
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
         0.5f;
}

// ---- handle

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* s = runner_ ? runner_->Get(id_) : nullptr) s->delay = std::max(0.0f, seconds);
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* s = runner_ ? runner_->Get(id_) : nullptr) s->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (auto* s = runner_ ? runner_->Get(id_) : nullptr) {
    // A count of 0 plays once, like 1; a negative count never runs out in Update.
    s->loops = count == 0 ? 1 : count;
    s->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto* s = runner_ ? runner_->Get(id_) : nullptr) s->onComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::SetOwner(const void* owner) {
  if (auto* s = runner_ ? runner_->Get(id_) : nullptr) s->owner = owner;
  return *this;
}
void TweenHandle::Kill() {
  // Only flags the state, because Update may be holding a reference to it when a callback kills
  // its own tween.
  if (auto* s = runner_ ? runner_->Get(id_) : nullptr) s->dead = true;
}
void TweenHandle::Complete() {
  // Works during the delay too: Finish captures the start value first if the tween has not begun.
  if (auto* s = runner_ ? runner_->Get(id_) : nullptr) runner_->Finish(*s, true);
}
bool TweenHandle::IsActive() const { return runner_ != nullptr && runner_->Get(id_) != nullptr; }

// ---- runner

TweenRunner::~TweenRunner() = default;

// States live on the heap so their addresses hold while tweens_ grows; byId_ and the reference
// held in Update both depend on that. The new state is last in tweens_, which is where the factory
// methods reach it to fill in the rest.
TweenHandle TweenRunner::Add(Kind kind, Node* target, const void* owner, float seconds) {
  auto state = std::make_unique<State>();
  state->id = nextId_++;
  state->kind = kind;
  state->target = target;
  state->owner = owner;
  state->duration = std::max(0.0f, seconds);
  byId_[state->id] = state.get();
  tweens_.push_back(std::move(state));
  return {this, tweens_.back()->id};
}

// A dead state still waiting for the sweep counts as absent, so handles go inert at once.
TweenRunner::State* TweenRunner::Get(std::uint64_t id) {
  const auto it = byId_.find(id);
  return it == byId_.end() || it->second->dead ? nullptr : it->second;
}

// Single-number animations keep their value in x and leave y at 0, except MoveYTo, which uses y.
// Apply reads back the same component.
TweenHandle TweenRunner::AddTo(Kind kind, Node& node, Vec2 to, float seconds) {
  TweenHandle h = Add(kind, &node, nullptr, seconds);
  tweens_.back()->to = to;
  return h;
}

TweenHandle TweenRunner::MoveTo(Node& node, Vec2 to, float seconds) {
  return AddTo(Kind::Move, node, to, seconds);
}
TweenHandle TweenRunner::MoveXTo(Node& node, float x, float seconds) {
  return AddTo(Kind::MoveX, node, {x, 0}, seconds);
}
TweenHandle TweenRunner::MoveYTo(Node& node, float y, float seconds) {
  return AddTo(Kind::MoveY, node, {0, y}, seconds);
}
TweenHandle TweenRunner::AnchorMoveTo(Node& node, Vec2 to, float seconds) {
  return AddTo(Kind::Anchor, node, to, seconds);
}
TweenHandle TweenRunner::ScaleTo(Node& node, Vec2 to, float seconds) {
  return AddTo(Kind::Scale, node, to, seconds);
}
TweenHandle TweenRunner::RotateTo(Node& node, float degrees, float seconds) {
  return AddTo(Kind::Rotate, node, {degrees, 0}, seconds);
}
TweenHandle TweenRunner::RotateBy(Node& node, float degrees, float seconds) {
  return AddTo(Kind::RotateBy, node, {degrees, 0}, seconds);
}
TweenHandle TweenRunner::FadeTo(Node& node, float opacity, float seconds) {
  return AddTo(Kind::Fade, node, {opacity, 0}, seconds);
}
TweenHandle TweenRunner::FillTo(Node& node, float amount, float seconds) {
  return AddTo(Kind::Fill, node, {amount, 0}, seconds);
}

TweenHandle TweenRunner::PathMoveTo(Node& node, std::span<const Vec2> points, float seconds) {
  TweenHandle h = Add(Kind::Path, &node, nullptr, seconds);
  State& s = *tweens_.back();
  s.path.push_back({});  // the start, taken when the tween begins
  s.path.insert(s.path.end(), points.begin(), points.end());
  if (!points.empty()) s.to = points.back();
  return h;
}

TweenHandle TweenRunner::PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  TweenHandle h = Add(Kind::PunchScale, &node, nullptr, seconds);
  State& s = *tweens_.back();
  s.to = punch;
  s.vibrato = vibrato;
  s.elasticity = elasticity;
  return h;
}

TweenHandle TweenRunner::PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  TweenHandle h = PunchScale(node, punch, seconds, vibrato, elasticity);
  // Changing the kind here is early enough: Capture has not run yet, so it will read the anchored
  // position as rest instead of the scale.
  tweens_.back()->kind = Kind::PunchPos;
  return h;
}

TweenHandle TweenRunner::ShakeScale(Node& node, float strength, float seconds, int vibrato, float randomness,
                                    bool fadeOut) {
  TweenHandle h = Add(Kind::ShakeScale, &node, nullptr, seconds);
  State& s = *tweens_.back();
  s.to = {strength, strength};
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.fadeOut = fadeOut;
  return h;
}

TweenHandle TweenRunner::ShakePosition(Node& node, float strength, float seconds, int vibrato,
                                       float randomness, bool fadeOut) {
  TweenHandle h = ShakeScale(node, strength, seconds, vibrato, randomness, fadeOut);
  tweens_.back()->kind = Kind::ShakePos;
  return h;
}

TweenHandle TweenRunner::ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato,
                                       float randomness, bool fadeOut) {
  TweenHandle h = ShakePosition(node, strength.x, seconds, vibrato, randomness, fadeOut);
  tweens_.back()->to = strength;
  return h;
}

TweenHandle TweenRunner::ValueTo(const void* owner, float from, float to, float seconds,
                                 std::function<void(float)> set) {
  TweenHandle h = Add(Kind::Value, nullptr, owner, seconds);
  State& s = *tweens_.back();
  s.from = {from, 0};
  s.to = {to, 0};
  s.setter = std::move(set);
  return h;
}

TweenHandle TweenRunner::DelayedCall(const void* owner, float seconds, std::function<void()> callback) {
  TweenHandle h = Add(Kind::Delay, nullptr, owner, seconds);
  tweens_.back()->onComplete = std::move(callback);
  return h;
}

// Runs once per tween, right after started is set, so changes made to the node during the delay
// are taken into account.
void TweenRunner::Capture(State& s) {
  Node* n = s.target;
  switch (s.kind) {
    case Kind::Move:
    case Kind::MoveX:
    case Kind::MoveY:
      s.from = n->WorldPosition();
      break;
    case Kind::Anchor:
      s.from = n->anchoredPosition;
      break;
    case Kind::Path:
      s.path.front() = n->WorldPosition();
      break;
    case Kind::Scale:
      s.from = n->scale;
      break;
    case Kind::Rotate:
      s.from = {n->rotation, 0};
      break;
    case Kind::RotateBy:
      s.from = {n->rotation, 0};
      // Until now `to` held the turn to make; from here on it is the absolute end angle. A turn of
      // 90 from a rotation of 30 ends at 120.
      s.to = {n->rotation + s.to.x, 0};
      break;
    case Kind::Fade:
      s.from = {CurrentOpacity(*n), 0};
      break;
    case Kind::Fill:
      s.from = {n->image.fillAmount, 0};
      break;
    case Kind::PunchScale:
    case Kind::ShakeScale:
      s.rest = n->scale;
      break;
    case Kind::PunchPos:
    case Kind::ShakePos:
      s.rest = n->anchoredPosition;
      break;
    case Kind::Value:
    case Kind::Delay:
      break;
  }
  const bool onScale = s.kind == Kind::PunchScale || s.kind == Kind::ShakeScale;
  const bool onPosition = s.kind == Kind::PunchPos || s.kind == Kind::ShakePos;
  if (onScale || onPosition) {
    // A punch over a running punch would take the swung value as its rest
    // and never come back: take over the earlier rest instead.
    for (auto& other : tweens_) {
      const bool sameFamily = onScale ? (other->kind == Kind::PunchScale || other->kind == Kind::ShakeScale)
                                      : (other->kind == Kind::PunchPos || other->kind == Kind::ShakePos);
      // Tweens still in their delay are passed over, since they have no rest yet; they take over
      // this one's rest when they begin. The tween replaced here ends without its completion
      // callback.
      if (other.get() != &s && sameFamily && other->target == n && other->started && !other->dead) {
        s.rest = other->rest;
        other->dead = true;
      }
    }
  }
  if (s.kind == Kind::ShakeScale || s.kind == Kind::ShakePos) {
    // Offsets at each vibration step, ending at rest.
    const int steps = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.vibrato) * s.duration)));
    std::uniform_real_distribution<float> spread(-s.randomness / 2, s.randomness / 2);
    float angle = std::uniform_real_distribution<float>(0, 360)(random_);
    s.path.assign(1, Vec2{});
    for (int i = 1; i < steps; ++i) {
      // With 5 steps the fade runs 0.8, 0.6, 0.4, 0.2, so the swings die down towards the closing
      // zero.
      const float fade = s.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(steps) : 1;
      const float turn = spread(random_);
      // Adding half a turn sends each offset roughly opposite to the last; a randomness of 90
      // bends that by up to 45 degrees either way.
      angle += 180 + turn;
      // A random direction may have almost no part along a single axis, so that case uses the full
      // strength and only flips the sign.
      if (s.to.x == 0 || s.to.y == 0) {
        // One axis: swing to alternate sides, the randomness shortening the swing.
        const float side = (i % 2 == 1 ? 1.0f : -1.0f) * std::cos(turn * kDegToRad) * fade;
        s.path.push_back(s.to * side);
      } else {
        s.path.push_back(Vec2{std::cos(angle * kDegToRad) * s.to.x, std::sin(angle * kDegToRad) * s.to.y} *
                         fade);
      }
    }
    s.path.push_back(Vec2{});
  }
}

// Blends linearly between neighbouring offsets. With six entries, t = 0.5 gives 2.5, halfway
// between entries 2 and 3; the cap on i makes t = 1 land on the last entry instead of reading past
// it.
Vec2 TweenRunner::ShakeOffset(State& s, float t) {
  const float scaled = t * static_cast<float>(s.path.size() - 1);
  const auto i = std::min(static_cast<std::size_t>(scaled), s.path.size() - 2);
  return Lerp(s.path[i], s.path[i + 1], scaled - static_cast<float>(i));
}

// rawT is the share of the current loop before easing. Odd Yoyo loops run the curve in reverse, so
// a two-loop Yoyo finishes on `from`. Punches and shakes use rawT itself, so neither the ease nor
// Yoyo changes their shape.
void TweenRunner::Apply(State& s, float rawT) {
  const bool backwards = s.loopType == LoopType::Yoyo && s.loopsDone % 2 == 1;
  const float e = Evaluate(s.ease, backwards ? 1 - rawT : rawT);
  const Vec2 v = Lerp(s.from, s.to, e);
  Node* n = s.target;
  switch (s.kind) {
    case Kind::Move:
      n->SetWorldPosition(v);
      break;
    case Kind::MoveX:
      // The other axis is read afresh on each call, so a MoveX and a MoveY tween can run on one
      // node together.
      n->SetWorldPosition({v.x, n->WorldPosition().y});
      break;
    case Kind::MoveY:
      n->SetWorldPosition({n->WorldPosition().x, v.y});
      break;
    case Kind::Anchor:
      n->anchoredPosition = v;
      break;
    case Kind::Path:
      n->SetWorldPosition(CatmullRom(s.path, e));
      break;
    case Kind::Scale:
      n->scale = v;
      break;
    case Kind::Rotate:
    case Kind::RotateBy:
      n->rotation = v.x;
      break;
    case Kind::Fade:
      SetOpacity(*n, v.x);
      break;
    case Kind::Fill:
      n->image.fillAmount = v.x;
      break;
    case Kind::PunchScale:
      n->scale = s.rest + s.to * PunchCurve(rawT, s.vibrato, s.elasticity);
      break;
    case Kind::PunchPos:
      n->anchoredPosition = s.rest + s.to * PunchCurve(rawT, s.vibrato, s.elasticity);
      break;
    case Kind::ShakeScale:
      n->scale = s.rest + ShakeOffset(s, rawT);
      break;
    case Kind::ShakePos:
      n->anchoredPosition = s.rest + ShakeOffset(s, rawT);
      break;
    case Kind::Value:
      if (s.setter) s.setter(v.x);
      break;
    case Kind::Delay:
      break;
  }
}

void TweenRunner::Finish(State& s, bool runCallback) {
  if (s.dead) return;
  if (!s.started) {
    s.started = true;
    Capture(s);
  }
  Apply(s, 1);
  // Set before the callback, so that a call to Complete on the same handle from inside it finds no
  // tween and cannot run it twice.
  s.dead = true;
  if (runCallback && s.onComplete) {
    const auto callback = std::move(s.onComplete);
    callback();
  }
}

void TweenRunner::Update(float dt) {
  // Tweens added by callbacks during this pass start with the next one.
  const std::size_t count = tweens_.size();
  // Loops by index because a callback may add a tween and reallocate tweens_, which would break
  // iterators.
  for (std::size_t i = 0; i < count; ++i) {
    State& s = *tweens_[i];
    if (s.dead) continue;
    float step = dt;
    if (s.delay > 0) {
      s.delay -= step;
      if (s.delay > 0) continue;
      // The time left over after the delay counts towards the animation: a delay of 0.05 and a dt
      // of 0.1 give a first step of 0.05.
      step = -s.delay;
      s.delay = 0;
    }
    if (!s.started) {
      s.started = true;
      Capture(s);
    }
    s.elapsed += step;
    // Has to come before the loop below, where a zero duration with endless loops would never end,
    // and before the division by duration.
    if (s.duration <= 0) {
      Finish(s, true);
      continue;
    }
    // One long update may cross several loops. With a duration of 0.5 and endless loops, an
    // elapsed time of 1.25 leaves loopsDone at 2 and elapsed at 0.25. The last loop is not
    // subtracted, so the check after this one can see it end.
    while (s.elapsed >= s.duration && (s.loops < 0 || s.loopsDone + 1 < s.loops)) {
      s.elapsed -= s.duration;
      ++s.loopsDone;
      if (s.loopType == LoopType::Incremental) {
        // Moves the range on by its own length: 0 to 90 becomes 90 to 180, then 180 to 270.
        const Vec2 delta = s.to - s.from;
        s.from = s.to;
        s.to = s.to + delta;
      }
    }
    if (s.elapsed >= s.duration) {
      Finish(s, true);
      continue;
    }
    Apply(s, s.elapsed / s.duration);
  }
  // Waits until the pass is over so that indices do not shift under it. The id must go together
  // with its state, since byId_ holds a raw pointer.
  std::erase_if(tweens_, [this](const std::unique_ptr<State>& s) {
    if (!s->dead) return false;
    byId_.erase(s->id);
    return true;
  });
}

// A null key matches any tween that lacks a target or an owner, which includes timers and value
// tweens.
void TweenRunner::KillFor(const void* key) {
  for (auto& s : tweens_) {
    if (s->target == key || s->owner == key) s->dead = true;
  }
}

// Counts tweens still in their delay, but not dead ones waiting for the sweep.
std::size_t TweenRunner::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->dead; }));
}

void TweenRunner::KillAll() {
  for (auto& s : tweens_) s->dead = true;
}

}  // namespace pelorine::engine

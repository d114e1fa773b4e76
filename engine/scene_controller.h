// Base of the code behind a scene (GamePage, SplashScreen, the demo): one
// object per entry of the scene file's "controllers", created when the
// scene loads. Sequences and tweens it starts die with it.
#pragma once

#include <span>
#include <string_view>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/task.h"
#include "engine/tween.h"

namespace pelorine::engine {

class Engine;

class SceneController {
 public:
  explicit SceneController(Engine& engine) : engine_(engine) {}
  virtual ~SceneController();
  SceneController(const SceneController&) = delete;
  SceneController& operator=(const SceneController&) = delete;

  // After every controller of the scene exists and the scene was laid out.
  virtual void Start() {}
  // Once per frame, after input and clicks, before sequences and tweens.
  virtual void Update() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}

 protected:
  [[nodiscard]] Engine& GetEngine() const { return engine_; }
  // In the active scene, then among the objects that survive switches.
  [[nodiscard]] Node* FindNode(std::string_view name) const;
  // Runs `task` to its first wait now; it is cancelled with this controller.
  void StartTask(Task task);

  // Tweens die with their node and with this controller.
  TweenHandle MoveTo(Node& node, Vec2 to, float seconds) { return Own(Tweens().MoveTo(node, to, seconds)); }
  TweenHandle MoveXTo(Node& node, float x, float seconds) { return Own(Tweens().MoveXTo(node, x, seconds)); }
  TweenHandle MoveYTo(Node& node, float y, float seconds) { return Own(Tweens().MoveYTo(node, y, seconds)); }
  TweenHandle AnchorMoveTo(Node& node, Vec2 to, float seconds) {
    return Own(Tweens().AnchorMoveTo(node, to, seconds));
  }
  TweenHandle PathMoveTo(Node& node, std::span<const Vec2> points, float seconds) {
    return Own(Tweens().PathMoveTo(node, points, seconds));
  }
  TweenHandle ScaleTo(Node& node, float to, float seconds) {
    return Own(Tweens().ScaleTo(node, to, seconds));
  }
  TweenHandle RotateBy(Node& node, float degrees, float seconds) {
    return Own(Tweens().RotateBy(node, degrees, seconds));
  }
  TweenHandle FadeTo(Node& node, float opacity, float seconds) {
    return Own(Tweens().FadeTo(node, opacity, seconds));
  }
  TweenHandle FillTo(Node& node, float amount, float seconds) {
    return Own(Tweens().FillTo(node, amount, seconds));
  }
  TweenHandle PunchScale(Node& node, Vec2 punch, float seconds) {
    return Own(Tweens().PunchScale(node, punch, seconds));
  }
  TweenHandle ScaleTo(Node& node, Vec2 to, float seconds) { return Own(Tweens().ScaleTo(node, to, seconds)); }
  TweenHandle RotateTo(Node& node, float degrees, float seconds) {
    return Own(Tweens().RotateTo(node, degrees, seconds));
  }
  TweenHandle PunchPosition(Node& node, Vec2 punch, float seconds) {
    return Own(Tweens().PunchPosition(node, punch, seconds));
  }
  TweenHandle ShakeScale(Node& node, float strength, float seconds, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true) {
    return Own(Tweens().ShakeScale(node, strength, seconds, vibrato, randomness, fadeOut));
  }
  TweenHandle ShakePosition(Node& node, float strength, float seconds, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true) {
    return Own(Tweens().ShakePosition(node, strength, seconds, vibrato, randomness, fadeOut));
  }
  TweenHandle ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true) {
    return Own(Tweens().ShakePosition(node, strength, seconds, vibrato, randomness, fadeOut));
  }
  TweenHandle ValueTo(float from, float to, float seconds, std::function<void(float)> set) {
    return Tweens().ValueTo(this, from, to, seconds, std::move(set));
  }
  TweenHandle DelayedCall(float seconds, std::function<void()> callback) {
    return Tweens().DelayedCall(this, seconds, std::move(callback));
  }
  [[nodiscard]] TweenRunner& Tweens() const;

 private:
  TweenHandle Own(TweenHandle h) { return h.SetOwner(this); }
  Engine& engine_;
};

}  // namespace pelorine::engine

// One part of a scene's screen, as the scene's controller sees it: the few
// entry points the controller calls on every part it holds. It lives here,
// below the game scene, so home and navigation can be a part as well.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "engine/json_writer.h"
#include "shell/button_binding.h"

namespace pelorine::services {
class Log;
}  // namespace pelorine::services

namespace pelorine::shell {

// A part's widget that comes from a shared template unless the scene has its
// own: the template, the node it makes, and where it goes ("" for the canvas).
struct TemplateAddition {
  std::string_view templateName, node, parent;
};
// Adds, in order, each addition whose node the scene lacks; a template that
// cannot be made is logged (when there is a log) and left out.
void AddMissingWidgets(engine::Engine& engine, std::span<const TemplateAddition> additions,
                       services::Log* log);

// What every part is built from: the engine, and the controller whose
// lifetime its tweens and sequences share.
struct SceneContext {
  engine::Engine& engine;
  engine::SceneController& owner;
};

class ScenePart {
 public:
  explicit ScenePart(SceneContext scene) : scene_(scene) {}
  virtual ~ScenePart() = default;
  ScenePart(const ScenePart&) = delete;
  ScenePart& operator=(const ScenePart&) = delete;

  // Puts this part's handlers, under the names the rule gives their
  // buttons, in the scene's one binder.
  virtual void RegisterHandlers(ButtonBinder& binder) = 0;
  // A level is being opened, or home is being shown.
  virtual void OnLevelStart() {}
  virtual void OnHome() {}
  // The back key; true when this part took it.
  virtual bool OnBackKey() { return false; }
  virtual void Update() {}
  // This part's fields on the scripted state line.
  virtual void AddState(engine::JsonObjectWriter& /*json*/) const {}
  // Every widget name this part looks up; a test sweeps them against the scene.
  [[nodiscard]] virtual std::span<const std::string_view> WidgetNames() const = 0;

 protected:
  [[nodiscard]] engine::Engine& Engine() const { return scene_.engine; }
  [[nodiscard]] const void* Owner() const { return &scene_.owner; }

  // Sequences and tweens die with the scene's controller.
  void StartTask(engine::Task task) { scene_.engine.Tasks().Start(Owner(), std::move(task)); }
  engine::TweenHandle Own(engine::TweenHandle h) const { return h.SetOwner(Owner()); }
  engine::TweenHandle MoveTo(engine::Node& n, engine::Vec2 to, float s) { return Own(Tw().MoveTo(n, to, s)); }
  engine::TweenHandle AnchorMoveTo(engine::Node& n, engine::Vec2 to, float s) {
    return Own(Tw().AnchorMoveTo(n, to, s));
  }
  engine::TweenHandle ScaleTo(engine::Node& n, float to, float s) { return Own(Tw().ScaleTo(n, to, s)); }
  engine::TweenHandle RotateBy(engine::Node& n, float degrees, float s) {
    return Own(Tw().RotateBy(n, degrees, s));
  }
  engine::TweenHandle FadeTo(engine::Node& n, float to, float s) { return Own(Tw().FadeTo(n, to, s)); }
  engine::TweenHandle FillTo(engine::Node& n, float to, float s) { return Own(Tw().FillTo(n, to, s)); }
  engine::TweenHandle PunchScale(engine::Node& n, engine::Vec2 punch, float s) {
    return Own(Tw().PunchScale(n, punch, s));
  }
  engine::TweenHandle ShakeScale(engine::Node& n, float strength, float s, int vibrato, float randomness,
                                 bool fadeOut) {
    return Own(Tw().ShakeScale(n, strength, s, vibrato, randomness, fadeOut));
  }
  engine::TweenHandle ShakePosition(engine::Node& n, engine::Vec2 strength, float s, int vibrato,
                                    float randomness, bool fadeOut) {
    return Own(Tw().ShakePosition(n, strength, s, vibrato, randomness, fadeOut));
  }
  engine::TweenHandle DelayedCall(float seconds, std::function<void()> callback) {
    return Tw().DelayedCall(Owner(), seconds, std::move(callback));
  }

 private:
  [[nodiscard]] engine::TweenRunner& Tw() const { return scene_.engine.Tweens(); }
  SceneContext scene_;
};

}  // namespace pelorine::shell

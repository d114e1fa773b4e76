// The frame loop and everything game code reaches through it: scenes by
// build index, input, tweens, sequences, sound, resources, the data folder,
// the screen, the device clock and random sources.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/local_clock.h"
#include "base/random_source.h"
#include "base/resources.h"
#include "base/result.h"
#include "engine/audio_channels.h"
#include "engine/backend.h"
#include "engine/canvas.h"
#include "engine/controller_registry.h"
#include "engine/node.h"
#include "engine/pointer_input.h"
#include "engine/scene_controller.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/ui_pointer.h"

namespace pelorine::engine {

struct EngineConfig {
  std::vector<std::filesystem::path> resourceRoots;  // looked up in order
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  double targetFrameRate = 60;
  std::string deviceLanguage = "en";  // for a first run
  int autoplay = 0;                   // --autoplay N
};

class Engine final : public NodeObserver {
 public:
  Engine(Backend& backend, base::LocalClock& clock, const ControllerRegistry& controllers,
         EngineConfig config);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Loads the scene at once (start-up); later switches go through LoadScene.
  Status Boot(int buildIndex = 0);
  // One frame: switch scene if asked, events, clicks, Update, sequences,
  // tweens, sound, layout, drawing.
  void RunFrame();
  void Quit() { quit_ = true; }
  [[nodiscard]] bool QuitRequested() const { return quit_; }
  // Set when a later scene switch failed (the old scene stays).
  [[nodiscard]] const std::string& FailedSwitch() const { return failedSwitch_; }

  // Scenes. Switches happen at the start of the next frame.
  void LoadScene(int buildIndex);
  void ReloadScene() { LoadScene(sceneIndex_); }
  [[nodiscard]] int SceneIndex() const { return sceneIndex_; }
  [[nodiscard]] const std::string& SceneName() const { return sceneName_; }
  [[nodiscard]] int SceneCount() const { return static_cast<int>(buildList_.size()); }
  [[nodiscard]] Node& SceneRoot() { return *sceneRoot_; }
  [[nodiscard]] Node& PersistentRoot() { return *persistentRoot_; }
  [[nodiscard]] Node* FindNode(std::string_view name) const;
  [[nodiscard]] Node* FindPath(std::string_view path) const;
  // A copy of a template of this scene (or scenes/templates/NAME) under `parent`.
  Result<Node*> Instantiate(std::string_view templateName, Node& parent);
  void Destroy(Node& node);
  // The controller lives on across scene switches, like its scene objects.
  void KeepAcrossScenes(SceneController& controller);
  template <typename T>
  T* FindController() const {
    for (const auto* list : {&controllers_, &persistentControllers_}) {
      for (const auto& c : *list) {
        if (auto* t = dynamic_cast<T*>(c.controller.get())) return t;
      }
    }
    return nullptr;
  }

  // Time.
  [[nodiscard]] double Time() const { return time_; }
  [[nodiscard]] float DeltaTime() const { return deltaTime_; }
  [[nodiscard]] std::uint64_t FrameCount() const { return frame_; }
  void SetTargetFrameRate(double fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
  [[nodiscard]] double TargetFrameRate() const { return targetFrameRate_; }
  [[nodiscard]] bool Paused() const { return paused_; }
  // Work of the outside services that goes on while the app is in the
  // background (reminders coming due): runs every frame, paused or not.
  void SetBackgroundWork(std::function<void()> work) { backgroundWork_ = std::move(work); }

  // Input and screen.
  [[nodiscard]] PointerInput& Input() { return input_; }
  // An event handled with the backend's in the next frame (scripted play).
  void Inject(const PlatformEvent& event) { injected_.push_back(event); }
  [[nodiscard]] const Canvas& GetCanvas() const { return canvas_; }
  [[nodiscard]] Node* RayCast(Vec2 canvasPoint, std::string_view tag) const;
  // Keyboard play: the buttons a tap could press now, the focused one, and a
  // key press on one (it clicks next frame, on the path of a tap).
  [[nodiscard]] std::vector<Node*> PressableButtons();
  [[nodiscard]] bool IsPressable(const Node& button);
  void SetFocus(Node* button) { ui_.SetFocus(button); }
  [[nodiscard]] Node* Focused() const { return ui_.Focused(); }
  void PressByKey(Node& button) { ui_.PressByKey(button); }
  [[nodiscard]] ScreenInfo Screen() const { return backend_.Screen(); }
  [[nodiscard]] float Density() const { return backend_.Screen().dpi / 160.0f; }
  [[nodiscard]] const DrawList& LastFrame() const { return frameList_; }

  // Services.
  [[nodiscard]] TweenRunner& Tweens() { return tweens_; }
  [[nodiscard]] TaskRunner& Tasks() { return tasks_; }
  [[nodiscard]] AudioChannels& Audio() { return audio_; }
  [[nodiscard]] const base::ResourceLocator& Resources() const { return resources_; }
  // A text resource by path, tried as .json, .txt and bare.
  [[nodiscard]] std::optional<std::string> LoadText(std::string_view path) const;
  [[nodiscard]] bool HasPicture(std::string_view path) const;
  [[nodiscard]] const std::filesystem::path& DataFolder() const { return config_.dataFolder; }
  [[nodiscard]] base::LocalClock& Clock() { return clock_; }
  [[nodiscard]] std::unique_ptr<base::RandomSource> NewRandom(std::string_view purpose) const {
    return randoms_.Make(purpose);
  }
  [[nodiscard]] const EngineConfig& Config() const { return config_; }
  [[nodiscard]] Backend& GetBackend() { return backend_; }

  void OnNodeDestroyed(const Node& node) override;

 private:
  struct LiveController {
    std::string name;
    std::unique_ptr<SceneController> controller;
    bool keep = false;
  };
  Status SwitchTo(int buildIndex);
  void HandleEvents();
  std::unique_ptr<Node> MakeRoot(std::string name);

  Backend& backend_;
  base::LocalClock& clock_;
  const ControllerRegistry& registry_;
  EngineConfig config_;
  base::ResourceLocator resources_;
  base::RandomFactory randoms_;
  // Runners outlive the trees: destroying nodes tells them.
  TweenRunner tweens_;
  TaskRunner tasks_;
  AudioChannels audio_;
  PointerInput input_;
  UiPointer ui_;
  Canvas canvas_;
  DrawList frameList_;
  std::vector<std::string> buildList_;
  std::unique_ptr<Node> persistentRoot_;
  std::unique_ptr<Node> sceneRoot_;
  std::map<std::string, std::unique_ptr<Node>, std::less<>> templates_;
  std::vector<LiveController> persistentControllers_;
  std::vector<LiveController> controllers_;
  int sceneIndex_ = -1;
  std::string sceneName_;
  std::optional<int> pendingScene_;
  std::vector<PlatformEvent> injected_;
  std::string failedSwitch_;
  double time_ = 0;
  float deltaTime_ = 0;
  std::uint64_t frame_ = 0;
  double targetFrameRate_ = 60;
  bool paused_ = false, quit_ = false;
  std::function<void()> backgroundWork_;
};

}  // namespace pelorine::engine

/*
 * Runs the frame loop and swaps scenes, tying the backend, input, controllers, tasks, tweens and
 * sound to two node trees. Boot reads the build list and loads a scene at once; after that
 * LoadScene just records a wish, which RunFrame carries out between event handling and the
 * updates. One tree belongs to the current scene and the other holds what outlives a switch. Nodes
 * report their destruction back here, so that the runners drop their work for them.
 */
#include "engine/engine.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/scene_file.h"

namespace pelorine::engine {
namespace {

// "scenes/build.json": {"scenes": ["Splash", "HomePage", …]}, index = position.
Result<std::vector<std::string>> ReadBuildList(const base::ResourceLocator& resources) {
  const auto text = resources.ReadText("scenes/build", {".json"});
  if (!text) return Error{"scenes/build.json: not found in the resource folders"};
  simdjson::dom::parser parser;
  simdjson::dom::element doc;
  if (auto e = parser.parse(*text).get(doc)) {
    return Error{std::string("scenes/build.json: not valid JSON (") + simdjson::error_message(e) + ")"};
  }
  simdjson::dom::array scenes;
  // A missing key and a value of the wrong type both end up here, because simdjson passes the
  // first error along the chain.
  if (doc["scenes"].get_array().get(scenes) != simdjson::SUCCESS) {
    return Error{"scenes/build.json: needs \"scenes\": an array of scene names"};
  }
  std::vector<std::string> names;
  for (auto item : scenes) {
    std::string_view name;
    if (item.get_string().get(name) != simdjson::SUCCESS || !base::ResourceLocator::IsValidPath(name)) {
      return Error{"scenes/build.json: every scene is a plain name"};
    }
    // The view points into memory owned by the local parser, so the name must be copied before
    // returning.
    names.emplace_back(name);
  }
  if (names.empty()) return Error{"scenes/build.json: no scenes"};
  return names;
}

}  // namespace

// Members are initialised in the order of their declaration. config_ has to precede resources_ and
// randoms_, which read the member because the parameter has been moved from, and randoms_ has to
// precede tweens_, which draws its seed from it.
Engine::Engine(Backend& backend, base::LocalClock& clock, const ControllerRegistry& controllers,
               EngineConfig config)
    : backend_(backend),
      clock_(clock),
      registry_(controllers),
      config_(std::move(config)),
      resources_(config_.resourceRoots),
      randoms_(config_.seed),
      tweens_(static_cast<std::uint32_t>(randoms_.Make("tweens")->NextU32())),
      audio_(backend.Audio()),
      targetFrameRate_(config_.targetFrameRate) {
  const ScreenInfo screen = backend_.Screen();
  canvas_.SetScreen(screen.width, screen.height);
  canvas_.SetTextMeasure([this](std::string_view text, float fontSize, std::string_view language, bool bold) {
    const float scale = canvas_.ScaleFactor();
    // Text is measured at its real pixel size and the width converted back to canvas units. At
    // scale 2, font size 32 is measured as 64, and a result of 300 pixels becomes 150 units.
    return backend_.MeasureTextWidth(text, fontSize * scale, language, bold) / scale;
  });
  persistentRoot_ = MakeRoot("DontDestroyOnLoad");
  sceneRoot_ = MakeRoot("Scene");
}

Engine::~Engine() {
  // Controllers first (they may still hold nodes), newest first.
  while (!controllers_.empty()) controllers_.pop_back();
  while (!persistentControllers_.empty()) persistentControllers_.pop_back();
  // The trees go while the runners and ui_ still exist, since each node destroyed may call
  // OnNodeDestroyed, which uses them.
  sceneRoot_.reset();
  persistentRoot_.reset();
  templates_.clear();
}

std::unique_ptr<Node> Engine::MakeRoot(std::string name) {
  auto root = std::make_unique<Node>(std::move(name), NodeKind::Group);
  root->anchorMin = {0, 0};
  root->anchorMax = {1, 1};
  root->SetSize({0, 0});
  // This link brings node destruction back to OnNodeDestroyed; without it tweens and tasks could
  // keep pointers to dead nodes.
  root->SetObserver(this);
  return root;
}

Status Engine::Boot(int buildIndex) {
  auto list = ReadBuildList(resources_);
  if (!list) return list.error();
  buildList_ = std::move(*list);
  return SwitchTo(buildIndex);
}

// A second request before the switch replaces the first, so the last one wins. The index is
// checked later, in SwitchTo.
void Engine::LoadScene(int buildIndex) { pendingScene_ = buildIndex; }

// Works in two halves: everything that can return an error comes first, and only then is the old
// scene taken down. A bad index, a missing or malformed file or an unknown controller therefore
// leaves the running scene as it was.
Status Engine::SwitchTo(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    return Error{"no scene with build index " + std::to_string(buildIndex)};
  }
  const std::string& name = buildList_[static_cast<std::size_t>(buildIndex)];
  const std::string path = "scenes/" + name;
  const auto text = resources_.ReadText(path, {".json"});
  if (!text) return Error{path + ".json: not found in the resource folders"};
  auto parsed = ParseSceneFile(*text, path + ".json");
  if (!parsed) return parsed.error();
  // Checks all names before anything is torn down, which also lets the creation loop below use the
  // result of Find without a null test.
  for (const auto& controllerName : parsed->controllers) {
    if (registry_.Find(controllerName) == nullptr) {
      std::string message = path;
      message += ".json: no controller named \"";
      message += controllerName;
      message += "\" is registered";
      return Error{message};
    }
  }

  // Out with the old scene: kept controllers move over, the rest go, newest first.
  for (auto& c : controllers_) {
    if (c.keep) persistentControllers_.push_back(std::move(c));
  }
  // Entries moved to the persistent list left a null controller behind; they must go before the
  // remaining ones are destroyed.
  std::erase_if(controllers_, [](const LiveController& c) { return !c.controller; });
  while (!controllers_.empty()) controllers_.pop_back();
  sceneRoot_ = MakeRoot("Scene");
  // Also drops templates that Instantiate cached from files, so they are read again when next
  // needed in the new scene.
  templates_ = std::move(parsed->templates);

  // In with the new: survivors move to the persistent root once (by name).
  std::unique_ptr<Node> root = std::move(parsed->root);
  std::vector<Node*> survivors;
  // Gathers pointers first and detaches afterwards, because detaching during the walk would change
  // the child list being iterated. It does not descend into a survivor, whose children move along
  // with it.
  const std::function<void(Node&)> collect = [&](Node& n) {
    for (const auto& child : n.Children()) {
      if (child->survivesSceneSwitch) {
        survivors.push_back(child.get());
      } else {
        collect(*child);
      }
    }
  };
  collect(*root);
  for (Node* s : survivors) {
    std::unique_ptr<Node> detached = s->DetachFromParent();
    // When a node of that name is already kept, the new copy is dropped at the end of this pass.
    // Loading the same scene again thus does not pile up duplicates.
    if (persistentRoot_->FindPath(detached->Name()) == nullptr)
      persistentRoot_->AddChild(std::move(detached));
  }
  sceneRoot_->AddChild(std::move(root));
  // Index and name are set before controllers are created, so constructors and Start already see
  // the new scene's values.
  sceneIndex_ = buildIndex;
  sceneName_ = parsed->name;
  canvas_.Layout(*sceneRoot_);
  canvas_.Layout(*persistentRoot_);  // controllers find laid-out nodes in Start

  const std::size_t firstNew = controllers_.size();
  for (const auto& controllerName : parsed->controllers) {
    // A kept controller of the same name stands in for the new one, so it is neither created nor
    // started a second time.
    const bool alreadyKept = std::any_of(persistentControllers_.begin(), persistentControllers_.end(),
                                         [&](const LiveController& c) { return c.name == controllerName; });
    if (alreadyKept) continue;
    controllers_.push_back({controllerName, (*registry_.Find(controllerName))(*this), false});
  }
  // Start runs only after the whole list has been created, so a controller can find the others
  // with FindController whatever their order in the file.
  for (std::size_t i = firstNew; i < controllers_.size(); ++i) controllers_[i].controller->Start();
  // What Start made is placed before anyone waits a frame for it.
  canvas_.Layout(*sceneRoot_);
  canvas_.Layout(*persistentRoot_);
  return Ok();
}

// Only sets a flag; the entry changes lists at the next successful switch. That makes the call
// possible from Start or Update while the lists are being walked. A controller that is already
// persistent is not in this list and needs no change.
void Engine::KeepAcrossScenes(SceneController& controller) {
  for (auto& c : controllers_) {
    if (c.controller.get() == &controller) c.keep = true;
  }
}

Node* Engine::FindNode(std::string_view name) const {
  // The current scene wins when both trees hold a node of this name.
  if (Node* n = sceneRoot_->Find(name)) return n;
  return persistentRoot_->Find(name);
}

Node* Engine::FindPath(std::string_view path) const {
  // Paths start below the scene's root object: "homePanel/playButton".
  for (const auto& top : sceneRoot_->Children()) {
    if (Node* n = top->FindPath(path)) return n;
  }
  // Kept nodes hang directly under the persistent root, so here the path starts with the kept
  // node's own name.
  return persistentRoot_->FindPath(path);
}

// Templates of the scene come before files of the same name. A file is parsed once and cached
// until the next switch. The returned pointer is borrowed: the parent owns the copy.
Result<Node*> Engine::Instantiate(std::string_view templateName, Node& parent) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) {
    const std::string path = "scenes/templates/" + std::string(templateName);
    // The name becomes part of a file path, so one that is not a valid resource path is treated as
    // not found and no read is tried.
    const auto text = base::ResourceLocator::IsValidPath(templateName) ? resources_.ReadText(path, {".json"})
                                                                       : std::nullopt;
    if (!text)
      return Error{"no template \"" + std::string(templateName) + "\" in this scene or " + path + ".json"};
    auto node = ParseNodeFile(*text, path + ".json");
    if (!node) return node.error();
    it = templates_.emplace(std::string(templateName), std::move(*node)).first;
  }
  // The template itself stays in the map untouched; each call hands out a fresh clone.
  return &parent.AddChild(CloneNode(*it->second));
}

void Engine::Destroy(Node& node) {
  if (node.Parent() == nullptr) return;  // roots belong to the engine
  node.DetachFromParent();               // the returned owner dies here, and with it the subtree
}

Node* Engine::RayCast(Vec2 canvasPoint, std::string_view tag) const {
  // The persistent tree is drawn last and so lies on top, which is why it is asked first.
  if (Node* hit = canvas_.RayCast(*persistentRoot_, canvasPoint, tag)) return hit;
  return canvas_.RayCast(*sceneRoot_, canvasPoint, tag);
}

std::vector<Node*> Engine::PressableButtons() {
  Node* const roots[] = {sceneRoot_.get(), persistentRoot_.get()};
  return UiPointer::PressableButtons(canvas_, roots);
}

bool Engine::IsPressable(const Node& button) {
  Node* const roots[] = {sceneRoot_.get(), persistentRoot_.get()};
  return UiPointer::IsPressable(canvas_, roots, button);
}

std::optional<std::string> Engine::LoadText(std::string_view path) const {
  return resources_.ReadText(path, {".json", ".txt", ""});
}

bool Engine::HasPicture(std::string_view path) const {
  return resources_.Find(path, {".png", ".svg", ".jpg", ""}).has_value();
}

// Clears what is keyed by the node's address. Otherwise a tween, a task or the pointer state could
// go on using a node that no longer exists.
void Engine::OnNodeDestroyed(const Node& node) {
  tweens_.KillFor(&node);
  tasks_.CancelOwner(&node);
  ui_.Forget(node);
}

void Engine::HandleEvents() {
  // Taking the whole list out means that an event injected by a controller called below waits for
  // the next frame.
  std::vector<PlatformEvent> events = std::exchange(injected_, {});
  backend_.PollEvents(events);
  const auto notify = [this](auto&& call) {
    for (const auto* list : {&persistentControllers_, &controllers_}) {
      for (std::size_t i = 0; i < list->size(); ++i) call(*(*list)[i].controller);
    }
  };
  for (const PlatformEvent& e : events) {
    const Vec2 p = canvas_.ScreenToCanvas(e.x, e.y);
    switch (e.type) {
      case PlatformEventType::PointerDown:
        input_.Push(PointerChange::Down, p);
        break;
      case PlatformEventType::PointerMove:
        input_.Push(PointerChange::Move, p);
        break;
      case PlatformEventType::PointerUp:
        input_.Push(PointerChange::Up, p);
        break;
      case PlatformEventType::Back:
        input_.PushBack();
        break;
      case PlatformEventType::Wheel:
        input_.PushWheel(p, e.wheel);
        break;
      case PlatformEventType::Key:
        input_.PushKey(e.key);
        break;
      case PlatformEventType::Pause:
      case PlatformEventType::Resume: {
        const bool pause = e.type == PlatformEventType::Pause;
        // Repeated events of the same kind are dropped, so controllers hear about changes alone.
        // Focus events below are passed on unfiltered.
        if (pause == paused_) break;
        paused_ = pause;
        notify([pause](SceneController& c) { c.OnPause(pause); });
        break;
      }
      case PlatformEventType::FocusGained:
      case PlatformEventType::FocusLost: {
        const bool focus = e.type == PlatformEventType::FocusGained;
        notify([focus](SceneController& c) { c.OnFocus(focus); });
        break;
      }
      case PlatformEventType::Resized: {
        const ScreenInfo screen = backend_.Screen();
        canvas_.SetScreen(screen.width, screen.height);
        // Marks both trees in full; the layout at the end of this frame then places them for the
        // new screen, even while paused.
        const std::function<void(Node&)> dirty = [&](Node& n) {
          n.MarkLayoutDirty();
          for (const auto& child : n.Children()) dirty(*child);
        };
        dirty(*sceneRoot_);
        dirty(*persistentRoot_);
        break;
      }
      case PlatformEventType::Quit:
        quit_ = true;
        break;
    }
  }
}

void Engine::RunFrame() {
  const double dt = backend_.NextFrame(targetFrameRate_);
  // Events come before the paused test, so a Pause already stops time in this frame and a Resume
  // lets the same frame run.
  HandleEvents();
  if (backgroundWork_) backgroundWork_();
  // A paused app gets no frames: time, sequences and tweens stand still.
  if (!paused_) {
    time_ += dt;
    deltaTime_ = static_cast<float>(dt);
    ++frame_;
    clock_.Advance(dt);
    tasks_.BeginFrame(time_, frame_);
  }
  // After the frame count moved on, so a new scene's first waits count from this frame.
  if (pendingScene_) {
    // The request is cleared before the switch, so a LoadScene called from a controller's Start is
    // kept for the next frame rather than lost.
    const int index = *std::exchange(pendingScene_, std::nullopt);
    if (auto s = SwitchTo(index); !s) {
      // The message stays until another failure replaces it.
      failedSwitch_ = s.error().message;
      std::fprintf(stderr, "pelorine: %s\n", s.error().message.c_str());
    }
  }
  if (!paused_) {
    input_.Advance();
    Node* const roots[] = {sceneRoot_.get(), persistentRoot_.get()};
    // Pointer handling precedes the controllers, so their Update sees what this frame's clicks
    // have changed. Tasks and tweens follow, and their effects are still laid out and drawn in the
    // same frame.
    ui_.Update(input_, canvas_, roots, deltaTime_);
    for (auto* list : {&persistentControllers_, &controllers_}) {
      // Index loop: an Update may keep a controller, which only flags it.
      for (std::size_t i = 0; i < list->size(); ++i) (*list)[i].controller->Update();
    }
    tasks_.Tick();
    tweens_.Update(deltaTime_);
    audio_.Update(deltaTime_);
  }
  // Layout and drawing also run while paused. The persistent tree comes second in the draw list
  // and so covers the scene.
  canvas_.Layout(*sceneRoot_);
  canvas_.Layout(*persistentRoot_);
  frameList_.commands.clear();
  canvas_.Draw(*sceneRoot_, frameList_);
  canvas_.Draw(*persistentRoot_, frameList_);
  backend_.Present(frameList_);
}

}  // namespace pelorine::engine

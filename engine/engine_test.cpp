/*
 * Drives a whole engine from small scene files written to a temporary folder, with a headless
 * backend and a virtual clock in place of a device. The fixture writes the files, registers two
 * controllers and builds the engine; each test then boots a scene and steps it with RunFrame, so
 * effects can be counted frame by frame. The last tests skip the engine and give JSON text
 * straight to the scene parser.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/backends/headless/headless_backend.h"
#include "engine/scene_file.h"

namespace pelorine::engine {
namespace {

// Counts what happens to it; keeps itself across switches when asked.
class Probe : public SceneController {
 public:
  // The counter belongs to the fixture and is held by reference, so starts add up over several
  // probes, even after an earlier one is gone.
  Probe(Engine& e, int& starts, bool keep) : SceneController(e), starts_(starts), keep_(keep) {}
  void Start() override {
    ++starts_;
    if (keep_) GetEngine().KeepAcrossScenes(*this);
  }
  void Update() override { ++updates; }
  void OnPause(bool paused) override { pauses.push_back(paused); }
  int updates = 0;
  std::vector<bool> pauses;

 private:
  int& starts_;
  bool keep_;
};

// A type of its own lets FindController tell it from a plain Probe. The reverse does not hold: the
// lookup uses dynamic_cast, so asking for Probe would also match a Keeper.
class Keeper final : public Probe {
 public:
  using Probe::Probe;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    std::filesystem::create_directories(dir / "scenes/templates");
    Write("scenes/build.json", R"({"scenes": ["Start", "HomePage"]})");
    // The badge is marked to survive and the bar is not, so one switch shows both outcomes.
    Write("scenes/Start.json", R"({"scene": "Start", "controllers": ["Keeper"],
      "root": {"name": "Canvas", "stretch": true, "children": [
        {"name": "badge", "type": "text", "survive": true, "text": "v1"},
        {"name": "bar", "type": "image"}]}})");
    // The coin text starts at "0", which lets a reload be told from a kept node, and gamePanel is
    // inactive so that lookups below it can be tested.
    Write("scenes/HomePage.json", R"({"scene": "HomePage", "controllers": ["Page"],
      "templates": {"slot": {"name": "slot", "type": "panel", "children": [{"name": "word", "type": "text"}]}},
      "root": {"name": "Canvas", "stretch": true, "children": [
        {"name": "homePanel", "type": "panel", "children": [{"name": "coinText", "type": "text", "text": "0"}]},
        {"name": "gamePanel", "type": "panel", "active": false, "children": [
          {"name": "letterPanel", "type": "group"}]}]}})");
    Write("scenes/templates/letterTile.json", R"({"name": "letterTile", "type": "image", "collider": true})");
    registry.Add("Keeper", [this](Engine& e) { return std::make_unique<Keeper>(e, keeperStarts, true); });
    registry.Add("Page", [this](Engine& e) { return std::make_unique<Probe>(e, pageStarts, false); });
    EngineConfig config;
    config.resourceRoots = {dir};
    engine = std::make_unique<Engine>(backend, clock, registry, config);
  }
  ~EngineTest() override {
    // The engine goes first, while its resource folder and the counters used by its probes still
    // exist.
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }

  // The process id keeps test processes running side by side out of each other's files. Tests
  // within one process share the name, one after another.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pelorine_engine_" + std::to_string(::getpid()));
  HeadlessBackend backend;
  base::VirtualClock clock{base::LocalDateTime{2026, 1, 1, 12, 0, 0}};
  ControllerRegistry registry;
  int keeperStarts = 0, pageStarts = 0;
  // Declared last and therefore destroyed first, as the engine holds references to the backend,
  // clock and registry above.
  std::unique_ptr<Engine> engine;
};

TEST_F(EngineTest, SwitchKeepsSurvivorsAndReloadRebuildsTheScene) {
  ASSERT_TRUE(engine->Boot(0));
  EXPECT_EQ(engine->SceneName(), "Start");
  ASSERT_NE(engine->FindNode("badge"), nullptr);
  // Survivors move to the persistent root while their own scene is being loaded, not when it is
  // left.
  EXPECT_EQ(engine->FindNode("badge")->Parent(), &engine->PersistentRoot());
  auto* keeper = engine->FindController<Keeper>();
  engine->LoadScene(1);
  EXPECT_EQ(engine->SceneIndex(), 0);  // switches wait for the next frame
  engine->RunFrame();
  EXPECT_EQ(engine->SceneIndex(), 1);
  EXPECT_EQ(engine->SceneName(), "HomePage");
  EXPECT_EQ(engine->FindNode("bar"), nullptr);
  EXPECT_NE(engine->FindNode("badge"), nullptr);
  EXPECT_EQ(engine->FindController<Keeper>(), keeper);  // found by type after the switch
  // Boot calls Start but not Update, so the single update comes from the frame that made the
  // switch, by which time the keeper is in the persistent list.
  EXPECT_EQ(keeper->updates, 1);

  Node* coin = engine->FindNode("coinText");
  coin->SetText("5");
  engine->ReloadScene();
  engine->RunFrame();
  // The node must be looked up again, as coin points into the tree that the reload destroyed. The
  // "0" shows that the text came from the file and not from the changed node.
  EXPECT_EQ(engine->FindNode("coinText")->Text().text, "0");
  // The page started once on the switch to scene 1 and once on the reload.
  EXPECT_EQ(pageStarts, 2);
  EXPECT_EQ(keeperStarts, 1);
  // With two scenes the valid indices are 0 and 1, so 7 fails in the next frame and scene 1 stays.
  engine->LoadScene(7);
  engine->RunFrame();
  EXPECT_NE(engine->FailedSwitch().find("no scene with build index 7"), std::string::npos);
  EXPECT_EQ(engine->SceneIndex(), 1);
}

TEST_F(EngineTest, FindsByNameAndPathAndMakesTemplatesThatDieWithTheirSequences) {
  ASSERT_TRUE(engine->Boot(1));
  EXPECT_NE(engine->FindNode("letterPanel"), nullptr);  // inactive parents too
  EXPECT_EQ(engine->FindPath("gamePanel/letterPanel"), engine->FindNode("letterPanel"));
  EXPECT_EQ(engine->FindPath("homePanel/letterPanel"), nullptr);

  Node& panel = *engine->FindNode("letterPanel");
  auto slot = engine->Instantiate("slot", panel);
  ASSERT_TRUE(slot);
  EXPECT_NE((*slot)->Find("word"), nullptr);
  auto tile = engine->Instantiate("letterTile", panel);  // from scenes/templates/
  ASSERT_TRUE(tile);
  EXPECT_TRUE((*tile)->hasCollider);
  EXPECT_FALSE(engine->Instantiate("nothing", panel));
  // The joined path, scenes/templates/../build.json, leads to a file that exists, so this covers
  // the check on the name and not just a missing file.
  EXPECT_FALSE(engine->Instantiate("../build", panel));

  int steps = 0;
  // The coroutine reaches steps through this closure, which must therefore outlive it; starting it
  // from a temporary lambda would leave the captures dangling.
  const auto forever = [&]() -> Task {
    for (;;) {
      co_await NextFrame();
      ++steps;
    }
  };
  engine->Tasks().Start(*tile, forever());
  // The duration of 10 is far longer than two frames, so a running count of 0 below can only come
  // from destroying the node.
  engine->Tweens().ScaleTo(**tile, 2, 10);
  engine->RunFrame();
  engine->RunFrame();
  EXPECT_EQ(steps, 2);
  engine->Destroy(**tile);
  engine->RunFrame();
  // Still 2 after another frame: destroying the owner cancelled the endless task.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(engine->Tweens().RunningCount(), 0u);
  // The slot made earlier is left; only the tile was removed.
  EXPECT_EQ(panel.Children().size(), 1u);
}

TEST_F(EngineTest, ClicksReachHandlersThroughInjectedEvents) {
  ASSERT_TRUE(engine->Boot(1));
  Node& panel = *engine->FindNode("homePanel");
  Node& button = panel.AddChild(std::make_unique<Node>("playButton", NodeKind::Button));
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  // One frame gives the new button its layout, without which the rectangle below would not yet
  // tell where it is.
  engine->RunFrame();
  // Events carry screen pixels, so the centre is taken from the screen rectangle and not from
  // canvas coordinates.
  const Rect r = engine->GetCanvas().ScreenRect(button);
  engine->Inject({PlatformEventType::PointerDown, r.x + r.w / 2, r.y + r.h / 2});
  engine->Inject({PlatformEventType::PointerUp, r.x + r.w / 2, r.y + r.h / 2});
  engine->RunFrame();
  // Press and release were injected together but take effect in separate frames, so the click
  // arrives with the second one.
  EXPECT_EQ(clicks, 0);
  engine->RunFrame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EngineTest, PauseFreezesTimeSequencesAndTweensAndTellsControllers) {
  ASSERT_TRUE(engine->Boot(1));
  auto* page = engine->FindController<Probe>();
  Node& coin = *engine->FindNode("coinText");
  engine->Tweens().ScaleTo(coin, 2, 1).SetEase(Ease::Linear);
  engine->RunFrame();
  const double time = engine->Time();
  const Vec2 scale = coin.scale;
  int backgroundFrames = 0;  // the services' work goes on in the background
  engine->SetBackgroundWork([&] { ++backgroundFrames; });
  engine->Inject({PlatformEventType::Pause});
  engine->Inject({PlatformEventType::Pause});  // told once
  // The Pause is handled at the start of the first of these frames, before time moves, so none of
  // the 30 adds to the clock while the background work runs in all of them.
  for (int i = 0; i < 30; ++i) engine->RunFrame();
  EXPECT_EQ(backgroundFrames, 30);
  EXPECT_TRUE(engine->Paused());
  EXPECT_EQ(engine->Time(), time);
  EXPECT_EQ(coin.scale, scale);
  // The one update is from the frame before the pause.
  EXPECT_EQ(page->updates, 1);
  engine->Inject({PlatformEventType::Resume});
  engine->RunFrame();
  // The tween goes on in the very frame that handles Resume, from the scale where it stopped.
  EXPECT_GT(coin.scale.x, scale.x);
  EXPECT_EQ(page->pauses, (std::vector<bool>{true, false}));
}

TEST(SceneFile, MalformedFilesNameTheFileAndPosition) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"{\"scene\": \"A\",\n \"root\": {\"name\": \"r\", \"colour\": \"#fff\"}}", "a.json:2:"},
      {"{\"scene\": \"A\", \"root\": {\"name\": \"r\", \"color\": \"red\"}}", "colour must be"},
      {"{\"scene\": \"A\", \"root\": {\"name\": \"r\", \"type\": \"blob\"}}", "unknown type \"blob\""},
      {"{\"scene\": \"A\", \"root\": {\"type\": \"panel\"}}", "needs a \"name\""},
      {"{\"scene\": \"A\", \"root\": {\"name\": \"r\", \"pos\": [1]}}", "array of 2 numbers"},
      {"{\"scene\": \"A\", \"root\": {\"name\": \"r\", \"sprite\": \"../x\"}}", "not a resource path"},
      {"{\"scene\": \"A\", \"root\": {\"name\": \"r\", \"layout\": {\"spacing\": 3}}}", "needs a \"type\""},
      {"{\"scene\": \"A\"}", "needs a \"root\""},
      {"{\"scene\": \"A\", \"root\": {\"name\": \"r\" \"x\": 1}}", "a.json:1:"},
      {"{\"scene\": \"A\", \"root\": {\"name\": \"r\"", "a.json"},
  };
  for (const auto& c : cases) {
    const auto result = ParseSceneFile(c.json, "a.json");
    ASSERT_FALSE(result) << c.json;
    EXPECT_NE(result.error().message.find(c.message), std::string::npos) << result.error().message;
    // Searching backwards from position 0 can match only at the start, so this demands the file
    // name as a prefix.
    EXPECT_EQ(result.error().message.rfind("a.json", 0), 0u) << result.error().message;
  }
}

TEST(SceneFile, ReadsEveryPartOfANode) {
  const auto scene = ParseSceneFile(R"({"scene": "S", "controllers": ["GamePage"], "root": {
    "name": "tile", "type": "button", "anchor": [0, 1], "pivot": [0, 1], "pos": [10, -20], "size": [180, 180],
    "scale": 1.5, "rotation": 45, "color": "#ff000080", "sprite": "images/tile_blue", "fill": "radial",
    "fillAmount": 0.25, "interactable": false, "opacity": 0.5, "collider": true, "tag": "LetterButtonTag",
    "layout": {"type": "grid", "cell": [90, 90], "columns": 7, "spacing": [2, 4], "align": "upper-left"}}})",
                                    "s.json");
  ASSERT_TRUE(scene) << scene.error().message;
  const Node& n = *scene->root;
  EXPECT_EQ(scene->controllers, std::vector<std::string>{"GamePage"});
  EXPECT_EQ(n.Kind(), NodeKind::Button);
  EXPECT_EQ(n.anchorMin, (Vec2{0, 1}));
  EXPECT_EQ(n.anchoredPosition, (Vec2{10, -20}));
  // A single number in the file sets both axes.
  EXPECT_EQ(n.scale, (Vec2{1.5f, 1.5f}));
  // The last two hex digits are alpha: 80 is 128.
  EXPECT_EQ(n.image.color, (Color{255, 0, 0, 128}));
  EXPECT_EQ(n.image.fill, FillMethod::Radial360);
  EXPECT_FALSE(n.interactable);
  EXPECT_TRUE(n.hasCanvasGroup);
  EXPECT_EQ(n.tag, "LetterButtonTag");
  EXPECT_EQ(n.Layout().columns, 7);
  // Upper-left is (0, 1), since 1 is the top in anchors and alignment, whereas draw rectangles
  // count y downward.
  EXPECT_EQ(n.Layout().childAlignment, (Vec2{0, 1}));
  // The copy is checked on a layout field and an image field, as Instantiate relies on clones
  // carrying both.
  const auto copy = CloneNode(n);
  EXPECT_EQ(copy->Layout().cellSize, (Vec2{90, 90}));
  EXPECT_EQ(copy->image.sprite, "images/tile_blue");
}

}  // namespace
}  // namespace pelorine::engine

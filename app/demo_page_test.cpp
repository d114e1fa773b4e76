/*
 * Boots the demo scene on the headless backend with a virtual clock, so no window is needed. One
 * test checks that the named nodes exist and that the first frames run without a failed switch;
 * the other lets the grid build, then checks its cell positions and hit testing. Controllers are
 * registered by name before the engine boots.
 */
#include "app/demo_page.h"

#include <gtest/gtest.h>

#include "app/demo_splash.h"
#include "engine/backends/headless/headless_backend.h"

namespace pelorine::app {
namespace {

// Every shipped scene loads, and every name the demo code looks up is in it.
TEST(DemoScenes, LoadAndHoldEveryNameTheCodeLooksUp) {
  struct Case {
    int buildIndex;
    std::vector<const char*> names;
  };
  const Case cases[] = {
      {1,
       {"coinText", "wordText", "settingsPanel", "letterPanel", "playButton", "settingsButton", "closeButton",
        "halo", "lockedButton"}},
  };
  for (const auto& c : cases) {
    engine::HeadlessBackend backend;
    engine::VirtualClock clock;
    engine::ControllerRegistry controllers;
    controllers.Add("DemoSplash", [](engine::Engine& e) { return std::make_unique<DemoSplash>(e); });
    controllers.Add("DemoPage", [](engine::Engine& e) { return std::make_unique<DemoPage>(e); });
    engine::EngineConfig config;
    config.resourceRoots = {PELORINE_DATA_DIR};
    engine::Engine engine(backend, clock, controllers, config);
    const auto booted = engine.Boot(c.buildIndex);
    ASSERT_TRUE(booted) << booted.error();
    for (const char* name : c.names) EXPECT_NE(engine.FindNode(name), nullptr) << c.buildIndex << " " << name;
    // Two frames take the scene past its start, so the check below also covers a switch that fails
    // while running.
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_TRUE(engine.FailedSwitch().empty()) << engine.FailedSwitch();
  }
}

TEST(DemoScenes, TheGridIsBuiltFromTheSharedTemplateAndAnswersCellPositions) {
  engine::HeadlessBackend backend;
  engine::VirtualClock clock;
  engine::ControllerRegistry controllers;
  controllers.Add("DemoPage", [](engine::Engine& e) { return std::make_unique<DemoPage>(e); });
  engine::EngineConfig config;
  config.resourceRoots = {PELORINE_DATA_DIR};
  engine::Engine engine(backend, clock, controllers, config);
  ASSERT_TRUE(engine.Boot(1));
  // The tiles need at least one frame after their creation to be laid out, and then time to drop
  // into place.
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  auto* page = engine.FindController<DemoPage>();
  ASSERT_NE(page, nullptr);
  const auto first = page->CellPosition(0), last = page->CellPosition(8);
  ASSERT_TRUE(first && last);
  // Nine tiles are numbered 0 to 8, so 9 is the first number out of range.
  EXPECT_FALSE(page->CellPosition(9));
  EXPECT_LT(first->x, last->x);
  EXPECT_GT(first->y, last->y);  // cell 0 is the top-left
  // Tiles are created under the panel in cell order, so a cast at cell 0's position must return
  // the panel's first child.
  EXPECT_EQ(engine.RayCast(*first, "LetterButtonTag"), engine.FindNode("letterPanel")->Children()[0].get());
}

}  // namespace
}  // namespace pelorine::app

#include "shell/home_navigation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/backends/headless/headless_backend.h"
#include "engine/json_writer.h"
#include "game/game_controllers.h"
#include "game/game_page.h"
#include "services/desktop_services.h"
#include "services/scratch_folder.h"
#include "shell/shell_controllers.h"
#include "shell/shell_save_hooks.h"
#include "shell/splash_screen.h"

namespace pelorine::game {
namespace {

// The real start-up into the shipped game scene, as the app wires it.
class GameSceneFromStartup : public ::testing::Test {
 protected:
  void SetUp() override {
    services::DesktopServiceOptions options;
    options.dataFolder = folder_.path();
    options.seed = 1;
    options.log = std::make_unique<services::MemoryLog>();
    options.environment = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    services_ = services::MakeDesktopServices(std::move(options));
    shell::AddShellControllers(registry_, services_.context);
    registry_.Add("GamePage", game::GamePageOnStartupRecord(services_.context));
    engine::EngineConfig config;
    config.resourceRoots = {PELORINE_DATA_DIR};
    config.dataFolder = folder_.path();
    config.deviceLanguage = "tr";
    engine_ = std::make_unique<engine::Engine>(backend_, clock_, registry_, config);
    ASSERT_TRUE(engine_->Boot(0));
    for (int i = 0; i < 30 && engine_->SceneIndex() != 1; ++i) engine_->RunFrame();
    ASSERT_EQ(engine_->SceneIndex(), 1);
    page_ = engine_->FindController<game::GamePage>();
    ASSERT_NE(page_, nullptr);
    ASSERT_NE(page_->Navigation(), nullptr);
  }

  services::ScratchFolder folder_;
  services::DesktopServices services_;
  engine::HeadlessBackend backend_;
  base::VirtualClock clock_{base::LocalDateTime{2026, 1, 1, 12, 0, 0}};
  engine::ControllerRegistry registry_;
  std::unique_ptr<engine::Engine> engine_;
  game::GamePage* page_ = nullptr;
};

TEST_F(GameSceneFromStartup, EveryButtonRunsTheHandlerTheRuleNames) {
  const auto& bindings = page_->Bindings();
  // The one binder bound every button by the rule, navigation's among them.
  for (const auto& b : bindings.bound) EXPECT_EQ(b.handler, shell::HandlerFor(b.button)) << b.button;
  std::set<std::string> bound;
  for (const auto& b : bindings.bound) bound.insert(b.button);
  for (const char* name :
       {"settingsButton", "closeSetButton", "musicButton", "soundButton", "notificationButton",
        "languageButton", "closeLangButton", "facebookButton", "levelsButton", "forceUpdateButton",
        "noAdsContinueButton", "languageButtons0", "languageButtons32"}) {
    EXPECT_TRUE(bound.contains(name)) << name;
  }
  // No button is left without its handler (the start would warn of it).
  for (const auto& m : bindings.missing) ADD_FAILURE() << m.button << " " << m.handler.name;
  std::function<void(const engine::Node&)> visit = [&](const engine::Node& n) {
    if (n.Kind() == engine::NodeKind::Button) {
      EXPECT_TRUE(static_cast<bool>(n.onClick)) << n.PathName();
    }
    for (const auto& child : n.Children()) visit(*child);
  };
  visit(engine_->SceneRoot());
}

TEST_F(GameSceneFromStartup, StarsFillUpToTheTappedOneAndCountIt) {
  shell::HomeNavigation& nav = *page_->Navigation();
  nav.RateStarButtonClick(4);
  nav.RateStarButtonClick(1);
  EXPECT_EQ(nav.State().ratestarcount, 2);
}

// A full disk while the game scene is up is told to the player on the game
// screen's warning banner, not only in the log.
// The save hooks of the start-up scene show their warnings on the game
// screen while it lives (a full disk's "nospace" comes this way).
TEST_F(GameSceneFromStartup, TheSaveWarningsShowOnTheGameScreen) {
  shell::ShellSaveHooks hooks(*engine_, *services_.context.analytics, *services_.context.log);
  hooks.showWarning("nospace test", 10);
  EXPECT_NE(page_->StateJson().find("\"warning\":\"nospace test\""), std::string::npos);
}

// A save that fails for another reason than a full disk is told at once on
// the game screen, in the player's language, and only once: here the save
// file's name is taken by a folder, which even root cannot rename over.
TEST_F(GameSceneFromStartup, ASaveThatCannotBeWrittenIsToldOnTheGameScreen) {
  const auto saveFile = folder_.path() / save::kSaveFileName;
  std::filesystem::remove(saveFile);
  std::filesystem::create_directories(saveFile / "taken");
  page_->Navigation()->MusicButtonClick();
  const std::string notice =
      shell::SaveNoticeText(shell::SaveNotice{save::LoadNotice::kNone, 0, true}, page_->user_language());
  ASSERT_FALSE(notice.empty());
  EXPECT_NE(page_->StateJson().find("\"warning\":" + engine::JsonQuote(notice)), std::string::npos);
  auto* splash = engine_->FindController<shell::SplashScreen>();
  EXPECT_EQ(splash->TakeSaveNotice(page_->user_language()), "");  // told already
  std::filesystem::remove_all(saveFile);
}

}  // namespace
}  // namespace pelorine::game

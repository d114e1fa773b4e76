// The reminders the game scene leaves in the data folder when it goes to the
// background and takes back when it returns, from the real start-up on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "app/script_runner.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "game/game_controllers.h"
#include "game/game_page.h"
#include "services/desktop_services.h"
#include "services/file_io.h"
#include "services/file_remote_config.h"
#include "services/scratch_folder.h"
#include "shell/shell_controllers.h"
#include "shell/splash_screen.h"

namespace pelorine::app {
namespace {

using services::DesktopNotifications;
using std::chrono::minutes;

// One run of the game over a data folder, wired as the app wires it: one
// virtual clock for the frames, the record and the services; no D-Bus. A
// first run starts in Turkish; `language` is then the player's choice.
class GameRun {
 public:
  explicit GameRun(const std::filesystem::path& folder, std::string_view language = "en")
      : language_(language) {
    services::DesktopServiceOptions options;
    options.dataFolder = folder;
    options.seed = 1;
    auto log = std::make_unique<services::MemoryLog>();
    log_ = log.get();
    options.log = std::move(log);
    auto clock = std::make_unique<base::VirtualClock>(base::LocalDateTime{2026, 1, 1, 12, 0, 0});
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.environment = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    services_ = services::MakeDesktopServices(std::move(options));
    shell::AddShellControllers(registry_, services_.context);
    registry_.Add("GamePage", game::GamePageOnStartupRecord(services_.context));
    engine::EngineConfig config;
    config.resourceRoots = {PELORINE_SOURCE_DIR "/game/tests/fixture", PELORINE_DATA_DIR};
    config.dataFolder = folder;
    config.deviceLanguage = language_;
    engine_ = std::make_unique<engine::Engine>(backend_, *clock_, registry_, config);
    engine_->SetBackgroundWork([n = services_.notifications] { n->DeliverDue(); });
  }

  Status Boot() {
    if (auto booted = engine_->Boot(0); !booted) return booted;
    for (int i = 0; i < 600 && engine_->SceneIndex() != 1; ++i) engine_->RunFrame();
    if (engine_->SceneIndex() != 1) return Fail("the game scene did not open");
    if (auto chosen = Saves().updateUserLanguage(language_); !chosen) return chosen;
    return Play("wait 0.3");
  }

  Status Play(std::string_view script) {
    auto commands = ParseScript(script);
    if (!commands) return commands.error();
    std::ostringstream out;
    auto played = ScriptRunner(*engine_, clock_, out).Run(*commands);
    if (!played) ADD_FAILURE() << played.error().message << out.str();
    return played;
  }

  save::SaveManager& Saves() { return engine_->FindController<shell::SplashScreen>()->savemanager(); }
  [[nodiscard]] std::string LastPlayed() { return Saves().getAltinTarih(); }
  services::MemoryLog& Log() { return *log_; }
  // The settings switch's own handler (its button is on the home screen).
  void FlipNotificationSwitch() {
    engine_->FindController<game::GamePage>()->Navigation()->NotificationButtonClick();
  }

 private:
  std::string language_;
  services::DesktopServices services_;
  base::VirtualClock* clock_ = nullptr;
  services::MemoryLog* log_ = nullptr;
  engine::HeadlessBackend backend_;
  engine::ControllerRegistry registry_;
  std::unique_ptr<engine::Engine> engine_;
};

std::vector<DesktopNotifications::Pending> Schedule(const std::filesystem::path& folder) {
  auto text = services::ReadWholeFile(folder / services::kNotificationsFileName);
  if (!text) ADD_FAILURE() << text.error().message;
  auto parsed = DesktopNotifications::FromJson(text ? *text : "");
  if (!parsed) ADD_FAILURE() << parsed.error().message;
  return parsed ? parsed->pending : std::vector<DesktopNotifications::Pending>{};
}

TEST(RemindersInTheGameScene, BackgroundLeavesTheTwoRemindersAndComingBackCancelsThem) {
  struct Case {
    const char *language, *remoteConfig, *pausedAt;
    int delay;
    const char *title, *content, *retention;
  };
  const Case cases[] = {
      {"en", "", "2026-01-05T10:00", 2130, "Pelorine: Tamsket", "How about solving some new puzzles?",
       "Here are your 100 coins."},
      {"ru", "", "2026-01-05T22:00", 2850, "Pelorine: Tamsket", "Как насчёт новых головоломок?",
       "Вот ваши 100 монет."},
      {"en", R"({"iap_optimized": 1})", "2026-01-05T21:29:30", 1440, "Pelorine: Tamsket",
       "How about solving some new puzzles?", "Here are your 25 coins."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pausedAt);
    services::ScratchFolder folder;
    if (*c.remoteConfig != '\0') {
      ASSERT_TRUE(
          services::WriteFileAtomically(folder.path() / services::kRemoteConfigFileName, c.remoteConfig));
    }
    GameRun run(folder.path(), c.language);
    ASSERT_TRUE(run.Boot());
    ASSERT_TRUE(run.Play(std::string("clock ") + c.pausedAt + "\npause"));
    EXPECT_EQ(run.LastPlayed(), "2026-01-05");

    const auto pending = Schedule(folder.path());
    ASSERT_EQ(pending.size(), 2U);
    EXPECT_EQ(pending[0].request.delay, minutes(c.delay));
    EXPECT_EQ(pending[0].request.text, c.content);
    EXPECT_FALSE(pending[0].request.repeatEvery.has_value());
    EXPECT_EQ(pending[1].request.delay, minutes(c.delay + 1440));
    EXPECT_EQ(pending[1].request.text, c.retention);
    EXPECT_EQ(pending[1].request.repeatEvery, minutes(1440));
    EXPECT_NE(pending[0].request.id, pending[1].request.id);
    for (const auto& p : pending) {
      const services::NotificationRequest& r = p.request;
      EXPECT_EQ(r.title, c.title);
      EXPECT_EQ(r.ticker, c.title);
      EXPECT_TRUE(r.sound && r.vibrate && r.light && r.exactTiming);
      EXPECT_EQ(std::tuple(r.lightColour.red, r.lightColour.green, r.lightColour.blue, r.lightColour.alpha),
                std::tuple(1.0F, 0.0F, 1.0F, 1.0F));
      EXPECT_EQ(r.lightOn, std::chrono::milliseconds(1000));
      EXPECT_EQ(r.lightOff, std::chrono::milliseconds(1000));
      EXPECT_EQ(r.smallIcon, "star");
      EXPECT_NEAR(r.smallIconColour.green, 172.0 / 255, 1e-6);
      EXPECT_NEAR(r.smallIconColour.blue, 213.0 / 255, 1e-6);
      EXPECT_EQ(r.largeIcon, "app_icon");
      EXPECT_EQ(base::LocalDateTime::FromSeconds(p.scheduledAt).ToString().substr(0, 16),
                std::string(c.pausedAt).substr(0, 16));
    }

    // Back the next morning: nothing pending, nothing new, the date moves on.
    ASSERT_TRUE(run.Play("clock 2026-01-06T08:00\nresume\nframes 2"));
    EXPECT_TRUE(Schedule(folder.path()).empty());
    EXPECT_EQ(run.LastPlayed(), "2026-01-06");
  }
}

// An earlier run left reminders; in this one the player switches them off in
// settings. Going away and coming back still stamps the date, and leaves
// those reminders as they were; switched on again, the next trip away sets
// them afresh.
TEST(RemindersInTheGameScene, SwitchedOffTheDateIsStampedAndPendingRemindersStay) {
  services::ScratchFolder folder;
  {
    GameRun earlier(folder.path());
    ASSERT_TRUE(earlier.Boot());
    ASSERT_TRUE(earlier.Play("clock 2026-01-05T10:00\npause"));
  }
  const auto left = Schedule(folder.path());
  ASSERT_EQ(left.size(), 2U);

  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot());
  run.FlipNotificationSwitch();
  ASSERT_TRUE(run.Play("expect state notification 0"));
  ASSERT_TRUE(run.Play("clock 2026-01-06T09:00\npause"));
  EXPECT_EQ(run.LastPlayed(), "2026-01-06");
  EXPECT_EQ(Schedule(folder.path()), left);
  ASSERT_TRUE(run.Play("clock 2026-01-06T11:00\nresume\nframes 2"));
  EXPECT_EQ(Schedule(folder.path()), left);
  ASSERT_TRUE(run.Play("clock 2026-01-07T09:00\npause\nclock 2026-01-08T09:00\nresume\nframes 2"));
  EXPECT_EQ(run.LastPlayed(), "2026-01-08");

  run.FlipNotificationSwitch();
  ASSERT_TRUE(run.Play("expect state notification 1\nclock 2026-01-09T10:00\npause"));
  const auto fresh = Schedule(folder.path());
  ASSERT_EQ(fresh.size(), 2U);
  EXPECT_EQ(fresh[0].request.delay, minutes(2130));
  EXPECT_GT(fresh[0].scheduledAt, left[0].scheduledAt);
}

// A schedule file that cannot be read is replaced at start; the game goes on
// and its next trip to the background writes a good one.
TEST(RemindersInTheGameScene, ACorruptScheduleIsReplaced) {
  services::ScratchFolder folder;
  ASSERT_TRUE(services::WriteFileAtomically(folder.path() / services::kNotificationsFileName,
                                            R"({"lastId": 3, "reminders": [{"id": "one"}]})"));
  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot());
  EXPECT_THAT(run.Log().Lines(),
              ::testing::Contains(::testing::HasSubstr("notifications.json: unreadable, replaced by an empty "
                                                       "schedule")));
  EXPECT_TRUE(Schedule(folder.path()).empty());
  ASSERT_TRUE(run.Play("clock 2026-01-05T10:00\npause"));
  EXPECT_EQ(Schedule(folder.path()).size(), 2U);
}

}  // namespace
}  // namespace pelorine::app

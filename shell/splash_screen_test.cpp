#include "shell/splash_screen.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/backends/headless/headless_backend.h"
#include "save/nrbf_reader.h"
#include "services/desktop_services.h"
#include "services/file_io.h"
#include "services/scratch_folder.h"
#include "shell/shell_controllers.h"

namespace pelorine::shell {
namespace {

// The start-up scene over a scratch data folder, with an ad service that
// never answers so the scene stays up for as long as a test looks at it.
class StartupScene : public ::testing::Test {
 protected:
  void Boot() {
    services::DesktopServiceOptions options;
    options.dataFolder = folder_.path();
    options.seed = 1;
    auto log = std::make_unique<services::MemoryLog>();
    log_ = log.get();
    options.log = std::move(log);
    options.ads.initialization = services::StandInAdSettings::Initialization::kNever;
    options.environment = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    services_ = services::MakeDesktopServices(std::move(options));
    AddShellControllers(registry_, services_.context);
    engine::EngineConfig config;
    config.resourceRoots = {PELORINE_DATA_DIR};
    config.dataFolder = folder_.path();
    config.deviceLanguage = "ru";
    engine_ = std::make_unique<engine::Engine>(backend_, clock_, registry_, config);
    const auto booted = engine_->Boot(0);
    ASSERT_TRUE(booted) << booted.error().message;
  }

  services::ScratchFolder folder_;
  services::MemoryLog* log_ = nullptr;
  services::DesktopServices services_;
  engine::HeadlessBackend backend_;
  base::VirtualClock clock_{base::LocalDateTime{2026, 1, 1, 12, 0, 0}};
  engine::ControllerRegistry registry_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(StartupScene, HoldsEveryNameTheCodeLooksUpAndLogsNoError) {
  Boot();
  constexpr std::array kNames{"loadingProgressIcImage",       "LoadingProgressPanel",
                              "PrivacyPolicyPanel1",          "PrivacyPolicyPanel2",
                              "PrivacyPolicyPanel3",          "PrivacyPolicy1TickImage",
                              "PrivacyPolicy1NotTickImage",   "PrivacyPolicy1TickButton",
                              "PrivacyPolicy1PlayButtonText", "PrivacyPolicy1LearnMoreButtonText",
                              "PrivacyPolicy2PlayButtonText", "PrivacyPolicy2PrivacySettingsButtonText",
                              "PrivacyPolicy3TickAdsButton",  "PrivacyPolicy3PlayButtonText",
                              "PrivacyPolicy3BackButtonText", "PrivacyPolicy3Info3ButtonText",
                              "PrivacyPolicy1TitleText",      "PrivacyPolicy1InfoText",
                              "PrivacyPolicy1TickText",       "PrivacyPolicy2TitleText",
                              "PrivacyPolicy2InfoText",       "PrivacyPolicy2Image1Text",
                              "PrivacyPolicy2Image2Text",     "PrivacyPolicy2Image3Text",
                              "PrivacyPolicy3TickUsageText",  "PrivacyPolicy3TickAdsText",
                              "PrivacyPolicy3TitleText",      "PrivacyPolicy3Info1Text",
                              "PrivacyPolicy3Info2Text"};
  for (const char* name : kNames) EXPECT_NE(engine_->FindNode(name), nullptr) << name;
  for (int i = 0; i < 3; ++i) engine_->RunFrame();
  for (const auto& entry : log_->Entries()) EXPECT_NE(entry.level, services::LogLevel::kError) << entry.line;
  EXPECT_EQ(engine_->FindNode("PrivacyPolicy1InfoText")->Text().text.substr(0, 17), "We hope you enjoy");
}

TEST_F(StartupScene, TheSaveManagerWritesTheRecordTheScreenHolds) {
  Boot();
  engine_->RunFrame();
  auto* splash = engine_->FindController<SplashScreen>();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->usersDb.userLanguage, "ru");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "Users_v1.dat"));  // a first run writes nothing yet
  ASSERT_TRUE(splash->savemanager().updateUserLanguage("de"));
  EXPECT_EQ(splash->usersDb.userLanguage, "de");
  const auto bytes = services::ReadWholeFile(folder_.path() / "Users_v1.dat");
  ASSERT_TRUE(bytes) << bytes.error().message;
  const auto onDisk = save::nrbf::ReadDatabase(bytes.value());
  ASSERT_TRUE(onDisk) << onDisk.error().message;
  EXPECT_EQ(*onDisk, splash->usersDb);
}

}  // namespace
}  // namespace pelorine::shell

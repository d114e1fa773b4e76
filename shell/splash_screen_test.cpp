/*
 * Runs the start-up scene without a display, on a virtual clock and a scratch folder. Each scene
 * test puts its save files in place, calls Boot, runs frames and then looks at the SplashScreen
 * controller, the log and the folder. Together they cover the widget names, saving through the
 * manager, recovery from unreadable saves and a read-only folder. The last test checks
 * SaveNoticeText alone, with no engine.
 */
#include "shell/splash_screen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>

#include "engine/backends/headless/headless_backend.h"
#include "save/new_record.h"
#include "save/nrbf_reader.h"
#include "save/nrbf_writer.h"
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
  // Files a test wants loaded must be in the folder before the frames run. The function has to
  // return void, because ASSERT_TRUE leaves it with a plain return.
  void Boot() {
    services::DesktopServiceOptions options;
    options.dataFolder = folder_.path();
    options.seed = 1;
    auto log = std::make_unique<services::MemoryLog>();
    // The raw pointer is taken before ownership moves into the options; it is good for as long as
    // services_ holds the log.
    log_ = log.get();
    options.log = std::move(log);
    options.ads.initialization = services::StandInAdSettings::Initialization::kNever;
    // Answers every variable as unset, so the machine's own environment cannot change a result.
    options.environment = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    services_ = services::MakeDesktopServices(std::move(options));
    // The factories keep a reference to services_.context. It is a fixture member, so its address
    // stays the same when a test boots again.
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
  // Declared last so it is destroyed first, while the services, registry, clock and backend it
  // uses still exist.
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(StartupScene, HoldsEveryNameTheCodeLooksUpAndLogsNoError) {
  Boot();
  // Button labels are listed by their own names, such as "PrivacyPolicy1PlayButtonText", because
  // SetText falls back to the button without complaint when a label is missing.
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
  // BindButtons logs an error for each button it cannot find, so this catches a handler left
  // unbound.
  for (const auto& entry : log_->Entries()) EXPECT_NE(entry.level, services::LogLevel::kError) << entry.line;
  // The first 17 characters are English although the device is set to "ru", because SetText asks
  // for the base table whatever the language.
  EXPECT_EQ(engine_->FindNode("PrivacyPolicy1InfoText")->Text().text.substr(0, 17), "We hope you enjoy");
}

TEST_F(StartupScene, TheSaveManagerWritesTheRecordTheScreenHolds) {
  Boot();
  engine_->RunFrame();
  auto* splash = engine_->FindController<SplashScreen>();
  ASSERT_NE(splash, nullptr);
  // Comes from the device language set in Boot, by way of CreateDB.
  EXPECT_EQ(splash->usersDb.userLanguage, "ru");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "Users_v1.dat"));  // a first run writes nothing yet
  // Goes through the manager, which must change the screen's own record and write it out; the
  // checks below look at both.
  ASSERT_TRUE(splash->savemanager().updateUserLanguage("de"));
  EXPECT_EQ(splash->usersDb.userLanguage, "de");
  const auto bytes = services::ReadWholeFile(folder_.path() / "Users_v1.dat");
  ASSERT_TRUE(bytes) << bytes.error().message;
  const auto onDisk = save::nrbf::ReadDatabase(bytes.value());
  ASSERT_TRUE(onDisk) << onDisk.error().message;
  // Compares the whole record, so a field lost in writing or reading shows up too.
  EXPECT_EQ(*onDisk, splash->usersDb);
}

// What the start-up recovered reaches the home screen's notice; the good
// backup is never overwritten by the record that was refused.
TEST_F(StartupScene, TheNoticeSaysWhatTheStartUpRecovered) {
  auto good = save::NewDatabase(base::LocalDateTime{2025, 5, 1, 9, 0, 0}, "en");
  // The row that the "en" notice reads its level from, hence "level 57" in the expected texts.
  good.userTable[8].level = 57;
  const std::string backup = save::nrbf::WriteDatabase(good);
  // Written by the same writer as the good record, so it is refused for its language value and not
  // for a broken format.
  auto badLanguage = good;
  badLanguage.userLanguage = "dn";
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;  // puts Users_v1.dat in place
    bool withBackup;
    save::LoadNotice notice;
    std::string_view text;
  };
  // Besides the bad record, two things that are not regular files: a FIFO, where a plain open for
  // reading would wait for a writer, and a folder. The last case has no backup and so must end in
  // a new record.
  const Case cases[] = {
      {"bad language",
       [&](const auto& p) { std::ofstream(p, std::ios::binary) << save::nrbf::WriteDatabase(badLanguage); },
       true, save::LoadNotice::kRestoredFromBackup,
       "Your save could not be read; progress was restored from the last backup (level 57)."},
      {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, true,
       save::LoadNotice::kRestoredFromBackup, "(level 57)"},
      {"a folder, no backup", [](const auto& p) { std::filesystem::create_directory(p); }, false,
       save::LoadNotice::kStartedAfresh, "so the game starts afresh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left; an old set-aside file would make the count below 2.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      std::filesystem::remove_all(entry);
    c.make(folder_.path() / "Users_v1.dat");
    // The temporary stream closes at the end of the statement, so the backup is complete before
    // Boot.
    if (c.withBackup) std::ofstream(folder_.path() / "Users_v1.bak", std::ios::binary) << backup;
    Boot();
    engine_->RunFrame();
    auto* splash = engine_->FindController<SplashScreen>();
    ASSERT_NE(splash, nullptr);
    // Peeks without taking, so that TakeSaveNotice below still has something to tell.
    EXPECT_EQ(splash->PendingLoadNotice(), c.notice);
    // Holds for a restored record and for a new one alike.
    EXPECT_EQ(splash->usersDb.userTable.size(), 39u);
    if (c.withBackup) {
      EXPECT_EQ(splash->usersDb, good);
      EXPECT_EQ(services::ReadWholeFile(folder_.path() / "Users_v1.bak").value(), backup);
    }
    const std::string text = splash->TakeSaveNotice("en");
    // A search, not an equality, since two of the cases give just a fragment of the sentence.
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
    EXPECT_EQ(splash->TakeSaveNotice("en"), "");  // told once
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      asideCount += entry.path().filename().string().starts_with("Users_v1.dat.corrupt-") ? 1 : 0;
    // The refused entry must be kept under a new name, exactly once, whether it was a file, a FIFO
    // or a folder.
    EXPECT_EQ(asideCount, 1);
    // The engine goes before the services, because its controllers hold references to them.
    engine_.reset();
    services_ = {};
  }
}

// A folder that cannot be written: the session plays on and is told once.
TEST_F(StartupScene, AFolderThatCannotBeWrittenIsToldOnce) {
  // Permission bits do not stop root, so the saves would succeed and the test would fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  std::ofstream(folder_.path() / "Users_v1.dat", std::ios::binary)
      << save::nrbf::WriteDatabase(save::NewDatabase(base::LocalDateTime{2025, 5, 1, 9, 0, 0}, "tr"));
  // Read and execute still let the save be found and loaded, while no file can be created, renamed
  // or removed in the folder.
  std::filesystem::permissions(folder_.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  Boot();
  engine_->RunFrame();
  auto* splash = engine_->FindController<SplashScreen>();
  ASSERT_NE(splash, nullptr);
  // The start-up scene has no game banner, so the failure waits in the hooks' flag for the notice.
  EXPECT_FALSE(splash->savemanager().updateUserCoin(5, "tr").ok());
  // The record is Turkish, but the notice follows the language passed in.
  EXPECT_EQ(splash->TakeSaveNotice("en"),
            "Your progress cannot be saved: the game's folder cannot be written.");
  // Fails again, yet the next notice must be empty. A new SavesNotWritten call would set the flag
  // once more, so this expects the protocol to report just the first failure.
  EXPECT_FALSE(splash->savemanager().updateUserCoin(5, "tr").ok());
  EXPECT_EQ(splash->TakeSaveNotice("en"), "");
  // Gives back write access so that the folder's contents can be deleted.
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all);
}

TEST(SaveNoticeText, OneNoticePerOutcomeInThePlayersLanguage) {
  using save::LoadNotice;
  struct Case {
    SaveNotice notice;
    std::string_view language, text;
  };
  // The first case shows that a level alone produces no text, "de" checks the English fallback,
  // and the last one joins a load sentence and the failed-save sentence with a single space.
  const Case cases[] = {
      {{LoadNotice::kNone, 3, false}, "en", ""},
      {{LoadNotice::kBackupInMemory, 12, false},
       "en",
       "Your save could not be read; playing from the last backup (level 12). Nothing is saved this time."},
      {{LoadNotice::kNewRecordInMemory, 1, false},
       "de",
       "Your save could not be read; the game starts afresh and nothing is saved this time."},
      {{LoadNotice::kRestoredFromBackup, 4, false},
       "tr",
       "Kayıt okunamadı; ilerlemen son yedekten geri yüklendi (seviye 4)."},
      {{LoadNotice::kStartedAfresh, 1, true},
       "ru",
       "Сохранение не прочиталось; игра начинается заново. Старый файл сохранён. "
       "Прогресс не сохраняется: в папку игры нельзя записать."},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveNoticeText(c.notice, c.language), c.text);
}

}  // namespace
}  // namespace pelorine::shell

// Holds the player record for the run and the save protocol behind it, until
// the start-up screen owns them: loads Users_v1.dat (or its backup), makes a
// first-run record otherwise, and hands SaveManager to the game screen.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "save/posix_file_system.h"
#include "save/save_hooks.h"
#include "save/save_manager.h"
#include "save/save_protocol.h"
#include "services/log.h"
#include "texts/localizable.h"

namespace pelorine::app {

class UsersDbOwner final : public save::SceneQuery,
                           public save::DiskSpaceAnalytics,
                           public save::TextLookup,
                           public save::WarningBanner,
                           public save::LogSink {
 public:
  // `log` and `engine` outlive the owner; so does `files`, when a test gives
  // its own file operations (the real ones otherwise).
  UsersDbOwner(engine::Engine& engine, services::Log& log, save::FileSystem* files = nullptr);

  // Loads or creates the record; an error when the folder cannot be written.
  Status Load(std::string_view deviceLanguage);

  [[nodiscard]] save::SaveManager& Manager() { return *manager_; }
  // Moves the record's saved level of `language` to `level` and writes it, so
  // a test, a benchmark or a soak shard can start anywhere.
  Status MoveToLevel(std::string_view language, int level);

  // The save file read back from disk, for checks that it matches the game.
  struct Reloaded {
    Reloaded(Database_v1::Database db, save::SaveProtocol& protocol, const base::LocalClock& clock)
        : usersDb(std::move(db)), manager(usersDb, protocol, clock) {}
    Database_v1::Database usersDb;
    save::SaveManager manager;
  };
  [[nodiscard]] Result<std::unique_ptr<Reloaded>> ReloadSaveFile();
  [[nodiscard]] Database_v1::Database& usersDb() { return usersDb_; }
  [[nodiscard]] const texts::Localizable& lclz() const { return lclz_; }

  // Hooks of the save protocol.
  [[nodiscard]] std::string ActiveSceneName() const override { return engine_.SceneName(); }
  void NotEnoughDiskSpace() override { log_.Warning("NOT_ENOUGH_DISK_SPACE"); }
  void NotEnoughDiskSpaceOriginal() override { log_.Warning("NOT_ENOUGH_DISK_SPACE_ORIGINAL"); }
  [[nodiscard]] std::string getString(std::string_view key, std::string_view language) const override {
    return std::string(lclz_.getString(key, language));
  }
  void showWarning(std::string_view text, int seconds) override;
  void Log(std::string_view line) override { log_.Info(line); }

 private:
  engine::Engine& engine_;
  services::Log& log_;
  texts::Localizable lclz_;
  save::PosixFileSystem posix_;
  save::FileSystem& files_;
  Database_v1::Database usersDb_;
  std::unique_ptr<save::SaveProtocol> protocol_;
  std::unique_ptr<save::SaveManager> manager_;
};

}  // namespace pelorine::app

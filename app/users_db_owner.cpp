#include "app/users_db_owner.h"

#include <system_error>

#include "game/game_page.h"
#include "save/new_record.h"

namespace pelorine::app {

UsersDbOwner::UsersDbOwner(engine::Engine& engine, services::Log& log, save::FileSystem* files)
    : engine_(engine), log_(log), files_(files != nullptr ? *files : posix_) {}

void UsersDbOwner::showWarning(std::string_view text, int seconds) {
  if (auto* page = engine_.FindController<game::GamePage>())
    page->showWarning(text, static_cast<float>(seconds));
}

Result<std::unique_ptr<UsersDbOwner::Reloaded>> UsersDbOwner::ReloadSaveFile() {
  auto loaded = protocol_->Load(save::kSaveFileName);
  if (!loaded) return loaded.error();
  if (!loaded->has_value()) return Error{"not a valid save record"};
  return std::make_unique<Reloaded>(std::move(**loaded), *protocol_, engine_.Clock());
}

Status UsersDbOwner::MoveToLevel(std::string_view language, int level) {
  const int row = save::SaveManager::getUserSira(language);
  if (row < 0) return Fail("no player row for language " + std::string(language));
  // One level short, then the record's own step, which also writes the file.
  usersDb_.userTable[static_cast<std::size_t>(row)].level = level - 1;
  return manager_->updateUserLevel(language);
}

Status UsersDbOwner::Load(std::string_view deviceLanguage) {
  std::error_code ec;
  std::filesystem::create_directories(engine_.DataFolder(), ec);
  if (ec)
    return Error{"cannot create the data folder " + engine_.DataFolder().string() + ": " + ec.message()};
  protocol_ = std::make_unique<save::SaveProtocol>(save::SaveProtocolDeps{
      files_, engine_.DataFolder(), engine_.Clock(), *this, *this, *this, *this, *this});
  auto loaded = protocol_->LoadWithRecovery();
  if (!loaded) return loaded.error();
  const bool fresh = !loaded->record.has_value();
  usersDb_ = fresh ? save::NewDatabase(engine_.Clock().Now(), std::string(deviceLanguage))
                   : std::move(*loaded->record);
  manager_ = std::make_unique<save::SaveManager>(usersDb_, *protocol_, engine_.Clock());
  if (fresh) {
    if (auto saved = protocol_->Save(usersDb_); !saved.ok()) return saved.error();
  }
  return {};
}

}  // namespace pelorine::app

// The write protocol, the read path and the recovery from an unreadable file.
#include "save/save_protocol.h"

#include <fmt/format.h>

#include <cerrno>

#include "save/language_rows.h"
#include "save/nrbf_reader.h"
#include "save/nrbf_writer.h"

namespace pelorine::save {

Result<SaveOutcome> SaveProtocol::Save(const Database_v1::Database& dbv1) {
  nrbf::WriteDatabase(dbv1, buffer_);
  const Status probe = d_.files.WriteDurably(PathOf(kProbeFileName), buffer_);
  if (probe.ok()) return SaveOriginal();
  if (!IsDiskFull(probe.error())) return probe.error();
  d_.log.Log(fmt::format("Save skipped, storage is full: {}", probe.error().message));
  if (InGameScene()) {
    d_.analytics.NotEnoughDiskSpace();
    d_.warnings.showWarning(d_.texts.getString("nospace", dbv1.userLanguage.value_or("")), 10);
  }
  return SaveOutcome::kDiskFull;
}

Result<SaveOutcome> SaveProtocol::SaveOriginal() {
  Status done = d_.files.Rename(PathOf(kProbeFileName), PathOf(kSaveFileName));
  if (done.ok()) done = d_.files.SyncFolder(d_.folder);
  if (done.ok()) return SaveOutcome::kSaved;
  if (!IsDiskFull(done.error())) return done.error();
  d_.log.Log(fmt::format("Save file not replaced, storage is full: {}", done.error().message));
  if (InGameScene()) d_.analytics.NotEnoughDiskSpaceOriginal();
  return SaveOutcome::kDiskFull;
}

Result<std::optional<Database_v1::Database>> SaveProtocol::Load(std::string_view filename) {
  auto bytes = d_.files.ReadAll(PathOf(filename), kMaxSaveFileBytes);
  std::string problem;
  if (!bytes.ok()) {
    if (bytes.error().code != EFBIG) return bytes.error();
    problem = bytes.error().message;
  } else {
    auto record = nrbf::ReadDatabase(*bytes);
    if (record.ok() && record->userTable.size() >= kLanguageRows.size()) {
      return std::optional<Database_v1::Database>(std::move(record).value());
    }
    problem = record.ok() ? fmt::format("userTable has {} rows, expected {}", record->userTable.size(),
                                        kLanguageRows.size())
                          : record.error().message;
  }
  d_.log.Log("Error deserializing data: " + problem);
  return std::optional<Database_v1::Database>();
}

Result<bool> SaveProtocol::CheckIfFileCreated(std::string_view filename) {
  return d_.files.Exists(PathOf(filename));
}

Status SaveProtocol::WriteAtomically(std::string_view bytes, std::string_view filename) {
  Status done = d_.files.WriteDurably(PathOf(kProbeFileName), bytes);
  if (done.ok()) done = d_.files.Rename(PathOf(kProbeFileName), PathOf(filename));
  if (done.ok()) done = d_.files.SyncFolder(d_.folder);
  return done;
}

Result<std::filesystem::path> SaveProtocol::MoveAside(std::string_view filename) {
  const base::LocalDateTime t = d_.clock.Now();
  const std::string base = fmt::format("{}.corrupt-{:04}{:02}{:02}{:02}{:02}{:02}", filename, t.year, t.month,
                                       t.day, t.hour, t.minute, t.second);
  // Two failures within one second must not overwrite the first copy.
  std::string name = base;
  for (int n = 1;; ++n) {
    auto taken = d_.files.Exists(PathOf(name));
    if (!taken.ok()) return taken.error();
    if (!*taken) break;
    name = fmt::format("{}-{}", base, n);
  }
  Status moved = d_.files.Rename(PathOf(filename), PathOf(name));
  if (moved.ok()) moved = d_.files.SyncFolder(d_.folder);
  if (!moved.ok()) return moved.error();
  return PathOf(name);
}

Result<LoadedSave> SaveProtocol::LoadWithRecovery() {
  auto mainExists = CheckIfFileCreated(kSaveFileName);
  if (!mainExists.ok()) return mainExists.error();
  LoadedSave result;
  if (*mainExists) {
    auto loaded = Load(kSaveFileName);
    if (!loaded.ok()) return loaded.error();
    if (loaded->has_value()) {
      result.record = std::move(*loaded);
      const Status backup = WriteAtomically(nrbf::WriteDatabase(*result.record), kBackupFileName);
      if (!backup.ok())
        d_.log.Log(fmt::format("Could not refresh {}: {}", kBackupFileName, backup.error().message));
      return result;
    }
    auto aside = MoveAside(kSaveFileName);
    if (!aside.ok()) return aside.error();
    d_.log.Log(fmt::format("Unreadable save file moved to {}", aside->filename().string()));
  }
  auto backupExists = CheckIfFileCreated(kBackupFileName);
  if (!backupExists.ok()) return backupExists.error();
  if (*backupExists) {
    auto backup = Load(kBackupFileName);
    if (!backup.ok()) return backup.error();
    if (backup->has_value()) {
      d_.log.Log(fmt::format("Progress restored from {}", kBackupFileName));
      result.record = std::move(*backup);
      result.notice = LoadNotice::kRestoredFromBackup;
      return result;
    }
  }
  if (*mainExists) {
    d_.log.Log("No readable copy of the save file is left; starting a new record");
    result.notice = LoadNotice::kStartedAfresh;
  }
  return result;
}

}  // namespace pelorine::save

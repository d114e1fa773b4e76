// The write protocol, the read path and the recovery from an unreadable file.
#include "save/save_protocol.h"

#include <fmt/format.h>

#include <cerrno>

#include "save/nrbf_reader.h"
#include "save/nrbf_writer.h"
#include "save/record_checks.h"

namespace pelorine::save {

// Turns a record into bytes, puts them on disk through a temporary file, and brings a record back
// at start-up even when the save file is refused. Save fills buffer_, WriteProbe flushes it under
// the temporary name, and SaveOriginal renames that over the save file. LoadWithRecovery examines
// the save file first and refreshes the backup from a good one; otherwise it moves the bad one
// aside and tries the backup. If that move fails, held_ is set and later saves write nothing, so
// recovery has to run before the first Save.
Result<SaveOutcome> SaveProtocol::Save(const Database_v1::Database& dbv1) {
  if (held_) return SaveOutcome::kHeld;
  nrbf::WriteDatabase(dbv1, buffer_);
  const Status probe = WriteProbe(buffer_);
  if (probe.ok()) return SaveOriginal();
  if (!IsDiskFull(probe.error())) return Trouble(probe.error());
  d_.log.Log(fmt::format("Save skipped, storage is full: {}", probe.error().message));
  if (InGameScene()) {
    d_.analytics.NotEnoughDiskSpace();
    d_.warnings.showWarning(d_.texts.getString("nospace", dbv1.userLanguage.value_or("")), 10);
  }
  return SaveOutcome::kDiskFull;
}

// Expects the flushed probe that Save has just written. held_ is checked again because this method
// is public and can be called without Save.
Result<SaveOutcome> SaveProtocol::SaveOriginal() {
  if (held_) return SaveOutcome::kHeld;
  Status done = d_.files.Rename(PathOf(kProbeFileName), PathOf(kSaveFileName));
  // The rename changes a folder entry, and flushing the folder is what makes that change survive a
  // power loss.
  if (done.ok()) done = d_.files.SyncFolder(d_.folder);
  if (done.ok()) return SaveOutcome::kSaved;
  if (!IsDiskFull(done.error())) return Trouble(done.error());
  d_.log.Log(fmt::format("Save file not replaced, storage is full: {}", done.error().message));
  if (InGameScene()) d_.analytics.NotEnoughDiskSpaceOriginal();
  return SaveOutcome::kDiskFull;
}

// Hands the error back so that callers can return it directly. Both callers deal with a full disk
// first, so that case does not use up the single report.
Error SaveProtocol::Trouble(Error error) {
  if (!troubleTold_ && d_.trouble != nullptr) d_.trouble->SavesNotWritten(error.message);
  troubleTold_ = true;
  return error;
}

namespace {

// The record the bytes hold, when it reads and the game can play it.
Result<Database_v1::Database> PlayableRecord(std::string_view bytes) {
  auto record = nrbf::ReadDatabase(bytes);
  if (!record.ok()) return record.error();
  if (const Status playable = CheckPlayable(*record); !playable.ok()) return playable.error();
  return record;
}

}  // namespace

Result<std::optional<Database_v1::Database>> SaveProtocol::Load(std::string_view filename) {
  auto bytes = d_.files.ReadAll(PathOf(filename), kMaxSaveFileBytes);
  std::string problem;
  if (!bytes.ok()) {
    // Too large is a verdict on the content, so it ends as an empty result like a broken record.
    // Other read failures, such as ENOENT, go back as errors.
    if (bytes.error().code != EFBIG) return bytes.error();
    problem = bytes.error().message;
  } else {
    auto record = PlayableRecord(*bytes);
    if (record.ok()) return std::optional<Database_v1::Database>(std::move(record).value());
    problem = record.error().message;
  }
  d_.log.Log("Error deserializing data: " + problem);
  return std::optional<Database_v1::Database>();
}

Result<bool> SaveProtocol::CheckIfFileCreated(std::string_view filename) {
  return d_.files.Exists(PathOf(filename));
}

SaveProtocol::Examined SaveProtocol::Examine(std::string_view filename) {
  Examined found;
  auto kind = d_.files.Kind(PathOf(filename));
  if (kind.ok() && *kind == EntryKind::kMissing) return found;
  // From here on the file counts as present, even when its kind could not be told, so a failed
  // lookup is not mistaken for a first run.
  found.present = true;
  if (!kind.ok()) {
    found.problem = kind.error().message;
    return found;
  }
  // A folder, FIFO or link is refused by the read itself, without blocking.
  auto bytes = d_.files.ReadAll(PathOf(filename), kMaxSaveFileBytes);
  if (!bytes.ok()) {
    found.problem = bytes.error().message;
    return found;
  }
  auto record = PlayableRecord(*bytes);
  if (!record.ok()) {
    found.problem = record.error().message;
    return found;
  }
  found.record = std::move(record).value();
  return found;
}

// The probe's name is ours alone: anything else found there, or a probe
// left unwritable, is kept aside rather than written through or waited on.
Status SaveProtocol::WriteProbe(std::string_view bytes) {
  auto kind = d_.files.Kind(PathOf(kProbeFileName));
  if (!kind.ok()) return kind.error();
  const auto setAside = [this]() -> Status {
    auto aside = MoveAside(kProbeFileName);
    if (!aside.ok()) return aside.error();
    d_.log.Log(fmt::format("{} was in the way; moved to {}", kProbeFileName, aside->filename().string()));
    return Ok();
  };
  if (*kind == EntryKind::kOther) {
    if (Status aside = setAside(); !aside.ok()) return aside;
  }
  Status written = d_.files.WriteDurably(PathOf(kProbeFileName), bytes);
  // Only an existing regular file earns one retry: with nothing there, the refusal cannot come
  // from an old probe. If moving it fails, the first write error is returned.
  if (!written.ok() && *kind == EntryKind::kRegular &&
      (written.error().code == EACCES || written.error().code == EPERM) && setAside().ok()) {
    written = d_.files.WriteDurably(PathOf(kProbeFileName), bytes);
  }
  return written;
}

// Used for the backup. Each step runs only if the one before succeeded, so a failed write leaves
// the old target alone.
Status SaveProtocol::WriteAtomically(std::string_view bytes, std::string_view filename) {
  Status done = WriteProbe(bytes);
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
  // With Users_v1.dat.corrupt-20240315123005 taken, the next names tried end in -1, then -2.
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
  LoadedSave result;
  Examined main = Examine(kSaveFileName);
  if (main.record) {
    result.record = std::move(main.record);
    // Only a record that passed every check may replace the last good copy.
    const Status backup = WriteAtomically(nrbf::WriteDatabase(*result.record), kBackupFileName);
    if (!backup.ok())
      d_.log.Log(fmt::format("Could not refresh {}: {}", kBackupFileName, backup.error().message));
    return result;
  }
  if (main.present) {
    d_.log.Log("Error deserializing data: " + main.problem);
    result.problem = main.problem;
    auto aside = MoveAside(kSaveFileName);
    if (aside.ok()) {
      result.movedAside = aside->filename().string();
      d_.log.Log(fmt::format("Unreadable save file moved to {}", result.movedAside));
    } else {
      // Writing now would replace the only copy of that file: play from memory.
      held_ = true;
      d_.log.Log(fmt::format("Unreadable save file left in place ({}); nothing is saved this run",
                             aside.error().message));
    }
  }
  // Also reached when the save file is simply missing, so a leftover backup still counts as
  // progress.
  Examined backup = Examine(kBackupFileName);
  if (backup.record) {
    d_.log.Log(fmt::format("Progress restored from {}", kBackupFileName));
    result.record = std::move(backup.record);
    // The backup is not copied to the save file's name here; the next Save that is not held
    // creates that file.
    result.notice = held_ ? LoadNotice::kBackupInMemory : LoadNotice::kRestoredFromBackup;
    return result;
  }
  if (backup.present) d_.log.Log(fmt::format("{} refused too: {}", kBackupFileName, backup.problem));
  // With neither file present this is a first run, and the notice stays kNone.
  if (main.present || backup.present) {
    d_.log.Log("No readable copy of the save file is left; starting a new record");
    result.notice = held_ ? LoadNotice::kNewRecordInMemory : LoadNotice::kStartedAfresh;
  }
  return result;
}

}  // namespace pelorine::save

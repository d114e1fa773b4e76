// Writes and reads "Users_v1.dat" so that it always holds a whole record: the
// new bytes go to "Temp.dat" (which doubles as the disk-space probe), are
// flushed, and then renamed over the save file. Unreadable files are moved
// aside, never overwritten, and the last good copy "Users_v1.bak" stands in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/local_clock.h"
#include "base/result.h"
#include "save/file_system.h"
#include "save/records.h"
#include "save/save_hooks.h"

namespace pelorine::save {

inline constexpr std::string_view kSaveFileName = "Users_v1.dat";
inline constexpr std::string_view kProbeFileName = "Temp.dat";
inline constexpr std::string_view kBackupFileName = "Users_v1.bak";
// Real records are a few dozen kilobytes; anything far larger is not a save.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{16} << 20;

// kHeld: nothing is written this run (see LoadNotice); the record lives in memory.
enum class SaveOutcome { kSaved, kDiskFull, kHeld };

// What the start-up screen should tell the player after loading.
enum class LoadNotice {
  kNone,
  kRestoredFromBackup,  // the save was refused and moved aside; the backup plays
  kStartedAfresh,       // neither the save nor the backup could be played
  // The refused save could not be moved aside: the run plays from memory
  // and writes nothing over either file, so both stay as they were.
  kBackupInMemory,
  kNewRecordInMemory,
};

struct LoadedSave {
  std::optional<Database_v1::Database> record;  // none: first run, or nothing readable
  LoadNotice notice = LoadNotice::kNone;
  std::string movedAside;  // the name the refused save file now has, if it was moved
  std::string problem;     // why the save file was refused (outside bytes escaped)
};

struct SaveProtocolDeps {
  FileSystem& files;
  std::filesystem::path folder;
  const base::LocalClock& clock;
  const SceneQuery& scene;
  DiskSpaceAnalytics& analytics;
  const TextLookup& texts;
  WarningBanner& warnings;
  LogSink& log;
  SaveTrouble* trouble = nullptr;  // told of the first failed save of a run
};

class SaveProtocol {
 public:
  explicit SaveProtocol(SaveProtocolDeps deps) : d_(std::move(deps)) {}

  // A full disk is reported to the player and analytics and is not an error:
  // the record stays in memory and the file keeps its last whole record.
  Result<SaveOutcome> Save(const Database_v1::Database& dbv1);
  // Second half of Save: puts the probe in place of the save file.
  Result<SaveOutcome> SaveOriginal();

  // None (with the fixed log line) when the file is not a valid save record.
  Result<std::optional<Database_v1::Database>> Load(std::string_view filename);
  Result<bool> CheckIfFileCreated(std::string_view filename);

  // The start-up path: the save file, else the backup, else nothing. A file
  // that cannot be read or played is never taken for a first run; file
  // trouble ends up in the notice, not in an error.
  Result<LoadedSave> LoadWithRecovery();

  // True once a refused save could not be moved aside: Save writes nothing.
  [[nodiscard]] bool SavesHeld() const { return held_; }

  [[nodiscard]] std::filesystem::path PathOf(std::string_view filename) const { return d_.folder / filename; }

 private:
  [[nodiscard]] bool InGameScene() const { return d_.scene.ActiveSceneName() == kGameSceneName; }
  // A file of the folder as the start-up finds it.
  struct Examined {
    bool present = false;
    std::optional<Database_v1::Database> record;  // set when it passed every check
    std::string problem;
  };
  Examined Examine(std::string_view filename);
  Status WriteProbe(std::string_view bytes);
  Status WriteAtomically(std::string_view bytes, std::string_view filename);
  Result<std::filesystem::path> MoveAside(std::string_view filename);
  Error Trouble(Error error);

  SaveProtocolDeps d_;
  std::string buffer_;
  bool held_ = false;
  bool troubleTold_ = false;
};

}  // namespace pelorine::save

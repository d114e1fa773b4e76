// Small seams through which the save protocol reaches the rest of the game:
// the active scene, analytics, the warning banner, texts, failed saves and the
// log. The
// screens connect them; tests record what was asked of them.
#pragma once

#include <string>
#include <string_view>

namespace pelorine::save {

inline constexpr std::string_view kGameSceneName = "HomePage";

class SceneQuery {
 public:
  virtual ~SceneQuery() = default;
  [[nodiscard]] virtual std::string ActiveSceneName() const = 0;
};

class DiskSpaceAnalytics {
 public:
  virtual ~DiskSpaceAnalytics() = default;
  virtual void NotEnoughDiskSpace() = 0;          // "NOT_ENOUGH_DISK_SPACE", count 1
  virtual void NotEnoughDiskSpaceOriginal() = 0;  // "NOT_ENOUGH_DISK_SPACE_ORIGINAL", count 1
};

class TextLookup {
 public:
  virtual ~TextLookup() = default;
  [[nodiscard]] virtual std::string getString(std::string_view key, std::string_view language) const = 0;
};

class WarningBanner {
 public:
  virtual ~WarningBanner() = default;
  virtual void showWarning(std::string_view text, int seconds) = 0;
};

// A save that failed for a reason other than a full disk (a read-only
// folder, a file in the way): the player is told once per run.
class SaveTrouble {
 public:
  virtual ~SaveTrouble() = default;
  virtual void SavesNotWritten(std::string_view reason) = 0;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Log(std::string_view line) = 0;
};

}  // namespace pelorine::save

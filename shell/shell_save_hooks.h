// Connects the save protocol to the running game: the active scene, the
// analytics service, the texts, the warning banner of the game screen and the
// developer log.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "save/records.h"
#include "save/save_hooks.h"
#include "save/save_protocol.h"
#include "services/analytics_service.h"
#include "services/log.h"
#include "texts/localizable.h"

namespace pelorine::engine {
class Engine;
}

namespace pelorine::shell {

// What the home screen tells the player about the save file.
struct SaveNotice {
  save::LoadNotice load = save::LoadNotice::kNone;
  int restoredLevel = 0;         // the player's level in the record that plays
  bool savesNotWritten = false;  // a save of this run failed (not for a full disk)
};

// One or two sentences in the player's language (Turkish, Russian, else
// English); "" when there is nothing to tell.
std::string SaveNoticeText(const SaveNotice& notice, std::string_view language);

class ShellSaveHooks final : public save::SceneQuery,
                             public save::DiskSpaceAnalytics,
                             public save::TextLookup,
                             public save::WarningBanner,
                             public save::SaveTrouble,
                             public save::LogSink {
 public:
  ShellSaveHooks(const engine::Engine& engine, services::AnalyticsService& analytics, services::Log& log)
      : engine_(engine), analytics_(analytics), log_(log) {}

  [[nodiscard]] std::string ActiveSceneName() const override;
  void NotEnoughDiskSpace() override;
  void NotEnoughDiskSpaceOriginal() override;
  [[nodiscard]] std::string getString(std::string_view key, std::string_view language) const override;
  void showWarning(std::string_view text, int seconds) override;
  // Logged; shown at once on the game screen, else kept for the home
  // screen's notice (shown when it next opens).
  void SavesNotWritten(std::string_view reason) override;
  // The record whose language the notice is written in.
  void Watch(const Database_v1::Database& record) { record_ = &record; }
  void Log(std::string_view line) override { log_.Info(line); }

  // Whether a failed save still waits to be told; false after the first call.
  bool TakeSavesNotWritten() { return std::exchange(savesNotWritten_, false); }

 private:
  const engine::Engine& engine_;
  services::AnalyticsService& analytics_;
  services::Log& log_;
  texts::Localizable lclz_;
  bool savesNotWritten_ = false;
  const Database_v1::Database* record_ = nullptr;
};

}  // namespace pelorine::shell

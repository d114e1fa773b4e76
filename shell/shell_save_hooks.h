// Connects the save protocol to the running game: the active scene, the
// analytics service, the texts, the warning banner of the game screen and the
// developer log.
#pragma once

#include <string>
#include <string_view>

#include "save/save_hooks.h"
#include "services/analytics_service.h"
#include "services/log.h"
#include "texts/localizable.h"

namespace pelorine::engine {
class Engine;
}

namespace pelorine::shell {

class ShellSaveHooks final : public save::SceneQuery,
                             public save::DiskSpaceAnalytics,
                             public save::TextLookup,
                             public save::WarningBanner,
                             public save::LogSink {
 public:
  ShellSaveHooks(const engine::Engine& engine, services::AnalyticsService& analytics, services::Log& log)
      : engine_(engine), analytics_(analytics), log_(log) {}

  [[nodiscard]] std::string ActiveSceneName() const override;
  void NotEnoughDiskSpace() override;
  void NotEnoughDiskSpaceOriginal() override;
  [[nodiscard]] std::string getString(std::string_view key, std::string_view language) const override;
  void showWarning(std::string_view text, int seconds) override;
  void Log(std::string_view line) override { log_.Info(line); }

 private:
  const engine::Engine& engine_;
  services::AnalyticsService& analytics_;
  services::Log& log_;
  texts::Localizable lclz_;
};

}  // namespace pelorine::shell

#include "shell/shell_save_hooks.h"

#include "engine/engine.h"

namespace pelorine::shell {

std::string ShellSaveHooks::ActiveSceneName() const { return engine_.SceneName(); }

void ShellSaveHooks::NotEnoughDiskSpace() { analytics_.LogEvent("NOT_ENOUGH_DISK_SPACE", "count", 1); }

void ShellSaveHooks::NotEnoughDiskSpaceOriginal() {
  analytics_.LogEvent("NOT_ENOUGH_DISK_SPACE_ORIGINAL", "count", 1);
}

std::string ShellSaveHooks::getString(std::string_view key, std::string_view language) const {
  return std::string(lclz_.getString(key, language));
}

// The game screen shows the warnings while it lives; without one they go to the log.
void ShellSaveHooks::showWarning(std::string_view text, int seconds) {
  if (auto* banner = engine_.FindController<save::WarningBanner>()) {
    banner->showWarning(text, seconds);
  } else {
    log_.Warning(std::string(text));
  }
}

}  // namespace pelorine::shell

// Device facilities on a Linux desktop: the id comes from the data folder,
// the language from the locale variables, pages open through xdg-open, and
// there are no apps to share to.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/random_source.h"
#include "services/device_facilities.h"
#include "services/device_id_store.h"
#include "services/log.h"
#include "services/process_launcher.h"

namespace pelorine::services {

inline constexpr std::string_view kUrlOpener = "xdg-open";

class DesktopDeviceFacilities final : public DeviceFacilities {
 public:
  // Reads one environment variable; injected so tests choose the locale.
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;
  static Environment ProcessEnvironment();

  struct Settings {
    std::filesystem::path dataFolder;
    std::string storePageUrl;
  };

  DesktopDeviceFacilities(Settings settings, Log& log, base::RandomSource& random,
                          std::unique_ptr<ProcessLauncher> launcher, Environment environment);

  std::string DeviceId() override { return ids_.Get(); }
  [[nodiscard]] std::string DeviceLanguage() const override;
  [[nodiscard]] std::vector<std::string> InstalledPackages() const override { return {}; }
  Result<void> SharePlainText(std::string_view message, std::string_view package,
                              std::string_view chooserTitle) override;
  Result<void> OpenWebPage(std::string_view address) override;
  Result<void> OpenStorePage() override { return OpenWebPage(settings_.storePageUrl); }

  // "tr_TR.UTF-8" → "tr"; "C", "POSIX" and malformed values → "".
  static std::string LanguageOfLocale(std::string_view locale);

 private:
  Settings settings_;
  Log& log_;
  DeviceIdStore ids_;
  std::unique_ptr<ProcessLauncher> launcher_;
  Environment environment_;
};

}  // namespace pelorine::services

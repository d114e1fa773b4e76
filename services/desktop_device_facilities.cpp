#include "services/desktop_device_facilities.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "services/web_address.h"

namespace pelorine::services {

DesktopDeviceFacilities::Environment DesktopDeviceFacilities::ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());  // NOLINT(concurrency-mt-unsafe)
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

DesktopDeviceFacilities::DesktopDeviceFacilities(Settings settings, Log& log, base::RandomSource& random,
                                                 std::unique_ptr<ProcessLauncher> launcher,
                                                 Environment environment)
    : settings_(std::move(settings)),
      log_(log),
      ids_(settings_.dataFolder / kDeviceIdFileName, log, random),
      launcher_(std::move(launcher)),
      environment_(std::move(environment)) {}

std::string DesktopDeviceFacilities::LanguageOfLocale(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language.size() != 2) return {};
  std::string code;
  for (char c : language) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return {};
    code.push_back(c);
  }
  return code;
}

std::string DesktopDeviceFacilities::DeviceLanguage() const {
  // The order gettext honours; LANGUAGE may list several, the first counts.
  for (const std::string_view name : std::array<std::string_view, 3>{"LANGUAGE", "LC_ALL", "LANG"}) {
    const auto value = environment_(name);
    if (!value || value->empty()) continue;
    const std::string first = value->substr(0, value->find(':'));
    return LanguageOfLocale(first);
  }
  return {};
}

Result<void> DesktopDeviceFacilities::SharePlainText(std::string_view /*message*/, std::string_view package,
                                                     std::string_view /*chooserTitle*/) {
  return Fail("sharing to " + std::string(package) + " is not available on the desktop");
}

Result<void> DesktopDeviceFacilities::OpenWebPage(std::string_view address) {
  if (auto checked = CheckWebAddress(address); !checked) {
    log_.Warning("Not opening the page: " + checked.error().message);
    return checked;
  }
  const std::array<std::string, 2> argv{std::string(kUrlOpener), std::string(address)};
  auto launched = launcher_->Launch(argv);
  if (!launched) log_.Warning("Cannot open " + std::string(address) + ": " + launched.error().message);
  return launched;
}

}  // namespace pelorine::services

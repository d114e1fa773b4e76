// What the game asks of the device itself: its install id, language,
// installed apps, sharing, and opening web and store pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace pelorine::services {

class DeviceFacilities {
 public:
  virtual ~DeviceFacilities() = default;

  // Stable id of this install, used to log in to the cloud; "" when none.
  virtual std::string DeviceId() = 0;
  // Two-letter lower-case code of the device's language; "" when unknown.
  [[nodiscard]] virtual std::string DeviceLanguage() const = 0;
  // Package names of the installed apps the game may share to.
  [[nodiscard]] virtual std::vector<std::string> InstalledPackages() const = 0;
  // Plain-text share to one app, through the system chooser.
  virtual Result<void> SharePlainText(std::string_view message, std::string_view package,
                                      std::string_view chooserTitle) = 0;
  // Opens an http or https page in the browser.
  virtual Result<void> OpenWebPage(std::string_view address) = 0;
  // Opens this game's page in the store.
  virtual Result<void> OpenStorePage() = 0;
};

}  // namespace pelorine::services

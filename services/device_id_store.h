// The per-install device id: random, made once, kept in the data folder.
// Never derived from the machine's hardware or system ids.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/random_source.h"
#include "services/log.h"

namespace pelorine::services {

inline constexpr std::string_view kDeviceIdFileName = "device-id";

class DeviceIdStore {
 public:
  DeviceIdStore(std::filesystem::path file, Log& log, base::RandomSource& random);

  // 16 lower-case hexadecimal digits, the same on every run of this install.
  // A missing, corrupt or unreadable file gets a new id (logged); when the
  // new one cannot be stored it still holds for the rest of this run.
  const std::string& Get();

  static bool IsValid(std::string_view id);

 private:
  std::filesystem::path file_;
  Log& log_;
  base::RandomSource& random_;
  std::optional<std::string> id_;
};

}  // namespace pelorine::services

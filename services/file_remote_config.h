// Desktop remote configuration: the values come from a JSON file, either
// "remote-config.json" in the data folder or a file named on the command
// line. The fetch answers at once; a malformed file fails it, and so does
// anything that is not a regular file of at most 64 KiB (a FIFO, a link to
// /dev/zero), which is refused without waiting on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/local_clock.h"
#include "base/result.h"
#include "services/log.h"
#include "services/remote_config.h"

namespace pelorine::services {

inline constexpr std::string_view kRemoteConfigFileName = "remote-config.json";
// A real configuration is a few dozen bytes; a larger file is refused unread.
inline constexpr std::size_t kMaxRemoteConfigBytes = std::size_t{64} * 1024;

class FileRemoteConfig final : public RemoteConfig {
 public:
  using Values = std::map<std::string, std::int64_t, std::less<>>;

  struct Source {
    std::filesystem::path path;
    // A file named explicitly must exist; the data folder's may be absent.
    bool mustExist = false;
  };
  static Source InDataFolder(const std::filesystem::path& dataFolder);
  static Source Explicit(std::filesystem::path file);

  FileRemoteConfig(Source source, Log& log, const base::LocalClock& clock);

  // An object whose known keys hold integers that fit in 32 bits; other
  // keys are ignored whatever they hold. Errors name the offending key.
  static Result<Values> Parse(std::string_view json);

  void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
  void SetDefaults(std::span<const RemoteConfigDefault> defaults) override;
  void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> onDone) override;
  void FetchAndActivate() override;
  [[nodiscard]] RemoteConfigInfo Info() const override { return info_; }
  [[nodiscard]] std::int64_t GetInt(std::string_view key) const override;

 private:
  Result<Values> ReadSource() const;

  Source source_;
  Log& log_;
  const base::LocalClock& clock_;
  Values defaults_;
  Values fetched_;
  Values active_;
  bool haveFetched_ = false;
  RemoteConfigInfo info_;
};

}  // namespace pelorine::services

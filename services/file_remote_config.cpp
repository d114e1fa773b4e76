/*
 * Serves integer settings from a JSON file through three maps. Fetch parses the file into
 * fetched_, FetchAndActivate copies that to active_, and GetInt looks in active_ first and then in
 * defaults_, so newly fetched values stay invisible until activated. Callbacks run before the call
 * that takes them returns. A failed fetch leaves all three maps alone and only logs and records
 * the failure.
 */
#include "services/file_remote_config.h"

#include <simdjson.h>

#include <cerrno>
#include <limits>
#include <utility>

#include "services/file_io.h"

namespace pelorine::services {

namespace {

bool IsKnownKey(std::string_view key) {
  for (const RemoteConfigDefault& entry : kRemoteConfigDefaults) {
    if (entry.key == key) return true;
  }
  return false;
}

}  // namespace

FileRemoteConfig::Source FileRemoteConfig::InDataFolder(const std::filesystem::path& dataFolder) {
  return Source{dataFolder / kRemoteConfigFileName, false};
}

FileRemoteConfig::Source FileRemoteConfig::Explicit(std::filesystem::path file) {
  return Source{std::move(file), true};
}

FileRemoteConfig::FileRemoteConfig(Source source, Log& log, const base::LocalClock& clock)
    : source_(std::move(source)), log_(log), clock_(clock) {}

Result<FileRemoteConfig::Values> FileRemoteConfig::Parse(std::string_view json) {
  simdjson::dom::parser parser;
  // The parser may read beyond the end of the text, so it gets a copy with padding behind it.
  const simdjson::padded_string padded(json);
  simdjson::dom::element root;
  if (const auto error = parser.parse(padded).get(root); error != simdjson::SUCCESS) {
    return Fail(std::string("not valid JSON (") + simdjson::error_message(error) + ")");
  }
  simdjson::dom::object object;
  if (root.get_object().get(object) != simdjson::SUCCESS) return Fail("the top level is not a JSON object");

  Values values;
  for (const auto field : object) {
    const std::string_view key = field.key;
    if (!IsKnownKey(key)) continue;
    std::int64_t value = 0;
    // The type check also turns away unsigned values above the 64-bit signed range, so
    // 18446744073709551615 is "not an integer", while 4294967296 passes here and fails the range
    // check below.
    if (!field.value.is_int64() || field.value.get_int64().get(value) != simdjson::SUCCESS) {
      return Fail("\"" + std::string(key) + "\" is not an integer");
    }
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
      return Fail("\"" + std::string(key) + "\" is out of range");
    }
    // When a key appears twice, the later value wins.
    values.insert_or_assign(std::string(key), value);
  }
  return values;
}

Result<FileRemoteConfig::Values> FileRemoteConfig::ReadSource() const {
  auto text = base::ReadRegularFile(source_.path, kMaxRemoteConfigBytes);
  if (!text) {
    // Absence is forgiven only for the data folder's file: the empty set lets the fetch complete
    // and leaves the defaults in force. Other read errors still fail it.
    if (text.error().code == ENOENT && !source_.mustExist) return Values{};
    return text.error();
  }
  auto parsed = Parse(text.value());
  if (!parsed) return Fail(source_.path.string() + ": " + parsed.error().message);
  return parsed;
}

void FileRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
  onChecked(DependencyStatus::kAvailable);
}

void FileRemoteConfig::SetDefaults(std::span<const RemoteConfigDefault> defaults) {
  for (const RemoteConfigDefault& entry : defaults)
    defaults_.insert_or_assign(std::string(entry.key), entry.value);
}

void FileRemoteConfig::Fetch(std::chrono::seconds /*cacheExpiration*/,
                             std::function<void(FetchOutcome)> onDone) {
  auto values = ReadSource();
  const bool completed = values.ok();
  if (completed) {
    fetched_ = std::move(values).value();
    haveFetched_ = true;
    info_ = RemoteConfigInfo{LastFetchStatus::kSuccess, FetchFailureReason::kNone, clock_.UtcNow(), {}};
  } else {
    log_.Error("Remote configuration: " + values.error().message);
    // Only the status and reason change, so the time of the last successful fetch is kept.
    info_.lastFetchStatus = LastFetchStatus::kFailure;
    info_.failureReason = FetchFailureReason::kError;
  }
  if (onDone) onDone(completed ? FetchOutcome::kCompleted : FetchOutcome::kFailed);
}

void FileRemoteConfig::FetchAndActivate() {
  // Replaces the whole set rather than merging: a key dropped from the file goes back to its
  // default. Before the first successful fetch this does nothing.
  if (haveFetched_) active_ = fetched_;
}

std::int64_t FileRemoteConfig::GetInt(std::string_view key) const {
  if (const auto it = active_.find(key); it != active_.end()) return it->second;
  if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  // A key in neither map reads as 0, just like a stored 0.
  return 0;
}

}  // namespace pelorine::services

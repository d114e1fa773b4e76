/*
 * Loads the id from its file on first use, or makes one from 64 random bits and tries to save it.
 * Whichever is taken stays in id_, so later calls touch neither the file nor the random source.
 * The file holds the id and a newline, which is stripped before the check.
 */
#include "services/device_id_store.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "services/file_io.h"

namespace pelorine::services {

namespace {

constexpr std::size_t kIdLength = 16;

}  // namespace

DeviceIdStore::DeviceIdStore(std::filesystem::path file, Log& log, base::RandomSource& random)
    : file_(std::move(file)), log_(log), random_(random) {}

bool DeviceIdStore::IsValid(std::string_view id) {
  if (id.size() != kIdLength) return false;
  for (const char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

const std::string& DeviceIdStore::Get() {
  if (id_) return *id_;
  std::error_code ec;
  const bool exists = std::filesystem::exists(file_, ec);
  // An error from exists() counts as a file that may be there, so the read is tried and its
  // failure logged.
  if (exists || ec) {
    auto stored = ReadWholeFile(file_);
    if (stored) {
      std::string_view text = stored.value();
      if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
      if (IsValid(text)) return id_.emplace(text);
      log_.Warning("Device id file " + file_.string() + " is corrupt; replacing it with a new id");
    } else {
      log_.Warning("Device id file unreadable (" + stored.error().message + "); replacing it with a new id");
    }
  }
  // Zero padding keeps the length fixed: 0xab becomes 00000000000000ab, which passes IsValid on
  // the next run.
  char text[kIdLength + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(random_.NextU64()));
  id_.emplace(text, kIdLength);
  if (auto written = WriteFileAtomically(file_, *id_ + "\n"); !written) {
    log_.Error("Cannot store the device id (" + written.error().message + "); it holds for this run only");
  }
  return *id_;
}

}  // namespace pelorine::services

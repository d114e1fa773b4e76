// Shared test helpers: sample records, a hand assembler for save files, an
// in-memory file system that can fail on demand, and recording hooks.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/local_clock.h"
#include "save/file_system.h"
#include "save/nrbf_schema.h"
#include "save/posix_file_system.h"
#include "save/records.h"
#include "save/save_hooks.h"
#include "save/save_protocol.h"

namespace pelorine::save::testing {

// 39 rows plus a few records of every kind, with non-ASCII text.
Database_v1::Database SampleDatabase(int saveLevels = 3, int dailies = 2, int hints = 2);

// Writes records byte by byte so a test can build any layout a writer may use.
class Nrbf {
 public:
  Nrbf& Byte(uint8_t b);
  Nrbf& I32(int32_t v);
  Nrbf& I64(int64_t v);
  Nrbf& Text(std::string_view s);
  Nrbf& Header(int32_t rootId);
  Nrbf& Library(int32_t id, std::string_view name = nrbf::kLibraryName);
  // A class record with its full member list in schema order.
  Nrbf& Class(int32_t id, nrbf::ClassId cls, int32_t libraryId = 2);
  Nrbf& ClassWithId(int32_t id, int32_t metadataId);
  Nrbf& String(int32_t id, std::string_view value);
  Nrbf& Ref(int32_t id);
  Nrbf& Null();
  Nrbf& Nulls256(uint8_t n);
  Nrbf& Nulls(int32_t n);
  Nrbf& Array(int32_t id, nrbf::ClassId element, int32_t length, int32_t libraryId = 2);
  Nrbf& End();
  // The Database's 23 members after the four lists, strings inline from firstStringId.
  Nrbf& DatabaseScalars(int32_t firstStringId);
  // A list object: _items -> arrayId, then _size.
  Nrbf& List(int32_t id, nrbf::ClassId list, int32_t arrayId, int32_t size);
  [[nodiscard]] const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The four lists of a record, each empty, for files that test one thing.
// Ids: root 1, library 2, lists 3..6, arrays 7..10, strings from 11.
Nrbf MinimalFilePrefix(int users = 0);

class MemoryFileSystem final : public FileSystem {
 public:
  Result<EntryKind> Kind(const std::filesystem::path& path) override;
  Result<std::string> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) override;
  Status WriteDurably(const std::filesystem::path& path, std::string_view bytes) override;
  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  Status SyncFolder(const std::filesystem::path& folder) override;

  std::map<std::string, std::string> files;  // by file name
  std::map<std::string, int> unreadable;     // names that are there but fail every read with this errno
  int writeError = 0;                        // errno for every WriteDurably while set
  int renameError = 0;                       // errno for every Rename while set
  int writes = 0;
};

class FakeScene final : public SceneQuery {
 public:
  [[nodiscard]] std::string ActiveSceneName() const override { return name; }
  std::string name = "HomePage";
};

class RecordingAnalytics final : public DiskSpaceAnalytics {
 public:
  void NotEnoughDiskSpace() override { events.emplace_back("NOT_ENOUGH_DISK_SPACE"); }
  void NotEnoughDiskSpaceOriginal() override { events.emplace_back("NOT_ENOUGH_DISK_SPACE_ORIGINAL"); }
  std::vector<std::string> events;
};

class FakeTexts final : public TextLookup {
 public:
  [[nodiscard]] std::string getString(std::string_view key, std::string_view language) const override {
    return std::string(key) + "@" + std::string(language);
  }
};

class RecordingBanner final : public WarningBanner {
 public:
  void showWarning(std::string_view text, int seconds) override {
    shown.emplace_back(std::string(text), seconds);
  }
  std::vector<std::pair<std::string, int>> shown;
};

class RecordingLog final : public LogSink {
 public:
  void Log(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// A unique, empty temporary folder removed when the object goes.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The save protocol over a real temporary folder, with recording hooks.
struct DiskFolder {
  TempFolder folder;
  PosixFileSystem files;
  base::FixedClock clock{base::LocalDateTime{2024, 3, 15, 12, 30, 5}};
  FakeScene scene;
  RecordingAnalytics analytics;
  FakeTexts texts;
  RecordingBanner banner;
  RecordingLog log;
  SaveProtocol protocol{SaveProtocolDeps{files, folder.path(), clock, scene, analytics, texts, banner, log}};
  std::filesystem::path Path(std::string_view name) const { return folder.path() / name; }
};

}  // namespace pelorine::save::testing

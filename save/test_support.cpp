// Shared test helpers.
#include "save/test_support.h"

#include <unistd.h>

#include <atomic>

#include "save/new_record.h"

namespace pelorine::save::testing {

using nrbf::ClassId;
using nrbf::MemberKind;

// Supplies what the save tests run on: sample records, hand-built binary files, an in-memory file
// system and a throwaway folder. The Nrbf methods append raw bytes and return the builder, so
// calls chain in the order the records must have in the file; nothing checks that order.
// MemoryFileSystem looks up entries by file name alone and fails on demand through writeError,
// renameError and unreadable.
Database_v1::Database SampleDatabase(int saveLevels, int dailies, int hints) {
  auto db = NewDatabase(base::LocalDateTime{2024, 3, 15, 12, 30, 0}, "tr");
  db.userTable[0].coin = 1234;
  db.userTable[8].level = 57;
  db.userTable[13].free_hint = -3;
  db.premium = 1;
  db.gameStartDate = 2403151230;
  db.strFeature1 = "12x3x4500";
  db.strFeature2 = "012403151230-052403161000";
  // A four-byte UTF-8 character, quotes and a backslash, to catch code that alters text on its way
  // through.
  db.strFeature5 = "emoji \xF0\x9F\x98\x80 \"quoted\" back\\slash";
  for (int i = 0; i < saveLevels; ++i) {
    db.saveLevelTable.push_back(
        {"K,A,L,E,M,0,Ş,İ,Ğ,Ü,Ö,Ç," + std::to_string(i), "KALEM,ŞİİR,GÜN", 10 + i, i % 2 == 0 ? "tr" : "en"});
  }
  // The first field runs from 1 to 31 and starts over, so i = 30 gives 31 and i = 31 gives 1.
  for (int i = 0; i < dailies; ++i) db.dailyPuzzleTable.push_back({1 + i % 31, i % 3 == 0 ? 0 : 3, "tr"});
  for (int i = 0; i < hints; ++i) db.hintTable.push_back({10 + i / 3, "tr", i % 4, i % 5});
  return db;
}

Nrbf& Nrbf::Byte(uint8_t b) {
  bytes_.push_back(static_cast<char>(b));
  return *this;
}
// Lowest byte first, so 1 becomes 01 00 00 00. The cast to unsigned keeps the shift well defined
// for negative values: -1 gives four FF bytes.
Nrbf& Nrbf::I32(int32_t v) {
  for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return *this;
}
Nrbf& Nrbf::I64(int64_t v) {
  for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
  return *this;
}
// The length prefix counts bytes, not characters, in groups of seven bits with the lowest first; a
// set high bit means more follow. A length of 300 is written as AC 02.
Nrbf& Nrbf::Text(std::string_view s) {
  auto n = static_cast<uint32_t>(s.size());
  while (n >= 0x80) {
    Byte(static_cast<uint8_t>(n | 0x80));
    n >>= 7;
  }
  Byte(static_cast<uint8_t>(n));
  bytes_.append(s);
  return *this;
}
Nrbf& Nrbf::Header(int32_t rootId) { return Byte(0).I32(rootId).I32(-1).I32(1).I32(0); }
Nrbf& Nrbf::Library(int32_t id, std::string_view name) { return Byte(12).I32(id).Text(name); }

// Writes the class description only: names, then type codes, then extra type details, then the
// library id. The caller must append the member values in schema order.
Nrbf& Nrbf::Class(int32_t id, ClassId cls, int32_t libraryId) {
  const auto& schema = nrbf::Schema(cls);
  Byte(schema.systemClass ? 4 : 5).I32(id).Text(schema.name).I32(static_cast<int32_t>(schema.members.size()));
  for (const auto& m : schema.members) Text(m.name);
  for (const auto& m : schema.members) {
    Byte(m.kind == MemberKind::kInt32 || m.kind == MemberKind::kInt64 ? 0
         : m.kind == MemberKind::kString                              ? 1
         : m.kind == MemberKind::kList                                ? 3
                                                                      : 4);
  }
  // A second pass, because the details come after all the type codes. Strings have none and are
  // skipped.
  for (const auto& m : schema.members) {
    if (m.kind == MemberKind::kInt32) Byte(8);
    if (m.kind == MemberKind::kInt64) Byte(9);
    if (m.kind == MemberKind::kList) Text(nrbf::Schema(m.target).name);
    if (m.kind == MemberKind::kItems) Text(schema.arrayTypeName).I32(libraryId);
  }
  if (!schema.systemClass) I32(libraryId);
  return *this;
}
// Reuses the description of an earlier class record, named by metadataId, so only the values
// follow.
Nrbf& Nrbf::ClassWithId(int32_t id, int32_t metadataId) { return Byte(1).I32(id).I32(metadataId); }
Nrbf& Nrbf::String(int32_t id, std::string_view value) { return Byte(6).I32(id).Text(value); }
// May name an object that comes later in the file, as MinimalFilePrefix does with its lists.
Nrbf& Nrbf::Ref(int32_t id) { return Byte(9).I32(id); }
Nrbf& Nrbf::Null() { return Byte(10); }
Nrbf& Nrbf::Nulls256(uint8_t n) { return Byte(13).Byte(n); }
Nrbf& Nrbf::Nulls(int32_t n) { return Byte(14).I32(n); }
Nrbf& Nrbf::Array(int32_t id, ClassId element, int32_t length, int32_t libraryId) {
  return Byte(7).I32(id).Byte(0).I32(1).I32(length).Byte(4).Text(nrbf::Schema(element).name).I32(libraryId);
}
Nrbf& Nrbf::End() { return Byte(11); }

// Uses eight consecutive object ids starting at s, so s = 11 takes 11 to 18. The values carry no
// names, so their order here must match the schema.
Nrbf& Nrbf::DatabaseScalars(int32_t s) {
  String(s, "2024-03-15").String(s + 1, "en");
  for (int i = 0; i < 6; ++i) I32(i == 2 ? 1 : 0);  // sound .. hammer
  String(s + 2, "2024-03-15").I32(4).I32(0).I64(2403151230);
  for (int i = 0; i < 6; ++i) I32(i == 0 ? 1 : 0);  // analyticsConsent, feature1..5
  String(s + 3, "0x0x0");
  for (int i = 0; i < 4; ++i) String(s + 4 + i, "");
  return *this;
}

// size is written independently of the array's length, so a test can make the two disagree.
Nrbf& Nrbf::List(int32_t id, ClassId list, int32_t arrayId, int32_t size) {
  return Class(id, list).Ref(arrayId).I32(size).I32(0);
}

// Stops short of a whole file: array 7, which the user list refers to, and the end record are left
// to the caller.
Nrbf MinimalFilePrefix(int users) {
  Nrbf f;
  f.Header(1).Library(2).Class(1, ClassId::kDatabase).Ref(3).Ref(4).Ref(5).Ref(6).DatabaseScalars(11);
  f.List(3, ClassId::kListUser, 7, users)
      .List(4, ClassId::kListSaveLevel, 8, 0)
      .List(5, ClassId::kListDailyPuzzle, 9, 0)
      .List(6, ClassId::kListHint, 10, 0);
  f.Array(8, ClassId::kSaveLevel, 0).Array(9, ClassId::kDailyPuzzle, 0).Array(10, ClassId::kHint, 0);
  return f;
}

Result<EntryKind> MemoryFileSystem::Kind(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // Checked first, so a name listed in both maps counts as unreadable.
  if (unreadable.count(name) != 0) return EntryKind::kOther;
  return files.count(name) != 0 ? EntryKind::kRegular : EntryKind::kMissing;
}

Result<std::string> MemoryFileSystem::ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
  if (const auto bad = unreadable.find(path.filename().string()); bad != unreadable.end()) {
    return Error{"cannot read " + path.string(), bad->second};
  }
  const auto it = files.find(path.filename().string());
  if (it == files.end()) return Error{"no such file " + path.string(), ENOENT};
  // A file of exactly maxBytes is still read.
  if (it->second.size() > maxBytes) return Error{"too large", EFBIG};
  return it->second;
}

Status MemoryFileSystem::WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
  // Counts failed attempts too, so an unchanged counter means no write was even tried.
  ++writes;
  if (writeError != 0) {
    // Half of the bytes stay behind, as after an interrupted write.
    files[path.filename().string()] = std::string(bytes.substr(0, bytes.size() / 2));
    return Error{"write failed", writeError};
  }
  files[path.filename().string()] = std::string(bytes);
  return {};
}

Status MemoryFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameError != 0) return Error{"rename failed", renameError};
  // An unreadable entry moves together with its errno; extract gives an empty handle, which tests
  // false, when there is none.
  if (const auto bad = unreadable.extract(from.filename().string())) {
    unreadable[to.filename().string()] = bad.mapped();
    return {};
  }
  const auto it = files.find(from.filename().string());
  if (it == files.end()) return Error{"no such file", ENOENT};
  files[to.filename().string()] = std::move(it->second);
  files.erase(from.filename().string());
  return {};
}

Status MemoryFileSystem::SyncFolder(const std::filesystem::path& /*folder*/) { return {}; }

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test runs apart, and the counter separates folders within one
  // process.
  path_ = std::filesystem::temp_directory_path() /
          ("pelorine_save_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The overload with an error code does not throw, and an exception leaving a destructor would
  // end the process.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace pelorine::save::testing

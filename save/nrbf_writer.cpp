// Serializes the save record; language codes shared by many rows are written
// once and referenced after that, as the platform's serializer does.
#include "save/nrbf_writer.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "save/nrbf_schema.h"

namespace pelorine::save::nrbf {
namespace {

using Database_v1::Database;
using Database_v1::NullableString;

// Turns a Database into one stream of records in a single forward pass. Run first hands out ids:
// fixed ones for the root, library, lists and arrays, then one per table row, then strings as they
// turn up. Knowing them in advance lets it write references to objects that only come later. The
// order is header, library, root, the four lists, then each table's array followed by its rows,
// and a closing record. ClassHeader takes names and types from the schema, while the values are
// written by hand in the same order, so the two must stay in step.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstListId = 3;   // four lists: 3..6
constexpr int32_t kFirstArrayId = 7;  // four arrays: 7..10
constexpr int32_t kFirstElementId = 11;

// Good for one Run only: the string ids and the table of language codes belong to a single file
// and are not reset.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void Run(const Database& db) {
    // Same order as the element and list classes in ClassId; the index i below picks a size, a
    // list class, a list id and an array id together.
    const std::array<std::size_t, 4> sizes = {db.userTable.size(), db.saveLevelTable.size(),
                                              db.dailyPuzzleTable.size(), db.hintTable.size()};
    std::array<int32_t, 4> firstElement{};
    int32_t next = kFirstElementId;
    for (std::size_t i = 0; i < 4; ++i) {
      // With sizes 3, 2, 0 and 1, users get 11 to 13, levels 14 and 15, puzzles none, the hint 16,
      // and strings start at 17. An empty table shares its first id with the next one, but never
      // uses it.
      firstElement[i] = next;
      next += static_cast<int32_t>(sizes[i]);
    }
    nextStringId_ = next;

    Byte(static_cast<uint8_t>(RecordType::kSerializedStreamHeader));
    I32(kRootId);
    // After the root id come the header id, -1, and the format version as major 1 and minor 0.
    I32(-1);
    I32(1);
    I32(0);
    // Has to come before the root, whose class record names this library by id.
    Byte(static_cast<uint8_t>(RecordType::kBinaryLibrary));
    I32(kLibraryId);
    Text(kLibraryName);

    ClassHeader(ClassId::kDatabase, kRootId);
    for (int32_t i = 0; i < 4; ++i) Reference(kFirstListId + i);
    String(db.lastPlayedDate);
    String(db.userLanguage);
    for (int32_t v : {db.sound, db.music, db.notification, db.rateus, db.premium, db.hammer}) I32(v);
    String(db.lastRewardedWatchedDate);
    I32(db.watchedRewardedCount);
    I32(db.savedLevelSetting);
    I64(db.gameStartDate);
    for (int32_t v : {db.analyticsConsent, db.feature1, db.feature2, db.feature3, db.feature4, db.feature5})
      I32(v);
    for (const auto* s :
         {&db.strFeature1, &db.strFeature2, &db.strFeature3, &db.strFeature4, &db.strFeature5}) {
      String(*s);
    }

    for (std::size_t i = 0; i < 4; ++i) {
      // Adding i to kListUser walks the four list classes, which must therefore stay adjacent and
      // in table order.
      ClassHeader(static_cast<ClassId>(static_cast<std::size_t>(ClassId::kListUser) + i),
                  kFirstListId + static_cast<int32_t>(i));
      Reference(kFirstArrayId + static_cast<int32_t>(i));
      I32(static_cast<int32_t>(sizes[i]));
      // This second copy of the size fills _version, the member after _size.
      I32(static_cast<int32_t>(sizes[i]));
    }

    // Written even for an empty table, so the list's reference to its array still has a target.
    Array(ClassId::kUser, sizes[0], firstElement[0]);
    for (std::size_t i = 0; i < db.userTable.size(); ++i) {
      const auto& u = db.userTable[i];
      Element(ClassId::kUser, firstElement[0], i);
      for (int32_t v :
           {u.id, u.coin, u.level, u.free_search, u.free_shuffle, u.free_hint, u.bucket, u.piggybank}) {
        I32(v);
      }
      String(u.language);
    }
    Array(ClassId::kSaveLevel, sizes[1], firstElement[1]);
    for (std::size_t i = 0; i < db.saveLevelTable.size(); ++i) {
      const auto& s = db.saveLevelTable[i];
      Element(ClassId::kSaveLevel, firstElement[1], i);
      String(s.matrix);
      String(s.remain_words);
      I32(s.level);
      String(s.language);
    }
    Array(ClassId::kDailyPuzzle, sizes[2], firstElement[2]);
    for (std::size_t i = 0; i < db.dailyPuzzleTable.size(); ++i) {
      const auto& d = db.dailyPuzzleTable[i];
      Element(ClassId::kDailyPuzzle, firstElement[2], i);
      I32(d.day);
      I32(d.month);
      String(d.language);
    }
    Array(ClassId::kHint, sizes[3], firstElement[3]);
    for (std::size_t i = 0; i < db.hintTable.size(); ++i) {
      const auto& h = db.hintTable[i];
      Element(ClassId::kHint, firstElement[3], i);
      I32(h.level);
      String(h.language);
      I32(h.word_order);
      I32(h.letter_order);
    }
    Byte(static_cast<uint8_t>(RecordType::kMessageEnd));
  }

 private:
  void Byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
  void I32(int32_t v) {
    // Goes through unsigned so that shifting a negative number is well defined. Bytes go out
    // lowest first: 1 becomes 01 00 00 00.
    const auto u = static_cast<uint32_t>(v);
    const char bytes[4] = {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                           static_cast<char>(u >> 24)};
    out_.append(bytes, 4);
  }
  void I64(int64_t v) {
    const auto u = static_cast<uint64_t>(v);
    // Low half first, which keeps the whole value little-endian. A half above 2147483647 turns
    // negative as int32, but its bits are unchanged.
    I32(static_cast<int32_t>(static_cast<uint32_t>(u)));
    I32(static_cast<int32_t>(static_cast<uint32_t>(u >> 32)));
  }
  // Writes the length in bytes, 7 bits at a time from the low end, with the high bit set while
  // more follow. A length of 300 gives 0xAC, then 0x02; anything below 128 takes one byte.
  void Text(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
      Byte(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    Byte(static_cast<uint8_t>(n));
    out_.append(s);
  }
  void Reference(int32_t id) {
    Byte(static_cast<uint8_t>(RecordType::kMemberReference));
    I32(id);
  }

  // Two lower-case letters (a language code) are written once and referenced after.
  void String(const NullableString& s) {
    if (!s) {
      Byte(static_cast<uint8_t>(RecordType::kObjectNull));
      return;
    }
    int32_t* shared = nullptr;
    if (s->size() == 2 && (*s)[0] >= 'a' && (*s)[0] <= 'z' && (*s)[1] >= 'a' && (*s)[1] <= 'z') {
      // One slot per letter pair: "en" is 4 * 26 + 13 = 117, and "zz" is 675, the last. Other
      // strings are written in full each time, even when equal.
      shared =
          &codes_[static_cast<std::size_t>((*s)[0] - 'a') * 26 + static_cast<std::size_t>((*s)[1] - 'a')];
      // Zero can mean "not written yet" because string ids start at 11 or higher.
      if (*shared != 0) {
        Reference(*shared);
        return;
      }
    }
    const int32_t id = nextStringId_++;
    if (shared != nullptr) *shared = id;
    Byte(static_cast<uint8_t>(RecordType::kBinaryObjectString));
    I32(id);
    Text(*s);
  }

  void ClassHeader(ClassId cls, int32_t id) {
    const ClassSchema& schema = Schema(cls);
    Byte(static_cast<uint8_t>(schema.systemClass ? RecordType::kSystemClassWithMembersAndTypes
                                                 : RecordType::kClassWithMembersAndTypes));
    I32(id);
    Text(schema.name);
    I32(static_cast<int32_t>(schema.members.size()));
    for (const auto& m : schema.members) Text(m.name);
    // Two passes over the members, because the format wants all type bytes first and only then the
    // extra details. Strings have no details, so the second pass writes nothing for them.
    for (const auto& m : schema.members) {
      switch (m.kind) {
        case MemberKind::kInt32:
        case MemberKind::kInt64:
          Byte(static_cast<uint8_t>(BinaryType::kPrimitive));
          break;
        case MemberKind::kString:
          Byte(static_cast<uint8_t>(BinaryType::kString));
          break;
        case MemberKind::kList:
          Byte(static_cast<uint8_t>(BinaryType::kSystemClass));
          break;
        case MemberKind::kItems:
          Byte(static_cast<uint8_t>(BinaryType::kClass));
          break;
      }
    }
    for (const auto& m : schema.members) {
      switch (m.kind) {
        case MemberKind::kInt32:
          Byte(kPrimitiveInt32);
          break;
        case MemberKind::kInt64:
          Byte(kPrimitiveInt64);
          break;
        case MemberKind::kString:
          break;
        case MemberKind::kList:
          Text(Schema(m.target).name);
          break;
        case MemberKind::kItems:
          Text(schema.arrayTypeName);
          I32(kLibraryId);
          break;
      }
    }
    // System classes carry no library id; writing one would shift every value after it by four
    // bytes.
    if (!schema.systemClass) I32(kLibraryId);
  }

  void Array(ClassId element, std::size_t size, int32_t firstId) {
    Byte(static_cast<uint8_t>(RecordType::kBinaryArray));
    // Maps kUser to array 7 and kHint to 7 + 4 - 1 = 10, matching the ids the lists refer to.
    I32(kFirstArrayId + static_cast<int32_t>(element) - static_cast<int32_t>(ClassId::kUser));
    Byte(0);  // single dimension
    I32(1);
    I32(static_cast<int32_t>(size));
    Byte(static_cast<uint8_t>(BinaryType::kClass));
    Text(Schema(element).name);
    I32(kLibraryId);
    // Writes exactly as many references as the length above promises; the rows themselves follow
    // after the array.
    for (std::size_t i = 0; i < size; ++i) Reference(firstId + static_cast<int32_t>(i));
  }

  // The first object of a class carries the member list; the rest point to it.
  void Element(ClassId cls, int32_t firstId, std::size_t index) {
    const int32_t id = firstId + static_cast<int32_t>(index);
    if (index == 0) {
      ClassHeader(cls, id);
      return;
    }
    Byte(static_cast<uint8_t>(RecordType::kClassWithId));
    I32(id);
    // Points at row 0, the one with the member list, so rows must be written starting from index
    // 0.
    I32(firstId);
  }

  // Not owned; the string must outlive the writer.
  std::string& out_;
  int32_t nextStringId_ = 0;
  std::array<int32_t, std::size_t{26} * 26> codes_{};
};

}  // namespace

// Replaces whatever out held but can reuse its memory, which helps a caller that saves repeatedly.
void WriteDatabase(const Database& db, std::string& out) {
  out.clear();
  // The per-row figures are only estimates to cut down on reallocation; the string still grows if
  // they fall short.
  out.reserve(1024 + db.userTable.size() * 40 + db.saveLevelTable.size() * 96 +
              db.dailyPuzzleTable.size() * 24 + db.hintTable.size() * 24);
  Writer(out).Run(db);
}

std::string WriteDatabase(const Database& db) {
  std::string out;
  WriteDatabase(db, out);
  return out;
}

}  // namespace pelorine::save::nrbf

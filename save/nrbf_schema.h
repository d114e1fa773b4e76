// The only classes, members and member types a save file may hold, shared by
// the reader (which checks a file against them) and the writer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace pelorine::save::nrbf {

// Describes, as compile-time tables, the record kinds, type codes and nine classes that make up a
// save file. Each ClassId is an index into kClasses, whose entry gives the class name, its ordered
// member list and, for lists, the names of the element and array types. Members that are not plain
// values point on to another ClassId: the database to its four lists, and each list to its element
// class. Schema is the way in. Since enum, table and member order depend on each other, a change
// to one has to be carried through the rest.
inline constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Record kinds of the binary format.
enum class RecordType : uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
};

// The values are bytes in the file, so they cannot be renumbered. In the stream a primitive is
// followed by its code, a system class by its name, a class by its name and library id, and a
// string by nothing.
enum class BinaryType : uint8_t { kPrimitive = 0, kString = 1, kSystemClass = 3, kClass = 4 };
inline constexpr uint8_t kPrimitiveInt32 = 8;
inline constexpr uint8_t kPrimitiveInt64 = 9;

// Record classes first (their order is also the element-class order), then the lists.
enum class ClassId : uint8_t {
  kDatabase,
  kUser,
  kSaveLevel,
  kDailyPuzzle,
  kHint,
  kListUser,
  kListSaveLevel,
  kListDailyPuzzle,
  kListHint,
};
// Must equal the number of ClassId values: it sizes kClasses, and a class added without raising it
// has no room there.
inline constexpr int kClassCount = 9;

enum class MemberKind : uint8_t { kInt32, kInt64, kString, kList, kItems };

struct Member {
  std::string_view name;
  MemberKind kind;
  // The default is only a filler for integers and strings, whose target has no meaning.
  ClassId target = ClassId::kDatabase;  // list class for kList, element class for kItems
};

// Holds views only; the names and member arrays it points to are constants that live as long as
// the program.
struct ClassSchema {
  std::string_view name;
  bool systemClass;                // written as SystemClassWithMembersAndTypes
  std::string_view elementName;    // element class name for lists ("Database_v1.User")
  std::string_view arrayTypeName;  // "_items" type for lists ("Database_v1.User[]")
  std::span<const Member> members;
};

namespace detail {
using K = MemberKind;
using C = ClassId;
// The order is the order in the file. The writer takes names and types from here but lists the
// values by hand, so a member moved or added here must be moved or added there too.
inline constexpr Member kDatabaseMembers[] = {
    {"userTable", K::kList, C::kListUser},
    {"saveLevelTable", K::kList, C::kListSaveLevel},
    {"dailyPuzzleTable", K::kList, C::kListDailyPuzzle},
    {"hintTable", K::kList, C::kListHint},
    {"lastPlayedDate", K::kString},
    {"userLanguage", K::kString},
    {"sound", K::kInt32},
    {"music", K::kInt32},
    {"notification", K::kInt32},
    {"rateus", K::kInt32},
    {"premium", K::kInt32},
    {"hammer", K::kInt32},
    {"lastRewardedWatchedDate", K::kString},
    {"watchedRewardedCount", K::kInt32},
    {"savedLevelSetting", K::kInt32},
    {"gameStartDate", K::kInt64},
    {"analyticsConsent", K::kInt32},
    {"feature1", K::kInt32},
    {"feature2", K::kInt32},
    {"feature3", K::kInt32},
    {"feature4", K::kInt32},
    {"feature5", K::kInt32},
    {"strFeature1", K::kString},
    {"strFeature2", K::kString},
    {"strFeature3", K::kString},
    {"strFeature4", K::kString},
    {"strFeature5", K::kString},
};
inline constexpr Member kUserMembers[] = {
    {"id", K::kInt32},          {"coin", K::kInt32},         {"level", K::kInt32},
    {"free_search", K::kInt32}, {"free_shuffle", K::kInt32}, {"free_hint", K::kInt32},
    {"bucket", K::kInt32},      {"piggybank", K::kInt32},    {"language", K::kString},
};
inline constexpr Member kSaveLevelMembers[] = {
    {"matrix", K::kString}, {"remain_words", K::kString}, {"level", K::kInt32}, {"language", K::kString}};
inline constexpr Member kDailyPuzzleMembers[] = {
    {"day", K::kInt32}, {"month", K::kInt32}, {"language", K::kString}};
inline constexpr Member kHintMembers[] = {
    {"level", K::kInt32}, {"language", K::kString}, {"word_order", K::kInt32}, {"letter_order", K::kInt32}};
// The _size member says how many leading slots of _items are in use; the array may be longer.
inline constexpr Member kListUserMembers[] = {
    {"_items", K::kItems, C::kUser}, {"_size", K::kInt32}, {"_version", K::kInt32}};
inline constexpr Member kListSaveLevelMembers[] = {
    {"_items", K::kItems, C::kSaveLevel}, {"_size", K::kInt32}, {"_version", K::kInt32}};
inline constexpr Member kListDailyPuzzleMembers[] = {
    {"_items", K::kItems, C::kDailyPuzzle}, {"_size", K::kInt32}, {"_version", K::kInt32}};
inline constexpr Member kListHintMembers[] = {
    {"_items", K::kItems, C::kHint}, {"_size", K::kInt32}, {"_version", K::kInt32}};

// The argument must be a string literal, because the name is formed by joining adjacent literals.
// The element's assembly is part of the list's name.
#define PELORINE_LIST_NAME(element)             \
  "System.Collections.Generic.List`1[[" element \
  ", Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]"
}  // namespace detail

// Entries must follow the ClassId order. For example, kListUser has the value 5 and so selects the
// sixth entry.
inline constexpr std::array<ClassSchema, kClassCount> kClasses = {{
    {"Database_v1.Database", false, "", "", detail::kDatabaseMembers},
    {"Database_v1.User", false, "", "", detail::kUserMembers},
    {"Database_v1.SaveLevel", false, "", "", detail::kSaveLevelMembers},
    {"Database_v1.DailyPuzzle", false, "", "", detail::kDailyPuzzleMembers},
    {"Database_v1.Hint", false, "", "", detail::kHintMembers},
    {PELORINE_LIST_NAME("Database_v1.User"), true, "Database_v1.User", "Database_v1.User[]",
     detail::kListUserMembers},
    {PELORINE_LIST_NAME("Database_v1.SaveLevel"), true, "Database_v1.SaveLevel", "Database_v1.SaveLevel[]",
     detail::kListSaveLevelMembers},
    {PELORINE_LIST_NAME("Database_v1.DailyPuzzle"), true, "Database_v1.DailyPuzzle",
     "Database_v1.DailyPuzzle[]", detail::kListDailyPuzzleMembers},
    {PELORINE_LIST_NAME("Database_v1.Hint"), true, "Database_v1.Hint", "Database_v1.Hint[]",
     detail::kListHintMembers},
}};
#undef PELORINE_LIST_NAME

inline constexpr const ClassSchema& Schema(ClassId id) { return kClasses[static_cast<std::size_t>(id)]; }
// The size of the largest class, Database: 4 lists and 23 plain values. It has to grow if a member
// is added there.
inline constexpr std::size_t kMaxMembers = 27;

}  // namespace pelorine::save::nrbf

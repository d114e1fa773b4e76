// Save-file reader and writer: round trips, the layouts other writers use,
// and hostile files that must be refused with a reason.
#include "save/nrbf_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "save/new_record.h"
#include "save/nrbf_writer.h"
#include "save/test_support.h"

namespace pelorine::save::nrbf {
namespace {

using testing::MinimalFilePrefix;
using testing::Nrbf;

// Checks the save reader against two sources of bytes: files produced by WriteDatabase, and
// streams built record by record with Nrbf. The round-trip tests compare the database read back
// with the one written. The hand-built streams sit in tables: accepted layouts carry a check on
// the decoded rows, refused ones carry a piece of the expected error message. Many streams start
// from MinimalFilePrefix and then supply the users array as object 7, so the prefix's user count
// and that array have to be chosen together. The last tests cover escaped names, cut-off files and
// the read limits.
TEST(NrbfRoundTrip, RecordsComeBackEqual) {
  auto withMissing = testing::SampleDatabase(5, 4, 3);
  // The writer stores each of these reset strings as a null record, not as an empty string, and
  // they must come back missing. The three cover the root, a user row and a level row.
  withMissing.strFeature3.reset();
  withMissing.userTable[4].language.reset();
  withMissing.saveLevelTable[1].matrix.reset();
  const Database_v1::Database cases[] = {
      NewDatabase(base::LocalDateTime{2024, 3, 15, 12, 30, 0}, "en"),
      testing::SampleDatabase(),
      testing::SampleDatabase(500, 31, 300),
      withMissing,
  };
  for (const auto& db : cases) {
    const auto back = ReadDatabase(WriteDatabase(db));
    // An ASSERT, because the next line dereferences the result, which holds a database only on
    // success.
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, db);
  }
}

TEST(NrbfRoundTrip, NewRecordHoldsTheStartingValues) {
  const auto back =
      ReadDatabase(WriteDatabase(NewDatabase(base::LocalDateTime{2024, 3, 15, 12, 30, 0}, "en")));
  ASSERT_TRUE(back.ok());
  ASSERT_EQ(back->userTable.size(), 39u);
  // Ids run one ahead of the index here: the last of 39 rows sits at index 38 and has id 39.
  EXPECT_EQ(back->userTable[38].id, 39);
  EXPECT_EQ(back->userTable[38].language, "zh");
  EXPECT_TRUE(back->saveLevelTable.empty() && back->dailyPuzzleTable.empty() && back->hintTable.empty());
  EXPECT_EQ(back->strFeature1, "0x0x0");
  EXPECT_EQ(back->strFeature2, "");
  // The start date packs two digits each of year, month, day, hour and minute: 2024-03-15 12:30
  // becomes 24 03 15 12 30. The number is above 2147483647, the largest int32, so the field has to
  // be 64-bit.
  EXPECT_EQ(back->gameStartDate, 2403151230);
}

TEST(NrbfRoundTrip, ShorterRecordOverALongerOneIgnoresTheOldTail) {
  const auto longer = WriteDatabase(testing::SampleDatabase(40, 20, 20));
  const auto shorterDb = testing::SampleDatabase(1, 0, 0);
  std::string file = longer;
  const auto shorter = WriteDatabase(shorterDb);
  // Replaces only the first shorter.size() bytes, so the file keeps its old length and the rest of
  // the longer record stays behind the new closing record.
  file.replace(0, shorter.size(), shorter);
  // Guards the setup: without a real tail the test would pass and prove nothing.
  ASSERT_GT(file.size(), shorter.size());
  const auto back = ReadDatabase(file);
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_EQ(*back, shorterDb);
}

// Users array id 7 written by each case; users carry ids from 30.
struct Layout {
  const char* name;
  // Used twice: as the list size given to the prefix, and as the number of rows expected back. The
  // array itself may be longer, as in the case with 300 slots and 2 users.
  int users;
  std::function<void(Nrbf&)> write;
  std::function<void(const Database_v1::Database&)> check;
};

// Writes a user's eight int32 members in schema order, from id to piggybank, as bare values with
// no record tag. The ninth member, language, is left to the caller, who must follow with a string,
// a reference or a null; otherwise the next record is read as the language.
void UserValues(Nrbf& f, int32_t coin) { f.I32(1).I32(coin).I32(1).I32(2).I32(2).I32(2).I32(0).I32(720); }

TEST(NrbfReader, AcceptsTheLayoutsOtherWritersUse) {
  const Layout layouts[] = {
      {"shared language string", 3,
       [](Nrbf& f) {
         // The array names objects 30 to 32 before they appear, so references must be resolved
         // after the records have been read, not on sight.
         f.Array(7, ClassId::kUser, 3).Ref(30).Ref(31).Ref(32);
         f.Class(30, ClassId::kUser);
         UserValues(f, 1);
         f.String(20, "de");
         // Object 31 borrows the member list of object 30, so only its values follow.
         f.ClassWithId(31, 30);
         UserValues(f, 2);
         f.Ref(20);
         f.ClassWithId(32, 30);
         UserValues(f, 3);
         f.Ref(20);
       },
       [](const Database_v1::Database& db) {
         for (const auto& u : db.userTable) EXPECT_EQ(u.language, "de");
         EXPECT_EQ(db.userTable[2].coin, 3);
       }},
      {"items longer than size, null runs of every kind", 2,
       [](Nrbf& f) {
         // The slots add up to the declared length: 2 references, 1 single null, 200 and 97 in
         // runs make 300. Only the first 2 count as users, so the nulls behind them are allowed.
         f.Array(7, ClassId::kUser, 300).Ref(30).Ref(31).Null().Nulls256(200).Nulls(97);
         f.Class(30, ClassId::kUser);
         UserValues(f, 5);
         f.String(20, "tr");
         f.ClassWithId(31, 30);
         UserValues(f, 6);
         f.String(21, "af");
       },
       [](const Database_v1::Database& db) {
         ASSERT_EQ(db.userTable.size(), 2u);
         EXPECT_EQ(db.userTable[1].language, "af");
       }},
      {"elements written inside the array, a library just before them", 2,
       [](Nrbf& f) {
         // The library record sits between the array header and its first element but fills no
         // slot. The class that follows is element 0 itself, not a reference to it, and names
         // library 40.
         f.Array(7, ClassId::kUser, 2).Library(40).Class(30, ClassId::kUser, 40);
         UserValues(f, 7);
         f.Null();  // a missing string stays missing
         f.ClassWithId(31, 30);
         UserValues(f, 8);
         f.String(21, "af");
       },
       [](const Database_v1::Database& db) {
         EXPECT_FALSE(db.userTable[0].language.has_value());
         EXPECT_EQ(db.userTable[1].coin, 8);
       }},
      {"string written before the object that uses it, negative ids", 1,
       [](Nrbf& f) {
         // The sign of an id carries no meaning here; the refusal table below rejects 0 but has no
         // case against negative ids.
         f.String(-5, "ko").Array(7, ClassId::kUser, 1).Ref(-30);
         f.Class(-30, ClassId::kUser);
         UserValues(f, 9);
         f.Ref(-5);
       },
       [](const Database_v1::Database& db) { EXPECT_EQ(db.userTable[0].language, "ko"); }},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    Nrbf f = MinimalFilePrefix(layout.users);
    layout.write(f);
    f.End().Text("tail bytes after the end are ignored");
    const auto db = ReadDatabase(f.bytes());
    ASSERT_TRUE(db.ok()) << db.error().message;
    // Checked before layout.check, which indexes the table without looking at its size.
    ASSERT_EQ(db->userTable.size(), static_cast<std::size_t>(layout.users));
    EXPECT_EQ(db->userLanguage, "en");
    layout.check(*db);
    // Whatever the layout, our own writer gives the same record back.
    EXPECT_EQ(*ReadDatabase(WriteDatabase(*db)), *db);
  }
}

struct Hostile {
  const char* name;
  // A function rather than a string, so each stream is built when its case runs. The cases that
  // cut up the valid file capture it by reference.
  std::function<std::string()> bytes;
  // Matched as a substring, so it needs only the telling part of the message.
  const char* reason;
};

// Wraps the caller's records between the prefix and the closing record. The users argument is the
// size the list claims, while write decides what array 7 really holds; the size cases set the two
// apart, such as a claimed 2 over an array of 1.
std::string WithUsers(const std::function<void(Nrbf&)>& write, int users = 1) {
  Nrbf f = MinimalFilePrefix(users);
  write(f);
  f.End();
  return f.bytes();
}

// Writes one complete user whose language is a new string with id 20. Calling it twice in one
// stream would repeat that id, which the reader refuses.
void OneUser(Nrbf& f, int32_t id = 30) {
  f.Class(id, ClassId::kUser);
  UserValues(f, 1);
  f.String(20, "tr");
}

TEST(NrbfReader, RefusesHostileFiles) {
  const std::string valid = WriteDatabase(testing::SampleDatabase());
  const Hostile cases[] = {
      {"empty file", [] { return std::string(); }, "ends inside a record"},
      {"no header", [&] { return valid.substr(1); }, "no serialization header"},
      {"version 2.0", [] { return Nrbf().Byte(0).I32(1).I32(-1).I32(2).I32(0).End().bytes(); },
       "version 2.0"},
      {"unknown record type", [] { return Nrbf().Header(1).Byte(8).Byte(8).I32(1).End().bytes(); },
       "record type 8 is not allowed"},
      {"primitive array record", [] { return Nrbf().Header(1).Byte(15).I32(3).End().bytes(); },
       "record type 15"},
      {"unknown library",
       [] { return Nrbf().Header(1).Library(2, "mscorlib, Version=4.0.0.0").End().bytes(); },
       "unknown library"},
      {"library used before it is defined",
       [] { return Nrbf().Header(1).Class(1, ClassId::kUser, 2).bytes(); }, "library 2 is used before"},
      {"unknown class",
       [] {
         // The stream stops after the name and a member count of 0, so the refusal has to come
         // from the name.
         return Nrbf().Header(1).Library(2).Byte(5).I32(1).Text("System.Diagnostics.Process").I32(0).bytes();
       },
       "unknown class"},
      {"record class written as a system class",
       [] { return Nrbf().Header(1).Byte(4).I32(1).Text("Database_v1.User").I32(9).bytes(); },
       "unknown class"},
      {"wrong member count",
       [] { return Nrbf().Header(1).Library(2).Byte(5).I32(1).Text("Database_v1.Hint").I32(5).bytes(); },
       "has 5 members, expected 4"},
      {"huge member count",
       [] {
         // No member names follow the count. The expected message shows that the count is compared
         // with the schema's 4 before that many names are read.
         return Nrbf().Header(1).Library(2).Byte(5).I32(1).Text("Database_v1.Hint").I32(0x7fffffff).bytes();
       },
       "expected 4"},
      {"duplicate member name",
       [] {
         // The count of 4 is right, so the check on the count passes and the repeated name is what
         // gets refused.
         return Nrbf()
             .Header(1)
             .Library(2)
             .Byte(5)
             .I32(1)
             .Text("Database_v1.Hint")
             .I32(4)
             .Text("level")
             .Text("level")
             .bytes();
       },
       "appears twice"},
      {"unknown member name",
       [] {
         // Three members is the right count for this class, and the first two names match; only
         // the third differs from the schema's language.
         return Nrbf()
             .Header(1)
             .Library(2)
             .Byte(5)
             .I32(1)
             .Text("Database_v1.DailyPuzzle")
             .I32(3)
             .Text("day")
             .Text("month")
             .Text("lang")
             .bytes();
       },
       "no member \"lang\""},
      {"member of the wrong type",
       [] {
         // After the names come the three type bytes: primitive, primitive, string. Then come the
         // primitive codes, 9 for day and 8 for month. Code 9 is a 64-bit integer, while the
         // schema wants day as a 32-bit one.
         return Nrbf()
             .Header(1)
             .Library(2)
             .Byte(5)
             .I32(1)
             .Text("Database_v1.DailyPuzzle")
             .I32(3)
             .Text("day")
             .Text("month")
             .Text("language")
             .Byte(0)
             .Byte(0)
             .Byte(1)
             .Byte(9)
             .Byte(8)
             .I32(2)
             .bytes();
       },
       "member \"day\" has the wrong type"},
      {"object id 0", [] { return Nrbf().Header(1).String(0, "x").End().bytes(); }, "object id 0"},
      {"duplicate object id", [] { return Nrbf().Header(1).String(5, "x").String(5, "y").End().bytes(); },
       "duplicate object id 5"},
      {"library and object sharing an id",
       [] { return Nrbf().Header(1).Library(2).String(2, "x").End().bytes(); }, "duplicate object id 2"},
      {"ClassWithId naming no class",
       [] { return Nrbf().Header(1).String(3, "x").ClassWithId(4, 3).bytes(); },
       "names no earlier class record"},
      {"reference to a missing object",
       [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kUser, 1).Ref(99); }); },
       "reference to missing object 99"},
      {"reference to an object of the wrong class",
       [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kUser, 1).Ref(4); }); },
       "reference to object 4 that is not an object"},
      {"list whose items are the list itself",
       [] {
         Nrbf f;
         f.Header(1).Library(2).Class(1, ClassId::kDatabase).Ref(3).Ref(4).Ref(5).Ref(6).DatabaseScalars(11);
         // The third argument is the id of the items array. The user list gives its own id, 3, so
         // following the reference leads back to a list; the other three lists point to real,
         // empty arrays.
         f.List(3, ClassId::kListUser, 3, 0)
             .List(4, ClassId::kListSaveLevel, 8, 0)
             .List(5, ClassId::kListDailyPuzzle, 9, 0)
             .List(6, ClassId::kListHint, 10, 0);
         f.Array(8, ClassId::kSaveLevel, 0)
             .Array(9, ClassId::kDailyPuzzle, 0)
             .Array(10, ClassId::kHint, 0)
             .End();
         return f.bytes();
       },
       "that is not an array"},
      {"root that is not a Database",
       [] {
         Nrbf f = MinimalFilePrefix(0);
         f.Array(7, ClassId::kUser, 0).End();
         std::string b = f.bytes();
         // Byte 0 is the header's record type and bytes 1 to 4 hold the root id, low byte first.
         // Overwriting the low byte turns id 1 into 3.
         b[1] = 3;  // root id -> the user list
         return b;
       },
       "root object is not a Database"},
      {"array of the wrong element class",
       [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kHint, 0); }); }, "not an array"},
      {"negative array length", [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kUser, -1); }); },
       "array length -1 is out of range"},
      {"absurd array length",
       [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kUser, 0x7fffffff).Nulls(0x7fffffff); }); },
       "out of range"},
      {"two-dimensional array",
       [] { return Nrbf().Header(1).Library(2).Byte(7).I32(7).Byte(2).I32(2).I32(1).I32(1).bytes(); },
       "single-dimension"},
      {"size beyond the array",
       [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kUser, 1).Ref(30), OneUser(f); }, 2); },
       "size 2 beyond its array of 1"},
      {"negative size", [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kUser, 0); }, -1); },
       "size -1"},
      {"null element inside the size",
       [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kUser, 2).Null().Ref(30), OneUser(f); }, 2); },
       "holds a null element"},
      {"null run of zero",
       [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kUser, 3).Nulls256(0); }, 0); },
       "empty run of nulls"},
      {"null run overshooting the array",
       [] { return WithUsers([](Nrbf& f) { f.Array(7, ClassId::kUser, 3).Nulls(4); }, 0); }, "overshoots"},
      {"null run in a member",
       [] {
         Nrbf f;
         // A run of four would exactly cover the four list members, but runs are accepted only as
         // array elements, so the first member is named in the message.
         f.Header(1).Library(2).Class(1, ClassId::kDatabase).Nulls256(4);
         return f.bytes();
       },
       "record type 13 is not allowed in member \"userTable\""},
      {"string where a list belongs",
       [] { return Nrbf().Header(1).Library(2).Class(1, ClassId::kDatabase).String(3, "x").bytes(); },
       "record type 6 is not allowed"},
      {"string length past the end",
       [] { return Nrbf().Header(1).Byte(6).I32(3).Byte(50).Text("ab").bytes(); }, "runs past the end"},
      {"length prefix with a bad fifth byte",
       [] {
         // Each length byte gives 7 bits, so the first four fill bits 0 to 27. The 0x08 in the
         // fifth lands on bit 31, past the largest signed 32-bit length; 0x07 is the highest value
         // that still fits.
         return Nrbf()
             .Header(1)
             .Byte(6)
             .I32(3)
             .Byte(0xff)
             .Byte(0xff)
             .Byte(0xff)
             .Byte(0xff)
             .Byte(0x08)
             .bytes();
       },
       "invalid string length prefix"},
      {"six-byte length prefix",
       [] {
         // The fifth byte still has its continuation bit set, so the prefix is refused whatever
         // the sixth byte holds. The value bits are all zero, so this case is about the number of
         // bytes, not the size of the length.
         return Nrbf()
             .Header(1)
             .Byte(6)
             .I32(3)
             .Byte(0x80)
             .Byte(0x80)
             .Byte(0x80)
             .Byte(0x80)
             .Byte(0x80)
             .Byte(0)
             .bytes();
       },
       "invalid string length prefix"},
      {"overlong UTF-8", [] { return Nrbf().Header(1).String(3, "\xC0\x80").End().bytes(); },
       "not valid UTF-8"},
      {"UTF-8 surrogate", [] { return Nrbf().Header(1).String(3, "\xED\xA0\x80").End().bytes(); },
       "not valid UTF-8"},
      {"no MessageEnd", [&] { return valid.substr(0, valid.size() - 1); }, "ends inside a record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = ReadDatabase(c.bytes());
    // Stops the case here if the file was accepted, since there would be no error to read below.
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().message.find(c.reason), std::string::npos) << result.error().message;
  }
}

// A crafted name must not forge a line ("...: OK") or reach the terminal raw.
TEST(NrbfReader, NamesFromTheFileReachTheMessageEscaped) {
  // Holds a newline, a terminal escape and one accented letter. The letter is valid UTF-8, yet
  // each of its two bytes is expected as its own escape.
  const std::string evil = "X\nUsers_v1.dat: OK\x1b[2J\xc3\xa9";
  const std::string shown = "X\\x0aUsers_v1.dat: OK\\x1b[2J\\xc3\\xa9";
  const std::pair<const char*, std::string> cases[] = {
      {"library", Nrbf().Header(1).Library(2, evil).End().bytes()},
      {"class", Nrbf().Header(1).Library(2).Byte(5).I32(1).Text(evil).I32(0).bytes()},
      {"member",
       Nrbf().Header(1).Library(2).Byte(5).I32(1).Text("Database_v1.Hint").I32(4).Text(evil).bytes()},
      {"array class",
       Nrbf().Header(1).Library(2).Byte(7).I32(3).Byte(0).I32(1).I32(0).Byte(4).Text(evil).I32(2).bytes()},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const auto result = ReadDatabase(bytes);
    ASSERT_FALSE(result.ok());
    const std::string& message = result.error().message;
    EXPECT_NE(message.find(shown), std::string::npos) << message;
    // Looks at the whole message, not just the name, and allows only 0x20 to 0x7E. Bytes from 0x80
    // up fail whether char is signed or not: as negative values they miss the lower bound, as
    // positive ones the upper.
    for (const char c : message) {
      EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "raw byte " << static_cast<int>(static_cast<unsigned char>(c));
    }
  }
}

TEST(NrbfReader, EveryTruncationIsRefused) {
  const std::string valid = WriteDatabase(testing::SampleDatabase(2, 2, 2));
  // Runs from the empty file to one byte short. The writer ends its output with the closing
  // record, so every one of these prefixes lacks at least that byte.
  for (std::size_t n = 0; n < valid.size(); ++n) {
    EXPECT_FALSE(ReadDatabase(std::string_view(valid).substr(0, n)).ok()) << n;
  }
}

TEST(NrbfReader, LimitsBoundStringsAndSharedCopies) {
  ReadLimits small;
  // The string below has nine bytes, one more than this allows.
  small.maxStringBytes = 8;
  EXPECT_NE(ReadDatabase(Nrbf().Header(1).String(3, "123456789").End().bytes(), small)
                .error()
                .message.find("too long"),
            std::string::npos);

  // One long string referenced by many rows would cost its length each time.
  const int users = 2000;
  const std::string file = WithUsers(
      [&](Nrbf& f) {
        f.Array(7, ClassId::kUser, users);
        // Rows take ids 30 to 2029, which stay clear of string 20 and the ids used by the prefix.
        for (int i = 0; i < users; ++i) f.Ref(30 + i);
        f.Class(30, ClassId::kUser);
        UserValues(f, 1);
        f.String(20, std::string(4000, 'x'));
        // Starts at 1 because row 0 was written above with the member list the others point to.
        for (int i = 1; i < users; ++i) {
          f.ClassWithId(30 + i, 30);
          UserValues(f, 1);
          f.Ref(20);
        }
      },
      users);
  ReadLimits tight;
  // The file stores the 4000-byte string once, but 2000 rows that each hold it need 8,000,000
  // bytes, against 1,048,576 allowed here.
  tight.maxMaterializedBytes = 1 << 20;
  EXPECT_EQ(ReadDatabase(file, tight).error().message, "the record is too large");
  // The same file passes under the default limits, so the refusal above comes from the tighter
  // limit and not from a fault in the stream.
  EXPECT_TRUE(ReadDatabase(file).ok());
}

}  // namespace
}  // namespace pelorine::save::nrbf

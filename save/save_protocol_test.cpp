// The save protocol: atomic replacement, the full-disk rules in both scenes,
// and recovery from an unreadable save file.
#include "save/save_protocol.h"

#include <gtest/gtest.h>

#include <functional>

#include "save/nrbf_writer.h"
#include "save/posix_file_system.h"
#include "save/test_support.h"

namespace pelorine::save {
namespace {

// Runs SaveProtocol against an in-memory folder whose reads, writes and renames can be made to
// fail with a chosen errno, and once against a real folder. The fixture's fakes record events,
// banners and log lines, and the protocol holds references to them, so they are declared before
// it. Most tests walk a table of cases: set the folder's contents, inject an error, call Save or
// LoadWithRecovery, then compare the files and the reports. The fixed clock makes the names of
// files moved aside predictable.
struct ProtocolFixture : ::testing::Test {
  testing::MemoryFileSystem files;
  base::FixedClock clock{base::LocalDateTime{2024, 3, 15, 12, 30, 5}};
  testing::FakeScene scene;
  testing::RecordingAnalytics analytics;
  testing::FakeTexts texts;
  testing::RecordingBanner banner;
  testing::RecordingLog log;
  SaveProtocol protocol{SaveProtocolDeps{files, "/data", clock, scene, analytics, texts, banner, log}};
  Database_v1::Database db = testing::SampleDatabase();
};

// The old content is not a record at all, which does not matter because Save never reads the file
// it replaces.
TEST_F(ProtocolFixture, SaveReplacesTheFileThroughTheProbe) {
  files.files["Users_v1.dat"] = "old";
  ASSERT_EQ(*protocol.Save(db), SaveOutcome::kSaved);
  // The rename carries the probe away, so a finished save leaves no temporary file behind.
  EXPECT_EQ(files.files.count("Temp.dat"), 0u);
  EXPECT_EQ(files.files["Users_v1.dat"], nrbf::WriteDatabase(db));
  const auto back = protocol.Load("Users_v1.dat");
  ASSERT_TRUE(back.ok() && back->has_value());
  EXPECT_EQ(**back, db);
  EXPECT_TRUE(analytics.events.empty());
}

TEST_F(ProtocolFixture, FullDiskKeepsTheLastWholeRecord) {
  // duringProbe chooses the step that runs out of space: the write of the probe or the rename over
  // the save file. The two report different events, and only the first shows a banner.
  struct Case {
    const char* scene;
    bool duringProbe;
    std::vector<std::string> events;
    std::size_t warnings;
  };
  const Case cases[] = {
      {"HomePage", true, {"NOT_ENOUGH_DISK_SPACE"}, 1},
      {"SplashScreen", true, {}, 0},
      {"HomePage", false, {"NOT_ENOUGH_DISK_SPACE_ORIGINAL"}, 0},
      {"SplashScreen", false, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.duringProbe ? " probe" : " replace"));
    // Assigning the whole map also drops the probe that the previous case left behind.
    files.files = {{"Users_v1.dat", "previous record"}};
    analytics.events.clear();
    banner.shown.clear();
    scene.name = c.scene;
    (c.duringProbe ? files.writeError : files.renameError) = ENOSPC;
    db.userTable[0].coin += 1;  // the change made in memory before saving
    const auto outcome = protocol.Save(db);
    // Cleared before the checks, so a failed assertion or the next case does not run with a
    // leftover error.
    files.writeError = files.renameError = 0;
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(*outcome, SaveOutcome::kDiskFull);
    // A failing write in the fake still stores half of the bytes, but under the probe's name, so
    // the save file must be unchanged.
    EXPECT_EQ(files.files["Users_v1.dat"], "previous record");
    EXPECT_EQ(analytics.events, c.events);
    ASSERT_EQ(banner.shown.size(), c.warnings);
    if (c.warnings == 1) {
      // The text is looked up with the record's own language, "tr" in the sample, and 10 is the
      // second argument Save gives the banner.
      EXPECT_EQ(banner.shown[0], std::make_pair(std::string("nospace@tr"), 10));
    }
  }
  // The next save that finds space writes every change kept in memory.
  ASSERT_EQ(*protocol.Save(db), SaveOutcome::kSaved);
  // Each of the four cases added one coin without reaching the disk, so the sample's 1234 has
  // become 1238 by now.
  EXPECT_EQ((*protocol.Load("Users_v1.dat"))->userTable[0].coin, 1234 + 4);
}

TEST_F(ProtocolFixture, OtherWriteErrorsReachTheCaller) {
  files.files = {{"Users_v1.dat", "previous record"}};
  // The same error is injected first into the write and then into the rename, since Save and
  // SaveOriginal each sort errors for themselves.
  for (int* error : {&files.writeError, &files.renameError}) {
    *error = EIO;
    const auto outcome = protocol.Save(db);
    *error = 0;
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().code, EIO);
    EXPECT_EQ(files.files["Users_v1.dat"], "previous record");
  }
  // EIO is not a full disk, so neither the event nor the banner for missing space may appear.
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_TRUE(banner.shown.empty());
}

// A missing file is an error, while a file with bad content is a success that holds no record.
// Callers have to check both levels.
TEST_F(ProtocolFixture, LoadTellsAFormatErrorFromAMissingFile) {
  EXPECT_FALSE(protocol.Load("Users_v1.dat").ok());
  files.files["Users_v1.dat"] = "not a save file";
  const auto corrupt = protocol.Load("Users_v1.dat");
  ASSERT_TRUE(corrupt.ok());
  EXPECT_FALSE(corrupt->has_value());
  // The missing file returned before the log call, so the only line belongs to the corrupt one.
  ASSERT_EQ(log.lines.size(), 1u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(log.lines[0].rfind("Error deserializing data: ", 0), 0u) << log.lines[0];

  db.userTable.resize(38);  // rows are found by index: a short table is no save
  files.files["Users_v1.dat"] = nrbf::WriteDatabase(db);
  EXPECT_FALSE(protocol.Load("Users_v1.dat")->has_value());
  EXPECT_NE(log.lines.back().find("userTable has 38 rows"), std::string::npos);
}

TEST_F(ProtocolFixture, RecoveryNeverOverwritesAnUnreadableFile) {
  const std::string good = nrbf::WriteDatabase(db);
  auto older = db;
  // Coin 7 instead of 1234 shows which of the two files a loaded record came from.
  older.userTable[0].coin = 7;
  const std::string backup = nrbf::WriteDatabase(older);
  // before and after are the complete contents of the folder, so a stray or lost file fails the
  // case too.
  struct Case {
    const char* name;
    std::map<std::string, std::string> before;
    bool loaded;
    int coin;
    LoadNotice notice;
    std::map<std::string, std::string> after;
  };
  const Case cases[] = {
      {"good file refreshes the backup",
       {{"Users_v1.dat", good}},
       true,
       1234,
       LoadNotice::kNone,
       {{"Users_v1.dat", good}, {"Users_v1.bak", good}}},
      {"unreadable file, good backup",
       {{"Users_v1.dat", "garbage"}, {"Users_v1.bak", backup}},
       true,
       7,
       LoadNotice::kRestoredFromBackup,
       {{"Users_v1.dat.corrupt-20240315123005", "garbage"}, {"Users_v1.bak", backup}}},
      {"unreadable file and backup",
       {{"Users_v1.dat", "garbage"}, {"Users_v1.bak", "junk"}},
       false,
       0,
       LoadNotice::kStartedAfresh,
       {{"Users_v1.dat.corrupt-20240315123005", "garbage"}, {"Users_v1.bak", "junk"}}},
      {"second failure in the same second",
       {{"Users_v1.dat", "again"}, {"Users_v1.dat.corrupt-20240315123005", "garbage"}},
       false,
       0,
       LoadNotice::kStartedAfresh,
       {{"Users_v1.dat.corrupt-20240315123005", "garbage"},
        {"Users_v1.dat.corrupt-20240315123005-1", "again"}}},
      {"save file gone but a backup left",
       {{"Users_v1.bak", backup}},
       true,
       7,
       LoadNotice::kRestoredFromBackup,
       {{"Users_v1.bak", backup}}},
      {"save file gone, backup unreadable",
       {{"Users_v1.bak", "junk"}},
       false,
       0,
       LoadNotice::kStartedAfresh,
       {{"Users_v1.bak", "junk"}}},
      {"first run", {}, false, 0, LoadNotice::kNone, {}},
  };
  // One protocol serves all the cases. That works because no move fails here, so saves are never
  // held from one case to the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files.files = c.before;
    const auto loaded = protocol.LoadWithRecovery();
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    ASSERT_EQ(loaded->record.has_value(), c.loaded);
    if (c.loaded) {
      EXPECT_EQ(loaded->record->userTable[0].coin, c.coin);
    }
    EXPECT_EQ(loaded->notice, c.notice);
    // A probe left over from refreshing the backup would also show up in this comparison.
    EXPECT_EQ(files.files, c.after);
  }
}

// A record that decodes but that the game cannot play is refused like a
// broken file, and the good backup it would have replaced survives.
TEST_F(ProtocolFixture, AnUnplayableRecordCountsAsCorrupt) {
  const std::string backup = nrbf::WriteDatabase(db);
  // spoil damages a copy of the good record, and reason is a piece of the message that must come
  // back in problem.
  struct Case {
    const char* name;
    std::function<void(Database_v1::Database&)> spoil;
    const char* reason;
  };
  // The bad values still encode and decode, so it is the playability check that refuses them. "dn"
  // is "en" with the lowest bit of its first letter flipped, 0x65 to 0x64. The control bytes are
  // expected in escaped form, which keeps the log entry on one line.
  const Case cases[] = {
      {"empty language", [](auto& r) { r.userLanguage = ""; }, "userLanguage \"\" is not a language"},
      {"unknown language", [](auto& r) { r.userLanguage = "zz"; }, "\"zz\""},
      {"upper case", [](auto& r) { r.userLanguage = "EN"; }, "\"EN\""},
      {"trailing space", [](auto& r) { r.userLanguage = "en "; }, "\"en \""},
      {"one flipped bit", [](auto& r) { r.userLanguage = "dn"; }, "\"dn\""},
      {"control bytes", [](auto& r) { r.userLanguage = "e\n\x1b"; }, "\"e\\x0a\\x1b\""},
      {"null language", [](auto& r) { r.userLanguage.reset(); }, "userLanguage is null"},
      {"missing rows", [](auto& r) { r.userTable.resize(20); }, "userTable has 20 rows, expected 39"},
      {"level 0", [](auto& r) { r.userTable[8].level = 0; }, "row 8 (\"en\") has level 0, below 1"},
      {"negative level", [](auto& r) { r.userTable[38].level = -5; }, "has level -5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps the damage from adding up.
    auto bad = db;
    c.spoil(bad);
    const std::string badBytes = nrbf::WriteDatabase(bad);
    files.files = {{"Users_v1.dat", badBytes}, {"Users_v1.bak", backup}};
    log.lines.clear();
    const auto loaded = protocol.LoadWithRecovery();
    ASSERT_TRUE(loaded.ok());
    ASSERT_TRUE(loaded->record.has_value());
    // The backup was written from the undamaged record, so the player gets exactly that one back.
    EXPECT_EQ(*loaded->record, db);
    EXPECT_EQ(loaded->notice, LoadNotice::kRestoredFromBackup);
    EXPECT_NE(loaded->problem.find(c.reason), std::string::npos) << loaded->problem;
    EXPECT_EQ(loaded->movedAside, "Users_v1.dat.corrupt-20240315123005");
    const std::map<std::string, std::string> after{{"Users_v1.dat.corrupt-20240315123005", badBytes},
                                                   {"Users_v1.bak", backup}};
    EXPECT_EQ(files.files, after);
    ASSERT_FALSE(log.lines.empty());
    // The reason is logged before the move and the restore are, hence the first line.
    EXPECT_EQ(log.lines[0], "Error deserializing data: " + loaded->problem);
    // The plain read path refuses it too.
    files.files["Users_v1.dat"] = badBytes;
    EXPECT_FALSE(protocol.Load("Users_v1.dat")->has_value());
  }
}

// A save that cannot be read is never a first run; one that cannot be moved
// aside either leaves both files exactly as they were for the whole run.
TEST_F(ProtocolFixture, AnUnreadableSaveIsNeverAFirstRun) {
  const std::string backup = nrbf::WriteDatabase(db);
  // renameError makes moving the file aside fail, and held says whether saving must then stop for
  // the run.
  struct Case {
    const char* name;
    int readError;  // errno of every read of Users_v1.dat
    int renameError;
    LoadNotice notice;
    bool withBackup;
    bool held;
  };
  const Case cases[] = {
      {"permission denied, backup", EACCES, 0, LoadNotice::kRestoredFromBackup, true, false},
      {"a folder, no backup", EISDIR, 0, LoadNotice::kStartedAfresh, false, false},
      {"a link loop, backup", ELOOP, 0, LoadNotice::kRestoredFromBackup, true, false},
      {"cannot be moved, backup", EACCES, EACCES, LoadNotice::kBackupInMemory, true, true},
      {"cannot be moved, no backup", EIO, EROFS, LoadNotice::kNewRecordInMemory, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files.files.clear();
    // An entry here makes the fake report the name as neither regular nor missing, and every read
    // of it fails with the given errno.
    files.unreadable = {{"Users_v1.dat", c.readError}};
    if (c.withBackup) files.files["Users_v1.bak"] = backup;
    // A hold lasts as long as the protocol object, so each case needs its own.
    SaveProtocol fresh{SaveProtocolDeps{files, "/data", clock, scene, analytics, texts, banner, log}};
    files.renameError = c.renameError;
    const auto loaded = fresh.LoadWithRecovery();
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded->notice, c.notice);
    EXPECT_EQ(loaded->record.has_value(), c.withBackup);
    EXPECT_EQ(fresh.SavesHeld(), c.held);
    // Counted after loading, so that only writes made by the Save below can change it.
    const int writesBefore = files.writes;
    // Renames work again from here on, which shows that the hold stays even once its cause is
    // gone.
    files.renameError = 0;
    // Cases without a backup load no record, so the sample stands in for the new one.
    auto changed = loaded->record.value_or(db);
    changed.userTable[0].coin = 99;
    const auto saved = fresh.Save(changed);
    ASSERT_TRUE(saved.ok());
    if (c.held) {
      EXPECT_EQ(*saved, SaveOutcome::kHeld);
      EXPECT_EQ(files.writes, writesBefore);
      // Still listed under its old name, so the refused file was neither moved nor replaced.
      EXPECT_EQ(files.unreadable.count("Users_v1.dat"), 1u);
      EXPECT_EQ(files.files.count("Users_v1.bak"), c.withBackup ? 1u : 0u);
      if (c.withBackup) {
        EXPECT_EQ(files.files["Users_v1.bak"], backup);
      }
    } else {
      EXPECT_EQ(*saved, SaveOutcome::kSaved);
      // The fake's rename carries the read error along to the new name, which leaves the old name
      // free for a normal save.
      EXPECT_EQ(files.unreadable.count("Users_v1.dat.corrupt-20240315123005"), 1u);
      EXPECT_EQ(files.files["Users_v1.dat"], nrbf::WriteDatabase(changed));
      if (c.withBackup) {
        EXPECT_EQ(files.files["Users_v1.bak"], backup);
      }
    }
  }
}

// A save that fails for another reason than a full disk is told once per run.
TEST_F(ProtocolFixture, AFailedSaveIsToldOncePerRun) {
  // Keeps every reason it is told, so that a second report would show up as a second entry.
  struct Trouble final : SaveTrouble {
    void SavesNotWritten(std::string_view reason) override { reasons.emplace_back(reason); }
    std::vector<std::string> reasons;
  } trouble;
  SaveProtocol told{SaveProtocolDeps{files, "/data", clock, scene, analytics, texts, banner, log, &trouble}};
  files.writeError = EROFS;
  EXPECT_FALSE(told.Save(db).ok());
  // Fails like the first call, and the caller still gets the error; only the report to the
  // listener is held back.
  EXPECT_FALSE(told.Save(db).ok());
  files.writeError = ENOSPC;  // a full disk has its own warning
  EXPECT_EQ(*told.Save(db), SaveOutcome::kDiskFull);
  // One entry for three failed saves. The text is the message of the in-memory file system's write
  // error.
  EXPECT_EQ(trouble.reasons, std::vector<std::string>{"write failed"});
}

TEST(SaveProtocolOnDisk, WritesAndReadsARealFolder) {
  testing::DiskFolder disk;
  testing::TempFolder& folder = disk.folder;
  SaveProtocol& protocol = disk.protocol;
  PosixFileSystem& files = disk.files;
  EXPECT_FALSE(*protocol.CheckIfFileCreated("Users_v1.dat"));

  // A file from an older version: a record followed by the tail of a longer one.
  const auto db = testing::SampleDatabase(2, 1, 1);
  {
    // The 300 extra bytes follow a complete record. Loading must stop at the record's end and
    // accept the file.
    const std::string bytes = nrbf::WriteDatabase(db) + std::string(300, '\x07');
    ASSERT_TRUE(files.WriteDurably(folder.path() / "Users_v1.dat", bytes).ok());
  }
  ASSERT_TRUE(*protocol.CheckIfFileCreated("Users_v1.dat"));
  auto loaded = protocol.LoadWithRecovery();
  ASSERT_TRUE(loaded.ok() && loaded->record.has_value());
  EXPECT_EQ(*loaded->record, db);
  // Loading alone creates the backup, before anything has been saved.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Users_v1.bak"));

  auto changed = db;
  changed.music = 0;
  ASSERT_EQ(*protocol.Save(changed), SaveOutcome::kSaved);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Temp.dat"));
  // An exact match after replacing the longer file shows that none of its tail is left.
  EXPECT_EQ(**protocol.Load("Users_v1.dat"), changed);
}

}  // namespace
}  // namespace pelorine::save

// The save protocol: atomic replacement, the full-disk rules in both scenes,
// and recovery from an unreadable save file.
#include "save/save_protocol.h"

#include <gtest/gtest.h>

#include "save/nrbf_writer.h"
#include "save/posix_file_system.h"
#include "save/test_support.h"

namespace pelorine::save {
namespace {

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

TEST_F(ProtocolFixture, SaveReplacesTheFileThroughTheProbe) {
  files.files["Users_v1.dat"] = "old";
  ASSERT_EQ(*protocol.Save(db), SaveOutcome::kSaved);
  EXPECT_EQ(files.files.count("Temp.dat"), 0u);
  EXPECT_EQ(files.files["Users_v1.dat"], nrbf::WriteDatabase(db));
  const auto back = protocol.Load("Users_v1.dat");
  ASSERT_TRUE(back.ok() && back->has_value());
  EXPECT_EQ(**back, db);
  EXPECT_TRUE(analytics.events.empty());
}

TEST_F(ProtocolFixture, FullDiskKeepsTheLastWholeRecord) {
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
    files.files = {{"Users_v1.dat", "previous record"}};
    analytics.events.clear();
    banner.shown.clear();
    scene.name = c.scene;
    (c.duringProbe ? files.writeError : files.renameError) = ENOSPC;
    db.userTable[0].coin += 1;  // the change made in memory before saving
    const auto outcome = protocol.Save(db);
    files.writeError = files.renameError = 0;
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(*outcome, SaveOutcome::kDiskFull);
    EXPECT_EQ(files.files["Users_v1.dat"], "previous record");
    EXPECT_EQ(analytics.events, c.events);
    ASSERT_EQ(banner.shown.size(), c.warnings);
    if (c.warnings == 1) {
      EXPECT_EQ(banner.shown[0], std::make_pair(std::string("nospace@tr"), 10));
    }
  }
  // The next save that finds space writes every change kept in memory.
  ASSERT_EQ(*protocol.Save(db), SaveOutcome::kSaved);
  EXPECT_EQ((*protocol.Load("Users_v1.dat"))->userTable[0].coin, 1234 + 4);
}

TEST_F(ProtocolFixture, OtherWriteErrorsReachTheCaller) {
  files.files = {{"Users_v1.dat", "previous record"}};
  for (int* error : {&files.writeError, &files.renameError}) {
    *error = EIO;
    const auto outcome = protocol.Save(db);
    *error = 0;
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().code, EIO);
    EXPECT_EQ(files.files["Users_v1.dat"], "previous record");
  }
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_TRUE(banner.shown.empty());
}

TEST_F(ProtocolFixture, LoadTellsAFormatErrorFromAMissingFile) {
  EXPECT_FALSE(protocol.Load("Users_v1.dat").ok());
  files.files["Users_v1.dat"] = "not a save file";
  const auto corrupt = protocol.Load("Users_v1.dat");
  ASSERT_TRUE(corrupt.ok());
  EXPECT_FALSE(corrupt->has_value());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("Error deserializing data: ", 0), 0u) << log.lines[0];

  db.userTable.resize(38);  // rows are found by index: a short table is no save
  files.files["Users_v1.dat"] = nrbf::WriteDatabase(db);
  EXPECT_FALSE(protocol.Load("Users_v1.dat")->has_value());
  EXPECT_NE(log.lines.back().find("userTable has 38 rows"), std::string::npos);
}

TEST_F(ProtocolFixture, RecoveryNeverOverwritesAnUnreadableFile) {
  const std::string good = nrbf::WriteDatabase(db);
  auto older = db;
  older.userTable[0].coin = 7;
  const std::string backup = nrbf::WriteDatabase(older);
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
      {"first run", {}, false, 0, LoadNotice::kNone, {}},
  };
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
    EXPECT_EQ(files.files, c.after);
  }
}

TEST(SaveProtocolOnDisk, WritesAndReadsARealFolder) {
  testing::TempFolder folder;
  PosixFileSystem files;
  base::FixedClock clock{base::LocalDateTime{2024, 3, 15, 12, 30, 5}};
  testing::FakeScene scene;
  testing::RecordingAnalytics analytics;
  testing::FakeTexts texts;
  testing::RecordingBanner banner;
  testing::RecordingLog log;
  SaveProtocol protocol{SaveProtocolDeps{files, folder.path(), clock, scene, analytics, texts, banner, log}};
  EXPECT_FALSE(*protocol.CheckIfFileCreated("Users_v1.dat"));

  // A file from an older version: a record followed by the tail of a longer one.
  const auto db = testing::SampleDatabase(2, 1, 1);
  {
    const std::string bytes = nrbf::WriteDatabase(db) + std::string(300, '\x07');
    ASSERT_TRUE(files.WriteDurably(folder.path() / "Users_v1.dat", bytes).ok());
  }
  ASSERT_TRUE(*protocol.CheckIfFileCreated("Users_v1.dat"));
  auto loaded = protocol.LoadWithRecovery();
  ASSERT_TRUE(loaded.ok() && loaded->record.has_value());
  EXPECT_EQ(*loaded->record, db);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Users_v1.bak"));

  auto changed = db;
  changed.music = 0;
  ASSERT_EQ(*protocol.Save(changed), SaveOutcome::kSaved);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Temp.dat"));
  EXPECT_EQ(**protocol.Load("Users_v1.dat"), changed);
}

}  // namespace
}  // namespace pelorine::save

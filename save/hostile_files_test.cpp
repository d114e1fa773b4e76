// Each shape a broken data folder takes on a real disk: the start-up neither
// hangs nor takes it for a first run, and the good backup survives.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "save/nrbf_writer.h"
#include "save/posix_file_system.h"
#include "save/save_protocol.h"
#include "save/test_support.h"

namespace pelorine::save {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so comparing with non-empty expected
// bytes also proves it is there.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A blocking open fails the test by alarm instead of hanging it.
struct Watchdog {
  // SIGALRM ends the whole process by default. The 20 seconds cover all shapes of a test together,
  // not each one.
  Watchdog() { ::alarm(20); }
  // Cancels the pending alarm, which would otherwise go off in a later test.
  ~Watchdog() { ::alarm(0); }
};

// The flags steer the tests: regular picks the EntryKind expected of the shape, and needsNonRoot
// skips it when run as root.
struct Shape {
  const char* name;
  std::function<void(const fs::path&)> make;  // puts something at this path
  bool regular = false;                       // a regular file, refused for its size or mode
  bool needsNonRoot = false;                  // permissions do not bind root
};

// Each maker needs an existing parent folder and a free name. The loop is a link to its own file
// name, and /dev/zero has no end, so a reader that followed it would not finish.
std::vector<Shape> Shapes() {
  return {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"empty folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"folder with a file",
       [](const fs::path& p) {
         fs::create_directory(p);
         // Content matters here: a plain rmdir removes an empty folder but not this one.
         std::ofstream(p / "x") << "x";
       }},
      {"symbolic link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"dangling link", [](const fs::path& p) { fs::create_symlink("nowhere", p); }},
      {"larger than any save",
       [](const fs::path& p) {
         std::ofstream(p) << "x";
         // Grows the file to one byte over the limit without writing the data. The file must exist
         // first, hence the single byte above.
         fs::resize_file(p, kMaxSaveFileBytes + 1);
       },
       true},
      {"permission denied",
       [](const fs::path& p) {
         std::ofstream(p) << "x";
         // Permissions go last, because with them gone the file could not be opened for writing.
         fs::permissions(p, fs::perms::none);
       },
       true, true},
  };
}

// The effective user decides, since that is what permission checks use.
bool RunningAsRoot() { return ::geteuid() == 0; }

TEST(HostileDataFolder, ASaveFileThatIsNoFileFallsBackToTheBackup) {
  const Watchdog watchdog;
  const auto db = testing::SampleDatabase();
  const std::string backup = nrbf::WriteDatabase(db);
  for (const auto& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    if (shape.needsNonRoot && RunningAsRoot()) continue;  // root reads a mode-000 file
    // A fresh folder for each shape, so nothing moved aside or saved in one round reaches the
    // next.
    testing::DiskFolder d;
    shape.make(d.Path(kSaveFileName));
    // Written directly, not through Save, so that the protocol first meets the folder in its
    // broken state.
    std::ofstream(d.Path(kBackupFileName), std::ios::binary) << backup;
    // A name taken by anything counts as created, a dangling link too; otherwise the start-up
    // would look like a first run.
    EXPECT_TRUE(*d.protocol.CheckIfFileCreated(kSaveFileName));

    const auto loaded = d.protocol.LoadWithRecovery();
    ASSERT_TRUE(loaded.ok());
    ASSERT_TRUE(loaded->record.has_value()) << loaded->problem;
    EXPECT_EQ(*loaded->record, db);
    EXPECT_EQ(loaded->notice, LoadNotice::kRestoredFromBackup);
    EXPECT_FALSE(loaded->problem.empty());
    EXPECT_EQ(loaded->movedAside, "Users_v1.dat.corrupt-20240315123005");
    // symlink_status looks at the link itself. A check that follows links would report the
    // dangling one as not found even though it was moved properly.
    EXPECT_TRUE(fs::symlink_status(d.Path(loaded->movedAside)).type() != fs::file_type::not_found);
    EXPECT_EQ(Contents(d.Path(kBackupFileName)), backup);

    // Saving works again because the odd entry no longer holds the save file's name.
    ASSERT_EQ(*d.protocol.Save(*loaded->record), SaveOutcome::kSaved);
    EXPECT_EQ(**d.protocol.Load(kSaveFileName), db);
  }
}

TEST(HostileDataFolder, ABackupOrProbeThatIsNoFileNeverBlocks) {
  const Watchdog watchdog;
  const auto db = testing::SampleDatabase();
  for (const auto& shape : Shapes()) {
    // Here the save file is good and the odd entry sits at the backup's or probe's name, so
    // loading must give no notice and saving must still succeed.
    for (const std::string_view name : {kBackupFileName, kProbeFileName}) {
      SCOPED_TRACE(std::string(shape.name) + " as " + std::string(name));
      if (shape.needsNonRoot && RunningAsRoot()) continue;
      testing::DiskFolder d;
      shape.make(d.Path(name));
      // Goes through the file layer, leaving the backup and probe names untouched until the
      // protocol runs.
      ASSERT_TRUE(d.files.WriteDurably(d.Path(kSaveFileName), nrbf::WriteDatabase(db)).ok());
      const auto loaded = d.protocol.LoadWithRecovery();
      ASSERT_TRUE(loaded.ok() && loaded->record.has_value());
      EXPECT_EQ(loaded->notice, LoadNotice::kNone);
      auto changed = db;
      changed.music = 0;
      ASSERT_EQ(*d.protocol.Save(changed), SaveOutcome::kSaved);
      EXPECT_EQ(**d.protocol.Load(kSaveFileName), changed);
    }
  }
}

TEST(HostileDataFolder, ARefusedSaveInAReadOnlyFolderIsPlayedFromMemory) {
  if (RunningAsRoot()) GTEST_SKIP() << "root writes into a read-only folder";
  testing::DiskFolder d;
  const auto db = testing::SampleDatabase();
  auto bad = db;
  bad.userLanguage = "zz";
  // The real writer makes these bytes, so it is the record's language that gets the file refused,
  // not a broken format.
  const std::string badBytes = nrbf::WriteDatabase(bad);
  const std::string backup = nrbf::WriteDatabase(db);
  std::ofstream(d.Path(kSaveFileName), std::ios::binary) << badBytes;
  std::ofstream(d.Path(kBackupFileName), std::ios::binary) << backup;
  // Read and execute still let files be opened, but nothing can be created or renamed. The bad
  // file therefore cannot be moved aside, and the backup is used from memory.
  fs::permissions(d.folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto loaded = d.protocol.LoadWithRecovery();
  ASSERT_TRUE(loaded.ok() && loaded->record.has_value());
  EXPECT_EQ(loaded->notice, LoadNotice::kBackupInMemory);
  EXPECT_EQ(*loaded->record, db);
  // The save is held, not written, so the bytes compared below must be the original ones.
  EXPECT_EQ(*d.protocol.Save(*loaded->record), SaveOutcome::kHeld);
  // Write permission comes back so that the folder's entries can be deleted again.
  fs::permissions(d.folder.path(), fs::perms::owner_all);
  EXPECT_EQ(Contents(d.Path(kSaveFileName)), badBytes);
  EXPECT_EQ(Contents(d.Path(kBackupFileName)), backup);
  EXPECT_FALSE(fs::exists(d.Path(kProbeFileName)));
}

TEST(HostileDataFolder, EveryShapeIsRefusedByTheRead) {
  const Watchdog watchdog;
  for (const auto& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    if (shape.needsNonRoot && RunningAsRoot()) continue;
    testing::DiskFolder d;
    // A neutral name, because this test exercises the file layer without the protocol.
    shape.make(d.Path("x"));
    const auto read = d.files.ReadAll(d.Path("x"), kMaxSaveFileBytes);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().code, 0);
    // The message must fit on one line.
    EXPECT_EQ(read.error().message.find('\n'), std::string::npos);
    // Kind reports what the entry is, not whether it can be read: the oversized and the mode-000
    // file are both still regular.
    EXPECT_EQ(*d.files.Kind(d.Path("x")), shape.regular ? EntryKind::kRegular : EntryKind::kOther);
  }
}

}  // namespace
}  // namespace pelorine::save

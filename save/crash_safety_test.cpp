// A process killed at any moment of a save leaves a file that loads and holds
// either the record before that save or the one after it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "save/posix_file_system.h"
#include "save/save_protocol.h"
#include "save/test_support.h"

namespace pelorine::save {
namespace {

// Record number k: k coins, and a length that changes with k.
Database_v1::Database Numbered(int32_t k) {
  auto db = testing::SampleDatabase(k % 7, k % 3, k % 2);
  db.userTable[0].coin = k;
  return db;
}

struct Protocol {
  explicit Protocol(const std::filesystem::path& folder)
      : protocol(SaveProtocolDeps{files, folder, clock, scene, analytics, texts, banner, log}) {}
  PosixFileSystem files;
  base::FixedClock clock{base::LocalDateTime{}};
  testing::FakeScene scene;
  testing::RecordingAnalytics analytics;
  testing::FakeTexts texts;
  testing::RecordingBanner banner;
  testing::RecordingLog log;
  SaveProtocol protocol;
};

[[noreturn]] void SaveForever(const std::filesystem::path& folder, int32_t from, int reportFd) {
  Protocol p(folder);
  for (int32_t k = from;; ++k) {
    const auto db = Numbered(k);
    // Announce before saving: a kill from here on may interrupt record k.
    if (::write(reportFd, &k, sizeof k) != sizeof k) ::_exit(2);
    if (!p.protocol.Save(db).ok()) ::_exit(3);
  }
}

TEST(CrashSafety, KilledSavesLeaveTheOldOrTheNewRecord) {
  testing::TempFolder folder;
  Protocol p(folder.path());
  ASSERT_EQ(*p.protocol.Save(Numbered(0)), SaveOutcome::kSaved);
  std::mt19937 random(20241223);  // fixed seed: a failure can be replayed
  std::uniform_int_distribution<int> delayMicros(0, 2000);
  int32_t current = 0;
  int interruptedMidway = 0;
  for (int round = 0; round < 300; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveForever(folder.path(), current + 1, fds[1]);
    }
    ::close(fds[1]);
    int32_t announced = 0;
    ASSERT_EQ(::read(fds[0], &announced, sizeof announced), static_cast<ssize_t>(sizeof announced));
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own: " << status;
    int32_t k = 0;
    while (::read(fds[0], &k, sizeof k) == static_cast<ssize_t>(sizeof k)) announced = k;
    ::close(fds[0]);

    const auto loaded = p.protocol.Load("Users_v1.dat");
    ASSERT_TRUE(loaded.ok() && loaded->has_value()) << "round " << round;
    const int32_t coin = (*loaded)->userTable[0].coin;
    ASSERT_TRUE(coin == announced || coin == announced - 1)
        << "round " << round << ": " << coin << " vs " << announced;
    ASSERT_EQ(**loaded, Numbered(coin)) << "round " << round;
    if (coin == announced - 1) ++interruptedMidway;
    current = coin;
  }
  // Most kills land inside a save (the child does little else).
  EXPECT_GT(interruptedMidway, 30);
}

}  // namespace
}  // namespace pelorine::save

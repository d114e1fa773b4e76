// Interoperability with the platform's own serializer (BinaryFormatter under
// Mono): its files load here to the same values, and ours load there.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "save/nrbf_reader.h"
#include "save/nrbf_writer.h"
#include "save/record_text.h"
#include "save/test_support.h"

extern char** environ;

namespace pelorine::save {
namespace {

std::optional<std::string> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string candidate = dir;
    candidate.append("/").append(name);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

struct ProgramRun {
  int exitCode = -1;
  std::string out;
};

// Runs a program without a shell, collecting its standard output.
ProgramRun RunProgram(std::vector<std::string> args) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  ProgramRun run;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    run.out.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  if (rc != 0) return run;
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MonoInterop, FilesCrossBothWays) {
  const auto mcs = FindProgram("mcs");
  const auto mono = FindProgram("mono");
  if (!mcs || !mono)
    GTEST_SKIP() << "Mono is not installed (Debian mono-mcs, mono-runtime): interop not checked";
  testing::TempFolder folder;
  const std::string exe = (folder.path() / "Assembly-CSharp.exe").string();
  const ProgramRun compiled =
      RunProgram({*mcs, "-nologo", "-out:" + exe, PELORINE_SAVE_DIR "/interop/SaveInterop.cs"});
  ASSERT_EQ(compiled.exitCode, 0) << compiled.out;

  // Theirs to ours: the file loads to the values the peer printed.
  const std::string theirs = (folder.path() / "theirs.dat").string();
  const ProgramRun written = RunProgram({*mono, exe, "write", theirs});
  ASSERT_EQ(written.exitCode, 0) << written.out;
  const auto loaded = nrbf::ReadDatabase(ReadBytes(theirs));
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(FormatRecordText(*loaded), written.out);

  // Ours to theirs, with a missing string and text beyond the BMP.
  auto db = testing::SampleDatabase(4, 3, 2);
  db.strFeature4.reset();
  const std::string ours = (folder.path() / "ours.dat").string();
  std::ofstream(ours, std::ios::binary) << nrbf::WriteDatabase(db);
  const ProgramRun peer = RunProgram({*mono, exe, "read", ours});
  ASSERT_EQ(peer.exitCode, 0) << peer.out;
  EXPECT_EQ(peer.out, FormatRecordText(db));
}

}  // namespace
}  // namespace pelorine::save

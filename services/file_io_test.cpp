// The stand-ins' small files: whatever is left at the temporary's name, a
// write neither blocks on it nor writes through it.
#include "services/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "services/scratch_folder.h"

namespace pelorine::services {
namespace {

namespace fs = std::filesystem;

TEST(WriteFileAtomically, ClearsWhatBlocksTheTemporaryName) {
  ScratchFolder folder;
  const fs::path target = folder.path() / "device-id";
  const fs::path outside = folder.path() / "elsewhere";
  const std::pair<const char*, std::function<void(const fs::path&)>> shapes[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"link to a file", [&](const fs::path& p) { fs::create_symlink(outside, p); }},
      {"empty folder", [](const fs::path& p) { fs::create_directory(p); }},
  };
  ::alarm(20);  // a blocking open fails the test instead of hanging it
  for (const auto& [name, make] : shapes) {
    SCOPED_TRACE(name);
    std::ofstream(outside) << "keep";
    make(fs::path(target.string() + ".tmp"));
    ASSERT_TRUE(WriteFileAtomically(target, "id\n"));
    EXPECT_EQ(ReadWholeFile(target).value(), "id\n");
    EXPECT_EQ(ReadWholeFile(outside).value(), "keep");
  }
  ::alarm(0);
}

}  // namespace
}  // namespace pelorine::services

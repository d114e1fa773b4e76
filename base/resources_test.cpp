/*
 * Checks how resource names are vetted and looked up across an ordered list of root folders, and
 * how a single file is read under a size limit. The lookup and reading tests work on real files in
 * the system's temporary directory. Their folder names carry the process id, so test processes
 * running side by side do not share files.
 */
#include "base/resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace pelorine::base {
namespace {

TEST(ResourceLocator, RejectsPathsThatLeaveTheRoots) {
  for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "./a", "a/", "a\\b"}) {
    EXPECT_FALSE(ResourceLocator::IsValidPath(bad)) << bad;
  }
  // A dot inside a segment is allowed, as in "a.b/c", while "./a" above is refused.
  for (const char* good : {"city/3", "database/LogoListEN", "images/tile_blue", "a.b/c"}) {
    EXPECT_TRUE(ResourceLocator::IsValidPath(good)) << good;
  }
}

TEST(ResourceLocator, EarlierRootsAndExtensionsWin) {
  const auto base = std::filesystem::temp_directory_path() / ("pelorine_res_" + std::to_string(::getpid()));
  std::filesystem::create_directories(base / "fixture/database");
  std::filesystem::create_directories(base / "data/database");
  // LogoListEN lies under both roots with different text, so the text read back tells which root
  // answered.
  std::ofstream(base / "fixture/database/LogoListEN.json") << "fixture";
  std::ofstream(base / "data/database/LogoListEN.json") << "shipped";
  std::ofstream(base / "data/database/LogoListTR.json.gz") << "gz";

  const ResourceLocator locator({base / "fixture", base / "data"});
  EXPECT_EQ(locator.ReadText("database/LogoListEN", {".json"}), "fixture");
  EXPECT_EQ(locator.ReadText("database/LogoListTR", {".json", ".json.gz"}), "gz");
  EXPECT_FALSE(locator.Find("database/LogoListRU", {".json"}));
  // Joined to the fixture root this would reach a file that does exist, so the lookup has to fail
  // on the path itself.
  EXPECT_FALSE(locator.Find("../data/database/LogoListEN", {".json"}));
  std::filesystem::remove_all(base);
}

// Anything but a regular file within the limit is refused at once, with the
// code that says why; a FIFO is never waited on.
TEST(ReadRegularFile, RefusesWhatIsNotARegularFileWithinTheLimit) {
  const auto base = std::filesystem::temp_directory_path() / ("pelorine_read_" + std::to_string(::getpid()));
  std::filesystem::create_directories(base / "folder");
  std::ofstream(base / "small") << "12345";
  // Nothing opens the writing end, so a plain blocking open for reading would hang here.
  ASSERT_EQ(::mkfifo((base / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", base / "zero");
  struct Case {
    const char* name;
    std::size_t maxBytes;
    int code;  // 0: read
  };
  // "small" holds five bytes: a limit of 5 reads it and 4 gives EFBIG, so the limit is inclusive.
  for (const Case& c : {Case{"small", 5, 0}, Case{"small", 4, EFBIG}, Case{"missing", 100, ENOENT},
                        Case{"folder", 100, EINVAL}, Case{"fifo", 100, EINVAL}, Case{"zero", 100, EINVAL}}) {
    const auto read = ReadRegularFile(base / c.name, c.maxBytes);
    if (c.code == 0) {
      ASSERT_TRUE(read) << c.name << ": " << read.error().message;
      EXPECT_EQ(*read, "12345");
    } else {
      ASSERT_FALSE(read) << c.name;
      EXPECT_EQ(read.error().code, c.code) << c.name << ": " << read.error().message;
    }
  }
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace pelorine::base

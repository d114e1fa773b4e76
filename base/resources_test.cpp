#include "base/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace pelorine::base {
namespace {

TEST(ResourceLocator, RejectsPathsThatLeaveTheRoots) {
  for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "./a", "a/", "a\\b"}) {
    EXPECT_FALSE(ResourceLocator::IsValidPath(bad)) << bad;
  }
  for (const char* good : {"city/3", "database/LogoListEN", "images/tile_blue", "a.b/c"}) {
    EXPECT_TRUE(ResourceLocator::IsValidPath(good)) << good;
  }
}

TEST(ResourceLocator, EarlierRootsAndExtensionsWin) {
  const auto base = std::filesystem::temp_directory_path() / ("pelorine_res_" + std::to_string(::getpid()));
  std::filesystem::create_directories(base / "fixture/database");
  std::filesystem::create_directories(base / "data/database");
  std::ofstream(base / "fixture/database/LogoListEN.json") << "fixture";
  std::ofstream(base / "data/database/LogoListEN.json") << "shipped";
  std::ofstream(base / "data/database/LogoListTR.json.gz") << "gz";

  const ResourceLocator locator({base / "fixture", base / "data"});
  EXPECT_EQ(locator.ReadText("database/LogoListEN", {".json"}), "fixture");
  EXPECT_EQ(locator.ReadText("database/LogoListTR", {".json", ".json.gz"}), "gz");
  EXPECT_FALSE(locator.Find("database/LogoListRU", {".json"}));
  EXPECT_FALSE(locator.Find("../data/database/LogoListEN", {".json"}));
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace pelorine::base

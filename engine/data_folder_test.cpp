/*
 * Checks which source wins when several are given, that the chosen folder is created, and that a
 * missing HOME or a blocked path gives an error.
 */
#include "engine/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace pelorine::engine {
namespace {

TEST(DataFolder, OptionThenXdgThenHomeAndTheFolderIsCreated) {
  // The process id keeps runs at the same time out of each other's folders.
  const auto base = std::filesystem::temp_directory_path() / ("pelorine_data_" + std::to_string(::getpid()));
  const std::string home = (base / "home").string();
  const std::string xdg = (base / "xdg").string();
  EXPECT_EQ(*ResolveDataFolder((base / "opt").string(), xdg.c_str(), home.c_str()), base / "opt");
  EXPECT_EQ(*ResolveDataFolder("", xdg.c_str(), home.c_str()), base / "xdg/pelorine");
  EXPECT_EQ(*ResolveDataFolder("", "relative/dir", home.c_str()), base / "home/.local/share/pelorine");
  EXPECT_EQ(*ResolveDataFolder("", nullptr, home.c_str()), base / "home/.local/share/pelorine");
  EXPECT_TRUE(std::filesystem::is_directory(base / "home/.local/share/pelorine"));
  EXPECT_FALSE(ResolveDataFolder("", nullptr, nullptr));
  std::filesystem::create_directories(base);
  // The temporary stream closes at the end of this statement, so a regular file already occupies
  // the path when ResolveDataFolder tries to use it.
  std::ofstream(base / "file") << "not a folder";
  const auto blocked = ResolveDataFolder((base / "file").string(), nullptr, nullptr);
  ASSERT_FALSE(blocked);
  EXPECT_NE(blocked.error().message.find("cannot use data folder"), std::string::npos);
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace pelorine::engine

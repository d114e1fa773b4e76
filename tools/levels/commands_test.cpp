// The check and export commands end to end on fixture files.
#include "tools/levels/commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "tools/levels/test_support.h"

namespace pelorine::levels {
namespace {

using testing::kBom;
using testing::Lines;
using testing::ReadAll;
using testing::ScratchDir;
using Strings = std::vector<std::string>;

constexpr const char* kFixtures = PELORINE_SOURCE_DIR "/tools/levels/testdata/";

class CommandsTest : public ::testing::Test {
 protected:
  CheckOptions Options() const {
    CheckOptions options;
    options.language = "en";
    options.dictionary = std::string(kFixtures) + "dict.json";
    options.outDir = scratch.path().string();
    options.catalogue = std::string(kFixtures) + "two_levels.json";
    return options;
  }
  ScratchDir scratch;
  std::ostringstream log;
};

TEST_F(CommandsTest, CheckRunsEveryCheckInOrderAndFailsOnAMissingWord) {
  const auto status = RunCheck(Options(), log);
  ASSERT_TRUE(status.ok()) << status.error().message;
  EXPECT_EQ(*status, 1);
  // Two levels at 300 or below: the daily list is empty.
  EXPECT_EQ(Lines(log.str()), (Strings{"test", "Level sayılarında hata yok", "Level sayılarında hata yok",
                                       "Level sayısı = 2", "MOON kelimesi sözlükte bulunamadı. Level = 2",
                                       "Level = 2 Words not found in wordlist = ,'MOON' ", "hatasız"}));
  EXPECT_EQ(ReadAll(scratch.path() / "databaseError_en.txt"), kBom);
  EXPECT_EQ(ReadAll(scratch.path() / "hatalar.txt"),
            std::string(kBom) + "MOON kelimesi sözlükte bulunamadı. Level = 2\n");
}

// Catalogues every check used to pass that the game cannot play.
TEST_F(CommandsTest, CheckFailsOnWhatTheGameCannotPlay) {
  struct Case {
    const char* catalogue;
    Strings lines;
  };
  const std::vector<Case> cases{
      {"empty.json", {"Katalogda hiç level yok"}},
      {"negative_grid.json",
       {"test", "Satır sütun sınır dışında (en çok 20 x 20). Level = 1 satır = -3 sütun = -3",
        "Level sayılarında hata yok", "Level sayısı = 1", "hatasız"}},
  };
  for (const auto& c : cases) {
    auto options = Options();
    options.catalogue = std::string(kFixtures) + c.catalogue;
    log.str("");
    const auto status = RunCheck(options, log);
    ASSERT_TRUE(status.ok()) << status.error().message;
    EXPECT_EQ(*status, 1) << c.catalogue;
    EXPECT_EQ(Lines(log.str()), c.lines) << c.catalogue;
  }
}

TEST_F(CommandsTest, CheckTakesTheNamedChecksInTheGivenOrder) {
  auto options = Options();
  options.checks = {"CheckDatabaseLevelNumbers", "CheckGeneratedSetHaveAllWords"};
  const auto status = RunCheck(options, log);
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(Lines(log.str()), (Strings{"Level sayılarında hata yok", "test"}));
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "hatalar.txt"));
}

TEST_F(CommandsTest, CheckRefusesUnknownChecksAndBrokenFiles) {
  auto unknown = Options();
  unknown.checks = {"CheckEverything"};
  const auto a = RunCheck(unknown, log);
  ASSERT_FALSE(a.ok());
  EXPECT_EQ(a.error().message, "unknown check: CheckEverything");

  auto broken = Options();
  broken.catalogue = std::string(kFixtures) + "dict.json";  // no "logosarray"
  EXPECT_FALSE(RunCheck(broken, log).ok());
  auto missing = Options();
  missing.dictionary = std::string(kFixtures) + "nothing.json";
  EXPECT_FALSE(RunCheck(missing, log).ok());
  EXPECT_EQ(log.str(), "");
}

// Read with a blocking open, a FIFO would hang the check for ever.
TEST_F(CommandsTest, CheckRefusesFilesThatAreNotRegular) {
  const auto fifo = scratch.path() / "catalogue.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string catalogue;
    std::string dictionary;
    std::string named;
  };
  const std::vector<Case> cases{
      {fifo.string(), "", fifo.string()},
      {scratch.path().string(), "", scratch.path().string()},
      {"", fifo.string(), fifo.string()},
  };
  for (const auto& c : cases) {
    auto options = Options();
    if (!c.catalogue.empty()) options.catalogue = c.catalogue;
    if (!c.dictionary.empty()) options.dictionary = c.dictionary;
    const auto status = RunCheck(options, log);
    ASSERT_FALSE(status.ok()) << c.named;
    EXPECT_EQ(status.error().message, "cannot read " + c.named + ": not a regular file");
  }
  ExportOptions exportOptions;
  exportOptions.outDir = scratch.path().string();
  exportOptions.catalogue = fifo.string();
  EXPECT_FALSE(RunExport(exportOptions).ok());
  EXPECT_EQ(log.str(), "");
}

TEST_F(CommandsTest, ExportWritesAllThreeFiles) {
  ExportOptions options;
  options.outDir = scratch.path().string();
  options.catalogue = std::string(kFixtures) + "two_levels.json";
  const auto status = RunExport(options);
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(ReadAll(scratch.path() / "databaseLikeExcel.txt"),
            std::string(kBom) +
                "ABCDE,FGHIJ,KLMN,0,0,0,0,0,0,0,0,0,0,0,0,5,4,Abcdexxxx fghij klmn.,Someone,1\n"
                "SUN,MOON,0,0,0,0,0,0,0,0,0,0,0,0,0,4,2,The sun and the moon,Otherxxxx Person,2\n");
  EXPECT_EQ(ReadAll(scratch.path() / "dailyPuzzlDatabase.txt"), kBom);
  EXPECT_EQ(ReadAll(scratch.path() / "thai_test.txt"),
            std::string(kBom) +
                "ABCDE * A , B , C , D , E , \nFGHIJ * F , G , H , I , J , \nKLMN * K , L , M , N , \n"
                "SUN * S , U , N , \nMOON * M , O , O , N , \n");
}

}  // namespace
}  // namespace pelorine::levels

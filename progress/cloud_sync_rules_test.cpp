#include "progress/cloud_sync_rules.h"

#include <gtest/gtest.h>

namespace pelorine::progress {
namespace {

TEST(CloudUploadLevels, NinesUpToNinetyNineThenEveryFiftieth) {
  const struct {
    int level;
    bool uploads;
  } cases[] = {{0, false},   {8, false},   {9, true},    {10, false},  {19, true},
               {89, true},   {99, true},   {100, false}, {101, false}, {102, false},
               {109, false}, {119, false}, {149, true},  {150, false}, {199, true},
               {249, true},  {1049, true}, {1099, true}, {1100, false}};
  for (const auto& c : cases) EXPECT_EQ(IsCloudUploadLevel(c.level), c.uploads) << "level " << c.level;
}

TEST(CloudRow, RoundTripsFiveNumbersAndRefusesAnythingElse) {
  const CloudRow row{57, 1240, 3, 2, 2};
  EXPECT_EQ(FormatCloudRow(row), "57,1240,3,2,2");
  EXPECT_EQ(ParseCloudRow("57,1240,3,2,2"), row);
  EXPECT_EQ(ParseCloudRow("1,-5,0,0,2147483647"), (CloudRow{1, -5, 0, 0, 2147483647}));
  for (const char* bad :
       {"", "57", "57,1240,3,2", "57,1240,3,2,2,9", "57,,3,2,2", "57,1240,3,2,", " 57,1240,3,2,2",
        "57,1240,3,2,2 ", "5x,1,1,1,1", "2147483648,0,0,0,0", "57;1240;3;2;2"}) {
    EXPECT_EQ(ParseCloudRow(bad), std::nullopt) << '"' << bad << '"';
  }
}

TEST(CloudDecision, ComparesTheLanguagesLevelWithTheDevice) {
  using Kind = CloudDecision::Kind;
  const struct {
    const char* what;
    CloudValues data;
    const char* language;
    int localLevel;
    Kind kind;
    std::string revenue;
  } cases[] = {
      {"fresh install, cloud at 57",
       {{"en", "57,1240,3,2,2"}, {"revenue", "2x5x100"}},
       "en",
       1,
       Kind::kOffer,
       "2x5x100"},
      {"equal levels", {{"en", "30,9,9,9,9"}}, "en", 30, Kind::kNothing, ""},
      {"device further", {{"en", "30,9,9,9,9"}}, "en", 31, Kind::kNothing, ""},
      {"no entry for the language",
       {{"en", "57,1240,3,2,2"}, {"revenue", "0x0x0"}},
       "de",
       1,
       Kind::kUpload,
       ""},
      {"empty cloud", {}, "en", 5, Kind::kUpload, ""},
      {"no revenue key", {{"en", "57,1240,3,2,2"}}, "en", 1, Kind::kOffer, "0x0x0"},
      {"unreadable revenue", {{"en", "57,1240,3,2,2"}, {"revenue", "lots"}}, "en", 1, Kind::kOffer, "0x0x0"},
      {"unreadable entry", {{"en", "fifty-seven"}}, "en", 1, Kind::kUnreadable, ""},
  };
  for (const auto& c : cases) {
    const auto decision = DecideOnCloudData(c.data, c.language, c.localLevel);
    EXPECT_EQ(decision.kind, c.kind) << c.what;
    EXPECT_EQ(decision.revenue, c.revenue) << c.what;
  }
  EXPECT_EQ(DecideOnCloudData({{"en", "57,1240,3,2,2"}}, "en", 1).cloud, (CloudRow{57, 1240, 3, 2, 2}));
}

}  // namespace
}  // namespace pelorine::progress

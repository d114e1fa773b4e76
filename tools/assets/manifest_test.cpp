// Walks every resource path the game can ask for and finds a file for it,
// in the manifest and on disk.
#include "tools/assets/manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "base/resources.h"
#include "core/city_list.h"

namespace pelorine::assets {
namespace {

// The largest `totallevel` any catalogue gives (9665 records count as
// 19165 levels); the completion dialog previews up to 100 levels further.
constexpr int kMostLevels = 19165;
constexpr int kPreviewAhead = 100;

// Loads the manifest afresh for each test and looks files up separately on disk. Checking both
// catches a file that was never listed as well as a listed path that has no file.
class ShippedResources : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto text = base::ReadFile(std::string(PELORINE_DATA_DIR) + "/" + std::string(kManifestName));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing manifest gives
    // one clear message instead of hundreds.
    ASSERT_TRUE(text.has_value()) << "run tools/make-assets";
    // A set drops repeated paths, so the counts compared with 1 below can only be 0 or 1.
    for (std::string& p : ParseManifest(*text)) manifest_.insert(std::move(p));
  }

  // A picture the renderer can load: listed, and a .png or .svg beside it.
  void ExpectPicture(const std::string& path) const {
    EXPECT_TRUE(manifest_.count(path) == 1) << path << " is not in the manifest";
    EXPECT_TRUE(locator_.Find(path, {".png", ".svg"}).has_value()) << "no picture file for " << path;
  }
  void ExpectSound(const std::string& path) const {
    EXPECT_TRUE(manifest_.count(path) == 1) << path << " is not in the manifest";
    EXPECT_TRUE(locator_.Find(path, {".ogg", ".wav"}).has_value()) << "no sound file for " << path;
  }

  std::set<std::string> manifest_;
  base::ResourceLocator locator_{{PELORINE_DATA_DIR}};
};

// Gathers names from two sides, the lookup by level and the city table itself, so a picture in the
// table is checked even if no level leads to it. The set reduces the 19265 lookups to the distinct
// names.
TEST_F(ShippedResources, EveryLevelHasItsBackgroundAndThumbnail) {
  std::set<std::string> names;
  for (int level = 1; level <= kMostLevels + kPreviewAhead; ++level)
    names.insert(core::CityList::getCityImage(level));
  for (const core::City& city : core::CityList::Cities()) {
    for (const std::string& name : city.city_images) {
      if (name != "0") names.insert(name);  // "0": group 1 has three pictures only
    }
  }
  // An exact count also catches a lookup that returns a name outside the table, or a changed
  // table; adding pictures means changing this number.
  EXPECT_EQ(names.size(), 98U) << "every picture of the group table, and no other name";
  for (const std::string& name : names) {
    ExpectPicture("city/" + name);
    ExpectPicture("city/thumb/" + name);
  }
}

TEST_F(ShippedResources, EveryMonthHasADailyBackground) {
  for (int month = 1; month <= 12; ++month) {
    char path[16];
    // The month is padded to two digits, so January asks for months/01; that takes 10 of the 16
    // bytes with its terminator.
    std::snprintf(path, sizeof path, "months/%02d", month);
    ExpectPicture(path);
  }
}

TEST_F(ShippedResources, EveryNamedSpriteExists) {
  // These names are repeated by hand, so a sprite renamed or added in the game has to be changed
  // here too.
  for (const char* name :
       {// named by the screens themselves
        "daily_number_back", "daily_number_back_active", "daily_star_full", "daily_star_bos", "locked_level",
        "level_number_back_secili",
        // the pictures the screens hold by role
        "tile_blue", "tile_orange", "level_number_back", "check_badge", "lock", "coin", "gift_box_1",
        "gift_box_2", "gift_box_3", "halo", "trophy", "hand", "arrow", "switch_on", "switch_off", "star_full",
        "star_empty", "tick_on", "tick_off", "home_background", "button_green", "button_blue",
        "button_orange", "panel", "quote_panel", "letters_panel", "word_slot", "progress_back",
        "progress_fill", "icon_finder", "icon_shuffle", "icon_bucket", "icon_video", "icon_settings",
        "icon_back", "icon_levels", "icon_shop", "icon_daily"}) {
    ExpectPicture(std::string("images/") + name);
  }
}

TEST_F(ShippedResources, EveryNamedSoundExists) {
  // Notes run from 1 to 12 without padding, unlike the months.
  for (int note = 1; note <= 12; ++note) ExpectSound("sounds/note_sound_" + std::to_string(note));
  for (const char* name : {"correctSound", "alternativeWordSound", "harikaSound", "coinSound", "buttonSound",
                           "progress1Sound", "progress2Sound", "progress3Sound", "rewardSuccessSound",
                           "successSound", "collectSound", "changeBackgroundSound", "pickObjectSound",
                           "coinSlideSound", "introSound", "successLastSound", "homeMusic", "gameMusic"}) {
    ExpectSound(std::string("sounds/") + name);
  }
}

// Works the other way round from the tests above: starts from what the manifest lists, so entries
// that no list here mentions are checked too.
TEST_F(ShippedResources, EveryManifestEntryIsASafePathWithAFile) {
  for (const std::string& path : manifest_) {
    EXPECT_TRUE(base::ResourceLocator::IsValidPath(path)) << path;
    // rfind with position 0 tests for a prefix. Every path outside sounds/ is taken to be a
    // picture.
    if (path.rfind("sounds/", 0) == 0) {
      ExpectSound(path);
    } else {
      ExpectPicture(path);
    }
  }
}

// The text covers one case per line: a comment, a blank line, a carriage return to strip, a note
// to cut off, a comment without a space, and a last line with no newline. For images/b the cut at
// " #" leaves one trailing space, which is trimmed too.
TEST(Manifest, SkipsCommentsBlankLinesAndLineEndings) {
  const std::vector<std::string> paths =
      ParseManifest("# header\n\ncity/a\r\nimages/b  # a tile\n#x\nsounds/c");
  EXPECT_EQ(paths, (std::vector<std::string>{"city/a", "images/b", "sounds/c"}));
  // Formatting and parsing again returns the paths alone: the header and the notes are lost, and
  // an empty note adds nothing.
  EXPECT_EQ(ParseManifest(FormatManifest({{"x/y", "what it is"}, {"z", ""}})),
            (std::vector<std::string>{"x/y", "z"}));
}

}  // namespace
}  // namespace pelorine::assets

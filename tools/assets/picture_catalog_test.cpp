// The shipped pictures load at the sizes the screens expect, and are the
// ones the generator paints today.
#include "tools/assets/picture_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/assets/decoders.h"
#include "tools/assets/manifest.h"

namespace pelorine::assets {
namespace {

// Job paths carry no extension, so it is added here.
std::filesystem::path DataFile(const std::string& path) {
  return std::filesystem::path(PELORINE_DATA_DIR) / (path + ".png");
}

TEST(PictureCatalog, BackgroundsAndThumbnailsArePortraitAtTheirSizes) {
  std::vector<std::string> paths;
  // Gives two files per name, 196 in all, before the twelve months are added.
  for (const std::string& name : GroupPictureNames()) {
    paths.push_back("city/" + name);
    paths.push_back("city/thumb/" + name);
  }
  for (const char* m : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"})
    paths.push_back(std::string("months/") + m);
  for (const std::string& path : paths) {
    const auto bytes = ReadBytes(DataFile(path));
    ASSERT_TRUE(bytes.ok()) << bytes.error().message;
    const auto picture = DecodePicture(bytes.value());
    ASSERT_TRUE(picture.ok()) << path << ": " << picture.error().message;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    const bool thumb = path.rfind("city/thumb/", 0) == 0;
    EXPECT_EQ(picture.value().width, thumb ? kThumbWidth : kBackgroundWidth) << path;
    EXPECT_EQ(picture.value().height, thumb ? kThumbHeight : kBackgroundHeight) << path;
  }
}

TEST(PictureCatalog, SpritesLoadAndAreNotBlank) {
  for (const PictureJob& job : SpriteJobs()) {
    // Checks the first path of each job, so a sprite job must have at least one.
    const std::string& path = job.paths.front();
    const auto bytes = ReadBytes(DataFile(path));
    ASSERT_TRUE(bytes.ok()) << bytes.error().message;
    const auto picture = DecodePicture(bytes.value());
    ASSERT_TRUE(picture.ok()) << path << ": " << picture.error().message;
    const auto& rgba = picture.value().rgba;
    std::size_t painted = 0;
    // Every fourth byte from index 3 is an alpha value, so this counts the pixels that are not
    // fully transparent.
    for (std::size_t i = 3; i < rgba.size(); i += 4) painted += rgba[i] > 0 ? 1 : 0;
    // Dividing by 4 gives pixels and by 20 a twentieth of them: a 100 by 100 sprite has 40000
    // bytes and needs more than 500 painted pixels.
    EXPECT_GT(painted, rgba.size() / 4 / 20) << path << " is almost empty";
  }
}

// Catches art changed in code but not regenerated (run tools/make-assets).
TEST(PictureCatalog, ShippedFilesMatchWhatTheGeneratorPaints) {
  const std::vector<PictureJob> jobs = PictureJobs();
  // A small selection, which avoids painting the whole catalogue. Names are matched against a
  // job's first path, so a group picture is named by its background, not its thumbnail.
  for (const std::string wanted :
       {"city/group02_3", "months/07", "images/coin", "images/tile_blue", "images/icon_shuffle"}) {
    const auto job = std::find_if(jobs.begin(), jobs.end(),
                                  [&](const PictureJob& j) { return j.paths.front() == wanted; });
    ASSERT_NE(job, jobs.end()) << wanted;
    const std::vector<PngImage> images = job->paint();
    // Images and paths share the index k, so the group picture has its thumbnail compared as well.
    for (std::size_t k = 0; k < images.size(); ++k) {
      const auto shipped = ReadBytes(DataFile(job->paths[k]));
      ASSERT_TRUE(shipped.ok()) << shipped.error().message;
      // Compares encoded files rather than pixels, so a change in filtering or compression also
      // makes the shipped files stale.
      EXPECT_TRUE(EncodePng(images[k]).value() == shipped.value()) << job->paths[k] << " is stale";
    }
  }
}

TEST(PictureCatalog, GroupNamesFollowTheTable) {
  const std::vector<std::string> names = GroupPictureNames();
  // Three names for group 1 and five for each of the other nineteen: 3 + 19 * 5 = 98.
  ASSERT_EQ(names.size(), 98U);
  EXPECT_EQ(names[0], "group01_1");
  EXPECT_EQ(names[2], "group01_3");
  // Index 3 is where the numbering moves on from the shorter first group.
  EXPECT_EQ(names[3], "group02_1");
  EXPECT_EQ(names.back(), "group20_5");
}

}  // namespace
}  // namespace pelorine::assets

#include "progress/levels_map.h"

#include <gtest/gtest.h>

namespace pelorine::progress {
namespace {

TEST(LevelsMap, GroupsPicturesAndRowsOfACatalogue) {
  struct Case {
    std::int32_t group, totallevel;
    std::int32_t first, last, pictures;
  };
  const Case cases[] = {
      {1, 1003, 1, 15, 2},      {2, 1003, 16, 65, 5},   {3, 1003, 66, 115, 5},
      {21, 1003, 966, 1003, 4},  // cut by the catalogue
      {21, 1015, 966, 1015, 5}, {21, 966, 966, 966, 1}, {25, 5000, 1166, 1215, 5},
  };
  for (const auto& c : cases) {
    const LevelRange range = GroupLevels(c.group, c.totallevel);
    EXPECT_EQ(range.first, c.first) << c.group;
    EXPECT_EQ(range.last, c.last) << c.group;
    EXPECT_EQ(PictureCount(c.group, c.totallevel), c.pictures) << c.group;
  }
  EXPECT_EQ(GroupCount(1003), 21);
  EXPECT_EQ(GroupCount(1015), 21);
  EXPECT_EQ(GroupCount(1016), 22);
  EXPECT_EQ(GroupCount(16), 2);
  EXPECT_EQ(GroupCount(15), 1);
  EXPECT_EQ(GroupCount(0), 1);  // group 1 always

  using Rows = std::vector<std::int32_t>;
  EXPECT_EQ(PictureRows(1, 1, 1003), (Rows{1}));
  EXPECT_EQ(PictureRows(1, 2, 1003), (Rows{6, 11}));
  EXPECT_EQ(PictureRows(2, 1, 1003), (Rows{16, 21}));
  EXPECT_EQ(PictureRows(2, 4, 1003), (Rows{46, 51}));
  // The second row starts within the catalogue, so all five numbers show.
  EXPECT_EQ(PictureRows(21, 4, 1003), (Rows{996, 1001}));
  EXPECT_EQ(PictureRows(21, 4, 1000), (Rows{996}));
}

TEST(LevelsMap, WhereTheMapOpensForASavedLevel) {
  struct Case {
    std::int32_t s, group, picture;
  };
  const Case cases[] = {
      {1, 1, 1},  {5, 1, 1},  {6, 1, 2},  {15, 1, 2}, {16, 2, 1},    {25, 2, 1},
      {26, 2, 2}, {47, 2, 4}, {65, 2, 5}, {66, 3, 1}, {1003, 21, 4}, {1016, 22, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GroupOfLevel(c.s), c.group) << c.s;
    EXPECT_EQ(SelectedPicture(c.group, c.s, 5000), c.picture) << c.s;
  }
  // A finished group opens on its first picture.
  EXPECT_EQ(SelectedPicture(2, 70, 5000), 1);
  EXPECT_EQ(SelectedPicture(1, 16, 5000), 1);
  // Past the end of a catalogue cut mid-picture: the last picture it shows.
  EXPECT_EQ(SelectedPicture(21, 1006, 1005), 4);
}

TEST(LevelsMap, NamesAndPicturesForEveryGroup) {
  EXPECT_EQ(GroupName(1), "Part 1");
  EXPECT_EQ(GroupName(21), "Part 21");
  EXPECT_EQ(GroupName(22), "Part 22");
  EXPECT_EQ(PictureName(1, 1), "group01_1");
  EXPECT_EQ(PictureName(1, 2), "group01_2");
  EXPECT_EQ(PictureName(2, 5), "group02_5");
  EXPECT_EQ(PictureName(21, 1), "group20_1");
  // Beyond the table the pictures cycle; every group has real ones.
  for (std::int32_t group = 22; group <= 400; ++group) {
    for (std::int32_t p = 1; p <= 5; ++p) EXPECT_EQ(PictureName(group, p).rfind("group", 0), 0u) << group;
  }
}

TEST(LevelsMap, LevelStates) {
  EXPECT_EQ(StateOfLevel(15, 16), LevelState::Done);
  EXPECT_EQ(StateOfLevel(16, 16), LevelState::Current);
  EXPECT_EQ(StateOfLevel(17, 16), LevelState::Locked);
}

}  // namespace
}  // namespace pelorine::progress

/*
 * Pins the level lookups at the edges where a picture, a group or the picture cycle changes, and
 * checks that the pictures returned come from the table.
 */
#include "core/city_list.h"

#include <gtest/gtest.h>

#include <set>

namespace pelorine::core {
namespace {

TEST(CityList, PicturesAndNamesByLevel) {
  // 15 and 16, 65 and 66, 1015 and 1016 straddle a change of group; 1916 and 1966 lie on either
  // side of the second wrap of the pictures.
  const struct {
    std::int32_t level;
    const char* image;
    const char* name;
  } cases[] = {
      {1, "group01_1", "Part 1"},     {5, "group01_1", "Part 1"},      {6, "group01_2", "Part 1"},
      {15, "group01_2", "Part 1"},    {16, "group02_1", "Part 2"},     {25, "group02_1", "Part 2"},
      {26, "group02_2", "Part 2"},    {65, "group02_5", "Part 2"},     {66, "group03_1", "Part 3"},
      {966, "group20_1", "Part 21"},  {1015, "group20_5", "Part 21"},  {1016, "group02_1", "Part 22"},
      {1065, "group02_5", "Part 22"}, {1066, "group03_1", "Part 23"},  {1916, "group20_1", "Part 40"},
      {1966, "group02_1", "Part 41"}, {5856, "group03_5", "Part 118"}, {19165, "group03_5", "Part 384"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CityList::getCityImage(c.level), c.image) << c.level;
    EXPECT_EQ(CityList::getCityName(c.level), c.name) << c.level;
  }
}

TEST(CityList, EveryLevelHasATablePicture) {
  std::set<std::string> pictures;
  for (const auto& city : CityList::Cities())
    pictures.insert(city.city_images.begin(), city.city_images.end());
  // The last level, 19265, falls in group row 386, so the loop runs through the picture cycle 19
  // times.
  for (std::int32_t level = 1; level <= 19165 + 100; ++level) {
    ASSERT_TRUE(pictures.count(CityList::getCityImage(level))) << level;
  }
}

TEST(CityList, TableRows) {
  const auto cities = CityList::Cities();
  ASSERT_EQ(cities.size(), 21U);
  EXPECT_EQ(cities[0].city_images[2], "group01_3");
  EXPECT_EQ(cities[0].city_images[3], "0");
  EXPECT_EQ(cities[3].city_images[4], "group04_5");
  // Name and group number differ in this row, because it borrows the pictures of the row before.
  EXPECT_EQ(cities[20].city_name, "Part 21");
  EXPECT_EQ(cities[20].city_images[0], "group20_1");
  EXPECT_EQ(cities[20].city_no, 20);
}

}  // namespace
}  // namespace pelorine::core

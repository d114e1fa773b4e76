/*
 * Checks the density bands, the cell sizing and the drop-in timing against worked figures. The
 * sizing test keeps changing one input struct, so each block inherits the settings made before it.
 * Reordering the blocks would therefore change the expected numbers.
 */
#include "core/cell_sizing.h"

#include <gtest/gtest.h>

#include "core/drop_in.h"

namespace pelorine::core {
namespace {

TEST(GetDensity, ThresholdsBelongToTheUpperBand) {
  const std::pair<float, float> cases[] = {{120, 1}, {164.9F, 1}, {165, 1.5F}, {244, 1.5F}, {245, 2},
                                           {324, 2}, {325, 3},    {484, 3},    {485, 4},    {640, 4}};
  for (const auto& [dpi, density] : cases) EXPECT_EQ(getDensity(dpi), density) << dpi;
}

TEST(ComputeCellSizing, CellsFitTheScreenAndNeverExceed180) {
  CellSizingInput in;
  in.dpi = 420;  // density 3: banner 150
  in.rows = 6;
  in.columns = 7;
  const auto phone = ComputeCellSizing(in);
  EXPECT_FLOAT_EQ(phone.admob_yukseklik, 150);
  // Width decides here: 1300 / 6 is about 216.7, while 1040 / 7 is about 148.6.
  EXPECT_FLOAT_EQ(phone.buttonwidth, std::min((1470.0F - 170) / 6, (1080.0F / 2340 * 2340 - 40) / 7));
  EXPECT_FLOAT_EQ(phone.lettersPanelWidth, phone.buttonwidth * 7.25F);
  EXPECT_FLOAT_EQ(phone.lettersPanelY, -(1170 - (20 + 150 + 200 + phone.buttonwidth * 3)));
  EXPECT_FLOAT_EQ(phone.hintPanelY, -(1070 - 170));
  EXPECT_FLOAT_EQ(phone.bottomOffset, 170);

  // Both limits now exceed the cap: 1300 / 2 = 650 by height and 1960 / 2 = 980 by width.
  in.rows = 2;
  in.columns = 2;
  in.screenWidth = 2000;
  EXPECT_FLOAT_EQ(ComputeCellSizing(in).buttonwidth, 180);
  EXPECT_EQ(ComputeCellSizing(in).fontSize, 129);  // 180 / 1.4 = 128.57

  in.adsOff = true;  // the height still leaves the banner's room
  const auto premium = ComputeCellSizing(in);
  EXPECT_FLOAT_EQ(premium.admob_yukseklik, 0);
  EXPECT_FLOAT_EQ(premium.hintPanelY, -1070);
  EXPECT_FLOAT_EQ(premium.bottomOffset, 0);

  in.adsOff = false;
  // The larger banner needs both flags: density 3 times 90 gives 270.
  in.adsInitialized = true;
  in.isTablet = true;
  EXPECT_FLOAT_EQ(ComputeCellSizing(in).admob_yukseklik, 270);
}

TEST(ScheduleDropIn, LowerTilesLandFirstAndColumnsStartApart) {
  base::SeededRandom bytes(5);
  const auto schedule = ScheduleDropIn(3, 4, bytes);
  ASSERT_EQ(schedule.durations.size(), 12U);
  for (std::int32_t column = 0; column < 4; ++column) {
    // Cells 8 to 11 form the bottom row of the 3 by 4 grid; each waits at least the 0.9 start
    // delay plus its own 0.02.
    EXPECT_GE(schedule.durations[static_cast<std::size_t>(8 + column)], 0.9F + 0.02F - 1e-6F);
    EXPECT_LT(schedule.durations[static_cast<std::size_t>(8 + column)],
              schedule.durations[static_cast<std::size_t>(4 + column)]);
    EXPECT_LT(schedule.durations[static_cast<std::size_t>(4 + column)],
              schedule.durations[static_cast<std::size_t>(column)]);
  }
  EXPECT_GE(schedule.finalDelay, 0.9F);
  // Each of the four columns adds at most 0.02 to the delay.
  EXPECT_LE(schedule.finalDelay, 0.9F + 0.08F + 1e-6F);
}

}  // namespace
}  // namespace pelorine::core

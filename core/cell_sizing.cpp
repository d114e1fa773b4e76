/*
 * Turns screen size, dpi and grid dimensions into the side of a square cell and the layout around
 * it. The side is settled first, as the smallest of a height limit, a width limit and a fixed cap.
 * Panel sizes, positions and the font size then follow from it, from the banner height and from
 * the gap beside the banner.
 */
#include "core/cell_sizing.h"

#include <algorithm>
#include <cmath>

namespace pelorine::core {

float getDensity(float dpi) {
  if (dpi < 165) return 1.0F;
  if (dpi < 245) return 1.5F;
  if (dpi < 325) return 2.0F;
  if (dpi < 485) return 3.0F;
  return 4.0F;
}

CellSizing ComputeCellSizing(const CellSizingInput& in) {
  CellSizing out;
  const float scale = in.canvasScale > 0 ? in.canvasScale : 1.0F;
  const float banner = getDensity(in.dpi) * ((in.adsInitialized && in.isTablet) ? 90.0F : 50.0F) / scale;
  // The banner's room is always kept out of the height, ads or not.
  const float availableHeight = 1470.0F - banner - 20.0F;
  // A screen height of 0 or less leaves -40 here, which the clamp below turns into a cell side of
  // 0.
  const float availableWidth =
      (in.screenHeight > 0 ? in.screenWidth / in.screenHeight : 0.0F) * 2340.0F - 40.0F;
  const float rows = static_cast<float>(std::max(in.rows, 1));
  const float columns = static_cast<float>(std::max(in.columns, 1));
  out.buttonwidth = std::max(0.0F, std::min({availableHeight / rows, availableWidth / columns, 180.0F}));
  const float d = in.adsOff ? 0.0F : 20.0F;
  const float f = in.adsOff ? 0.0F : banner;
  out.admob_yukseklik = in.adsOff ? 0.0F : banner;
  out.lettersPanelWidth = out.buttonwidth * columns + out.buttonwidth * 0.25F;
  out.lettersPanelHeight = out.buttonwidth * rows;
  out.lettersPanelY = -(1170.0F - (d + f + 200.0F + out.buttonwidth * rows * 0.5F));
  out.hintPanelY = -(1070.0F - d - f);
  out.bottomOffset = d + out.admob_yukseklik;
  out.fontSize = static_cast<std::int32_t>(std::nearbyint(out.buttonwidth / 1.4F));  // halves to even
  return out;
}

}  // namespace pelorine::core

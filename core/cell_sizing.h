// Screen-dependent sizes of the game screen's grid area, in canvas units of
// a 2340-unit reference height.
#pragma once

#include <cstdint>

namespace pelorine::core {

// Density factor from dots per inch: <165 → 1, <245 → 1.5, <325 → 2, <485 → 3, else 4.
float getDensity(float dpi);

struct CellSizingInput {
  float dpi = 160;
  float canvasScale = 1;  // canvas scale factor of the screen
  float screenWidth = 1080;
  float screenHeight = 2340;
  std::int32_t rows = 1;
  std::int32_t columns = 1;
  bool adsInitialized = false;
  bool isTablet = false;
  bool adsOff = false;  // premium player, or below the no-ads level
};

struct CellSizing {
  float admob_yukseklik = 0;  // banner height; 0 when ads are off
  float buttonwidth = 0;      // side of a square cell, at most 180
  float lettersPanelWidth = 0;
  float lettersPanelHeight = 0;
  float lettersPanelY = 0;
  float hintPanelY = 0;
  float bottomOffset = 0;  // bucket and success panels
  std::int32_t fontSize = 0;
};

CellSizing ComputeCellSizing(const CellSizingInput& in);

}  // namespace pelorine::core

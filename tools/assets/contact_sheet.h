// A review sheet: many pictures side by side on one PNG, never shipped.
#pragma once

#include <vector>

#include "tools/assets/png_writer.h"

namespace pelorine::assets {

// Each picture scaled to fit a cell of `cellWidth` × `cellHeight`, sprites
// over a checkerboard so their transparency shows.
PngImage ContactSheet(const std::vector<PngImage>& pictures, int columns, int cellWidth, int cellHeight);

}  // namespace pelorine::assets

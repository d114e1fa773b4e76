#include "tools/assets/contact_sheet.h"

#include <algorithm>

#include "tools/assets/canvas.h"

namespace pelorine::assets {

PngImage ContactSheet(const std::vector<PngImage>& pictures, int columns, int cellWidth, int cellHeight) {
  const int count = static_cast<int>(pictures.size());
  const int rows = std::max(1, (count + columns - 1) / columns);
  const int pad = 6;
  Canvas sheet(columns * (cellWidth + pad) + pad, rows * (cellHeight + pad) + pad, Hex(0x2b2f3a));
  for (int i = 0; i < count; ++i) {
    const PngImage& p = pictures[static_cast<std::size_t>(i)];
    Canvas src(p.width, p.height);
    const std::size_t bpp = p.alpha ? 4 : 3;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const std::size_t o =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) *
            bpp;
        const Color c{static_cast<float>(p.pixels[o]) / 255.0F, static_cast<float>(p.pixels[o + 1]) / 255.0F,
                      static_cast<float>(p.pixels[o + 2]) / 255.0F,
                      p.alpha ? static_cast<float>(p.pixels[o + 3]) / 255.0F : 1.0F};
        src.Blend(x, y, c, 1.0F);
      }
    }
    const float scale =
        std::min(1.0F, std::min(static_cast<float>(cellWidth) / static_cast<float>(p.width),
                                static_cast<float>(cellHeight) / static_cast<float>(p.height)));
    const int w = std::max(1, static_cast<int>(static_cast<float>(p.width) * scale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(p.height) * scale));
    const int cx = pad + (i % columns) * (cellWidth + pad);
    const int cy = pad + (i / columns) * (cellHeight + pad);
    for (int y = 0; y < cellHeight; ++y) {
      for (int x = 0; x < cellWidth; ++x) {
        const bool dark = ((x / 10) + (y / 10)) % 2 == 0;
        sheet.Blend(cx + x, cy + y, dark ? Hex(0x8a8f99) : Hex(0xb5bac4), 1.0F);
      }
    }
    sheet.Composite(src.Resized(w, h), cx + (cellWidth - w) / 2, cy + (cellHeight - h) / 2);
  }
  return {sheet.width(), sheet.height(), false, sheet.ToBytes(false)};
}

}  // namespace pelorine::assets

// Shop sprites: coin piles for the coin packs, a chest for the bundles and
// the sale burst of the limited-time offers.
#include <algorithm>
#include <cmath>

#include "tools/assets/shapes.h"
#include "tools/assets/sprite_painters.h"
#include "tools/assets/ui_paint.h"

namespace pelorine::assets {

// Composes shop pictures from overlapping shapes, painted from back to front. The coin pile paints
// one coin with PaintCoin, works out where the copies go and composites them, while the chest and
// the burst draw straight onto the canvas as distance functions. A pile of zero or fewer coins
// leaves the canvas untouched.
void PaintCoinPile(Canvas& c, int coins) {
  // a pyramid of coins, bottom row widest, drawn back to front
  int rows = 1;
  while (rows * (rows + 1) / 2 < coins) ++rows;
  // the widest row fills the width; a few coins stay big
  const int size = std::min(c.width() / 2, static_cast<int>(static_cast<float>(c.width()) /
                                                            (0.72F * static_cast<float>(rows) + 0.32F)));
  // The coin is painted once and then copied. With 14 coins on a width of 200 there are 5 rows and
  // size is 51, so the bottom row takes 3.88 * 51, about 198 pixels.
  Canvas coin(size, size);
  PaintCoin(coin);
  int left = coins;
  std::vector<std::pair<int, int>> spots;
  for (int row = 0; row < rows && left > 0; ++row) {
    // Rows shrink by one, and the last may be cut short: 14 coins give 5, 4, 3 and 2, and 5 coins
    // give 3 and 2.
    const int inRow = std::min(left, rows - row);
    for (int k = 0; k < inRow; ++k) {
      const float offset =
          (static_cast<float>(k) - static_cast<float>(inRow - 1) * 0.5F) * static_cast<float>(size) * 0.72F;
      // The multiplication has to come before the division by 100, since 55 / 100 alone is 0 in
      // integers and would put all rows at one height.
      spots.emplace_back(static_cast<int>(static_cast<float>(c.width() - size) * 0.5F + offset),
                         c.height() - size - row * size * 55 / 100 - size / 12);
    }
    left -= inRow;
  }
  // Spots were collected from the bottom row up, so walking backwards paints the top row first and
  // lets lower rows overlap it.
  for (auto it = spots.rbegin(); it != spots.rend(); ++it) c.Composite(coin, it->first, it->second);
}

void PaintChest(Canvas& c) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  const Color wood = Hex(0xb0683a);
  const Color gold = Hex(0xf4b73a);
  // coins spilling over the rim, behind the lid's front edge
  for (int i = 0; i < 5; ++i) {
    // The coins must be painted before body and lid, which hide their lower parts. At 240 by 220
    // the lid's edge is near y = 75 and the coins rise to about 61 and 55 in turn.
    const float cx = w * (0.3F + 0.1F * static_cast<float>(i));
    const float cy = h * (0.36F - 0.03F * static_cast<float>(i % 2));
    Glossy(
        c, {cx - w * 0.08F, cy - w * 0.08F, cx + w * 0.08F, cy + w * 0.08F},
        [=](float x, float y) { return SdCircle(x, y, cx, cy, w * 0.075F); }, gold, 0.04F);
  }
  const Sdf body = [=](float x, float y) {
    return SdRoundBox(x, y, w * 0.5F, h * 0.64F, w * 0.38F, h * 0.22F, w * 0.04F);
  };
  Glossy(c, {w * 0.12F, h * 0.42F, w * 0.88F, h * 0.86F}, body, wood, 0.03F);
  const Sdf lid = [=](float x, float y) {
    return std::max(SdRoundBox(x, y, w * 0.5F, h * 0.42F, w * 0.4F, h * 0.08F, w * 0.04F), -(y - h * 0.3F));
  };
  Glossy(c, {w * 0.1F, h * 0.34F, w * 0.9F, h * 0.5F}, lid, Darken(wood, 0.08F), 0.03F);
  const Sdf bands = [=](float x, float y) {
    // Distance to the nearer of two vertical lines gives both straps in one expression. The max
    // below then trims them to the chest's outline.
    const float band = std::min(std::abs(x - w * 0.26F), std::abs(x - w * 0.74F)) - w * 0.035F;
    return std::max(band, std::min(body(x, y), lid(x, y)));
  };
  Flat(c, {0, 0, w, h}, bands, Lighten(gold, 0.15F), Darken(gold, 0.15F));
  const Sdf plate = [=](float x, float y) {
    return SdRoundBox(x, y, w * 0.5F, h * 0.54F, w * 0.07F, h * 0.08F, w * 0.02F);
  };
  Glossy(c, {w * 0.43F, h * 0.46F, w * 0.57F, h * 0.62F}, plate, gold, 0.02F);
  c.Fill(
      {0, 0, w, h}, [=](float x, float y) { return SdCircle(x, y, w * 0.5F, h * 0.535F, w * 0.018F); },
      [](float, float) { return Hex(0x5a3414); });
}

void PaintBurst(Canvas& c, Color colour) {
  const float s = static_cast<float>(std::min(c.width(), c.height()));
  const float cx = static_cast<float>(c.width()) * 0.5F;
  const float cy = static_cast<float>(c.height()) * 0.48F;
  // The small step between the radii, 0.46 s and 0.38 s, gives shallow teeth and leaves a broad
  // middle.
  const auto points = StarPoints(cx, cy, s * 0.46F, s * 0.38F, 14);
  Glossy(
      c, {cx - s * 0.46F, cy - s * 0.46F, cx + s * 0.46F, cy + s * 0.46F},
      [&](float x, float y) { return SdPolygon(x, y, points) - s * 0.01F; }, colour, 0.03F);
}

}  // namespace pelorine::assets

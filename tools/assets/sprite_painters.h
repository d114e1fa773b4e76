// Painters of single interface sprites; each fills the canvas it is given,
// scaled to the canvas size.
#pragma once

#include <string_view>

#include "tools/assets/canvas.h"
#include "tools/assets/color.h"

namespace pelorine::assets {

// Items (sprite_items.cpp)
void PaintCoin(Canvas& c);
void PaintStar(Canvas& c, bool full);
void PaintGiftBox(Canvas& c, Color box, Color ribbon);
void PaintHalo(Canvas& c, Color colour);
void PaintTrophy(Canvas& c);
void PaintHand(Canvas& c);
void PaintArrow(Canvas& c);
void PaintLock(Canvas& c, Color colour);
void PaintTickBox(Canvas& c, bool ticked);
void PaintCheckBadge(Canvas& c);
void PaintSwitch(Canvas& c, bool on);
void PaintSparkle(Canvas& c);
void PaintGlowDot(Canvas& c);

// Shop (sprite_shop.cpp)
void PaintCoinPile(Canvas& c, int coins);
void PaintChest(Canvas& c);
void PaintBurst(Canvas& c, Color colour);

// White icon glyphs (sprite_icons.cpp), by name: "finder", "shuffle",
// "bucket", "video", "settings", "back", "home", "levels", "shop", "daily",
// "close", "music", "sound", "notification", "cloud", "share", "language",
// "play", "restore", "noads", "clock".
void PaintIcon(Canvas& c, std::string_view name);

}  // namespace pelorine::assets

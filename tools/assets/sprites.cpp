// The interface sprites ("images/…"): tiles, calendar and map markers,
// rewards, switches, icons, buttons and panels, each at the size it is used.
#include <functional>
#include <string>

#include "tools/assets/picture_catalog.h"
#include "tools/assets/scene.h"
#include "tools/assets/shapes.h"
#include "tools/assets/sprite_painters.h"
#include "tools/assets/themes.h"
#include "tools/assets/ui_paint.h"

namespace pelorine::assets {
namespace {

// Builds the list of picture jobs for the interface sprites. SpriteJobs pairs a file name, a note
// and a size with a painting function, and Sprite wraps these into a job that paints only when it
// is run: it creates the canvas, calls the painter and turns the pixels into a PNG image. The
// helpers in between supply the shared buttons, panels, tiles and ribbons, and other pictures come
// straight from the sprite painters. The home background is built by hand at the end because it is
// stored without the alpha flag that Sprite sets.
PictureJob Sprite(const std::string& name, const std::string& note, int width, int height,
                  std::function<void(Canvas&)> paint) {
  // The job owns its painter and copies of the size, because it is run after this call has
  // returned.
  return {{"images/" + name}, note, [width, height, paint = std::move(paint)] {
            Canvas c(width, height);
            paint(c);
            // The image and ToBytes get the same flag, so the pixel data matches what the image
            // says about itself. Change both together.
            return std::vector<PngImage>{{width, height, true, c.ToBytes(true)}};
          }};
}

// A raised rounded rectangle filling the canvas, with room for its shadow.
void Button(Canvas& c, Color colour, float radiusShare = 0.5F) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  const float pad = h * 0.06F;
  const float hw = w * 0.5F - pad;
  // One pad is left above the face and two below it, where the shadow falls. At 420 by 140 the pad
  // is 8.4 and the face runs from 8.4 to 123.2.
  const float hh = (h - pad * 3.0F) * 0.5F;
  const float cy = pad + hh;
  // A share of 0.5 gives a radius equal to the smaller half side, so a wide button becomes a
  // capsule. On 160 by 160 a share of 0.22 gives corners of about 29 pixels.
  const float r = std::min(hh, hw) * radiusShare * 2.0F;
  Glossy(
      c, {pad, pad, w - pad, cy + hh},
      [=](float x, float y) { return SdRoundBox(x, y, w * 0.5F, cy, hw, hh, std::min(r, hh)); }, colour,
      0.05F);
}

void RoundButton(Canvas& c, Color colour) {
  // Only the width is read, so the canvas is expected to be square.
  const float s = static_cast<float>(c.width());
  // With the centre at 0.47 s the disc leaves 0.05 s above and 0.11 s below for the shadow.
  const float r = s * 0.42F;
  Glossy(
      c, {s * 0.5F - r, s * 0.47F - r, s * 0.5F + r, s * 0.47F + r},
      [=](float x, float y) { return SdCircle(x, y, s * 0.5F, s * 0.47F, r); }, colour, 0.05F);
}

// A flat translucent or solid rounded panel with a soft shadow.
void Panel(Canvas& c, Color top, Color bottom, float radius, bool shadow = true, Color rim = {0, 0, 0, 0}) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  // Without a shadow one pixel of inset is enough to keep the shape's sides off the canvas border.
  // With one, the inset grows with the smaller side: 900 by 1000 gives 36.
  const float pad = shadow ? std::min(w, h) * 0.04F : 1.0F;
  const Sdf shape = [=](float x, float y) {
    // Moving the centre up by 0.4 pad leaves 0.6 pad above and 1.4 pad below. The box after it
    // repeats these margins, so the two have to change together. The radius is in pixels and does
    // not scale with the panel.
    return SdRoundBox(x, y, w * 0.5F, h * 0.5F - pad * 0.4F, w * 0.5F - pad, h * 0.5F - pad, radius);
  };
  const Box box{pad, pad * 0.6F, w - pad, h - pad * 1.4F};
  // The shadow has to go down first, since the panel is painted over it.
  if (shadow) Shadow(c, box, shape, pad * 0.4F, pad * 0.8F, 0.3F);
  Flat(c, box, shape, top, bottom);
  // The default rim has alpha 0 and draws nothing. Panels without a shadow have a pad of 1, so the
  // lower limit applies and their rim is 2 pixels wide.
  if (rim.a > 0) Outline(c, box, shape, std::max(2.0F, pad * 0.25F), rim);
}

void Tile(Canvas& c, Color colour) {
  const float s = static_cast<float>(c.width());
  const float pad = s * 0.05F;
  // The face is 0.9 s wide but only 0.84 s high, which leaves more room at the bottom than at the
  // top. At 180 pixels it spans 9 to 171 across and 9 to about 160 down.
  const float hh = s * 0.5F - pad * 1.6F;
  Glossy(
      c, {pad, pad, s - pad, pad + hh * 2.0F},
      [=](float x, float y) { return SdRoundBox(x, y, s * 0.5F, pad + hh, s * 0.5F - pad, hh, s * 0.16F); },
      colour, 0.06F);
}

void NumberBack(Canvas& c, Color colour) {
  const float s = static_cast<float>(c.width());
  // Here r is half the side of a rounded square, not a circle's radius; the corners take 0.45 of
  // it. At 120 pixels the side is 96 and the corner about 22.
  const float r = s * 0.4F;
  Glossy(
      c, {s * 0.5F - r, s * 0.47F - r, s * 0.5F + r, s * 0.47F + r},
      [=](float x, float y) { return SdRoundBox(x, y, s * 0.5F, s * 0.47F, r, r, r * 0.45F); }, colour,
      0.05F);
}

void LockedCard(Canvas& c) {
  Panel(c, Hex(0x5a6f96), Hex(0x38476a), static_cast<float>(c.width()) * 0.12F, false,
        WithAlpha(Hex(0xffffff), 0.35F));
  const int s = c.width() / 2;
  // The lock needs a canvas of its own because PaintLock scales to the whole canvas it gets. The 5
  // to 6 proportion is that of the separate lock sprite, 80 by 96.
  Canvas lock(s, s * 6 / 5);
  PaintLock(lock, Hex(0xd6dde9));
  // Halving the leftover width and height centres the lock on the card.
  c.Composite(lock, (c.width() - s) / 2, (c.height() - lock.height()) / 2);
}

void Ribbon(Canvas& c, Color colour) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  // The fifth point lies inwards of the outer edge and cuts the notch into the ribbon's end. The
  // second tail mirrors the first, each x becoming w - x, so edit both alike.
  const std::vector<Vec2> tail = {
      {0, h * 0.35F}, {w * 0.16F, h * 0.35F}, {w * 0.16F, h * 0.85F}, {0, h * 0.85F}, {w * 0.06F, h * 0.6F}};
  const std::vector<Vec2> tail2 = {
      {w, h * 0.35F}, {w * 0.84F, h * 0.35F}, {w * 0.84F, h * 0.85F}, {w, h * 0.85F}, {w * 0.94F, h * 0.6F}};
  // The tails go first: they reach inwards to 0.16 w while the banner starts at 0.1 w, so the
  // banner covers their inner ends and looks folded in front. They also hang lower, to 0.85 h
  // against 0.72 h.
  Flat(
      c, {0, 0, w, h},
      [&](float x, float y) { return std::min(SdPolygon(x, y, tail), SdPolygon(x, y, tail2)); },
      Darken(colour, 0.2F), Darken(colour, 0.35F));
  Glossy(
      c, {w * 0.1F, h * 0.15F, w * 0.9F, h * 0.72F},
      [=](float x, float y) { return SdRoundBox(x, y, w * 0.5F, h * 0.44F, w * 0.4F, h * 0.28F, h * 0.08F); },
      colour, 0.08F);
}

void HomeBackground(Canvas& c) {
  Theme theme = GroupTheme(1);
  // The theme is a local copy, so the changed cloud count affects this background only.
  theme.clouds = 4;
  PaintScene(c, theme, SkyFor(TimeOfDay::Afternoon), 4242U);
}

}  // namespace

// Nothing is painted while the list is built; the cost comes when a job is run. Painters that take
// only a canvas are passed by name, and those that need a colour or a state are wrapped in a
// lambda that fixes it.
std::vector<PictureJob> SpriteJobs() {
  std::vector<PictureJob> jobs;
  // letter tiles: normal and marked by the finder
  jobs.push_back(Sprite("tile_blue", "letter tile, normal (LetterNormal)", 180, 180,
                        [](Canvas& c) { Tile(c, Hex(0x3d8fe0)); }));
  jobs.push_back(Sprite("tile_orange", "letter tile marked by the finder (orangeImage)", 180, 180,
                        [](Canvas& c) { Tile(c, Hex(0xff9a2e)); }));
  // The four tile jobs differ only in colour, so the game can swap them in place without the tile
  // shifting.
  jobs.push_back(Sprite("tile_selected", "letter tile while it is part of the swipe", 180, 180,
                        [](Canvas& c) { Tile(c, Hex(0xffc93c)); }));
  jobs.push_back(Sprite("tile_green", "letter tile of a found word, for its flash", 180, 180,
                        [](Canvas& c) { Tile(c, Hex(0x3fbf62)); }));
  // daily calendar
  jobs.push_back(Sprite("daily_number_back", "calendar: number background of a past day", 120, 120,
                        [](Canvas& c) { NumberBack(c, Hex(0x7fa6d9)); }));
  jobs.push_back(Sprite("daily_number_back_active", "calendar: today or the selected day", 120, 120,
                        [](Canvas& c) { NumberBack(c, Hex(0xff9d2e)); }));
  jobs.push_back(Sprite("daily_star_full", "calendar: solved day; also the progress bar's star", 80, 80,
                        [](Canvas& c) { PaintStar(c, true); }));
  jobs.push_back(Sprite("daily_star_bos", "calendar: playable day, not solved", 80, 80,
                        [](Canvas& c) { PaintStar(c, false); }));
  // levels map
  jobs.push_back(Sprite("locked_level", "levels map: picture not reached yet (thumbnail size)", kThumbWidth,
                        kThumbHeight, LockedCard));
  jobs.push_back(Sprite("level_number_back", "levels map: number background of a level", 120, 120,
                        [](Canvas& c) { NumberBack(c, Hex(0x5d86c9)); }));
  jobs.push_back(Sprite("level_number_back_secili", "levels map: the current level's number background", 120,
                        120, [](Canvas& c) { NumberBack(c, Hex(0xff9d2e)); }));
  jobs.push_back(Sprite(
      "check_badge", "levels map: finished group (CheckBadgeImage) and done level tick (LevelCheckedImages)",
      72, 72, PaintCheckBadge));
  jobs.push_back(Sprite("lock", "levels map: locked group (LockImage)", 80, 96,
                        [](Canvas& c) { PaintLock(c, Hex(0xf2c14e)); }));
  // rewards and helpers
  jobs.push_back(Sprite("coin", "coin: counter icon, flights, prices, rewards", 96, 96, PaintCoin));
  jobs.push_back(Sprite("gift_box_1", "surprise gift box 1", 220, 220,
                        [](Canvas& c) { PaintGiftBox(c, Hex(0x4a8fe7), Hex(0xffc93c)); }));
  jobs.push_back(Sprite("gift_box_2", "surprise gift box 2", 220, 220,
                        [](Canvas& c) { PaintGiftBox(c, Hex(0xe8577a), Hex(0x7fe0c8)); }));
  jobs.push_back(Sprite("gift_box_3", "surprise gift box 3", 220, 220,
                        [](Canvas& c) { PaintGiftBox(c, Hex(0x45b86b), Hex(0xf7f0e0)); }));
  jobs.push_back(Sprite("halo", "rotating halo behind rewards (RotationBackImage and the bar halos)", 512,
                        512, [](Canvas& c) { PaintHalo(c, Hex(0xfff2b0)); }));
  jobs.push_back(Sprite("trophy", "end-of-content trophy", 300, 300, PaintTrophy));
  // PaintHand needs a canvas at least 1.2 times as tall as wide; this one is 1.25 times.
  jobs.push_back(Sprite("hand", "tutorial hand (tutorialHandImage)", 160, 200, PaintHand));
  jobs.push_back(Sprite("arrow", "tutorial pointing arrow (arrowImage)", 120, 120, PaintArrow));
  // PaintSwitch takes the knob from the height and its travel from the width, so both states must
  // keep the same size for the knob to slide along one track.
  jobs.push_back(
      Sprite("switch_on", "settings switch on (onImage)", 160, 80, [](Canvas& c) { PaintSwitch(c, true); }));
  jobs.push_back(Sprite("switch_off", "settings switch off (offImage)", 160, 80,
                        [](Canvas& c) { PaintSwitch(c, false); }));
  jobs.push_back(Sprite("star_full", "rate-us star, chosen (starImage)", 100, 100,
                        [](Canvas& c) { PaintStar(c, true); }));
  jobs.push_back(
      Sprite("star_empty", "rate-us star, not chosen", 100, 100, [](Canvas& c) { PaintStar(c, false); }));
  jobs.push_back(Sprite("tick_on", "consent tick box, ticked (PrivacyPolicy1TickImage)", 80, 80,
                        [](Canvas& c) { PaintTickBox(c, true); }));
  jobs.push_back(Sprite("tick_off", "consent tick box, empty (PrivacyPolicy1NotTickImage)", 80, 80,
                        [](Canvas& c) { PaintTickBox(c, false); }));
  jobs.push_back(Sprite("particle_star", "sparkle for particle effects", 64, 64, PaintSparkle));
  jobs.push_back(Sprite("particle_dot", "soft glow dot for particle effects", 32, 32, PaintGlowDot));
  // icons, white, to sit on buttons
  for (const char* icon : {"finder", "shuffle", "bucket",   "video", "settings", "back",  "home",
                           "levels", "shop",    "daily",    "close", "music",    "sound", "notification",
                           "cloud",  "share",   "language", "play",  "restore",  "noads", "clock"}) {
    // The same word makes the file name and selects the glyph, so a new entry needs a matching
    // name in PaintIcon. The lambda may keep the bare pointer because string literals last for the
    // whole run.
    jobs.push_back(Sprite(std::string("icon_") + icon, std::string("icon, white: ") + icon, 96, 96,
                          [icon](Canvas& c) { PaintIcon(c, icon); }));
  }
  // shop: coin packs from small to large, bundles, sale badge
  const int pileCoins[] = {1, 2, 3, 5, 7, 10, 14};
  // The bound has to match the number of entries in pileCoins, and so does the "of 7" in the note.
  for (int i = 0; i < 7; ++i) {
    // A fresh copy in each pass lets the lambda capture the value, which it still needs long after
    // the loop has ended.
    const int coins = pileCoins[i];
    // The number in the name is the pack's place in the list, counted from 1, not its coins:
    // coin_pile_7 shows 14 coins.
    jobs.push_back(Sprite("coin_pile_" + std::to_string(i + 1),
                          "shop: coin pack " + std::to_string(i + 1) + " of 7, smallest first", 200, 200,
                          [coins](Canvas& c) { PaintCoinPile(c, coins); }));
  }
  jobs.push_back(Sprite("chest", "shop: bundle of coins and boosters", 240, 220, PaintChest));
  jobs.push_back(Sprite("sale_burst", "shop: limited-time offer badge", 140, 140,
                        [](Canvas& c) { PaintBurst(c, Hex(0xe8484f)); }));
  // buttons
  jobs.push_back(Sprite("button_green", "wide button: play, next, claim, collect", 420, 140,
                        [](Canvas& c) { Button(c, Hex(0x43bf5f)); }));
  jobs.push_back(Sprite("button_blue", "wide button: secondary actions", 420, 140,
                        [](Canvas& c) { Button(c, Hex(0x3d8fe0)); }));
  jobs.push_back(Sprite("button_orange", "wide button: daily puzzle, watch video", 420, 140,
                        [](Canvas& c) { Button(c, Hex(0xff9a2e)); }));
  jobs.push_back(Sprite("button_purple", "wide button: shop offers", 420, 140,
                        [](Canvas& c) { Button(c, Hex(0x8a63d2)); }));
  jobs.push_back(Sprite("button_gray", "wide button: disabled or cancel", 420, 140,
                        [](Canvas& c) { Button(c, Hex(0x9aa4b5)); }));
  jobs.push_back(Sprite("button_round_blue", "round button under an icon", 140, 140,
                        [](Canvas& c) { RoundButton(c, Hex(0x3d8fe0)); }));
  jobs.push_back(Sprite("button_round_green", "round button under an icon", 140, 140,
                        [](Canvas& c) { RoundButton(c, Hex(0x43bf5f)); }));
  jobs.push_back(Sprite("button_round_orange", "round button under an icon", 140, 140,
                        [](Canvas& c) { RoundButton(c, Hex(0xff9a2e)); }));
  // The share of 0.22 replaces the default capsule ends with modest corners, which a square face
  // needs in order not to turn nearly round.
  jobs.push_back(Sprite("button_square", "booster button under an icon", 160, 160,
                        [](Canvas& c) { Button(c, Hex(0x3d8fe0), 0.22F); }));
  // panels and bars
  jobs.push_back(Sprite("panel", "dialog body", 900, 1000,
                        [](Canvas& c) { Panel(c, Hex(0xfffdf8), Hex(0xf1ebe0), 56); }));
  jobs.push_back(
      Sprite("panel_header", "dialog title ribbon", 900, 220, [](Canvas& c) { Ribbon(c, Hex(0x3d8fe0)); }));
  jobs.push_back(Sprite("praise_banner", "praise banner (harikaPanel)", 800, 220,
                        [](Canvas& c) { Ribbon(c, Hex(0xff8a3d)); }));
  // The shadow stays on here, so the pad follows the smaller side: 600 * 0.04 = 24 pixels.
  jobs.push_back(Sprite("quote_panel", "quote panel background", 1000, 600, [](Canvas& c) {
    Panel(c, Color{1, 1, 1, 0.82F}, Color{0.96F, 0.97F, 1, 0.78F}, 48);
  }));
  jobs.push_back(Sprite("letters_panel", "letter grid background", 1000, 1000, [](Canvas& c) {
    Panel(c, Color{0.08F, 0.15F, 0.35F, 0.32F}, Color{0.05F, 0.1F, 0.28F, 0.4F}, 60, false);
  }));
  // At this small size a shadow's pad would eat into the slot, so it is switched off and a half
  // transparent white rim marks the edge instead.
  jobs.push_back(Sprite("word_slot", "box behind a hidden word in the quote", 120, 80, [](Canvas& c) {
    Panel(c, Hex(0x6a93d6), Hex(0x4f78bf), 14, false, WithAlpha(Hex(0xffffff), 0.5F));
  }));
  jobs.push_back(Sprite("word_field", "entered-word field (wordFieldButton)", 600, 110,
                        [](Canvas& c) { Panel(c, Hex(0xffffff), Hex(0xe9eef7), 50); }));
  jobs.push_back(Sprite("warning_back", "warning message background (warningPanel)", 900, 120,
                        [](Canvas& c) { Panel(c, Hex(0x2f3b55, 0.92F), Hex(0x222b40, 0.92F), 56); }));
  // Radius 0 keeps the corners square. The inset of about a pixel still applies, so the bar does
  // not quite touch the canvas border.
  jobs.push_back(Sprite("top_bar", "top bar background", 1080, 180, [](Canvas& c) {
    Panel(c, Color{0.1F, 0.18F, 0.38F, 0.55F}, Color{0.1F, 0.18F, 0.38F, 0.3F}, 0, false);
  }));
  jobs.push_back(Sprite("coin_counter", "coin counter capsule (shopCoinPanel)", 300, 90,
                        [](Canvas& c) { Panel(c, Hex(0x24355c, 0.85F), Hex(0x1a2746, 0.85F), 38); }));
  jobs.push_back(Sprite("price_back", "price label background", 200, 70,
                        [](Canvas& c) { Panel(c, Hex(0x2b3c63), Hex(0x1f2d4d), 30, false); }));
  jobs.push_back(Sprite("badge", "free-count badge of a booster", 64, 64,
                        [](Canvas& c) { RoundButton(c, Hex(0xe8484f)); }));
  // The radius of 26 is close to the half height of 29, so the ends look almost fully round.
  jobs.push_back(Sprite("progress_back", "progress bar track (picture, gold, daily, loading)", 600, 60,
                        [](Canvas& c) { Panel(c, Hex(0x1c2a48, 0.7F), Hex(0x2a3a5e, 0.7F), 26, false); }));
  // Track and fill share the canvas size of 600 by 60, so they can be laid exactly over each
  // other. The fill's larger pad of 3.6 pixels against 1 leaves a rim of the track visible around
  // it.
  jobs.push_back(Sprite("progress_fill", "progress bar fill, green", 600, 60,
                        [](Canvas& c) { Button(c, Hex(0x43bf5f)); }));
  jobs.push_back(Sprite("progress_fill_gold", "progress bar fill, gold", 600, 60,
                        [](Canvas& c) { Button(c, Hex(0xf6b928)); }));
  // All pixels are equal, so 8 by 8 is enough and stretching cannot blur or distort anything.
  jobs.push_back(
      Sprite("overlay", "dimming overlay behind dialogs, stretch to the screen", 8, 8, [](Canvas& c) {
        c.Wash([](float, float) { return Color{0.02F, 0.04F, 0.1F, 0.6F}; });
      }));
  jobs.push_back(Sprite("white", "plain white, stretch for flashes and fades", 8, 8,
                        [](Canvas& c) { c.Wash([](float, float) { return Hex(0xffffff); }); }));
  jobs.push_back(Sprite("app_icon", "the app's icon (notification large icon)", 192, 192, [](Canvas& c) {
    Button(c, Hex(0x3d8fe0), 0.25F);
    // Tile fills the canvas it gets, so the smaller tile is painted on its own canvas and then
    // laid over the button.
    Canvas tile(96, 96);
    Tile(tile, Hex(0xff9a2e));
    // An offset of 48 centres the 96 pixel tile across the 192 pixel icon. The 40 sets it 8 pixels
    // above the middle, since the button's face also sits high to leave room for its shadow.
    c.Composite(tile, 48, 40);
  }));
  jobs.push_back({{"images/home_background"}, "home screen and shop background", [] {
                    // The canvas starts as opaque black because this picture is stored without
                    // alpha, so a spot the scene left bare would still have a defined colour.
                    Canvas c(kBackgroundWidth, kBackgroundHeight, Color{0, 0, 0, 1});
                    HomeBackground(c);
                    // Both flags are false here, unlike in Sprite, and again have to agree.
                    return std::vector<PngImage>{{c.width(), c.height(), false, c.ToBytes(false)}};
                  }});
  return jobs;
}

}  // namespace pelorine::assets

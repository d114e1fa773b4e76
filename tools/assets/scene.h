// What a background scene is made of: a sky at a time of day, ground layers
// from far to near with things standing on them, and optional water.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/color.h"

namespace pelorine::assets {

enum class Ridge { Hills, Peaks, Dunes, Mesa, Karst, Skyline, Flat, Waves };

enum class Prop {
  None,
  Pines,
  RoundTrees,
  Palms,
  Acacias,
  Houses,
  Windmills,
  Boats,
  Flowers,
  Lighthouse,
  Coral,
  Bushes,
  Cypress,
  Pagodas,
};

struct Layer {
  Ridge ridge = Ridge::Hills;
  float baseline = 0.7F;    // mean height of the ground line, as a fraction of the picture height
  float amplitude = 0.05F;  // how far the line rises above the baseline, same unit
  float frequency = 2.0F;   // features across the width
  Color color;              // in plain daylight, before haze and light
  Prop prop = Prop::None;
  int propCount = 0;               // across the width
  float propSize = 0.05F;          // height of one, as a fraction of the picture height
  Color propColor = {0, 0, 0, 0};  // alpha 0: a darker shade of the layer
};

struct Theme {
  std::vector<Layer> layers;  // far to near
  float waterLine = 0.0F;     // 0: no water; else where a calm surface starts
  Color water = Hex(0x4a90b8);
  bool aurora = false;
  bool underwater = false;
  bool snowfall = false;
  bool mist = false;
  bool birds = false;
  bool snowCaps = false;  // white tops on peaks
  int clouds = 3;
};

// Light and sky colours of one moment of the day.
struct Sky {
  Color top, middle, horizon;
  Color sun;                // disc and glow (the moon at night)
  float sunX = 0.7F;        // fraction of width
  float sunY = 0.3F;        // fraction of height
  float sunRadius = 0.05F;  // fraction of width
  Color light;              // multiplies surface colours
  Color haze;               // far layers fade towards it
  float hazeStrength = 0.6F;
  bool night = false;  // stars, moon, lit windows
  float cloudAlpha = 0.6F;
  Color cloud = Hex(0xffffff);
};

enum class TimeOfDay { Dawn, Day, Afternoon, Sunset, Night, Overcast, WinterDay, Underwater };

Sky SkyFor(TimeOfDay time);
// The sky of a time of day as seen in a theme (under water it is the water).
Sky SkyForTheme(const Theme& theme, TimeOfDay time);

// Paints the whole scene; `seed` varies the shapes between pictures.
void PaintScene(Canvas& canvas, const Theme& theme, const Sky& sky, std::uint32_t seed);

// Ground line of a layer in pixels at column x.
float RidgeTop(const Layer& layer, float x, float width, float height, std::uint32_t seed);

// The sky, sun or moon, stars, aurora and clouds.
void PaintSky(Canvas& canvas, const Theme& theme, const Sky& sky, std::uint32_t seed);

// Things standing on a layer's ground line; `depth` is 1 far away, 0 near.
void PaintProps(Canvas& canvas, const Layer& layer, const Sky& sky, Color layerColor, float depth,
                std::uint32_t seed);

}  // namespace pelorine::assets

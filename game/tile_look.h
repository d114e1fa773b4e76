// How a letter tile looks in each of its states: its picture, the tint laid
// over it and the colour of its letter, chosen so the letter reads at 4.5:1
// or better on the tile.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/draw_list.h"

namespace pelorine::engine {
class Node;
}

namespace pelorine::game {

enum class TileLook : std::uint8_t { Normal, Marked, Selected, Found };

struct TileColours {
  std::string_view sprite;
  engine::Color tint;    // multiplies the picture
  engine::Color letter;  // the letter's colour
};

// Normal: deep blue with white letters. Marked by the finder: orange; in a
// swipe and found: green; those two are light, so their letters are dark.
inline constexpr std::array<TileColours, 4> kTileLooks{{
    {"images/tile_blue", {59, 125, 216, 255}, {255, 255, 255, 255}},
    {"images/tile_orange", {255, 255, 255, 255}, {27, 42, 74, 255}},
    {"images/tile_green", {255, 255, 255, 255}, {27, 42, 74, 255}},
    {"images/tile_green", {255, 255, 255, 255}, {27, 42, 74, 255}},
}};

// Puts the tile (and its "letterLabel") into a look.
void SetTileLook(engine::Node& tile, TileLook look);

}  // namespace pelorine::game

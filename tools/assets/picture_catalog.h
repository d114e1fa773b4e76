// Every picture the game loads, by resource path, with the painter of each.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assets/png_writer.h"

namespace pelorine::assets {

constexpr int kBackgroundWidth = 540;
constexpr int kBackgroundHeight = 1170;
constexpr int kThumbWidth = 180;
constexpr int kThumbHeight = 390;

struct PictureJob {
  std::vector<std::string> paths;                // resource paths, without ".png"
  std::string note;                              // what the screens use it for
  std::function<std::vector<PngImage>()> paint;  // one image per path, same order
};

// The picture names of the level-group table: "group01_1" … "group01_3",
// then five for every group from 2 to 20.
std::vector<std::string> GroupPictureNames();

// Backgrounds with thumbnails, month backgrounds, then the sprites.
std::vector<PictureJob> PictureJobs();

// Sprites only ("images/…").
std::vector<PictureJob> SpriteJobs();

}  // namespace pelorine::assets

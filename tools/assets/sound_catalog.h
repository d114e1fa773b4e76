// Every sound the game plays, by resource path, with its synthesiser.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pelorine::assets {

struct SoundJob {
  std::string path;                            // resource path without ".ogg"
  std::string note;                            // when the game plays it
  bool loop = false;                           // music: the end runs seamlessly into the start
  std::function<std::vector<float>()> render;  // mono samples at kSampleRate
  float quality = 0.4F;                        // Vorbis quality; the long music tracks use less
};

std::vector<SoundJob> SoundJobs();

}  // namespace pelorine::assets

// Every sound the game plays, by resource path, with its synthesiser.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pelorine::assets {

struct SoundJob {
  std::string path;                            // resource path without ".ogg"
  bool loop = false;                           // music: the end runs seamlessly into the start
  std::function<std::vector<float>()> render;  // mono samples at kSampleRate
};

std::vector<SoundJob> SoundJobs();

}  // namespace pelorine::assets

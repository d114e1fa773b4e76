// Encodes mono float samples as Ogg Vorbis; fixed stream serial, so the
// same samples give the same bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"

namespace pelorine::assets {

Result<std::vector<std::uint8_t>> EncodeOggVorbis(std::span<const float> samples, int sampleRate,
                                                  float quality);

}  // namespace pelorine::assets

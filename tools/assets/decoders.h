// Reads pictures and sounds back the way the game does (SDL2_image,
// libvorbisfile), so tests judge what a player would get.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "base/result.h"

namespace pelorine::assets {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom
};

struct DecodedSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
};

Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> bytes);
Result<DecodedSound> DecodeOgg(std::span<const std::uint8_t> bytes);

Result<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);

}  // namespace pelorine::assets

// Encodes 8-bit RGB or RGBA pixels as PNG with zlib; the same pixels always
// give the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

namespace pelorine::assets {

struct PngImage {
  int width = 0;
  int height = 0;
  bool alpha = true;                 // RGBA when true, RGB otherwise
  std::vector<std::uint8_t> pixels;  // rows top to bottom
};

Result<std::vector<std::uint8_t>> EncodePng(const PngImage& image);

// Writes bytes to a file, creating its folder.
Status WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace pelorine::assets

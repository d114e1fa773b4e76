/*
 * Turns a pixel buffer into a PNG held in memory. EncodePng checks the dimensions, has FilterRows
 * replace each row by differences from its neighbours, compresses the result with zlib and wraps
 * it in chunks through PutChunk. WriteFileBytes is independent of that and stores any bytes on
 * disk. Failures come back as Error values, and nothing is kept between calls.
 */
#include "tools/assets/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace pelorine::assets {
namespace {

// Most significant byte first, as PNG requires: 540 becomes 00 00 02 1C.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// The array reference accepts a literal of exactly four letters plus its terminator, so a chunk
// type of the wrong length does not compile.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and the data but not
  // the length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

// Returns the neighbour closest to a + b - c. Ties go to a, then b, and decoders rely on that
// order. With a = 10, b = 20, c = 12 the estimate is 18, the distances are 8, 2 and 6, and b wins.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Each row gets the filter whose output has the smallest sum of magnitudes,
// the usual heuristic that keeps gradients small.
std::vector<std::uint8_t> FilterRows(const PngImage& image) {
  const std::size_t bpp = image.alpha ? 4 : 3;
  const std::size_t stride = static_cast<std::size_t>(image.width) * bpp;
  std::vector<std::uint8_t> out;
  // Each row is preceded by one byte naming its filter.
  out.reserve((stride + 1) * static_cast<std::size_t>(image.height));
  std::vector<std::uint8_t> zero(stride, 0);
  std::array<std::vector<std::uint8_t>, 5> candidates;
  for (auto& c : candidates) c.resize(stride);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * stride;
    // The first row has nothing above it and is predicted from zeros.
    const std::uint8_t* up = y > 0 ? row - stride : zero.data();
    for (std::size_t i = 0; i < stride; ++i) {
      // Going back bpp bytes reaches the same channel of the pixel to the left; the first pixel
      // has no such neighbour and uses 0.
      const int a = i >= bpp ? row[i - bpp] : 0;
      const int b = up[i];
      const int c = i >= bpp ? up[i - bpp] : 0;
      const int x = row[i];
      // The candidate index doubles as the PNG filter number written before the row, so this order
      // must stay. Differences wrap modulo 256, which the decoder undoes.
      candidates[0][i] = static_cast<std::uint8_t>(x);
      candidates[1][i] = static_cast<std::uint8_t>(x - a);
      candidates[2][i] = static_cast<std::uint8_t>(x - b);
      candidates[3][i] = static_cast<std::uint8_t>(x - (a + b) / 2);
      candidates[4][i] = static_cast<std::uint8_t>(x - Paeth(a, b, c));
    }
    std::size_t best = 0;
    long bestSum = -1;
    for (std::size_t f = 0; f < candidates.size(); ++f) {
      long sum = 0;
      // Reads the byte as a signed difference, so 250 counts as 6.
      for (const std::uint8_t v : candidates[f]) sum += v < 128 ? v : 256 - v;
      // The strict comparison keeps the lowest filter number on a tie.
      if (bestSum < 0 || sum < bestSum) {
        bestSum = sum;
        best = f;
      }
    }
    out.push_back(static_cast<std::uint8_t>(best));
    out.insert(out.end(), candidates[best].begin(), candidates[best].end());
  }
  return out;
}

}  // namespace

Result<std::vector<std::uint8_t>> EncodePng(const PngImage& image) {
  const std::size_t bpp = image.alpha ? 4 : 3;
  // Must come before the buffer check, where a negative size would turn into a huge unsigned one.
  if (image.width <= 0 || image.height <= 0) return Error{"PNG size must be positive"};
  if (image.pixels.size() !=
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * bpp) {
    return Error{"PNG pixel buffer does not match its size"};
  }
  const std::vector<std::uint8_t> raw = FilterRows(image);
  // Enough room for the worst case, so one call suffices; compress2 then replaces packedSize with
  // the length really used.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) !=
      Z_OK) {
    return Error{"zlib could not compress the PNG data"};
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  header.push_back(8);                    // bits per channel
  header.push_back(image.alpha ? 6 : 2);  // RGBA or RGB
  // Deflate compression, the standard filter set and no interlacing.
  header.push_back(0);
  header.push_back(0);
  header.push_back(0);
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

Status WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code ec;
  // A bare file name has no folder to create and leaves ec clear; a folder that already exists is
  // no error either.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return Error{"cannot create " + path.parent_path().string() + ": " + ec.message()};
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return Error{"cannot open " + path.string() + " for writing"};
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) return Error{"cannot write " + path.string()};
  return Ok();
}

}  // namespace pelorine::assets

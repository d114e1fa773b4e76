/*
 * Turns encoded pictures and sounds held in memory into plain arrays: RGBA rows through
 * SDL2_image, interleaved floats through libvorbisfile. The Vorbis decoder reaches the caller's
 * bytes through read, seek and tell callbacks that share one cursor. Both decoders return an Error
 * on bad input. Loading a file is a separate step whose bytes can go to either of them.
 */
#include "tools/assets/decoders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace pelorine::assets {
namespace {

// A read cursor over bytes it does not own. ReadMemory and SeekMemory both keep `at` between 0 and
// the size, so the subtraction in ReadMemory cannot wrap.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  const std::size_t n = std::min(size * count, file->bytes.size() - file->at);
  std::memcpy(out, file->bytes.data() + file->at, n);
  file->at += n;
  // Counts whole items, as fread does: with 10 bytes left, 3 items of 4 bytes give 2.
  return size == 0 ? 0 : n / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(file->at);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(file->bytes.size());
  const ogg_int64_t target = base + offset;
  // The end itself is a valid target, and a refused seek leaves the cursor where it was.
  if (target < 0 || target > static_cast<ogg_int64_t>(file->bytes.size())) return -1;
  file->at = static_cast<std::size_t>(target);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

}  // namespace

Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return Error{SDL_GetError()};
  // The 1 hands `rw` to IMG_Load_RW, which closes it even when loading fails.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load_RW(rw, 1), SDL_FreeSurface);
  if (!loaded) return Error{std::string("SDL2_image cannot read the picture: ") + IMG_GetError()};
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
  if (!rgba) return Error{SDL_GetError()};
  DecodedPicture out{rgba->w, rgba->h, {}};
  out.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row because SDL may pad rows, making `pitch` larger than width * 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
  }
  return out;
}

Result<DecodedSound> DecodeOgg(std::span<const std::uint8_t> bytes) {
  MemoryFile file{bytes, 0};
  OggVorbis_File vf;
  // No close callback, since the bytes belong to the caller.
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return Error{"not an Ogg Vorbis stream"};
  const vorbis_info* info = ov_info(&vf, -1);
  DecodedSound out{static_cast<int>(info->rate), info->channels, {}};
  for (;;) {
    float** channels = nullptr;
    int section = 0;
    // n counts samples per channel and may be fewer than 4096; 0 is the end, negative an error.
    const long n = ov_read_float(&vf, &channels, 4096, &section);
    if (n < 0) {
      ov_clear(&vf);
      return Error{"corrupt Ogg Vorbis data"};
    }
    if (n == 0) break;
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < out.channels; ++c) out.samples.push_back(channels[c][i]);
    }
  }
  ov_clear(&vf);
  return out;
}

Result<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot open " + path.string()};
  // The extra parentheses stop this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Error{"cannot read " + path.string()};
  return bytes;
}

}  // namespace pelorine::assets

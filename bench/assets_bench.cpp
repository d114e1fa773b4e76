// How long the shipped pictures and sounds take to decode, and how long the
// generator takes to paint one background.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <string>

#include "tools/assets/decoders.h"
#include "tools/assets/picture_catalog.h"

namespace {

using pelorine::assets::DecodeOgg;
using pelorine::assets::ReadBytes;

// The benchmarks call this before their timed loops, so reading the file from disk stays out of
// the figures.
std::vector<std::uint8_t> Shipped(const std::string& path) {
  return ReadBytes(std::string(PELORINE_DATA_DIR) + "/" + path).value();
}

// What the renderer pays: SDL2_image reading the file into a surface.
void DecodePng(benchmark::State& state, const std::string& path) {
  // SDL_RWFromConstMem does not copy, so this buffer has to outlive the loop.
  const std::vector<std::uint8_t> bytes = Shipped(path);
  while (state.KeepRunning()) {
    // The final 1 makes IMG_Load_RW close the stream it is given, which is why each pass opens a
    // new one.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    benchmark::DoNotOptimize(surface);
    SDL_FreeSurface(surface);
  }
  // Counts the bytes of the compressed file, so the reported rate is in PNG input and not in
  // pixels.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK_CAPTURE(DecodePng, Background540x1170, std::string("city/group14_5.png"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodePng, Thumbnail180x390, std::string("city/thumb/group14_5.png"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodePng, Tile180, std::string("images/tile_blue.png"))->Unit(benchmark::kMillisecond);

// Each pass decodes the whole file again and drops the result, so destroying it is timed as well.
void DecodeVorbis(benchmark::State& state, const std::string& path) {
  const std::vector<std::uint8_t> bytes = Shipped(path);
  while (state.KeepRunning()) benchmark::DoNotOptimize(DecodeOgg(bytes));
}
BENCHMARK_CAPTURE(DecodeVorbis, NoteEffect, std::string("sounds/note_sound_5.ogg"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeVorbis, Music34s, std::string("sounds/homeMusic.ogg"))->Unit(benchmark::kMillisecond);

// The job list is built once, outside the timing. The index is fixed and unchecked: the list needs
// at least 41 entries, and reordering it changes which picture is measured.
void PaintBackground(benchmark::State& state) {
  const std::vector<pelorine::assets::PictureJob> jobs = pelorine::assets::PictureJobs();
  while (state.KeepRunning()) benchmark::DoNotOptimize(jobs[40].paint());
}
BENCHMARK(PaintBackground)->Unit(benchmark::kMillisecond);

}  // namespace

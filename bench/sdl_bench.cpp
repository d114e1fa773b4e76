// What text costs in the SDL backend: shaping and rasterising a line from
// scratch, and presenting a frame whose texts are already cached.
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/backends/sdl/sdl_backend.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/backends/sdl/utf.h"

namespace {

using namespace pelorine::engine;  // NOLINT(google-build-using-namespace)

struct Sample {
  const char* language;
  const char* text;
};
const Sample kSamples[] = {
    {"en", "The only way to do great work is to love what you do"},
    {"ar", "الطريقة الوحيدة لعمل شيء عظيم هي أن تحب ما تفعله"},
    {"ja", "素晴らしい仕事をする唯一の方法は好きになることだ"},
    {"th", "วิธีเดียวที่จะทำงานที่ยิ่งใหญ่คือการรักในสิ่งที่ทำ"},
};

// One quote line shaped and rasterised, fonts already open: what a text
// costs the first frame it appears (or changes).
void BM_TextRenderUncached(benchmark::State& state) {
  const Sample& sample = kSamples[state.range(0)];
  TTF_Init();
  {
    sdl::TextRenderer renderer;
    sdl::TextStyle style;
    style.fontSize = 40;
    style.language = sample.language;
    style.wrapWidth = 900;
    const std::u32string text = sdl::DecodeUtf8(sample.text);
    benchmark::DoNotOptimize(renderer.Render(text, style));  // opens the fonts
    while (state.KeepRunning()) benchmark::DoNotOptimize(renderer.Render(text, style));
    state.SetLabel(sample.language);
  }
  TTF_Quit();
}
BENCHMARK(BM_TextRenderUncached)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A 1080×2340 frame with 24 text blocks, all from the texture cache.
void BM_PresentCachedTexts(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // NOLINT(concurrency-mt-unsafe)
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // NOLINT(concurrency-mt-unsafe)
  SdlBackendOptions options;
  options.windowWidth = 1080;
  options.windowHeight = 2340;
  std::string error;
  auto backend = CreateSdlBackend(options, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawList frame;
  for (int i = 0; i < 24; ++i) {
    const Sample& s = kSamples[i % 4];
    DrawTextCmd t;
    t.rect = {20, 20.0F + 95.0F * static_cast<float>(i), 1040, 90};
    t.text = s.text;
    t.fontSize = 36;
    t.language = s.language;
    frame.commands.emplace_back(t);
  }
  backend->Present(frame);
  while (state.KeepRunning()) backend->Present(frame);
}
BENCHMARK(BM_PresentCachedTexts)->Unit(benchmark::kMicrosecond);

// The same frame's text cost alone: an empty frame presented for comparison.
void BM_PresentEmptyFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // NOLINT(concurrency-mt-unsafe)
  SdlBackendOptions options;
  options.windowWidth = 1080;
  options.windowHeight = 2340;
  std::string error;
  auto backend = CreateSdlBackend(options, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  const DrawList frame;
  while (state.KeepRunning()) backend->Present(frame);
}
BENCHMARK(BM_PresentEmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

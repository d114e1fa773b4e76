#include "engine/backends/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/backends/sdl/sdl_handles.h"

namespace pelorine::engine {
namespace {

namespace fs = std::filesystem;
using sdl::SurfacePtr;

// A window on SDL's dummy driver (software renderer) with a few resources.
class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // NOLINT(concurrency-mt-unsafe)
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // NOLINT(concurrency-mt-unsafe)
    root_ = fs::temp_directory_path() / ("pelorine_sdl_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "images");
    fs::create_directories(root_ / "sounds");
    SurfacePtr blue(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(blue.get(), nullptr, 0xFF0000FF);
    ASSERT_EQ(IMG_SavePNG(blue.get(), (root_ / "images/blue.png").c_str()), 0);
    std::ofstream(root_ / "images/green.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#00ff00"/></svg>)";
    WriteSilentWav(root_ / "sounds/tick.wav", 22050);
    locator_ = std::make_unique<base::ResourceLocator>(std::vector<fs::path>{root_});
    SdlBackendOptions options;
    options.resources = locator_.get();
    std::string error;
    backend_ = CreateSdlBackend(options, error);
    ASSERT_NE(backend_, nullptr) << error;
  }
  void TearDown() override {
    backend_.reset();
    fs::remove_all(root_);
  }

  static void WriteSilentWav(const fs::path& path, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    out << "data";
    u32(samples * 2);
    const std::string silence(static_cast<std::size_t>(samples) * 2, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
  }

  SurfacePtr Screenshot() {
    const fs::path png = root_ / "shot.png";
    EXPECT_TRUE(backend_->SaveScreenshot(png.string()));
    SurfacePtr loaded(IMG_Load(png.c_str()));
    EXPECT_NE(loaded, nullptr);
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

  static std::uint32_t Pixel(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFU;
  }

  fs::path root_;
  std::unique_ptr<base::ResourceLocator> locator_;
  std::unique_ptr<Backend> backend_;
};

constexpr std::uint32_t kBackground = 0x10203A;

TEST_F(SdlBackendTest, DrawsRectsPicturesTextAndClipsIntoTheScreenshot) {
  const ScreenInfo screen = backend_->Screen();
  EXPECT_EQ(screen.width, 540);
  EXPECT_EQ(screen.height, 1170);
  EXPECT_GT(screen.dpi, 0);
  EXPECT_FALSE(backend_->IsHeadless());

  DrawList frame;
  frame.clearColor = {0x10, 0x20, 0x3A, 255};
  frame.commands.emplace_back(DrawRectCmd{{10, 10, 100, 100}, {255, 0, 0, 255}});
  frame.commands.emplace_back(DrawImageCmd{{200, 10, 100, 100}, "images/blue", {255, 255, 255, 255}});
  frame.commands.emplace_back(DrawImageCmd{{200, 150, 100, 100}, "images/green", {255, 255, 255, 255}});
  frame.commands.emplace_back(DrawImageCmd{{350, 10, 50, 50}, "images/nope", {255, 255, 255, 255}});
  // Tinted to half-dark red, only the lower-left quarter swept.
  frame.commands.emplace_back(DrawImageCmd{
      {350, 150, 100, 100}, "images/green", {255, 255, 255, 255}, 0, FillMethod::Radial360, 0.25F});
  DrawTextCmd text;
  text.rect = {10, 300, 520, 100};
  text.text = "Hello <color=#ffaf14>مرحلة</color> 12";
  text.fontSize = 40;
  text.language = "en";
  frame.commands.emplace_back(text);
  frame.commands.emplace_back(PushClipCmd{{10, 450, 50, 50}});
  frame.commands.emplace_back(DrawRectCmd{{10, 450, 200, 50}, {0, 255, 0, 255}});
  frame.commands.emplace_back(PopClipCmd{});
  frame.commands.emplace_back(PopClipCmd{});  // unbalanced: ignored
  backend_->Present(frame);

  SurfacePtr shot = Screenshot();
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, 540);
  EXPECT_EQ(Pixel(shot.get(), 60, 60), 0xFF0000U);
  EXPECT_EQ(Pixel(shot.get(), 150, 60), kBackground);
  EXPECT_EQ(Pixel(shot.get(), 250, 60), 0x0000FFU);
  EXPECT_EQ(Pixel(shot.get(), 250, 200), 0x00FF00U);
  EXPECT_EQ(Pixel(shot.get(), 360, 15), 0xFF00FFU);   // placeholder for the missing sprite
  EXPECT_EQ(Pixel(shot.get(), 380, 220), 0x00FF00U);  // inside the quarter sweep
  EXPECT_EQ(Pixel(shot.get(), 430, 220), kBackground);
  EXPECT_EQ(Pixel(shot.get(), 30, 475), 0x00FF00U);
  EXPECT_EQ(Pixel(shot.get(), 100, 475), kBackground);  // clipped away

  int inked = 0, orange = 0;
  for (int y = 300; y < 400; ++y) {
    for (int x = 10; x < 530; ++x) {
      const std::uint32_t p = Pixel(shot.get(), x, y);
      inked += p != kBackground ? 1 : 0;
      orange += ((p >> 16) & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) > 0x90 && ((p >> 8) & 0xFF) < 0xC0 &&
                (p & 0xFF) < 0x40;
    }
  }
  EXPECT_GT(inked, 500);
  EXPECT_GT(orange, 50);  // the marked-up word has its own colour
}

TEST_F(SdlBackendTest, MeasuresTextAsItIsDrawn) {
  const float hello = backend_->MeasureTextWidth("Hello", 40, "en");
  EXPECT_GT(hello, 40);
  EXPECT_LT(hello, 200);
  EXPECT_FLOAT_EQ(backend_->MeasureTextWidth("<color=#ff0000>Hello</color>", 40, "en"), hello);
  EXPECT_NEAR(backend_->MeasureTextWidth("Hello", 80, "en"), 2 * hello, 4);
  EXPECT_GT(backend_->MeasureTextWidth("مرحلة", 40, "ar"), 0);
  EXPECT_FLOAT_EQ(backend_->MeasureTextWidth("", 40, "en"), 0);

  // Right-aligned text ends at the rect's right edge, whatever it measures.
  DrawList frame;
  frame.clearColor = {0, 0, 0, 255};
  DrawTextCmd text;
  text.rect = {0, 0, 540, 100};
  text.text = "Hello";
  text.fontSize = 40;
  text.hAlign = HAlign::Right;
  frame.commands.emplace_back(text);
  backend_->Present(frame);
  SurfacePtr shot = Screenshot();
  ASSERT_NE(shot, nullptr);
  int left = 540, right = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 540; ++x) {
      if (Pixel(shot.get(), x, y) != 0) left = std::min(left, x), right = std::max(right, x);
    }
  }
  EXPECT_GT(right, 530);
  EXPECT_NEAR(static_cast<float>(right - left), hello, 8);
}

TEST_F(SdlBackendTest, AMissingSpriteIsReportedOnce) {
  std::vector<std::string> lines;
  SDL_LogOutputFunction previous = nullptr;
  void* previousData = nullptr;
  SDL_LogGetOutputFunction(&previous, &previousData);
  SDL_LogSetOutputFunction(
      [](void* data, int, SDL_LogPriority, const char* message) {
        static_cast<std::vector<std::string>*>(data)->emplace_back(message);
      },
      &lines);
  DrawList frame;
  frame.commands.emplace_back(DrawImageCmd{{0, 0, 10, 10}, "images/gone", {255, 255, 255, 255}});
  frame.commands.emplace_back(DrawImageCmd{{0, 0, 20, 20}, "images/gone", {255, 255, 255, 255}});
  frame.commands.emplace_back(DrawImageCmd{{0, 0, 20, 20}, "../outside", {255, 255, 255, 255}});
  for (int i = 0; i < 3; ++i) backend_->Present(frame);
  SDL_LogSetOutputFunction(previous, previousData);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], "missing sprite \"images/gone\": not found");
  EXPECT_EQ(lines[1], "missing sprite \"../outside\": not found");
}

TEST_F(SdlBackendTest, TextTakesTheColourOfEachFrame) {
  // Same words, new colour: the cached picture must follow.
  for (const Color c : {Color{0, 255, 0, 255}, Color{0, 0, 255, 255}}) {
    DrawList frame;
    frame.clearColor = {0, 0, 0, 255};
    DrawTextCmd text;
    text.rect = {0, 0, 540, 100};
    text.text = "Colour";
    text.fontSize = 48;
    text.color = c;
    frame.commands.emplace_back(text);
    backend_->Present(frame);
    SurfacePtr shot = Screenshot();
    ASSERT_NE(shot, nullptr);
    int inked = 0, wrong = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 540; ++x) {
        const std::uint32_t p = Pixel(shot.get(), x, y);
        const std::uint32_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
        inked += p != 0 ? 1 : 0;
        wrong += r != 0 || (c.g == 0 && g != 0) || (c.b == 0 && b != 0) ? 1 : 0;
      }
    }
    EXPECT_GT(inked, 300);
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(SdlBackendTest, PlaysStopsAndSurvivesMissingClips) {
  AudioBackend& audio = backend_->Audio();
  audio.Play(1, "sounds/tick", false, 0.5F);
  EXPECT_TRUE(audio.IsPlaying(1));
  EXPECT_FALSE(audio.IsPlaying(5));
  audio.Play(5, "sounds/tick", true, 1);
  audio.SetVolume(5, 0.2F);
  audio.Stop(1);
  EXPECT_FALSE(audio.IsPlaying(1));
  EXPECT_TRUE(audio.IsPlaying(5));
  audio.Play(3, "sounds/none", false, 1);  // logged once, not fatal
  audio.Play(99, "sounds/tick", false, 1);
  audio.Play(-1, "sounds/tick", false, 1);
  EXPECT_FALSE(audio.IsPlaying(3));
  EXPECT_FALSE(audio.IsPlaying(99));
}

TEST_F(SdlBackendTest, OddNumbersFromTweensNeverCrash) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  DrawList frame;
  for (const Rect r :
       {Rect{nan, 0, 10, 10}, Rect{0, 0, inf, 10}, Rect{0, 0, -5, 10}, Rect{0, 0, 1e9F, 1e9F}}) {
    frame.commands.emplace_back(DrawRectCmd{r, {255, 0, 0, 255}, nan});
    frame.commands.emplace_back(
        DrawImageCmd{r, "images/blue", {255, 255, 255, 255}, 0, FillMethod::Radial360, nan});
    frame.commands.emplace_back(DrawImageCmd{r, "images/green", {255, 255, 255, 255}});
    DrawTextCmd t;
    t.rect = r;
    t.text = "x";
    frame.commands.emplace_back(t);
  }
  DrawTextCmd t;
  t.rect = {0, 0, 100, nan};
  t.text = "odd";
  t.lineSpacing = nan;
  frame.commands.emplace_back(t);
  t.rect = {0, 0, 100, 100};
  t.fontSize = nan;
  frame.commands.emplace_back(t);
  t.fontSize = 1e7F;
  frame.commands.emplace_back(t);
  t.fontSize = 20;
  t.lineSpacing = inf;
  frame.commands.emplace_back(t);
  frame.commands.emplace_back(PushClipCmd{{0, 0, 0, 0}});
  frame.commands.emplace_back(t);
  backend_->Present(frame);
  EXPECT_FLOAT_EQ(backend_->MeasureTextWidth("x", nan, "en"), 0);
}

TEST(SdlBackendFactory, ScreenshotBeforeAnyFrameFails) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // NOLINT(concurrency-mt-unsafe)
  std::string error;
  auto backend = CreateSdlBackend(SdlBackendOptions{}, error);
  ASSERT_NE(backend, nullptr) << error;
  EXPECT_FALSE(backend->SaveScreenshot("/nonexistent/x.png"));
  std::vector<PlatformEvent> events;
  backend->PollEvents(events);  // nothing pending, nothing invented
  for (const auto& e : events) EXPECT_NE(e.type, PlatformEventType::PointerDown);
}

TEST(SdlBackendFactory, NoSoundDeviceMeansSilenceNotFailure) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);                // NOLINT(concurrency-mt-unsafe)
  const char* before = std::getenv("SDL_AUDIODRIVER");  // NOLINT(concurrency-mt-unsafe)
  const std::optional<std::string> saved =
      before != nullptr ? std::optional<std::string>(before) : std::nullopt;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // NOLINT(concurrency-mt-unsafe)
  std::string error;
  auto backend = CreateSdlBackend(SdlBackendOptions{}, error);
  if (saved) {
    setenv("SDL_AUDIODRIVER", saved->c_str(), 1);  // NOLINT(concurrency-mt-unsafe)
  } else {
    unsetenv("SDL_AUDIODRIVER");  // NOLINT(concurrency-mt-unsafe)
  }
  ASSERT_NE(backend, nullptr) << error;
  backend->Audio().Play(0, "sounds/home", true, 1);
  backend->Audio().SetVolume(0, 0.5F);
  EXPECT_FALSE(backend->Audio().IsPlaying(0));
  backend->Audio().Stop(0);
}

TEST(SdlBackendFactory, WithoutADisplaySaysSoInOneLine) {
  const char* names[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::optional<std::string>> saved;
  for (const char* name : names) {
    const char* v = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
    saved.push_back(v != nullptr ? std::optional<std::string>(v) : std::nullopt);
    unsetenv(name);  // NOLINT(concurrency-mt-unsafe)
  }
  std::string error;
  EXPECT_EQ(CreateSdlBackend(SdlBackendOptions{}, error), nullptr);
  EXPECT_EQ(error, "no display available (DISPLAY is unset)");
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);  // NOLINT(concurrency-mt-unsafe)
  }
}

}  // namespace
}  // namespace pelorine::engine

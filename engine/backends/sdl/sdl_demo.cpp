// pelorine-sdl-demo: one frame of text in the game's scripts, pictures and
// fills, saved as a PNG; a quick way to see the SDL backend at work.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_backend.h"

namespace {

using namespace pelorine::engine;  // NOLINT(google-build-using-namespace)

// Starts a left-aligned row at x 20, 500 wide; DemoFrame then overrides fields that differ. The
// height follows the font size, so 26 gives 26 * 1.6 = 41.6, which fits the 44 step between rows.
DrawTextCmd Line(float y, std::string text, std::string language, float size = 26,
                 Color color = {255, 255, 255, 255}) {
  DrawTextCmd t;
  t.rect = {20, y, 500, size * 1.6F};
  t.text = std::move(text);
  t.fontSize = size;
  t.color = color;
  t.language = std::move(language);
  t.hAlign = HAlign::Left;
  return t;
}

// Commands are painted in list order, so each background goes in before what lies on it. The
// variable y is a cursor down the page: every block is placed at y, then y moves past it.
DrawList DemoFrame() {
  DrawList f;
  f.clearColor = {24, 32, 58, 255};
  f.commands.emplace_back(DrawRectCmd{{0, 0, 540, 70}, {60, 40, 110, 255}});
  DrawTextCmd title = Line(10, "Pelorine text check", "en", 36, {255, 230, 120, 255});
  title.hAlign = HAlign::Center;
  title.bold = true;
  f.commands.emplace_back(title);
  float y = 85;
  const std::pair<const char*, const char*> lines[] = {
      {"en", "Latin: The quick brown fox jumps"},
      {"tr", "Türkçe: İstanbul’da ılık gün ĞÜŞİÖÇ"},
      {"ru", "Русский: Съешь же ещё этих булок"},
      {"el", "Ελληνικά: Ξεσκεπάζω την ψυχοφθόρα"},
      {"ar", "العربية: مرحبا بالعالم"},
      {"en", "Level 12 مرحلة"},
      {"ar", "12 مرحلة"},
      {"he", "עברית: שלום עולם"},
      {"th", "ภาษาไทย: สวัสดีครับ กิ่งก้าน"},
      {"ja", "日本語: 今日は良い天気ですね"},
      {"ko", "한국어: 안녕하세요 세계"},
      {"en", "Swipe the word <color=#ec8bf5>WISH</color> to start"},
  };
  // Twelve rows of 44 move y from 85 to 613, where the bold line goes.
  for (const auto& [language, text] : lines) {
    f.commands.emplace_back(Line(y, text, language));
    y += 44;
  }
  DrawTextCmd bold = Line(y, "Bold: <color=#ffaf14>EXTRA</color> word found", "en", 28);
  bold.bold = true;
  f.commands.emplace_back(bold);
  y += 60;
  // A wrapped, centred quote in a box with a clip.
  f.commands.emplace_back(DrawRectCmd{{20, y, 500, 150}, {245, 240, 225, 255}});
  DrawTextCmd quote =
      Line(y, "“The only way to do great work is to love what you do.” — Wrapped and centred in its box.",
           "en", 28, {40, 40, 40, 255});
  quote.rect.h = 150;
  quote.hAlign = HAlign::Center;
  quote.vAlign = VAlign::Middle;
  quote.lineSpacing = 1.1F;
  // The clip repeats the box drawn just before, so text that outgrows the box is cut at its edge.
  // It has to be popped after the quote, or the rows below would be clipped away too.
  f.commands.emplace_back(PushClipCmd{{20, y, 500, 150}});
  f.commands.emplace_back(quote);
  f.commands.emplace_back(PopClipCmd{});
  y += 165;
  DrawTextCmd arabicWrap = Line(y, "النص العربي يلتف إلى سطر جديد عند الحاجة بهذا الشكل", "ar", 26);
  // The painter wraps text at the rect's width, so narrowing it from 500 to 320 is what makes this
  // text break.
  arabicWrap.rect = {20, y, 320, 100};
  arabicWrap.hAlign = HAlign::Left;  // the start: right for Arabic
  f.commands.emplace_back(DrawRectCmd{arabicWrap.rect, {50, 60, 90, 255}});
  f.commands.emplace_back(arabicWrap);
  // Pictures: plain, tinted and turned, a radial timer, a progress bar.
  f.commands.emplace_back(DrawImageCmd{{360, y, 80, 80}, "images/star", {255, 255, 255, 255}});
  f.commands.emplace_back(DrawImageCmd{{450, y, 80, 80}, "images/star", {120, 200, 255, 200}, 20});
  y += 115;
  f.commands.emplace_back(DrawImageCmd{{20, y, 110, 110}, "images/disc", {80, 80, 100, 255}});
  // The same rect is drawn twice: the dim full disc stays visible as the track, and the partly
  // filled one goes over it. The 0 before the fill method is the rotation.
  f.commands.emplace_back(
      DrawImageCmd{{20, y, 110, 110}, "images/disc", {90, 220, 120, 255}, 0, FillMethod::Radial360, 0.7F});
  f.commands.emplace_back(DrawImageCmd{{150, y, 370, 36}, "images/bar", {80, 80, 100, 255}});
  f.commands.emplace_back(
      DrawImageCmd{{150, y, 370, 36}, "images/bar", {240, 120, 80, 255}, 0, FillMethod::Horizontal, 0.6F});
  DrawTextCmd missing = Line(y + 55, "missing sprite:", "en", 24, {200, 200, 200, 255});
  missing.rect = {150, y + 55, 300, 40};
  f.commands.emplace_back(missing);
  // When the lookup finds no picture under this name, the painter draws its magenta placeholder
  // here.
  f.commands.emplace_back(DrawImageCmd{{340, y + 58, 34, 34}, "images/missing", {255, 255, 255, 255}});
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  const pelorine::base::ResourceLocator resources({PELORINE_SDL_DEMO_DIR, PELORINE_DATA_DIR});
  SdlBackendOptions options;
  options.title = "Pelorine SDL demo";
  // The backend is given only a pointer, so resources is declared before it and therefore
  // destroyed after it.
  options.resources = &resources;
  std::string error;
  auto backend = CreateSdlBackend(options, error);
  if (!backend) {
    std::fprintf(stderr, "pelorine-sdl-demo: %s\n", error.c_str());
    return 1;
  }
  const DrawList frame = DemoFrame();
  std::vector<PlatformEvent> events;
  using Clock = std::chrono::steady_clock;
  // The same list is presented three times, so the first time includes filling the caches and the
  // later ones show the cost of a repeat. Only Present lies between the two clock readings; event
  // polling and the wait in NextFrame stay out.
  for (int i = 0; i < 3; ++i) {
    backend->PollEvents(events);
    const auto start = Clock::now();
    backend->Present(frame);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("frame %d: %.2f ms%s\n", i + 1, ms, i == 0 ? " (fonts opened, text shaped)" : " (cached)");
    backend->NextFrame(60);
  }
  if (!backend->SaveScreenshot(argv[1])) {
    std::fprintf(stderr, "pelorine-sdl-demo: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("wrote %s\n", argv[1]);
  return 0;
}

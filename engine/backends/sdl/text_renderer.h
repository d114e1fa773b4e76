// Shapes and rasterises text blocks with SDL_ttf (HarfBuzz inside): one font,
// script and direction per run, runs placed as the layout says.
#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/backends/sdl/font_finder.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/text_layout.h"

namespace pelorine::engine::sdl {

struct RenderedText {
  SurfacePtr surface;  // ARGB, straight alpha; null for empty text
  // The surface holds only the lines' extent: its left edge is `inkLeft`
  // into the block, minus `padX` of room for overhanging glyphs.
  float inkLeft = 0;
  float padX = 0, padY = 0;
  float width = 0, height = 0;  // the block
  bool rtl = false;
};

// Needs TTF_Init before use; fonts are opened once per face and size.
class TextRenderer : public FontMetrics {
 public:
  TextRenderer() = default;

  int FaceFor(char32_t c, UScriptCode script, std::string_view language, bool bold) override;
  float Advance(int face, float fontSize, std::u32string_view text, UScriptCode script, bool rtl) override;
  float LineHeight(std::string_view language, bool bold, float fontSize) override;

  RenderedText Render(std::u32string_view markup, const TextStyle& style);
  // Widest line, as Render would draw it without wrapping.
  float MeasureWidth(std::u32string_view markup, float fontSize, std::string_view language, bool bold);

 private:
  TTF_Font* Font(int face, float fontSize);
  TTF_Font* Prepare(int face, float fontSize, UScriptCode script, bool rtl);
  int PrimaryFace(std::string_view language, bool bold);
  int IdOf(const FontFace& face);

  FontFinder finder_;
  std::vector<FontFace> faces_;
  std::map<FontFace, int> faceIds_;
  std::map<std::pair<int, int>, FontPtr> fonts_;  // (face, pixel size)
  std::map<std::tuple<UScriptCode, std::string, bool>, int> scriptFaces_;
};

}  // namespace pelorine::engine::sdl

// Lays out a text block: markup colours, paragraphs, bidi runs, one font per
// run, wrapping and alignment. Fonts are reached through FontMetrics so the
// layout can be checked without SDL.
#pragma once

#include <unicode/uscript.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"

namespace pelorine::engine::sdl {

struct TextStyle {
  float fontSize = 32;  // pixels
  Color color;
  float lineSpacing = 1;
  HAlign hAlign = HAlign::Center;
  bool bold = false;
  std::string language;
  float wrapWidth = 0;  // <= 0: no wrapping
};

// What layout asks of fonts. Faces are small ids chosen by the implementation.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual int FaceFor(char32_t c, UScriptCode script, std::string_view language, bool bold) = 0;
  virtual float Advance(int face, float fontSize, std::u32string_view text, UScriptCode script, bool rtl) = 0;
  // One line's height for the language's main font, the same for every line
  // of a block whatever fonts its runs use.
  virtual float LineHeight(std::string_view language, bool bold, float fontSize) = 0;
};

// One piece shaped in a single call, in logical order, placed on its line.
struct LaidOutRun {
  std::u32string text;
  int face = 0;
  UScriptCode script = USCRIPT_LATIN;
  bool rtl = false;
  Color color;
  std::size_t line = 0;
  float x = 0;  // from the block's left edge
  float width = 0;
};

struct TextLayout {
  std::vector<LaidOutRun> runs;  // per line in left-to-right display order
  std::vector<float> lineWidths;
  float width = 0;        // the block: wrap width, or the widest line
  float lineHeight = 0;   // font line height
  float lineAdvance = 0;  // line height × spacing
  bool rtl = false;       // direction of the first paragraph
  [[nodiscard]] float Height() const {
    return lineWidths.empty() ? 0 : lineAdvance * static_cast<float>(lineWidths.size() - 1) + lineHeight;
  }
};

// Left and Right mean start and end: mirrored for a right-to-left paragraph.
HAlign EffectiveAlign(HAlign align, bool rtlParagraph);

TextLayout LayoutText(std::u32string_view markup, const TextStyle& style, FontMetrics& fonts);

}  // namespace pelorine::engine::sdl

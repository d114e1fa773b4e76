/*
 * Measures and draws text blocks with SDL_ttf. The renderer passes itself to LayoutText as the
 * font source, so layout calls back into FaceFor, Advance and LineHeight, and Render then draws
 * the resulting runs through the same Prepare step that measured them. Faces travel as small
 * integer ids; opened fonts are cached by id and pixel size. Those fonts are shared and carry
 * script and direction as state, so Prepare has to come right before a run is measured or drawn.
 */
#include "engine/backends/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/backends/sdl/utf.h"

namespace pelorine::engine::sdl {
namespace {

// Upper limit in pixels for either side of a rendered block; BlendOver drops whatever falls beyond
// it.
constexpr int kMaxSurfaceSide = 8192;

// Rounds to the whole size that fonts are opened at, so 20.4 and 19.6 share one font. The minimum
// of 1 keeps tiny sizes from asking for a zero-sized font.
int PixelSize(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

// Straight-alpha "over": glyph edges of neighbouring runs blend instead of
// punching holes into each other.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int dx, int dy, std::uint32_t alpha) {
  // Both surfaces must be ARGB8888, as pixels are read as 32-bit words with alpha in the top byte.
  // The offsets may place part of src outside dst; those pixels are skipped.
  for (int y = 0; y < src->h; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= dst->h) continue;
    // Pitch is in bytes and may include padding, so the row is found with byte arithmetic before
    // the cast to pixels.
    const auto* srow = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * src->pitch);
    auto* drow = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) +
                                                  static_cast<std::ptrdiff_t>(ty) * dst->pitch);
    for (int x = 0; x < src->w; ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= dst->w) continue;
      const std::uint32_t s = srow[x];
      // Glyph coverage is scaled by the run's own alpha: coverage 200 with alpha 128 gives 100.
      const std::uint32_t sa = (s >> 24) * alpha / 255;
      if (sa == 0) continue;
      const std::uint32_t d = drow[tx];
      const std::uint32_t da = d >> 24;
      // An opaque source hides what is below, and an empty destination has no colour worth mixing
      // in, so both cases store the source colour as it is.
      if (sa == 255 || da == 0) {
        drow[tx] = (sa << 24) | (s & 0xFFFFFF);
        continue;
      }
      const std::uint32_t outA = sa + da * (255 - sa) / 255;
      auto channel = [&](int shift) {
        const std::uint32_t sc = (s >> shift) & 0xFF;
        const std::uint32_t dc = (d >> shift) & 0xFF;
        return ((sc * sa + dc * da * (255 - sa) / 255) / outA) & 0xFF;
      };
      drow[tx] = (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
}

}  // namespace

// An id is the face's index in faces_, so entries must keep their places: cached fonts and script
// faces refer to them by id.
int TextRenderer::IdOf(const FontFace& face) {
  if (auto it = faceIds_.find(face); it != faceIds_.end()) return it->second;
  const int id = static_cast<int>(faces_.size());
  faces_.push_back(face);
  faceIds_.emplace(face, id);
  return id;
}

// The first face found for a script, language and weight is remembered and reused while it covers
// the character asked for. A character it lacks gets its own search, and the remembered face
// stays, so one rare character does not change the font of the text after it. The result is -1
// when even the fallback family is missing; Font turns that into null.
int TextRenderer::FaceFor(char32_t c, UScriptCode script, std::string_view language, bool bold) {
  const auto key = std::tuple{script, std::string(language), bold};
  auto it = scriptFaces_.find(key);
  if (it != scriptFaces_.end() && finder_.Covers(faces_[static_cast<std::size_t>(it->second)], c)) {
    return it->second;
  }
  auto face = finder_.FindFor(c, script, language, bold);
  if (!face.ok()) face = finder_.FindFamily("Noto Sans", bold);  // draws a box, at least
  if (!face.ok()) return -1;
  const int id = IdOf(*face);
  if (it == scriptFaces_.end()) scriptFaces_.emplace(key, id);
  return id;
}

TTF_Font* TextRenderer::Font(int face, float fontSize) {
  if (face < 0) return nullptr;
  const auto key = std::pair{face, PixelSize(fontSize)};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const FontFace& f = faces_[static_cast<std::size_t>(face)];
  FontPtr font(TTF_OpenFontIndex(f.file.c_str(), key.second, f.index));
  if (!font) {
    SDL_Log("cannot open font %s: %s", f.file.c_str(), TTF_GetError());
  } else {
    // Light hinting skips the TrueType bytecode interpreter, which made
    // Arabic lines (many glyph forms, SDL_ttf's small glyph cache) slow.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (f.syntheticBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  }
  // A failed open is stored as null too, so the file is tried and logged once per face and size.
  // The map owns the font; callers only borrow the pointer.
  return fonts_.emplace(key, std::move(font)).first->second.get();
}

TTF_Font* TextRenderer::Prepare(int face, float fontSize, UScriptCode script, bool rtl) {
  TTF_Font* font = Font(face, fontSize);
  if (font == nullptr) return nullptr;
  // One font serves many runs: script and direction must be set every time,
  // or Arabic comes out unjoined and left to right.
  const char* tag = uscript_getShortName(script);
  // Digits or punctuation alone may have no script of their own, and the tags of these codes name
  // no writing system to shape for.
  if (tag == nullptr || script == USCRIPT_COMMON || script == USCRIPT_INHERITED ||
      script == USCRIPT_UNKNOWN) {
    tag = "Latn";
  }
  TTF_SetFontScriptName(font, tag);
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return font;
}

float TextRenderer::Advance(int face, float fontSize, std::u32string_view text, UScriptCode script,
                            bool rtl) {
  // Joined forms and ligatures change the width, so the script and direction must be set before
  // measuring. A run that cannot be measured counts as zero wide.
  TTF_Font* font = Prepare(face, fontSize, script, rtl);
  if (font == nullptr || text.empty()) return 0;
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

int TextRenderer::PrimaryFace(std::string_view language, bool bold) {
  struct Main {
    const char* language;
    char32_t letter;
    UScriptCode script;
  };
  // Each letter stands for its language's script, so FaceFor returns a face that can draw that
  // script. Languages not listed are represented by a Latin A.
  static constexpr Main kMain[] = {{"ar", U'\u0627', USCRIPT_ARABIC},
                                   {"he", U'\u05D0', USCRIPT_HEBREW},
                                   {"th", U'\u0E01', USCRIPT_THAI},
                                   {"ja", U'\u65E5', USCRIPT_HAN},
                                   {"ko", U'\uD55C', USCRIPT_HANGUL}};
  for (const Main& m : kMain) {
    if (language == m.language) return FaceFor(m.letter, m.script, language, bold);
  }
  return FaceFor(U'A', USCRIPT_LATIN, language, bold);
}

float TextRenderer::LineHeight(std::string_view language, bool bold, float fontSize) {
  TTF_Font* font = Font(PrimaryFace(language, bold), fontSize);
  // Without a font the height is estimated, for example 26 for size 20, so the block still takes
  // up space.
  return font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : fontSize * 1.3F;
}

float TextRenderer::MeasureWidth(std::u32string_view markup, float fontSize, std::string_view language,
                                 bool bold) {
  // The wrap width stays at its default of 0, so the result is the widest line between explicit
  // newlines.
  TextStyle style;
  style.fontSize = fontSize;
  style.bold = bold;
  style.language = std::string(language);
  const TextLayout layout = LayoutText(markup, style, *this);
  return layout.width;
}

// Lays the block out again, then blends its runs into one transparent surface. The surface is null
// when there is nothing to draw or it cannot be created, while the measurements stay valid.
RenderedText TextRenderer::Render(std::u32string_view markup, const TextStyle& style) {
  const TextLayout layout = LayoutText(markup, style, *this);
  RenderedText out;
  out.width = layout.width;
  out.height = layout.Height();
  out.rtl = layout.rtl;
  if (layout.runs.empty()) return out;
  // Glyphs can reach outside their advance width and line height, and the padding keeps those
  // parts on the surface. Size 20 gives 5 px at the sides and 10 px above and below.
  out.padX = std::ceil(style.fontSize * 0.25F);
  out.padY = std::ceil(style.fontSize * 0.5F);
  // A short label in a wide rect should not cost a wide texture.
  float inkRight = 0;
  out.inkLeft = layout.width;
  for (const LaidOutRun& run : layout.runs) {
    out.inkLeft = std::min(out.inkLeft, run.x);
    inkRight = std::max(inkRight, run.x + run.width);
  }
  // Rounding down starts the crop on a whole pixel without cutting the first run. A 100 px label
  // centred in 400 px has its ink from 150 to 250, so with 5 px padding the surface is 110 wide,
  // not 410.
  out.inkLeft = std::floor(std::max(0.0F, out.inkLeft));
  const int w = std::min(kMaxSurfaceSide, static_cast<int>(std::ceil(inkRight - out.inkLeft + 2 * out.padX)));
  const int h = std::min(kMaxSurfaceSide, static_cast<int>(std::ceil(layout.Height() + 2 * out.padY)));
  out.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out.surface) return out;
  SDL_FillRect(out.surface.get(), nullptr, 0);

  TTF_Font* primary = Font(PrimaryFace(style.language, style.bold), style.fontSize);
  // All runs sit on the baseline of the language's main font, whichever fonts they use themselves.
  const int baseline = primary != nullptr ? TTF_FontAscent(primary) : static_cast<int>(style.fontSize);
  for (const LaidOutRun& run : layout.runs) {
    TTF_Font* font = Prepare(run.face, style.fontSize, run.script, run.rtl);
    if (font == nullptr) continue;
    // Glyphs are rendered opaque because BlendOver applies the run's alpha; passing it here as
    // well could fade the text twice.
    const SDL_Color color{run.color.r, run.color.g, run.color.b, 255};
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, EncodeUtf8(run.text).c_str(), color));
    if (!glyphs) continue;
    // BlendOver reads raw ARGB words, so any other format is converted first. A run that fails
    // here is left out and the others are still drawn.
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
      glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      if (!glyphs) continue;
    }
    const float lineTop = out.padY + layout.lineAdvance * static_cast<float>(run.line);
    const int x = static_cast<int>(std::lround(out.padX + run.x - out.inkLeft));
    // A glyph surface begins one ascent above its baseline. With a main ascent of 20 and a run's
    // ascent of 24, the run starts 4 px higher, and the baselines meet.
    const int y = static_cast<int>(std::lround(lineTop)) + baseline - TTF_FontAscent(font);
    SDL_LockSurface(out.surface.get());
    BlendOver(out.surface.get(), glyphs.get(), x, y, run.color.a);
    SDL_UnlockSurface(out.surface.get());
  }
  return out;
}

}  // namespace pelorine::engine::sdl

/*
 * Draws lists of rectangle, image, text and clip commands with an SDL renderer, over the whole
 * target or only inside given parts. Draw replays the command range once per part; DrawPart skips
 * commands whose Bounds miss the part and hands the others to the matching draw method under the
 * current clip stack. Changed and SamePrefix compare two lists to find what can be left as it was.
 * Rendered text is cached by content, and a counter of Draw calls decides when an unused entry
 * goes.
 */
#include "engine/backends/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backends/sdl/fill_geometry.h"
#include "engine/backends/sdl/utf.h"

namespace pelorine::engine::sdl {
namespace {

constexpr std::uint64_t kTextKeepFrames = 120;  // unused text textures go after ~2 s
constexpr std::size_t kMaxMeasured = 4096;
constexpr std::size_t kMaxParts = 4;  // of a frame drawn again around what changed

// Joins several lambdas into one visitor for std::visit. With no catch-all lambda in the set, a
// new kind of draw command fails to compile until it gets its own.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// Scenes in the middle of a tween can hand over odd numbers; none may turn
// into a giant texture or an undefined float-to-int conversion.
bool Drawable(const Rect& r) {
  constexpr float kLimit = 1e6F;
  // NaN fails each of these tests, and an infinite width or height fails the limit, so neither
  // gets through.
  return std::isfinite(r.x) && std::isfinite(r.y) && r.w > 0 && r.h > 0 && r.w < kLimit && r.h < kLimit;
}

// Text without colour tags is rasterised white and tinted when drawn, so a
// colour tween does not re-render it every frame.
bool TintedWhenDrawn(const DrawTextCmd& c) { return c.text.find("<color=") == std::string::npos; }

// The key holds what changes the rasterised picture; position, vertical alignment, rotation and
// alpha are applied when drawing and stay out. Numbers are rounded so tiny differences share an
// entry: sizes 26 and 26.1 both become 104.
std::string TextKey(const DrawTextCmd& c) {
  std::string key = c.text;
  key += '\x1f';
  const std::string color = TintedWhenDrawn(c) ? std::string("tint")
                                               : std::to_string(c.color.r) + ',' + std::to_string(c.color.g) +
                                                     ',' + std::to_string(c.color.b);
  key += std::to_string(std::lround(c.fontSize * 4)) + ',' + std::to_string(std::lround(c.rect.w)) + ',' +
         color + ',' + std::to_string(std::lround(c.lineSpacing * 100)) + ',' +
         std::to_string(static_cast<int>(c.hAlign)) + (c.bold ? ",b," : ",r,") + c.language;
  return key;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const base::ResourceLocator* resources)
    : renderer_(renderer), images_(renderer, resources) {}

void SdlPainter::Draw(const DrawList& frame, std::span<const SDL_Rect> parts, CommandRange range) {
  ++frame_;
  // The end is clamped before the start, so a range past the list becomes empty instead of reading
  // beyond it: with 10 commands, a start of 12 ends up as 10 to 10.
  range.end = std::min(range.end, frame.commands.size());
  range.first = std::min(range.first, range.end);
  if (parts.empty()) {
    DrawPart(frame, std::nullopt, range);
  } else {
    for (const SDL_Rect& part : parts) DrawPart(frame, part, range);
  }
  images_.EndFrame();
  if (frame_ % 30 == 0) SweepTextCache();
}

void SdlPainter::DrawPart(const DrawList& frame, std::optional<SDL_Rect> part, CommandRange range) {
  clips_.clear();
  only_ = part;
  ApplyClip();
  // Only a range starting at the first command clears. A later start draws over what the target
  // already holds, so the earlier commands must be there already.
  if (range.first == 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, frame.clearColor.r, frame.clearColor.g, frame.clearColor.b,
                           frame.clearColor.a);
    if (only_) {
      SDL_RenderFillRect(renderer_, &*only_);  // a clear would ignore the clip
    } else {
      SDL_RenderClear(renderer_);
    }
  }
  for (std::size_t i = range.first; i < range.end; ++i) {
    const DrawCmd& cmd = frame.commands[i];
    // Out of the part drawn again: even a clipped-out rotation costs a
    // software renderer the whole rotated picture.
    const bool clip = std::holds_alternative<PushClipCmd>(cmd) || std::holds_alternative<PopClipCmd>(cmd);
    // Clip commands are run even when they lie outside the part, because skipping one would put
    // the pushes and pops out of step.
    if (only_ && !clip) {
      // For text this goes through PlaceText, which may render it and marks the entry as used,
      // even if the command is then skipped.
      const SDL_Rect b = Bounds(cmd);
      if (SDL_HasIntersection(&b, &*only_) == SDL_FALSE) continue;
    }
    std::visit(
        Overloaded{[&](const DrawRectCmd& c) { DrawRect(c); }, [&](const DrawImageCmd& c) { DrawImage(c); },
                   [&](const DrawTextCmd& c) { DrawText(c); },
                   [&](const PushClipCmd& c) { PushClip(c.rect); }, [&](const PopClipCmd&) { PopClip(); }},
        cmd);
  }
  // A push left without its pop must not carry over into the next part or frame.
  clips_.clear();
  only_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Measured widths are plain numbers that do not depend on the renderer, so they stay.
void SdlPainter::ForgetTextures() {
  images_.ForgetTextures();
  texts_.clear();
}

void SdlPainter::PushClip(const Rect& rect) {
  // Edges are rounded outwards so partly covered pixels stay inside: x 10.4 with width 20.2 ends
  // at 30.6 and becomes 10 to 31.
  const int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
  const int x1 = static_cast<int>(std::ceil(rect.x + rect.w)),
            y1 = static_cast<int>(std::ceil(rect.y + rect.h));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  // Each entry is already cut by the one below it, and the first by the part being redrawn, so the
  // top of the stack alone is the whole clip.
  const SDL_Rect* outer = !clips_.empty() ? &clips_.back() : only_ ? &*only_ : nullptr;
  if (outer != nullptr) {
    SDL_Rect both{0, 0, 0, 0};
    // An empty overlap is still pushed, as a rect of zero size, so its pop has something to match.
    // The draw methods test for that size and draw nothing.
    if (SDL_IntersectRect(outer, &r, &both) == SDL_FALSE) both = {r.x, r.y, 0, 0};
    r = both;
  }
  clips_.push_back(r);
  ApplyClip();
}

void SdlPainter::PopClip() {
  if (clips_.empty()) return;  // unbalanced pops are the scene's bug; do not crash on them
  clips_.pop_back();
  ApplyClip();
}

// Has to run after every change to the stack or the part. With neither set, the null pointer turns
// clipping off.
void SdlPainter::ApplyClip() {
  SDL_RenderSetClipRect(renderer_, !clips_.empty() ? &clips_.back() : only_ ? &*only_ : nullptr);
}

void SdlPainter::DrawTriangles(SDL_Texture* texture, const std::vector<FillVertex>& vertices, Color color) {
  if (vertices.empty()) return;
  std::vector<SDL_Vertex> v(vertices.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    v[i].position = {vertices[i].x, vertices[i].y};
    v[i].color = {color.r, color.g, color.b, color.a};
    v[i].tex_coord = {vertices[i].u, vertices[i].v};
  }
  // Without an index list, SDL takes each three vertices in a row as one triangle. A null texture
  // gives plain vertex colour.
  SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlPainter::DrawRect(const DrawRectCmd& cmd) {
  if (!clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0)) return;
  if (!Drawable(cmd.rect)) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (cmd.rotationDeg == 0) {
    SDL_SetRenderDrawColor(renderer_, cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a);
    const SDL_FRect r = ToSdl(cmd.rect);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  // SDL's rectangle fill cannot rotate, so a turned rect is drawn as untextured triangles.
  DrawTriangles(nullptr, FillTriangles(cmd.rect, FillMethod::None, 1, cmd.rotationDeg), cmd.color);
}

void SdlPainter::DrawPlaceholder(const Rect& rect) {
  // Magenta with a dark cross: impossible to mistake for real art.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(renderer_, &r);
  SDL_SetRenderDrawColor(renderer_, 40, 0, 40, 255);
  SDL_RenderDrawLineF(renderer_, r.x, r.y, r.x + r.w, r.y + r.h);
  SDL_RenderDrawLineF(renderer_, r.x + r.w, r.y, r.x, r.y + r.h);
}

void SdlPainter::DrawImage(const DrawImageCmd& cmd) {
  if (!clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0)) return;
  if (cmd.color.a == 0 || !Drawable(cmd.rect)) return;
  const auto sprite = images_.Get(cmd.sprite, cmd.rect.w, cmd.rect.h);
  if (!sprite) {
    DrawPlaceholder(cmd.rect);
    return;
  }
  Rect rect = cmd.rect;
  // Fitting comes before the size is rounded below, so the scaled copy is made for the fitted
  // size, not for the command's rect.
  if (cmd.preserveAspect) {
    rect = FitPreservingAspect(rect, static_cast<float>(sprite->width), static_cast<float>(sprite->height));
  }
  SDL_Texture* tex = sprite->texture;
  // A copy at the drawn size goes on whole pixels, so it is copied one to
  // one; the rect moves by under half a pixel. Fills tint by vertex colour.
  const int w = static_cast<int>(std::lround(rect.w)), h = static_cast<int>(std::lround(rect.h));
  // An unfilled picture has its tint baked into the scaled copy. Fills ask for an untinted copy,
  // since their vertices bring the colour.
  const Color bake = cmd.fill == FillMethod::None ? cmd.color : Color{};
  Color tint = cmd.color;
  const std::uint64_t made = images_.ScaledMade();
  SDL_Texture* scaled = images_.Scaled(cmd.sprite, *sprite, w, h, bake);
  if (images_.ScaledMade() != made) ApplyClip();  // making it switched targets, which drops the clip
  if (scaled != nullptr) {
    tex = scaled;
    // The tint is already in the copy's pixels; leaving it set would apply it twice.
    if (cmd.fill == FillMethod::None) tint = Color{};
    // Keeps the copy centred on the rect before snapping: x 10.2 and width 33.6 give a copy 34
    // wide, and 10.2 - 0.2 puts it at 10.
    rect = {std::round(rect.x + (rect.w - static_cast<float>(w)) / 2),
            std::round(rect.y + (rect.h - static_cast<float>(h)) / 2), static_cast<float>(w),
            static_cast<float>(h)};
  }
  if (cmd.fill == FillMethod::None) {
    // A picture with nothing to see through (a background) is a plain copy;
    // turned, its corners must stay see-through.
    const bool copy = sprite->opaque && cmd.color.a == 255 && cmd.rotationDeg == 0;
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Colour and alpha modulation stay on a texture after the draw, and commands can share one, so
    // both are set each time.
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    const SDL_FRect dst = ToSdl(rect);
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, cmd.rotationDeg, nullptr, SDL_FLIP_NONE);
    return;
  }
  // Vertex colours carry the tint here.
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // Clears any tint an earlier unfilled draw left on the same texture.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  DrawTriangles(tex, FillTriangles(rect, cmd.fill, cmd.fillAmount, cmd.rotationDeg), cmd.color);
}

// Returns the cache entry for this text, rendering it on a miss. The pointer must not be kept:
// SweepTextCache and ForgetTextures destroy entries.
const SdlPainter::CachedText* SdlPainter::Text(const DrawTextCmd& cmd) {
  std::string key = TextKey(cmd);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TextStyle style;
  style.fontSize = cmd.fontSize;
  // Text with colour tags gets its base colour here, because tinting afterwards would also change
  // the tagged words. Alpha is left at 255, as DrawText applies it.
  style.color =
      TintedWhenDrawn(cmd) ? Color{255, 255, 255, 255} : Color{cmd.color.r, cmd.color.g, cmd.color.b, 255};
  style.lineSpacing = std::isfinite(cmd.lineSpacing) ? std::clamp(cmd.lineSpacing, 0.0F, 100.0F) : 1;
  style.hAlign = cmd.hAlign;
  style.bold = cmd.bold;
  style.language = cmd.language;
  style.wrapWidth = cmd.rect.w;
  RenderedText rendered = text_.Render(DecodeUtf8(cmd.text), style);
  CachedText entry;
  entry.inkLeft = rendered.inkLeft;
  entry.padX = rendered.padX;
  entry.padY = rendered.padY;
  entry.width = rendered.width;
  entry.height = rendered.height;
  entry.rtl = rendered.rtl;
  entry.lastUsed = frame_;
  if (rendered.surface) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, rendered.surface.get()));
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
      entry.w = rendered.surface->w;
      entry.h = rendered.surface->h;
    }
  }
  // An entry is stored even when rendering gave no texture, so a failing text is not tried again
  // on every draw; PlaceText turns it away.
  return &texts_.emplace(std::move(key), std::move(entry)).first->second;
}

// Works out where the text's texture goes, for both DrawText and Bounds, so the two agree. When a
// place is returned, t points to an entry with a texture.
std::optional<SdlPainter::TextPlace> SdlPainter::PlaceText(const DrawTextCmd& cmd, const CachedText*& t) {
  // The range test is written as a negated "inside" so that a NaN font size is refused too.
  if (cmd.color.a == 0 || cmd.text.empty() || !(cmd.fontSize >= 1 && cmd.fontSize <= 1000))
    return std::nullopt;
  if (!std::isfinite(cmd.rect.x) || !std::isfinite(cmd.rect.y) || !std::isfinite(cmd.rect.h) ||
      !(std::abs(cmd.rect.w) < 1e6F) || !(std::abs(cmd.rect.x) < 1e6F) || !(std::abs(cmd.rect.y) < 1e6F) ||
      !(std::abs(cmd.rect.h) < 1e6F)) {
    return std::nullopt;
  }
  t = Text(cmd);
  if (t == nullptr || !t->texture) return std::nullopt;
  float x = cmd.rect.x;
  switch (EffectiveAlign(cmd.hAlign, t->rtl)) {
    case HAlign::Left:
      break;
    case HAlign::Center:
      // Text wider than the rect spills evenly on both sides: at x 20 and width 500, a text 600
      // wide starts at -30.
      x += (cmd.rect.w - t->width) / 2;
      break;
    case HAlign::Right:
      x += cmd.rect.w - t->width;
      break;
  }
  float y = cmd.rect.y;
  switch (cmd.vAlign) {
    case VAlign::Top:
      break;
    case VAlign::Middle:
      y += (cmd.rect.h - t->height) / 2;
      break;
    case VAlign::Bottom:
      y += cmd.rect.h - t->height;
      break;
  }
  TextPlace place;
  // Moves from the laid-out text to its texture, which begins at the ink and has padding around
  // it. Whole pixels keep an unrotated copy sharp.
  place.dst = {std::round(x + t->inkLeft - t->padX), std::round(y - t->padY), static_cast<float>(t->w),
               static_cast<float>(t->h)};
  // SDL wants the pivot relative to the destination's corner. Text turns about the middle of the
  // command's rect, which need not be the middle of the texture.
  place.centre = {cmd.rect.x + cmd.rect.w / 2 - place.dst.x, cmd.rect.y + cmd.rect.h / 2 - place.dst.y};
  return place;
}

void SdlPainter::DrawText(const DrawTextCmd& cmd) {
  if (!clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0)) return;
  const CachedText* t = nullptr;
  const auto place = PlaceText(cmd, t);
  if (!place) return;
  // Texts that differ only in colour share one white texture, so the colour has to be set before
  // each copy.
  if (TintedWhenDrawn(cmd)) {
    SDL_SetTextureColorMod(t->texture.get(), cmd.color.r, cmd.color.g, cmd.color.b);
  } else {
    SDL_SetTextureColorMod(t->texture.get(), 255, 255, 255);
  }
  SDL_SetTextureAlphaMod(t->texture.get(), cmd.color.a);
  SDL_RenderCopyExF(renderer_, t->texture.get(), nullptr, &place->dst, cmd.rotationDeg, &place->centre,
                    SDL_FLIP_NONE);
}

// Gives a box around the pixels a command can touch, ignoring clips. It must never be too small:
// DrawPart skips by it, and Changed repaints by it. The early exits match those of the draw
// methods, and an empty box meets no part.
SDL_Rect SdlPainter::Bounds(const DrawCmd& cmd) {
  constexpr SDL_Rect kNothing{0, 0, 0, 0};
  SDL_FRect r{};
  SDL_FPoint centre{};
  float rotation = 0;
  if (const auto* rc = std::get_if<DrawRectCmd>(&cmd)) {
    if (!Drawable(rc->rect)) return kNothing;
    r = ToSdl(rc->rect);
    rotation = rc->rotationDeg;
    centre = {r.w / 2, r.h / 2};
  } else if (const auto* ic = std::get_if<DrawImageCmd>(&cmd)) {
    if (ic->color.a == 0 || !Drawable(ic->rect)) return kNothing;
    r = ToSdl(ic->rect);
    rotation = ic->rotationDeg;
    centre = {r.w / 2, r.h / 2};
  } else if (const auto* tc = std::get_if<DrawTextCmd>(&cmd)) {
    const CachedText* t = nullptr;
    const auto place = PlaceText(*tc, t);
    if (!place) return kNothing;
    r = place->dst;
    centre = place->centre;
    rotation = tc->rotationDeg;
  } else {
    return kNothing;
  }
  float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
  if (rotation != 0) {
    if (!std::isfinite(rotation)) return kNothing;  // drawn nowhere sensible; the rect draws nothing
    // Either way round: the box of the corners turned about the centre.
    const double a = static_cast<double>(rotation) * std::numbers::pi / 180;
    const auto c = static_cast<float>(std::abs(std::cos(a))), s = static_cast<float>(std::abs(std::sin(a)));
    const float px = r.x + centre.x, py = r.y + centre.y;
    // The pivot of a text may be off centre, so the farther edge on each axis counts.
    const float rx = std::max(std::abs(r.x - px), std::abs(r.x + r.w - px));
    const float ry = std::max(std::abs(r.y - py), std::abs(r.y + r.h - py));
    // Half sizes of the turned box. A 100 by 20 rect turned by 90 degrees has reaches 50 and 10,
    // cosine 0 and sine 1, giving 10 across and 50 down.
    const float hx = rx * c + ry * s, hy = rx * s + ry * c;
    x0 = px - hx, x1 = px + hx, y0 = py - hy, y1 = py + hy;
  }
  // Filtering and whole-pixel placing reach a pixel or two past the rect.
  constexpr float kMargin = 2;
  const int ix0 = static_cast<int>(std::floor(x0 - kMargin)),
            iy0 = static_cast<int>(std::floor(y0 - kMargin));
  const int ix1 = static_cast<int>(std::ceil(x1 + kMargin)), iy1 = static_cast<int>(std::ceil(y1 + kMargin));
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// Counts the leading commands equal in both lists, stopping only where no clip is open, because
// DrawPart begins with an empty clip stack. For rect, push, text, pop with a changed text the
// answer is 1, not 2. A pop without a push is ignored, as in PopClip.
std::size_t SdlPainter::SamePrefix(const DrawList& frame, const DrawList& previous) {
  if (frame.clearColor != previous.clearColor) return 0;
  std::size_t balanced = 0;
  int depth = 0;
  const std::size_t n = std::min(frame.commands.size(), previous.commands.size());
  for (std::size_t i = 0; i < n && frame.commands[i] == previous.commands[i]; ++i) {
    if (std::holds_alternative<PushClipCmd>(frame.commands[i])) ++depth;
    if (std::holds_alternative<PopClipCmd>(frame.commands[i]) && depth > 0) --depth;
    if (depth == 0) balanced = i + 1;
  }
  return balanced;
}

// Finds the boxes to repaint by comparing commands at equal positions. No value means the whole
// frame must be drawn; an empty list means no visible difference. Draw reads empty parts as the
// whole target, so a caller has to tell the two apart.
std::optional<std::vector<SDL_Rect>> SdlPainter::Changed(const DrawList& frame, const DrawList& previous,
                                                         int w, int h) {
  if (frame.clearColor != previous.clearColor || frame.commands.size() != previous.commands.size())
    return std::nullopt;
  const SDL_Rect screen{0, 0, w, h};
  std::vector<SDL_Rect> parts;
  auto add = [&](SDL_Rect b) {
    if (SDL_IntersectRect(&b, &screen, &b) == SDL_FALSE) return;
    // A box that touches a part joins it; with too many parts, the one it
    // grows least takes it. Parts may overlap: each is drawn from scratch.
    std::size_t best = parts.size();
    long long growth = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      SDL_Rect both;
      SDL_UnionRect(&parts[i], &b, &both);
      const long long more =
          static_cast<long long>(both.w) * both.h - static_cast<long long>(parts[i].w) * parts[i].h;
      if (SDL_HasIntersection(&parts[i], &b) == SDL_TRUE || parts.size() >= kMaxParts) {
        if (best == parts.size() || more < growth) best = i, growth = more;
      }
    }
    // best still at the list's size means that no part was chosen, so the box starts a new one.
    if (best == parts.size()) {
      parts.push_back(b);
    } else {
      SDL_UnionRect(&parts[best], &b, &parts[best]);
    }
  };
  for (std::size_t i = 0; i < frame.commands.size(); ++i) {
    const DrawCmd& now = frame.commands[i];
    const DrawCmd& before = previous.commands[i];
    if (now == before) continue;
    // A changed clip changes what everything inside it shows.
    for (const DrawCmd* c : {&now, &before}) {
      if (std::holds_alternative<PushClipCmd>(*c) || std::holds_alternative<PopClipCmd>(*c))
        return std::nullopt;
    }
    // The new box must be painted and the old one too, to uncover what lay behind the command
    // before it moved or changed.
    add(Bounds(now));
    add(Bounds(before));
  }
  // Near the whole screen, one clear and draw costs less than the parts.
  long long area = 0;
  for (const SDL_Rect& p : parts) area += static_cast<long long>(p.w) * p.h;
  // The limit is nine tenths of the screen, in whole numbers: 1280 by 720 allows 829440 pixels.
  // Overlapping parts count twice, as they are also drawn twice.
  if (area * 10 > static_cast<long long>(w) * h * 9) return std::nullopt;
  return parts;
}

void SdlPainter::SweepTextCache() {
  // Age is counted in Draw calls. Draw sweeps on every 30th, so an unused entry goes 121 to 150
  // calls after its last use.
  std::erase_if(texts_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kTextKeepFrames; });
}

float SdlPainter::MeasureTextWidth(std::string_view text, float fontSize, std::string_view language,
                                   bool bold) {
  // Same size limits as PlaceText, so text that would not be drawn measures 0; NaN is caught as
  // well.
  if (!(fontSize >= 1 && fontSize <= 1000)) return 0;
  std::string key(text);
  key += '\x1f' + std::to_string(std::lround(fontSize * 4)) + (bold ? ",b," : ",r,") + std::string(language);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  // The full cache is emptied at once rather than tracking age; widths still needed are simply
  // measured again.
  if (widths_.size() >= kMaxMeasured) widths_.clear();
  const float w = text_.MeasureWidth(DecodeUtf8(text), fontSize, language, bold);
  widths_.emplace(std::move(key), w);
  return w;
}

}  // namespace pelorine::engine::sdl

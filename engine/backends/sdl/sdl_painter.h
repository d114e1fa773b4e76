// Draws a DrawList with an SDL_Renderer: rects, sprites (tint, rotation,
// fills), text blocks from a texture cache, and a clip stack.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/fill_geometry.h"
#include "engine/backends/sdl/image_cache.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/draw_list.h"

namespace pelorine::engine::sdl {

// The commands [first, end) of a frame. From a first command past 0, the
// target already holds what the ones before it drew, and is not cleared.
struct CommandRange {
  std::size_t first = 0;
  std::size_t end = static_cast<std::size_t>(-1);
};

class SdlPainter {
 public:
  SdlPainter(SDL_Renderer* renderer, const base::ResourceLocator* resources);

  // Draws into the current target; the caller presents. With `parts`, just
  // those are cleared and drawn again, over what the target holds.
  void Draw(const DrawList& frame, std::span<const SDL_Rect> parts = {}, CommandRange range = {});
  // How many leading commands two frames share, up to a point outside any
  // clip: what a layer kept under the rest can hold.
  static std::size_t SamePrefix(const DrawList& frame, const DrawList& previous);
  // The parts of a w×h target that differ between `previous` and `frame`
  // (none when no pixel does), or nullopt when all of it had better be
  // drawn again.
  std::optional<std::vector<SDL_Rect>> Changed(const DrawList& frame, const DrawList& previous, int w, int h);
  float MeasureTextWidth(std::string_view text, float fontSize, std::string_view language, bool bold);
  TextRenderer& Text() { return text_; }
  [[nodiscard]] std::size_t CachedTextCount() const { return texts_.size(); }
  [[nodiscard]] std::uint64_t ScaledImagesMade() const { return images_.ScaledMade(); }
  // The renderer lost its target textures, or every texture (device reset).
  void ForgetScaledImages() { images_.ForgetScaled(); }
  void ForgetTextures();

 private:
  struct CachedText {
    TexturePtr texture;
    int w = 0, h = 0;
    float inkLeft = 0, padX = 0, padY = 0, width = 0, height = 0;
    bool rtl = false;
    std::uint64_t lastUsed = 0;
  };
  void DrawRect(const DrawRectCmd& cmd);
  void DrawImage(const DrawImageCmd& cmd);
  void DrawText(const DrawTextCmd& cmd);
  void DrawPart(const DrawList& frame, std::optional<SDL_Rect> part, CommandRange range);
  void PushClip(const Rect& rect);
  void PopClip();
  void ApplyClip();
  // Where a command can put pixels, in whole pixels; empty when it draws nothing.
  SDL_Rect Bounds(const DrawCmd& cmd);
  struct TextPlace {
    SDL_FRect dst;
    SDL_FPoint centre;  // of rotation, from dst's corner
  };
  std::optional<TextPlace> PlaceText(const DrawTextCmd& cmd, const CachedText*& text);
  void DrawPlaceholder(const Rect& rect);
  void DrawTriangles(SDL_Texture* texture, const std::vector<FillVertex>& vertices, Color color);
  const CachedText* Text(const DrawTextCmd& cmd);
  void SweepTextCache();

  SDL_Renderer* renderer_;
  ImageCache images_;
  TextRenderer text_;
  std::unordered_map<std::string, CachedText> texts_;
  std::unordered_map<std::string, float> widths_;
  std::vector<SDL_Rect> clips_;
  std::optional<SDL_Rect> only_;  // the part being drawn again; every clip lies inside it
  std::uint64_t frame_ = 0;
};

}  // namespace pelorine::engine::sdl

// Sprite textures by resource path: PNG once, SVG rasterised at the size it
// is drawn; a missing sprite is reported once and then left alone. Bitmaps
// drawn at a steady size also get a copy scaled to that size, so a frame
// copies pixels one to one instead of filtering every sprite again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "base/resources.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/draw_list.h"

namespace pelorine::engine::sdl {

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // the picture's own size (SVG: its natural size)
  bool opaque = false;        // no alpha channel: it may be copied without blending
};

class ImageCache {
 public:
  ImageCache(SDL_Renderer* renderer, const base::ResourceLocator* resources);

  // nullopt when the sprite cannot be found or read.
  std::optional<SpriteTexture> Get(std::string_view sprite, float drawWidth, float drawHeight);
  [[nodiscard]] const std::set<std::string>& Missing() const { return missing_; }

  // `source` (from Get) scaled to exactly w×h pixels with `tint` (colour
  // and opacity) applied, or null: the first frame a size and tint are asked
  // for, whenever the source is that already, or when the renderer cannot
  // draw into textures. One that changes every frame (a tween) is never
  // copied. Tinted copies spare the software renderer its slow path.
  SDL_Texture* Scaled(std::string_view sprite, const SpriteTexture& source, int w, int h, Color tint);
  // Frames count the cache's age; copies unused for a while are dropped.
  void EndFrame();
  // After the renderer lost its target textures (scaled copies) or all of them.
  void ForgetScaled();
  void ForgetTextures();
  [[nodiscard]] std::uint64_t ScaledMade() const { return scaledMade_; }

 private:
  struct Source {
    std::filesystem::path path;
    bool svg = false;
    int width = 0, height = 0;  // natural size
  };
  struct Sized {
    std::string sprite;
    int w = 0, h = 0;
    TexturePtr texture;
  };
  struct Copy {
    TexturePtr texture;  // null until the size is asked for a second frame
    std::uint64_t firstAsked = 0, lastUsed = 0;
    std::size_t bytes = 0;
    bool failed = false;
  };
  using CopyKey = std::tuple<std::string, int, int, std::uint32_t>;  // sprite, pixel size, tint RGBA
  // Orders keys and lookups (sprite as a view) the same way, element by
  // element, so finding a copy needs no string.
  struct CopyKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return Tie(a) < Tie(b);
    }
    template <class K>
    static auto Tie(const K& k) {
      return std::tuple<std::string_view, int, int, std::uint32_t>(std::get<0>(k), std::get<1>(k),
                                                                   std::get<2>(k), std::get<3>(k));
    }
  };

  const Source* Resolve(std::string_view sprite);
  TexturePtr ScaleOnce(SDL_Texture* source, int w, int h, Color tint);
  bool MakeRoom(std::size_t bytes);
  std::optional<SpriteTexture> Svg(const std::string& sprite, const Source& src, float w, float h);

  SDL_Renderer* renderer_;
  const base::ResourceLocator* resources_;
  bool targets_;
  std::map<std::string, std::optional<Source>, std::less<>> sources_;
  std::map<std::string, TexturePtr, std::less<>> bitmaps_;
  std::list<Sized> svgs_;  // most recently used first
  std::set<std::string> missing_;
  std::map<CopyKey, Copy, CopyKeyLess> copies_;
  std::size_t copyBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t scaledMade_ = 0;
};

}  // namespace pelorine::engine::sdl

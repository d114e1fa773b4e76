// Sprite textures by resource path: PNG once, SVG rasterised at the size it
// is drawn; a missing sprite is reported once and then left alone.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/resources.h"
#include "engine/backends/sdl/sdl_handles.h"

namespace pelorine::engine::sdl {

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // the picture's own size (SVG: its natural size)
};

class ImageCache {
 public:
  ImageCache(SDL_Renderer* renderer, const base::ResourceLocator* resources);

  // nullopt when the sprite cannot be found or read.
  std::optional<SpriteTexture> Get(std::string_view sprite, float drawWidth, float drawHeight);
  [[nodiscard]] const std::set<std::string>& Missing() const { return missing_; }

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
  const Source* Resolve(std::string_view sprite);
  std::optional<SpriteTexture> Svg(const std::string& sprite, const Source& src, float w, float h);

  SDL_Renderer* renderer_;
  const base::ResourceLocator* resources_;
  std::map<std::string, std::optional<Source>, std::less<>> sources_;
  std::map<std::string, TexturePtr, std::less<>> bitmaps_;
  std::list<Sized> svgs_;  // most recently used first
  std::set<std::string> missing_;
};

}  // namespace pelorine::engine::sdl

#include "engine/backends/sdl/image_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace pelorine::engine::sdl {
namespace {

constexpr std::size_t kMaxSvgTextures = 64;

// Sizes go up to a multiple of 8 px so a scale tween reuses a few textures.
int Quantize(float pixels) { return std::clamp((static_cast<int>(std::ceil(pixels)) + 7) / 8 * 8, 8, 4096); }

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, const base::ResourceLocator* resources)
    : renderer_(renderer), resources_(resources) {}

const ImageCache::Source* ImageCache::Resolve(std::string_view sprite) {
  if (auto it = sources_.find(sprite); it != sources_.end()) return it->second ? &*it->second : nullptr;
  std::optional<Source> source;
  std::string problem = "not found";
  if (resources_ != nullptr) {
    if (auto path = resources_->Find(sprite, {".png", ".svg"})) {
      source = Source{*path, path->extension() == ".svg"};
      if (source->svg) {
        SurfacePtr natural(IMG_Load(path->c_str()));
        if (natural) {
          source->width = natural->w;
          source->height = natural->h;
        } else {
          problem = IMG_GetError();
          source.reset();
        }
      }
    }
  }
  if (!source) {
    missing_.insert(std::string(sprite));
    SDL_Log("missing sprite \"%.*s\": %s", static_cast<int>(sprite.size()), sprite.data(), problem.c_str());
  }
  const auto& stored = sources_.emplace(std::string(sprite), std::move(source)).first->second;
  return stored ? &*stored : nullptr;
}

std::optional<SpriteTexture> ImageCache::Get(std::string_view sprite, float drawWidth, float drawHeight) {
  const Source* src = Resolve(sprite);
  if (src == nullptr) return std::nullopt;
  if (src->svg) return Svg(std::string(sprite), *src, drawWidth, drawHeight);
  auto it = bitmaps_.find(sprite);
  if (it == bitmaps_.end()) {
    TexturePtr texture(IMG_LoadTexture(renderer_, src->path.c_str()));
    if (!texture) {
      SDL_Log("unreadable sprite \"%s\": %s", src->path.c_str(), IMG_GetError());
      missing_.insert(std::string(sprite));
      sources_[std::string(sprite)].reset();
      return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    it = bitmaps_.emplace(std::string(sprite), std::move(texture)).first;
  }
  SpriteTexture out{it->second.get(), 0, 0};
  SDL_QueryTexture(out.texture, nullptr, nullptr, &out.width, &out.height);
  return out;
}

std::optional<SpriteTexture> ImageCache::Svg(const std::string& sprite, const Source& src, float w, float h) {
  const int qw = Quantize(w), qh = Quantize(h);
  for (auto it = svgs_.begin(); it != svgs_.end(); ++it) {
    if (it->sprite == sprite && it->w == qw && it->h == qh) {
      svgs_.splice(svgs_.begin(), svgs_, it);
      return SpriteTexture{svgs_.front().texture.get(), src.width, src.height};
    }
  }
  SDL_RWops* rw = SDL_RWFromFile(src.path.c_str(), "rb");
  SurfacePtr surface(rw != nullptr ? IMG_LoadSizedSVG_RW(rw, qw, qh) : nullptr);
  if (rw != nullptr) SDL_RWclose(rw);
  if (!surface) return std::nullopt;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return std::nullopt;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  svgs_.push_front(Sized{sprite, qw, qh, std::move(texture)});
  if (svgs_.size() > kMaxSvgTextures) svgs_.pop_back();
  return SpriteTexture{svgs_.front().texture.get(), src.width, src.height};
}

}  // namespace pelorine::engine::sdl

/*
 * Turns sprite names into SDL textures owned by the cache. Get resolves a name once, then returns
 * either the bitmap at its file size or an SVG rasterised near the drawn size. Scaled takes that
 * result and, from a later frame on, hands out a tinted copy at the exact pixel size, within a
 * byte budget that MakeRoom enforces. EndFrame has to run once per frame, because the waiting,
 * eviction and sweeping of copies all compare against its counter. Callers only borrow the
 * textures: eviction, sweeps and the Forget methods destroy them.
 */
#include "engine/backends/sdl/image_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace pelorine::engine::sdl {
namespace {

constexpr std::size_t kMaxSvgTextures = 64;
// The largest copy, 4096×4096 at 4 bytes a pixel, takes 64 MiB, half of the budget below.
constexpr int kMaxCopySide = 4096;
constexpr std::size_t kMaxCopyBytes = std::size_t{128} << 20;  // a dozen full screens at 1080×2340
constexpr std::uint64_t kCopyKeepFrames = 120;                 // like texts: gone after ~2 s unused
// With the limit above, an unused copy goes 121 to 150 frames after its last use.
constexpr std::uint64_t kSweepEvery = 30;

// Sizes go up to a multiple of 8 px so a scale tween reuses a few textures.
int Quantize(float pixels) { return std::clamp((static_cast<int>(std::ceil(pixels)) + 7) / 8 * 8, 8, 4096); }

}  // namespace

// Both pointers are kept, not owned, and must outlive the cache. With null resources every sprite
// counts as missing.
ImageCache::ImageCache(SDL_Renderer* renderer, const base::ResourceLocator* resources)
    : renderer_(renderer), resources_(resources), targets_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

const ImageCache::Source* ImageCache::Resolve(std::string_view sprite) {
  // Failures are stored as an empty optional, so a missing sprite is neither searched for nor
  // logged again.
  if (auto it = sources_.find(sprite); it != sources_.end()) return it->second ? &*it->second : nullptr;
  std::optional<Source> source;
  std::string problem = "not found";
  if (resources_ != nullptr) {
    if (auto path = resources_->Find(sprite, {".png", ".svg"})) {
      source = Source{*path, path->extension() == ".svg"};
      // An SVG is loaded once here just to learn its natural size. A PNG is not opened until Get,
      // so a damaged one is only noticed there.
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
  // Map nodes do not move, so the returned pointer survives later insertions.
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
      // Emptying the stored source makes Resolve return null from now on, so the file is not tried
      // again. It also ends the life of what src points to.
      sources_[std::string(sprite)].reset();
      return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    it = bitmaps_.emplace(std::string(sprite), std::move(texture)).first;
  }
  SpriteTexture out{it->second.get(), 0, 0};
  Uint32 format = 0;
  SDL_QueryTexture(out.texture, &format, nullptr, &out.width, &out.height);
  // Only bitmaps can be reported as opaque; Svg leaves the flag false.
  out.opaque = !SDL_ISPIXELFORMAT_ALPHA(format);
  return out;
}

std::optional<SpriteTexture> ImageCache::Svg(const std::string& sprite, const Source& src, float w, float h) {
  // Each side is rounded on its own: 33 px becomes 40, 40 stays 40, and 0 becomes 8. The texture
  // can therefore differ a little from the drawn size.
  const int qw = Quantize(w), qh = Quantize(h);
  for (auto it = svgs_.begin(); it != svgs_.end(); ++it) {
    if (it->sprite == sprite && it->w == qw && it->h == qh) {
      // Splicing relinks the entry at the front, keeping the list in order of use without touching
      // the texture.
      svgs_.splice(svgs_.begin(), svgs_, it);
      return SpriteTexture{svgs_.front().texture.get(), src.width, src.height};
    }
  }
  SDL_RWops* rw = SDL_RWFromFile(src.path.c_str(), "rb");
  SurfacePtr surface(rw != nullptr ? IMG_LoadSizedSVG_RW(rw, qw, qh) : nullptr);
  // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not loading
  // worked.
  if (rw != nullptr) SDL_RWclose(rw);
  if (!surface) return std::nullopt;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return std::nullopt;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  svgs_.push_front(Sized{sprite, qw, qh, std::move(texture)});
  // The new entry is at the front, so the one dropped is the least recently used.
  if (svgs_.size() > kMaxSvgTextures) svgs_.pop_back();
  return SpriteTexture{svgs_.front().texture.get(), src.width, src.height};
}

SDL_Texture* ImageCache::Scaled(std::string_view sprite, const SpriteTexture& source, int w, int h,
                                Color tint) {
  if (!targets_ || source.texture == nullptr || w <= 0 || h <= 0 || w > kMaxCopySide || h > kMaxCopySide)
    return nullptr;
  int sw = 0, sh = 0;
  // The texture is asked for its real size because source.width and height hold the natural size
  // for an SVG.
  SDL_QueryTexture(source.texture, nullptr, nullptr, &sw, &sh);
  if (sw == w && sh == h && tint == Color{}) return nullptr;
  // Packs the tint into one key value: r 255, g 128, b 0, a 255 gives 0xFF8000FF.
  const std::uint32_t rgba = static_cast<std::uint32_t>(tint.r) << 24U |
                             static_cast<std::uint32_t>(tint.g) << 16U |
                             static_cast<std::uint32_t>(tint.b) << 8U | tint.a;
  auto it = copies_.find(std::tuple<std::string_view, int, int, std::uint32_t>(sprite, w, h, rgba));
  if (it == copies_.end()) {
    // The first request only notes the frame. A tween thus leaves small empty entries for EndFrame
    // to sweep, not textures.
    copies_.emplace(CopyKey{std::string(sprite), w, h, rgba}, Copy{nullptr, frame_, frame_, 0, false});
    return nullptr;
  }
  Copy& copy = it->second;
  copy.lastUsed = frame_;
  if (copy.texture) return copy.texture.get();
  // Further requests within the first frame do not count as a second one.
  if (copy.failed || copy.firstAsked == frame_) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  if (!MakeRoom(bytes)) return nullptr;  // every copy is on screen: draw this one from its source
  copy.texture = ScaleOnce(source.texture, w, h, tint);
  if (!copy.texture) {
    copy.failed = true;  // drawn from the source from now on; it still looks right
    SDL_Log("cannot scale sprite \"%.*s\" to %dx%d: %s", static_cast<int>(sprite.size()), sprite.data(), w, h,
            SDL_GetError());
    return nullptr;
  }
  // Bytes are charged only once the texture exists, so copyBytes_ stays the sum over finished
  // copies.
  copy.bytes = bytes;
  copyBytes_ += bytes;
  ++scaledMade_;
  return copy.texture.get();
}

TexturePtr ImageCache::ScaleOnce(SDL_Texture* source, int w, int h, Color tint) {
  TexturePtr out(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!out) return nullptr;
  SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, out.get()) != 0) return nullptr;
  // The renderer filters and tints once here as it would have on every
  // frame; with no blending the copy keeps the sprite's own alpha (times the
  // tint's).
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // The source is also drawn directly, so its blend mode is saved here and put back after the
  // copy.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &mode);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source, tint.a);
  const int copied = SDL_RenderCopy(renderer_, source, nullptr, nullptr);
  SDL_SetTextureBlendMode(source, mode);
  // The old target is restored before the result is checked, so a failed copy does not leave later
  // drawing aimed at this texture.
  SDL_SetRenderTarget(renderer_, previous);
  if (copied != 0) return nullptr;
  SDL_SetTextureBlendMode(out.get(), SDL_BLENDMODE_BLEND);
  return out;
}

// Evicts the least recently used copies until the new one fits. Copies used in the current frame
// are spared, since they may already be part of it; if only those remain, it returns false.
// Entries without a texture are passed over, which keeps the entry Scaled is filling alive.
bool ImageCache::MakeRoom(std::size_t bytes) {
  while (copyBytes_ + bytes > kMaxCopyBytes) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it) {
      const Copy& c = it->second;
      if (c.texture && c.lastUsed < frame_ &&
          (oldest == copies_.end() || c.lastUsed < oldest->second.lastUsed))
        oldest = it;
    }
    if (oldest == copies_.end()) return false;
    copyBytes_ -= oldest->second.bytes;
    copies_.erase(oldest);
  }
  return true;
}

void ImageCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(copies_, [&](const auto& entry) {
    const Copy& c = entry.second;
    if (frame_ - c.lastUsed <= kCopyKeepFrames) return false;
    // Entries that never got a texture have 0 bytes, so subtracting is right for them too.
    copyBytes_ -= c.bytes;
    return true;
  });
}

void ImageCache::ForgetScaled() {
  copies_.clear();
  copyBytes_ = 0;
}

// Resolved paths and known failures do not depend on the renderer and stay; textures are rebuilt
// as Get asks for them.
void ImageCache::ForgetTextures() {
  ForgetScaled();
  bitmaps_.clear();
  svgs_.clear();
}

}  // namespace pelorine::engine::sdl

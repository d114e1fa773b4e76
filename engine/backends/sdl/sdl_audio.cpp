#include "engine/backends/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

namespace pelorine::engine::sdl {
namespace {

bool ValidChannel(int channel) { return channel >= 0 && channel < SdlAudio::kChannels; }
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(const base::ResourceLocator* resources) : resources_(resources) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_Log("no audio, the game stays silent: %s", SDL_GetError());
    return;
  }
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_Log("no audio device, the game stays silent: %s", Mix_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Mix_Chunk* SdlAudio::Load(std::string_view clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
  ChunkPtr chunk;
  const auto path = resources_ != nullptr ? resources_->Find(clip, {".ogg", ".wav"}) : std::nullopt;
  if (!path) {
    SDL_Log("missing sound \"%.*s\"", static_cast<int>(clip.size()), clip.data());
  } else {
    chunk.reset(Mix_LoadWAV(path->c_str()));
    if (!chunk) SDL_Log("unreadable sound \"%s\": %s", path->c_str(), Mix_GetError());
  }
  return chunks_.emplace(std::string(clip), std::move(chunk)).first->second.get();
}

void SdlAudio::Play(int channel, std::string_view clip, bool loop, float volume) {
  if (!open_ || !ValidChannel(channel)) return;
  Mix_Chunk* chunk = Load(clip);
  if (chunk == nullptr) return;
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    SDL_Log("cannot play \"%.*s\": %s", static_cast<int>(clip.size()), clip.data(), Mix_GetError());
  }
}

void SdlAudio::Stop(int channel) {
  if (open_ && ValidChannel(channel)) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int channel, float volume) {
  if (open_ && ValidChannel(channel)) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int channel) const {
  return open_ && ValidChannel(channel) && Mix_Playing(channel) != 0;
}

}  // namespace pelorine::engine::sdl

// Sound through SDL2_mixer on the game's numbered channels; with no audio
// device it stays silent instead of failing the backend.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/resources.h"
#include "engine/backend.h"
#include "engine/backends/sdl/sdl_handles.h"

namespace pelorine::engine::sdl {

class SdlAudio final : public AudioBackend {
 public:
  static constexpr int kChannels = 16;

  explicit SdlAudio(const base::ResourceLocator* resources);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(int channel, std::string_view clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  [[nodiscard]] bool IsPlaying(int channel) const override;
  [[nodiscard]] bool IsSilent() const { return !open_; }

 private:
  Mix_Chunk* Load(std::string_view clip);

  const base::ResourceLocator* resources_;
  bool subsystem_ = false;
  bool open_ = false;
  std::map<std::string, ChunkPtr, std::less<>> chunks_;  // null: missing, reported once
};

}  // namespace pelorine::engine::sdl

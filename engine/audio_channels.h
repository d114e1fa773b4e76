// Sound channels the game addresses by number (0 home music, 1 effects, …):
// play, stop, loop, volume and fades over time, on top of an AudioBackend.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/backend.h"

namespace pelorine::engine {

class AudioChannels {
 public:
  explicit AudioChannels(AudioBackend& backend) : backend_(backend) {}

  // `clip` is a resource path ("sounds/coin"); a bad path plays nothing.
  void Play(int channel, std::string_view clip, bool loop = false, float volume = 1);
  void Stop(int channel);
  void SetVolume(int channel, float volume);
  // Moves the volume to `volume` over `seconds`; stops the channel at the
  // end when `stopAtEnd` (a fade-out).
  void FadeVolume(int channel, float volume, float seconds, bool stopAtEnd = false);
  [[nodiscard]] float Volume(int channel) const;
  [[nodiscard]] bool IsPlaying(int channel) const { return backend_.IsPlaying(channel); }
  [[nodiscard]] std::string Clip(int channel) const;

  void Update(float dt);

 private:
  struct Channel {
    std::string clip;
    float volume = 1;
    float fadeFrom = 1, fadeTo = 1, fadeTime = 0, fadeElapsed = 0;
    bool fading = false, stopAtEnd = false;
  };
  AudioBackend& backend_;
  std::map<int, Channel> channels_;
};

}  // namespace pelorine::engine

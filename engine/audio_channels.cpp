#include "engine/audio_channels.h"

#include <algorithm>

#include "base/resources.h"

namespace pelorine::engine {

void AudioChannels::Play(int channel, std::string_view clip, bool loop, float volume) {
  if (!base::ResourceLocator::IsValidPath(clip)) return;
  Channel& c = channels_[channel];
  c = Channel{};
  c.clip = std::string(clip);
  c.volume = std::clamp(volume, 0.0f, 1.0f);
  backend_.Play(channel, clip, loop, c.volume);
}

void AudioChannels::Stop(int channel) {
  if (auto it = channels_.find(channel); it != channels_.end()) it->second.fading = false;
  backend_.Stop(channel);
}

void AudioChannels::SetVolume(int channel, float volume) {
  Channel& c = channels_[channel];
  c.volume = std::clamp(volume, 0.0f, 1.0f);
  c.fading = false;
  backend_.SetVolume(channel, c.volume);
}

void AudioChannels::FadeVolume(int channel, float volume, float seconds, bool stopAtEnd) {
  Channel& c = channels_[channel];
  c.fadeFrom = c.volume;
  c.fadeTo = std::clamp(volume, 0.0f, 1.0f);
  c.fadeTime = std::max(seconds, 0.0f);
  c.fadeElapsed = 0;
  c.fading = true;
  c.stopAtEnd = stopAtEnd;
  if (c.fadeTime == 0) Update(0);
}

float AudioChannels::Volume(int channel) const {
  const auto it = channels_.find(channel);
  return it == channels_.end() ? 1 : it->second.volume;
}

std::string AudioChannels::Clip(int channel) const {
  const auto it = channels_.find(channel);
  return it == channels_.end() ? std::string() : it->second.clip;
}

void AudioChannels::Update(float dt) {
  for (auto& [number, c] : channels_) {
    if (!c.fading) continue;
    c.fadeElapsed += dt;
    const float t = c.fadeTime <= 0 ? 1 : std::min(c.fadeElapsed / c.fadeTime, 1.0f);
    c.volume = c.fadeFrom + (c.fadeTo - c.fadeFrom) * t;
    backend_.SetVolume(number, c.volume);
    if (t >= 1) {
      c.fading = false;
      if (c.stopAtEnd) backend_.Stop(number);
    }
  }
}

}  // namespace pelorine::engine

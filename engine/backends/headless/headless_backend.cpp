/*
 * Stands in for a real platform: NextFrame alone moves the virtual clock, and PollEvents empties
 * the queue that Queue and SetScreen fill. NullAudio keeps two records, an append-only history and
 * the latest state per channel.
 */
#include "engine/backends/headless/headless_backend.h"

#include <algorithm>

namespace pelorine::engine {

// Replaces the channel's whole state, while history_ keeps earlier plays on the same channel.
void NullAudio::Play(int channel, std::string_view clip, bool loop, float volume) {
  history_.push_back({channel, std::string(clip), loop, volume});
  channels_[channel] = {true, volume};
}

// An unseen channel gets an entry here, stopped and at volume 1.
void NullAudio::Stop(int channel) { channels_[channel].playing = false; }

void NullAudio::SetVolume(int channel, float volume) { channels_[channel].volume = volume; }

bool NullAudio::IsPlaying(int channel) const {
  const auto it = channels_.find(channel);
  return it != channels_.end() && it->second.playing;
}

float NullAudio::VolumeOf(int channel) const {
  const auto it = channels_.find(channel);
  return it == channels_.end() ? 1 : it->second.volume;
}

void HeadlessBackend::SetScreen(ScreenInfo screen) {
  screen_ = screen;
  queued_.push_back({PlatformEventType::Resized});
}

// Appends to `out`; a second call hands out nothing until more is queued.
void HeadlessBackend::PollEvents(std::vector<PlatformEvent>& out) {
  out.insert(out.end(), queued_.begin(), queued_.end());
  queued_.clear();
}

double HeadlessBackend::NextFrame(double targetFrameRate) {
  // Rates below 1 count as 1, so 50 gives 0.02 s and 0 gives a full second.
  const double dt = 1.0 / std::max(targetFrameRate, 1.0);
  time_ += dt;
  return dt;
}

bool HeadlessBackend::SaveScreenshot(const std::string& /*pngPath*/) { return false; }

float HeadlessBackend::MeasureTextWidth(std::string_view text, float fontSize, std::string_view /*language*/,
                                        bool /*bold*/) {
  // Count code points, not bytes, so Turkish and Cyrillic measure like Latin.
  const auto points = std::count_if(text.begin(), text.end(),
                                    [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return static_cast<float>(points) * fontSize * 0.55f;
}

}  // namespace pelorine::engine

// The backend for tests and scripted runs: no window and no display server,
// a virtual clock (each frame is exactly 1 / target rate), events fed by the
// caller, the last frame kept for inspection, sound only recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/backend.h"

namespace pelorine::engine {

// Remembers what was played instead of making a sound.
class NullAudio final : public AudioBackend {
 public:
  struct Played {
    int channel;
    std::string clip;
    bool loop;
    float volume;
  };
  void Play(int channel, std::string_view clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  [[nodiscard]] bool IsPlaying(int channel) const override;

  [[nodiscard]] const std::vector<Played>& History() const { return history_; }
  [[nodiscard]] float VolumeOf(int channel) const;

 private:
  struct Channel {
    bool playing = false;
    float volume = 1;
  };
  std::vector<Played> history_;
  std::map<int, Channel> channels_;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(ScreenInfo screen = {}) : screen_(screen) {}

  // Events the next PollEvents hands out.
  void Queue(PlatformEvent event) { queued_.push_back(event); }
  void SetScreen(ScreenInfo screen);
  [[nodiscard]] const DrawList& LastFrame() const { return last_; }
  [[nodiscard]] NullAudio& Sound() { return audio_; }
  [[nodiscard]] double VirtualTime() const { return time_; }

  [[nodiscard]] ScreenInfo Screen() const override { return screen_; }
  void PollEvents(std::vector<PlatformEvent>& out) override;
  double NextFrame(double targetFrameRate) override;
  void Present(const DrawList& frame) override { last_ = frame; }
  AudioBackend& Audio() override { return audio_; }
  bool SaveScreenshot(const std::string& pngPath) override;
  [[nodiscard]] bool IsHeadless() const override { return true; }
  // 0.55 em per code point: a stable stand-in for real shaping.
  [[nodiscard]] float MeasureTextWidth(std::string_view text, float fontSize, std::string_view language,
                                       bool bold) override;

 private:
  ScreenInfo screen_;
  std::vector<PlatformEvent> queued_;
  DrawList last_;
  NullAudio audio_;
  double time_ = 0;
};

}  // namespace pelorine::engine

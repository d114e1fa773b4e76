// The seam between the engine layer and a platform: window, events, frame
// pacing, drawing and sound. Two implementations: headless (tests, virtual
// clock) and SDL2 (a real window).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/key.h"

namespace pelorine::engine {

struct ScreenInfo {
  int width = 1080;   // pixels
  int height = 2340;  // pixels
  float dpi = 420;
};

enum class PlatformEventType {
  PointerDown,  // primary pointer (mouse button 1 or first finger)
  PointerMove,
  PointerUp,
  Back,    // Escape / Android back
  Key,     // a key of keyboard play (`key`)
  Pause,   // app went to the background (minimised)
  Resume,  // app came back
  FocusGained,
  FocusLost,
  Resized,
  Wheel,  // mouse wheel over (x, y): `wheel` notches, positive away from the player
  Quit,
};

struct PlatformEvent {
  PlatformEventType type;
  float x = 0, y = 0;  // pixels, for pointer events
  Key key = Key::Enter;
  float wheel = 0;
};

// Sound channels are small integers chosen by the game (0 home music, 1
// effects, ...). A clip is a resource path without extension ("sounds/coin").
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(int channel, std::string_view clip, bool loop, float volume) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;  // 0..1
  [[nodiscard]] virtual bool IsPlaying(int channel) const = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  [[nodiscard]] virtual ScreenInfo Screen() const = 0;
  // Appends the events that arrived since the last call.
  virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
  // Paces the loop to `targetFrameRate` and returns the seconds since the
  // previous frame (headless: exactly 1 / targetFrameRate, no sleeping).
  virtual double NextFrame(double targetFrameRate) = 0;
  virtual void Present(const DrawList& frame) = 0;
  virtual AudioBackend& Audio() = 0;
  // Writes the last presented frame as PNG; false where there is no picture.
  virtual bool SaveScreenshot(const std::string& pngPath) = 0;
  [[nodiscard]] virtual bool IsHeadless() const = 0;
  // Width in pixels of one line of text (markup stripped) at a font size in
  // pixels, regular or bold, for layouts that fit their content. Headless
  // estimates it from the character count so runs stay deterministic.
  [[nodiscard]] virtual float MeasureTextWidth(std::string_view text, float fontSize,
                                               std::string_view language, bool bold) = 0;
};

}  // namespace pelorine::engine

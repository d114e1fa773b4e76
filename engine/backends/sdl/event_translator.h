// Turns SDL events into the game's platform events: one primary pointer from
// mouse button 1 or the first finger, back key (Escape too), the keys of
// keyboard play, pause/resume, focus, resize.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/backend.h"

namespace pelorine::engine::sdl {

// Window coordinates to drawing pixels (they differ on high-DPI screens).
struct PointerSpace {
  float scaleX = 1, scaleY = 1;           // mouse: pixels per window unit
  float pixelWidth = 0, pixelHeight = 0;  // touch: normalised 0..1 times these
};

class EventTranslator {
 public:
  std::optional<PlatformEvent> Translate(const SDL_Event& event, const PointerSpace& space);

 private:
  std::optional<PlatformEvent> Window(const SDL_WindowEvent& event);
  std::optional<PlatformEvent> PauseOnce(bool pause);

  bool mouseDown_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  SDL_TouchID touch_ = 0;
  bool paused_ = false;
};

}  // namespace pelorine::engine::sdl

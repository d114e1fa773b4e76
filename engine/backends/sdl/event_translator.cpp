#include "engine/backends/sdl/event_translator.h"

namespace pelorine::engine::sdl {
namespace {

PlatformEvent Pointer(PlatformEventType type, float x, float y) { return PlatformEvent{type, x, y}; }
PlatformEvent Simple(PlatformEventType type) { return PlatformEvent{type, 0, 0}; }

}  // namespace

std::optional<PlatformEvent> EventTranslator::PauseOnce(bool pause) {
  // Minimise and the app-background notice can both arrive for one change.
  if (pause == paused_) return std::nullopt;
  paused_ = pause;
  return Simple(pause ? PlatformEventType::Pause : PlatformEventType::Resume);
}

std::optional<PlatformEvent> EventTranslator::Window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return PauseOnce(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      return PauseOnce(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Simple(PlatformEventType::FocusGained);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Simple(PlatformEventType::FocusLost);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Simple(PlatformEventType::Resized);
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent> EventTranslator::Translate(const SDL_Event& event, const PointerSpace& space) {
  switch (event.type) {
    case SDL_QUIT:
      return Simple(PlatformEventType::Quit);
    case SDL_APP_WILLENTERBACKGROUND:
      return PauseOnce(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return PauseOnce(false);
    case SDL_WINDOWEVENT:
      return Window(event.window);
    case SDL_KEYDOWN:
      if (event.key.repeat == 0 &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        return Simple(PlatformEventType::Back);
      }
      return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches also arrive as made-up mouse events; the finger events count.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || fingerDown_) {
        return std::nullopt;
      }
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down == mouseDown_) return std::nullopt;
      mouseDown_ = down;
      return Pointer(down ? PlatformEventType::PointerDown : PlatformEventType::PointerUp,
                     static_cast<float>(event.button.x) * space.scaleX,
                     static_cast<float>(event.button.y) * space.scaleY);
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return std::nullopt;
      return Pointer(PlatformEventType::PointerMove, static_cast<float>(event.motion.x) * space.scaleX,
                     static_cast<float>(event.motion.y) * space.scaleY);
    case SDL_FINGERDOWN:
      if (fingerDown_ || mouseDown_) return std::nullopt;  // only the first finger leads
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      touch_ = event.tfinger.touchId;
      return Pointer(PlatformEventType::PointerDown, event.tfinger.x * space.pixelWidth,
                     event.tfinger.y * space.pixelHeight);
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!fingerDown_ || event.tfinger.fingerId != finger_ || event.tfinger.touchId != touch_)
        return std::nullopt;
      const bool up = event.type == SDL_FINGERUP;
      if (up) fingerDown_ = false;
      return Pointer(up ? PlatformEventType::PointerUp : PlatformEventType::PointerMove,
                     event.tfinger.x * space.pixelWidth, event.tfinger.y * space.pixelHeight);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace pelorine::engine::sdl

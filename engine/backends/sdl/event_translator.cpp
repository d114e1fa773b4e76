/*
 * Maps each SDL event to at most one platform event, with nullopt for those the game should not
 * see. Translate dispatches on the event type and hands window and key events to helpers. The
 * translator remembers which pointer is pressed and whether the game is paused, so events must be
 * fed in arrival order to one instance. Mouse and finger exclude each other: a press by one is
 * refused while the other is down.
 */
#include "engine/backends/sdl/event_translator.h"

namespace pelorine::engine::sdl {
namespace {

PlatformEvent Pointer(PlatformEventType type, float x, float y) { return PlatformEvent{type, x, y}; }
PlatformEvent Simple(PlatformEventType type) { return PlatformEvent{type, 0, 0}; }

std::optional<Key> KeyOf(const SDL_Keysym& keysym) {
  switch (keysym.sym) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_TAB:
      // SDL reports the same key code with and without Shift, so the modifier tells the two apart;
      // either Shift key counts.
      return (keysym.mod & KMOD_SHIFT) != 0 ? Key::ShiftTab : Key::Tab;
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent> KeyDown(const SDL_KeyboardEvent& event) {
  if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
    // Dropping repeats makes one long press a single step back.
    if (event.repeat != 0) return std::nullopt;
    return Simple(PlatformEventType::Back);
  }
  const std::optional<Key> key = KeyOf(event.keysym);
  if (!key) return std::nullopt;
  // A held arrow or Tab walks on; a held Space or Enter must not start and
  // submit a selection over and over.
  if (event.repeat != 0 && (*key == Key::Space || *key == Key::Enter)) return std::nullopt;
  return PlatformEvent{PlatformEventType::Key, 0, 0, *key};
}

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
      return KeyDown(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches also arrive as made-up mouse events; the finger events count.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || fingerDown_) {
        return std::nullopt;
      }
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Drops a release whose press was never accepted. For example, a left press made while a
      // finger is down is ignored, and its release after the finger lifts must not become a lone
      // PointerUp.
      if (down == mouseDown_) return std::nullopt;
      mouseDown_ = down;
      return Pointer(down ? PlatformEventType::PointerDown : PlatformEventType::PointerUp,
                     static_cast<float>(event.button.x) * space.scaleX,
                     static_cast<float>(event.button.y) * space.scaleY);
    }
    case SDL_MOUSEMOTION:
      // Movement counts only during a drag; hovering gives no events.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return std::nullopt;
      return Pointer(PlatformEventType::PointerMove, static_cast<float>(event.motion.x) * space.scaleX,
                     static_cast<float>(event.motion.y) * space.scaleY);
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      const float notches =
          event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      PlatformEvent wheel =
          Pointer(PlatformEventType::Wheel, static_cast<float>(event.wheel.mouseX) * space.scaleX,
                  static_cast<float>(event.wheel.mouseY) * space.scaleY);
      wheel.wheel = notches;
      return wheel;
    }
    case SDL_FINGERDOWN:
      // Also refused while the mouse button is held, so two presses never overlap.
      if (fingerDown_ || mouseDown_) return std::nullopt;  // only the first finger leads
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      touch_ = event.tfinger.touchId;
      // Finger positions are fractions of the window, so they are multiplied by the pixel size: x
      // 0.5 on a width of 1080 gives 540.
      return Pointer(PlatformEventType::PointerDown, event.tfinger.x * space.pixelWidth,
                     event.tfinger.y * space.pixelHeight);
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Both ids must match, so an equal finger id on another touch device is not taken for the
      // leader.
      if (!fingerDown_ || event.tfinger.fingerId != finger_ || event.tfinger.touchId != touch_)
        return std::nullopt;
      const bool up = event.type == SDL_FINGERUP;
      // A second finger still resting on the screen does not take over; the next PointerDown needs
      // a new press.
      if (up) fingerDown_ = false;
      return Pointer(up ? PlatformEventType::PointerUp : PlatformEventType::PointerMove,
                     event.tfinger.x * space.pixelWidth, event.tfinger.y * space.pixelHeight);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace pelorine::engine::sdl

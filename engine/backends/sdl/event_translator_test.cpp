/*
 * Feeds hand-made SDL events through the translator and compares what comes out. The small
 * builders fill in the fields a test cares about, and the local Translate runs a whole list
 * through one new translator, so pressed and paused state carries over within a list but never
 * between calls. Ignored events leave no gap in the output, which is why the tests check its size
 * before indexing.
 */
#include "engine/backends/sdl/event_translator.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pelorine::engine::sdl {
namespace {

using T = PlatformEventType;
using K = pelorine::engine::Key;

// `which` 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks the copy SDL makes of a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// Coordinates are fractions of the window, unlike the window units of the mouse builders.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// Hides the engine's Key enum inside this namespace, which is why the tests reach the enum through
// the alias K.
SDL_Event Key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}
SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}
// For events the translator recognises by type alone.
SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

std::vector<PlatformEvent> Translate(const std::vector<SDL_Event>& events) {
  EventTranslator translator;
  // Mouse positions are doubled, finger positions multiplied by 1080 and 2340.
  const PointerSpace space{2, 2, 1080, 2340};  // a high-DPI window at half size
  std::vector<PlatformEvent> out;
  for (const SDL_Event& e : events) {
    if (auto p = translator.Translate(e, space)) out.push_back(*p);
  }
  return out;
}

void ExpectEvent(const PlatformEvent& e, T type, float x = 0, float y = 0) {
  EXPECT_EQ(e.type, type);
  EXPECT_FLOAT_EQ(e.x, x);
  EXPECT_FLOAT_EQ(e.y, y);
}

TEST(EventTranslator, MouseDragBecomesPointerEventsInPixels) {
  // The move before the press and the one after the release are hovering. The right press arrives
  // in mid-drag and must not disturb it; the left positions 10, 30 and 40 become 20, 60 and 80.
  const auto out = Translate({MouseMove(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMove(30, 20),
                              MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT),
                              MouseButton(SDL_MOUSEBUTTONUP, 40, 20), MouseMove(50, 50)});
  ASSERT_EQ(out.size(), 3U);  // hover and the right button are not the pointer
  ExpectEvent(out[0], T::PointerDown, 20, 40);
  ExpectEvent(out[1], T::PointerMove, 60, 40);
  ExpectEvent(out[2], T::PointerUp, 80, 40);
}

// The wheel over a point, in notches away from the player; a flipped wheel is turned back.
TEST(EventTranslator, MouseWheelBecomesNotchesAtThePointer) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -1.5f;
  wheel.wheel.mouseX = 100;
  wheel.wheel.mouseY = 300;
  SDL_Event flipped = wheel;
  flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  SDL_Event touch = wheel;
  touch.wheel.which = SDL_TOUCH_MOUSEID;
  const auto out = Translate({wheel, flipped, touch});
  ASSERT_EQ(out.size(), 2U);
  // Window point (100, 300) doubled; the wheel needs no pressed button.
  ExpectEvent(out[0], T::Wheel, 200, 600);
  EXPECT_FLOAT_EQ(out[0].wheel, -1.5f);
  EXPECT_FLOAT_EQ(out[1].wheel, 1.5f);
}

TEST(EventTranslator, FirstFingerLeadsAndTouchMiceAreIgnored) {
  const auto out =
      Translate({Finger(SDL_FINGERDOWN, 7, 0.5F, 0.25F),
                 MouseButton(SDL_MOUSEBUTTONDOWN, 270, 292, SDL_TOUCH_MOUSEID),  // the same touch as a mouse
                 Finger(SDL_FINGERDOWN, 8, 0.1F, 0.1F),                          // a second finger
                 Finger(SDL_FINGERMOTION, 8, 0.2F, 0.2F), Finger(SDL_FINGERMOTION, 7, 0.5F, 0.5F),
                 Finger(SDL_FINGERUP, 8, 0.2F, 0.2F), Finger(SDL_FINGERUP, 7, 1, 0.5F),
                 MouseButton(SDL_MOUSEBUTTONUP, 270, 585, SDL_TOUCH_MOUSEID)});
  // Only finger 7 gets through: (0.5, 0.25) becomes (540, 585). Lifting finger 8 must not end the
  // drag, and the touch's mouse copies must add no second press or release.
  ASSERT_EQ(out.size(), 3U);
  ExpectEvent(out[0], T::PointerDown, 540, 585);
  ExpectEvent(out[1], T::PointerMove, 540, 1170);
  ExpectEvent(out[2], T::PointerUp, 1080, 1170);
}

TEST(EventTranslator, KeysWindowAndAppEvents) {
  // Thirteen events go in and eight come out. Dropped are the repeated Escape, the letter, the
  // background notice after minimising, and both RESTORED events, as the foreground notice has
  // already resumed the game.
  const auto out = Translate({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, 1), Key(SDLK_AC_BACK), Key(SDLK_a),
                              Window(SDL_WINDOWEVENT_MINIMIZED), Plain(SDL_APP_WILLENTERBACKGROUND),
                              Plain(SDL_APP_DIDENTERFOREGROUND), Window(SDL_WINDOWEVENT_RESTORED),
                              Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
                              Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_SIZE_CHANGED),
                              Plain(SDL_QUIT)});
  std::vector<T> types;
  types.reserve(out.size());
  for (const auto& e : out) types.push_back(e.type);
  // Key repeats, and a second pause or resume for the same change, are dropped.
  EXPECT_EQ(types, (std::vector<T>{T::Back, T::Back, T::Pause, T::Resume, T::FocusLost, T::FocusGained,
                                   T::Resized, T::Quit}));
}

// Arrows, Space, the Enter keys and Tab (Shift+Tab back) become keys; held
// arrows and Tab repeat, held Space and Enter do not; other keys are dropped.
TEST(EventTranslator, KeysOfKeyboardPlay) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    Uint8 repeat;
    // Empty when the key must produce no event at all.
    std::optional<K> key;
  };
  // Some rows guard near misses: Shift leaves an arrow unchanged, Ctrl+Tab is still a plain Tab,
  // and keypad 4 is not Left.
  const Case cases[] = {
      {SDLK_LEFT, KMOD_NONE, 0, K::Left},        {SDLK_RIGHT, KMOD_NONE, 1, K::Right},
      {SDLK_UP, KMOD_SHIFT, 0, K::Up},           {SDLK_DOWN, KMOD_NONE, 0, K::Down},
      {SDLK_SPACE, KMOD_NONE, 0, K::Space},      {SDLK_SPACE, KMOD_NONE, 1, std::nullopt},
      {SDLK_RETURN, KMOD_NONE, 0, K::Enter},     {SDLK_KP_ENTER, KMOD_NONE, 0, K::Enter},
      {SDLK_RETURN, KMOD_NONE, 1, std::nullopt}, {SDLK_TAB, KMOD_NONE, 0, K::Tab},
      {SDLK_TAB, KMOD_LSHIFT, 0, K::ShiftTab},   {SDLK_TAB, KMOD_RSHIFT, 1, K::ShiftTab},
      {SDLK_TAB, KMOD_LCTRL, 0, K::Tab},         {SDLK_a, KMOD_NONE, 0, std::nullopt},
      {SDLK_KP_4, KMOD_NONE, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SDL_Event e = Key(c.sym, c.repeat);
    // Set after building, since Key takes no modifier; only Tab's result depends on it.
    e.key.keysym.mod = c.mod;
    const auto out = Translate({e});
    if (!c.key) {
      EXPECT_TRUE(out.empty()) << SDL_GetKeyName(c.sym);
      // Skips the checks below, which would read an empty list and an empty optional.
      continue;
    }
    ASSERT_EQ(out.size(), 1U) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(out[0].type, T::Key);
    EXPECT_EQ(out[0].key, *c.key) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
  }
}

}  // namespace
}  // namespace pelorine::engine::sdl

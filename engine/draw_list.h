// What one frame shows: a flat list of drawing commands in screen pixels,
// produced by the scene graph and consumed by a backend.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace pelorine::engine {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

// Axis-aligned rectangle, top-left origin, y grows downward.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };
enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

// A solid rectangle (panel background without a sprite).
struct DrawRectCmd {
  Rect rect;
  Color color;
  float rotationDeg = 0;  // about the rect's centre
  friend bool operator==(const DrawRectCmd&, const DrawRectCmd&) = default;
};

// A sprite by resource path ("images/coin"), tinted by colour (alpha = opacity).
struct DrawImageCmd {
  Rect rect;
  std::string sprite;
  Color color;
  float rotationDeg = 0;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;  // 0..1, with fill != None
  bool preserveAspect = false;
  friend bool operator==(const DrawImageCmd&, const DrawImageCmd&) = default;
};

// A text block: UTF-8 with inline <color=#rrggbb>…</color> markup, wrapped to
// rect.w; the backend shapes it (bidi, scripts) for `language`.
struct DrawTextCmd {
  Rect rect;
  std::string text;
  float fontSize = 32;  // pixels
  Color color;
  float lineSpacing = 1;  // multiple of the font's line height
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool bold = false;
  std::string language;  // two-letter code; selects fonts and direction
  float rotationDeg = 0;
  friend bool operator==(const DrawTextCmd&, const DrawTextCmd&) = default;
};

// Clipping for scroll views; pushes intersect with the current clip.
struct PushClipCmd {
  Rect rect;
  friend bool operator==(const PushClipCmd&, const PushClipCmd&) = default;
};
struct PopClipCmd {
  friend bool operator==(const PopClipCmd&, const PopClipCmd&) = default;
};

using DrawCmd = std::variant<DrawRectCmd, DrawImageCmd, DrawTextCmd, PushClipCmd, PopClipCmd>;

struct DrawList {
  Color clearColor{0, 0, 0, 255};
  std::vector<DrawCmd> commands;
  // A backend compares frames to skip repainting one that did not change.
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace pelorine::engine

// Triangles for sprites drawn partly filled (progress bars, radial timers)
// or rotated, as SDL_RenderGeometry wants them.
#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace pelorine::engine::sdl {

struct FillVertex {
  float x = 0, y = 0;  // screen pixels
  float u = 0, v = 0;  // texture coordinates, 0..1
};

// Three vertices per triangle. Horizontal fills from the left, vertical from
// the bottom, radial sweeps clockwise from the bottom; `rotationDeg` turns
// the result clockwise about the rect's centre. None gives the whole rect.
std::vector<FillVertex> FillTriangles(const Rect& rect, FillMethod fill, float amount, float rotationDeg);

// The largest rect with the picture's aspect ratio centred in `rect`.
Rect FitPreservingAspect(const Rect& rect, float imageWidth, float imageHeight);

}  // namespace pelorine::engine::sdl

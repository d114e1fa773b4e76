// The house style of interface sprites: soft shadows, glossy bodies with a
// darker lip, and white glyphs, built on signed distance shapes.
#pragma once

#include <functional>

#include "tools/assets/canvas.h"
#include "tools/assets/color.h"

namespace pelorine::assets {

using Sdf = std::function<float(float, float)>;

// A raised, glossy shape: shadow, darker lip under it, gradient body,
// highlight on its upper half and a thin rim. `box` bounds the shape.
void Glossy(Canvas& c, Box box, const Sdf& shape, Color base, float lip = 0.06F);

// A flat shape with a vertical gradient from `top` to `bottom`.
void Flat(Canvas& c, Box box, const Sdf& shape, Color top, Color bottom, float feather = 1.0F);

// A white (or `colour`) glyph with a soft shadow under it.
void Glyph(Canvas& c, Box box, const Sdf& shape, Color colour = Hex(0xffffff));

// Just the soft shadow of a shape, offset downwards.
void Shadow(Canvas& c, Box box, const Sdf& shape, float offset, float softness, float alpha);

// A line along the shape's edge, `width` pixels wide.
void Outline(Canvas& c, Box box, const Sdf& shape, float width, Color colour);

}  // namespace pelorine::assets

/*
 * Paints interface shapes onto a Canvas from signed distance functions, which are negative inside
 * the shape. Shadow, Outline and Flat each make one Fill; Glossy and Glyph stack several, back to
 * front, so the order of calls decides what covers what. Shadows and the lip reach past the given
 * box, so callers need to leave room around it.
 */
#include "tools/assets/ui_paint.h"

#include <cmath>

namespace pelorine::assets {

// Sampling at y - offset moves the shape down. The box grows by softness sideways, and by offset
// plus softness below, so the blur is not cut off.
void Shadow(Canvas& c, Box box, const Sdf& shape, float offset, float softness, float alpha) {
  c.Fill(
      {box.x0 - softness, box.y0, box.x1 + softness, box.y1 + offset + softness},
      [&](float x, float y) { return shape(x, y - offset); },
      [&](float, float) {
        return Color{0.05F, 0.06F, 0.15F, alpha};
      },
      softness);
}

void Outline(Canvas& c, Box box, const Sdf& shape, float width, Color colour) {
  // The band covers distances from -width to 0, so the stroke lies inside the edge and the box
  // need not grow.
  c.Fill(
      box, [&](float x, float y) { return std::abs(shape(x, y) + width * 0.5F) - width * 0.5F; },
      [&](float, float) { return colour; });
}

void Flat(Canvas& c, Box box, const Sdf& shape, Color top, Color bottom, float feather) {
  const float h = box.y1 - box.y0;
  c.Fill(
      box, shape, [&](float, float y) { return Mix(top, bottom, Clamp01((y - box.y0) / h)); }, feather);
}

void Glossy(Canvas& c, Box box, const Sdf& shape, Color base, float lip) {
  const float h = box.y1 - box.y0;
  const float w = box.x1 - box.x0;
  const float lipPx = h * lip;
  const float size = std::min(w, h);
  // For a 200 by 100 box with lip 0.1, the offset is 13 and the softness 8, so the shadow ends 21
  // below the box.
  Shadow(c, box, shape, lipPx + size * 0.03F, size * 0.06F + 2.0F, 0.28F);
  // the lip: the same shape in a darker shade, showing under the body
  c.Fill(
      {box.x0, box.y0, box.x1, box.y1 + lipPx}, [&](float x, float y) { return shape(x, y - lipPx); },
      [&](float, float) { return Darken(base, 0.32F); });
  const Color top = Lighten(base, 0.28F);
  const Color bottom = Darken(base, 0.08F);
  c.Fill(box, shape, [&](float, float y) { return Mix(top, bottom, SmoothStep(box.y0, box.y1, y)); });
  // highlight: the upper part of the shape, inset, fading out downwards
  const float inset = size * 0.06F;
  // The max intersects the inset shape with the area above split; the white fades from 0.32 at the
  // top to 0 there.
  const float split = box.y0 + h * 0.48F;
  c.Fill(
      box, [&](float x, float y) { return std::max(shape(x, y) + inset, y - split); },
      [&](float, float y) {
        return Color{1, 1, 1, 0.32F * (1.0F - Clamp01((y - box.y0) / (split - box.y0)))};
      },
      2.0F);
  Outline(c, box, shape, std::max(1.5F, size * 0.015F), WithAlpha(Darken(base, 0.35F), 0.55F));
}

void Glyph(Canvas& c, Box box, const Sdf& shape, Color colour) {
  const float size = std::min(box.x1 - box.x0, box.y1 - box.y0);
  Shadow(c, box, shape, size * 0.03F, size * 0.04F + 1.5F, 0.35F);
  c.Fill(box, shape, [&](float, float) { return colour; });
}

}  // namespace pelorine::assets

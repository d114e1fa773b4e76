/*
 * Lists the pictures to paint, pairing resource paths with a closure that paints them. Building
 * the group and month jobs draws nothing; their pixels appear when a job's paint is called. Each
 * of those closures derives its theme, sky and seed from the group and slot or the month alone.
 */
#include "tools/assets/picture_catalog.h"

#include <cstdio>

#include "tools/assets/canvas.h"
#include "tools/assets/scene.h"
#include "tools/assets/themes.h"

namespace pelorine::assets {
namespace {

std::string TwoDigits(int n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

int SlotsOf(int group) { return group == 1 ? 3 : 5; }

// The same flag goes to the image and to ToBytes, since EncodePng rejects a buffer whose length
// disagrees with it.
PngImage ToPng(const Canvas& c, bool alpha) { return {c.width(), c.height(), alpha, c.ToBytes(alpha)}; }

}  // namespace

std::vector<std::string> GroupPictureNames() {
  std::vector<std::string> names;
  for (int group = 1; group <= kGroupCount; ++group) {
    for (int slot = 1; slot <= SlotsOf(group); ++slot)
      names.push_back("group" + TwoDigits(group) + "_" + std::to_string(slot));
  }
  return names;
}

std::vector<PictureJob> PictureJobs() {
  std::vector<PictureJob> jobs;
  for (int group = 1; group <= kGroupCount; ++group) {
    for (int slot = 1; slot <= SlotsOf(group); ++slot) {
      // Spelled the same way in GroupPictureNames; change both together.
      const std::string name = "group" + TwoDigits(group) + "_" + std::to_string(slot);
      // Group and slot are captured by value because the loop has ended by the time the closure
      // runs.
      jobs.push_back({{"city/" + name, "city/thumb/" + name},
                      "level group picture: background (city/) and levels-map thumbnail (city/thumb/)",
                      [group, slot] {
                        Canvas c(kBackgroundWidth, kBackgroundHeight, Color{0, 0, 0, 1});
                        // Slots add at most 85 to a step of 1000, so no two group pictures share a
                        // seed: group 2, slot 3 gives 2051.
                        const auto seed = static_cast<std::uint32_t>(group * 1000 + slot * 17);
                        const Theme theme = GroupTheme(group);
                        PaintScene(c, theme, SkyForTheme(theme, GroupSlotTime(slot)), seed);
                        return std::vector<PngImage>{ToPng(c, false),
                                                     ToPng(c.Resized(kThumbWidth, kThumbHeight), false)};
                      }});
    }
  }
  for (int month = 1; month <= 12; ++month) {
    jobs.push_back({{"months/" + TwoDigits(month)}, "daily puzzle background of the month", [month] {
                      Canvas c(kBackgroundWidth, kBackgroundHeight, Color{0, 0, 0, 1});
                      PaintScene(c, MonthTheme(month), SkyFor(MonthTime(month)),
                                 static_cast<std::uint32_t>(500 + month));
                      return std::vector<PngImage>{ToPng(c, false)};
                    }});
  }
  // The non-const reference lets each job be moved, closure included, instead of copied.
  for (PictureJob& job : SpriteJobs()) jobs.push_back(std::move(job));
  return jobs;
}

}  // namespace pelorine::assets

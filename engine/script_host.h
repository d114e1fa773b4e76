// What a scene controller offers scripted play (pelorine --script): the
// state line and where a grid cell's tile is, for swipe, press and drag.
#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"

namespace pelorine::engine {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // One JSON object on one line, with at least "scene" (the build index).
  [[nodiscard]] virtual std::string StateJson() = 0;
  // Centre of the tile standing in `cell` (row-major), canvas units;
  // nullopt when the grid has no such cell.
  [[nodiscard]] virtual std::optional<Vec2> CellPosition(int cell) = 0;
};

}  // namespace pelorine::engine

// State of the grid on screen: the model grid, the swipe, the tile nodes and
// the hand-over flag from the fall animation to the frame loop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/random_source.h"
#include "core/cell_sizing.h"
#include "core/letter_grid.h"
#include "core/shuffle_matrix.h"
#include "core/swipe_selection.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace pelorine::engine {
class Node;
}

namespace pelorine::game {

struct GridViewState {
  core::LetterGrid grid;
  std::optional<core::SwipeSelection> selection;
  std::vector<engine::Node*> LetterButton;  // tile nodes, by tile index
  std::vector<engine::Node*> cloneLetterButton;
  std::vector<engine::TweenHandle> tileMove;   // the running drop-in or slide of each tile
  std::vector<engine::TweenHandle> tileShake;  // the shake of a wrong word, by tile
  std::vector<std::string> o_lettersToType;    // filled by the set-up before the build
  std::vector<float> letterstransformx, letterstransformy;
  std::vector<engine::Vec2> restLocal;  // each cell's resting place inside the letters panel
  std::optional<core::ShufflePlan> shufflePlan;
  core::CellSizing sizing;
  float buttonwidth = -1;
  std::int32_t ilksefer = 0;
  std::int32_t movebitti = 0;
  std::int32_t fallingTiles = 0;               // tiles still sliding after a found word
  bool building = false;                       // a build or shuffle rebuild is running
  bool selectionByKeys = false;                // keys, not the pointer, steer and end the selection
  std::int32_t liveParticles = 0;              // sparks of found tiles still flying
  std::unique_ptr<base::RandomSource> sparks;  // where the sparks fly; nothing else draws from it
};

}  // namespace pelorine::game

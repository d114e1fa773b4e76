/*
 * Follows one swipe over the letter grid. PointerDown anchors the selection, PointerHeld turns the
 * pointer's distance from the anchor into a number of tiles and adds or releases tiles along one
 * line, and PointerUp hands over the word and resets. The selected cells, the entered word and the
 * previous cell are updated together, so the word spells the cells in order. Cells are numbered
 * row by row.
 */
#include "core/swipe_selection.h"

#include <algorithm>
#include <cmath>

namespace pelorine::core {

std::int32_t PlayNoteSound(std::size_t length) {
  return length >= 2 && length <= 12 ? static_cast<std::int32_t>(length) : 0;
}

// PointerHeld indexes both vectors by the anchor cell without a check, so they need an entry for
// every cell.
SwipeSelection::SwipeSelection(std::vector<float> letterstransformx, std::vector<float> letterstransformy)
    : x_(std::move(letterstransformx)), y_(std::move(letterstransformy)) {}

bool SwipeSelection::InSelection(std::int32_t cell) const {
  return std::find(checkButtonid_.begin(), checkButtonid_.end(), cell) != checkButtonid_.end();
}

void SwipeSelection::Clear() {
  checkButtonid_.clear();
  s_enteredWord_.clear();
  IsSwipeTyping_ = false;
  previouslettersid_ = -1;
}

void SwipeSelection::Add(const LetterGrid& grid, std::int32_t cell, SelectionChange& change) {
  s_enteredWord_ += grid.Letter(cell);
  const std::int32_t previous = previouslettersid_;
  previouslettersid_ = cell;
  checkButtonid_.push_back(cell);
  change.steps.push_back(
      {SelectionStep::Kind::Added, cell, PlayNoteSound(checkButtonid_.size()), false, previous});
}

SelectionChange SwipeSelection::PointerDown(const LetterGrid& grid, std::optional<std::int32_t> buttonid) {
  SelectionChange change;
  if (!buttonid || IsSwipeTyping_) return change;
  change.anchorNote = 1;
  const std::int32_t c = *buttonid;
  // The anchor note is already set here, so a tile that cannot be selected still reports it
  // without starting a swipe.
  if (c < 0 || c >= grid.CellCount() || !grid.IsSelectable(c)) return change;
  IsSwipeTyping_ = true;
  previouslettersid_ = -1;
  Add(grid, c, change);
  change.steps.back().note = 0;  // the anchor's note is the one above
  return change;
}

// Releases the tiles after `position` (the anchor is 0), lowest position first;
// each plays the note of the length before the release.
void SwipeSelection::ReleaseAfter(const LetterGrid& grid, std::size_t position, SelectionChange& change) {
  const std::int32_t note = PlayNoteSound(checkButtonid_.size());
  for (std::size_t i = position + 1; i < checkButtonid_.size(); ++i) {
    change.steps.push_back(
        {SelectionStep::Kind::Released, checkButtonid_[i], note, i + 1 == checkButtonid_.size(), -1});
  }
  checkButtonid_.resize(position + 1);
  s_enteredWord_.clear();
  for (const std::int32_t cell : checkButtonid_) s_enteredWord_ += grid.Letter(cell);
  // The anchor is always kept, so the list is never empty here.
  previouslettersid_ = checkButtonid_.back();
}

void SwipeSelection::SelectLetters(const LetterGrid& grid, std::int32_t artismiktari,
                                   std::int32_t selectedbuttoncount,
                                   std::pair<std::int32_t, std::int32_t> sinirlar, SelectionChange& change) {
  // The walk restarts at the anchor on each call, so tiles already selected are passed over below.
  std::int32_t cell = checkButtonid_.front() + artismiktari;
  for (std::int32_t i = 0; i < selectedbuttoncount; ++i, cell += artismiktari) {
    if (cell < sinirlar.first || cell > sinirlar.second) return;
    if (grid.IsEmpty(cell)) return;  // the walk stops at the first empty cell
    // A skipped cell still uses up one of the counted steps, so the selection can reach past it.
    if (InSelection(cell) || !grid.IsSelectable(cell)) continue;
    Add(grid, cell, change);
  }
}

// Distance between neighbouring cells; 0 means it cannot be measured, and PointerHeld then changes
// nothing.
float SwipeSelection::Pitch(const LetterGrid& grid) const {
  if (grid.constcolumn() >= 2 && x_.size() >= 2) return std::abs(x_[1] - x_[0]);
  const auto below = static_cast<std::size_t>(grid.constcolumn());
  if (grid.constrow() >= 2 && y_.size() > below) return std::abs(y_[below] - y_[0]);  // one-column grid
  return 0;
}

SelectionChange SwipeSelection::PointerHeld(const LetterGrid& grid, Point hit) {
  SelectionChange change;
  if (!IsSwipeTyping_ || checkButtonid_.empty()) return change;
  const float s = Pitch(grid);
  if (s <= 0) return change;
  const std::int32_t anchor = checkButtonid_.front();
  const std::int32_t columns = grid.constcolumn();
  const float dx = x_[static_cast<std::size_t>(anchor)] - hit.x;
  const float dy = y_[static_cast<std::size_t>(anchor)] - hit.y;
  std::int32_t step = 0;
  float d = 0;
  std::pair<std::int32_t, std::int32_t> bounds;
  if (std::abs(dx) > std::abs(dy)) {
    step = dx > 0 ? -1 : 1;
    // The extra half pitch selects a tile once the pointer is halfway to it: with s = 100, dx =
    // -130 gives d = -180 and one tile, dx = -160 gives -210 and two.
    d = dx > 0 ? dx + s / 2 : dx - s / 2;
    const std::int32_t rowStart = anchor - anchor % columns;
    bounds = {rowStart, rowStart + columns - 1};
  } else {
    // y points up, so a positive dy means the pointer is below the anchor, where cell numbers grow
    // by one row.
    step = dy > 0 ? columns : -columns;
    d = dy > 0 ? dy + s / 2 : dy - s / 2;
    // Top and bottom cells of the anchor's column: anchor 34 in 8 rows of 10 gives 4 and 74.
    bounds = {anchor % columns, anchor % columns + (grid.constrow() - 1) * columns};
  }
  // The cap keeps the float within std::int32_t range for the cast; the bounds end the walk long
  // before.
  const auto n = static_cast<std::int32_t>(std::min(std::abs(d / s), 1e6F));

  if (checkButtonid_.size() >= 2) {
    const std::int32_t selectionStep = checkButtonid_[1] - checkButtonid_[0];
    // Skipped cells can make selectionStep a multiple of the step, so the axis is judged by size
    // against a row's width.
    const bool sameAxis = (std::abs(selectionStep) < columns) == (std::abs(step) < columns);
    // A turn onto the other axis, or a jump past the anchor to the other side
    // in one frame, restarts from the anchor so the selection stays straight.
    const bool sameDirection = sameAxis && ((selectionStep > 0) == (step > 0));
    if (!sameDirection) {
      ReleaseAfter(grid, 0, change);
    } else if (static_cast<std::size_t>(n) + 1 < checkButtonid_.size()) {
      // With five tiles selected and n = 2, positions 3 and 4 are released and three tiles stay.
      ReleaseAfter(grid, static_cast<std::size_t>(n), change);
      return change;
    }
  }
  SelectLetters(grid, step, n, bounds, change);
  return change;
}

EnteredWord SwipeSelection::PointerUp() {
  // The members are moved from here, so Clear must follow to make them empty again.
  EnteredWord entered{std::move(s_enteredWord_), std::move(checkButtonid_)};
  Clear();
  return entered;
}

}  // namespace pelorine::core

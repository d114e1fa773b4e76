// The swipe on the grid as a state machine: pointer down on a tile anchors a
// selection, holding extends or shortens it along the anchor's row or column,
// lifting hands the entered word over for judging. It returns what changed
// (tiles added or released, notes to play) and leaves the animation to the view.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/letter_grid.h"

namespace pelorine::core {

// A position in canvas units, y pointing up (a larger y is higher on screen).
struct Point {
  float x = 0;
  float y = 0;
};

// Note for a selection of `length` tiles: 2 … 12 play that note, others none (0).
std::int32_t PlayNoteSound(std::size_t length);

struct SelectionStep {
  enum class Kind { Added, Released };
  Kind kind = Kind::Added;
  std::int32_t cell = -1;
  std::int32_t note = 0;         // 0 = silence
  bool lastOfSelection = false;  // a released tile that was the end of the selection scales back
  std::int32_t previous = -1;    // for an added tile: the tile added before it (it leaves the highlight)
  bool operator==(const SelectionStep&) const = default;
};

struct SelectionChange {
  std::int32_t anchorNote = 0;  // 1 when a pointer-down hit a tile
  std::vector<SelectionStep> steps;
  [[nodiscard]] bool empty() const { return anchorNote == 0 && steps.empty(); }
};

// What the lifted finger entered: the word in selection order and its cells.
struct EnteredWord {
  std::string word;
  std::vector<std::int32_t> cells;
};

class SwipeSelection {
 public:
  // `letterstransformx/y`: the resting position of each cell.
  SwipeSelection(std::vector<float> letterstransformx, std::vector<float> letterstransformy);

  // Pointer went down on the tile whose Buttonid is `buttonid` (nullopt: no tile hit).
  SelectionChange PointerDown(const LetterGrid& grid, std::optional<std::int32_t> buttonid);
  // Pointer held at `hit` (the ray hit something).
  SelectionChange PointerHeld(const LetterGrid& grid, Point hit);
  // Pointer lifted: the entered word (empty when nothing was selected); the selection ends.
  EnteredWord PointerUp();
  // The grid was (re)built: any selection is dropped.
  void Clear();

  [[nodiscard]] bool IsSwipeTyping() const { return IsSwipeTyping_; }
  [[nodiscard]] const std::vector<std::int32_t>& checkButtonid() const { return checkButtonid_; }
  [[nodiscard]] const std::string& s_enteredWord() const { return s_enteredWord_; }
  [[nodiscard]] std::int32_t previouslettersid() const { return previouslettersid_; }

 private:
  void Add(const LetterGrid& grid, std::int32_t cell, SelectionChange& change);
  void ReleaseAfter(const LetterGrid& grid, std::size_t position, SelectionChange& change);
  void SelectLetters(const LetterGrid& grid, std::int32_t artismiktari, std::int32_t selectedbuttoncount,
                     std::pair<std::int32_t, std::int32_t> sinirlar, SelectionChange& change);
  [[nodiscard]] bool InSelection(std::int32_t cell) const;
  [[nodiscard]] float Pitch(const LetterGrid& grid) const;

  std::vector<float> x_;
  std::vector<float> y_;
  std::vector<std::int32_t> checkButtonid_;
  std::string s_enteredWord_;
  bool IsSwipeTyping_ = false;
  std::int32_t previouslettersid_ = -1;
};

}  // namespace pelorine::core

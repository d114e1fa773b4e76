// The letter grid of a level: which tile stands in which cell, and the three
// operations that keep it playable (fall, column close-up, solvability check).
// Each operation returns the tile moves so the view can animate them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace pelorine::core {

// Developer log line when no remaining word can be swiped (the grid is reshuffled).
inline constexpr std::string_view kNoWordFoundLog = "hiç kelime bulamadım.";

// A tile (`LetterClass`): its letter and the cell it stands in (-1 once found).
struct Tile {
  std::string LetterLabel;
  std::int32_t Buttonid = -1;
};

// One tile sliding from one cell to another.
struct TileMove {
  std::int32_t tile = -1;
  std::int32_t from = -1;
  std::int32_t to = -1;
  bool operator==(const TileMove&) const = default;
};

// One cell per code point of a grid string, "" for '0'.
std::vector<std::string> LettersFromGridString(std::string_view generated_set);

class LetterGrid {
 public:
  LetterGrid() = default;

  // Tile i is created for cell i; cells with "" hold no tile (holdrealid -1).
  // Letters that do not match rows × columns are a programming error.
  LetterGrid(std::int32_t constrow, std::int32_t constcolumn, std::vector<std::string> o_lettersToType);

  // The grid of a level record or saved grid string; an error, not an
  // exception, when the string does not hold rows × columns cells.
  static Result<LetterGrid> FromGridString(std::int32_t constrow, std::int32_t constcolumn,
                                           std::string_view generated_set);

  [[nodiscard]] std::int32_t constrow() const { return constrow_; }
  [[nodiscard]] std::int32_t constcolumn() const { return constcolumn_; }
  [[nodiscard]] std::int32_t CellCount() const { return constrow_ * constcolumn_; }
  [[nodiscard]] const std::vector<std::string>& o_lettersToType() const { return o_lettersToType_; }
  [[nodiscard]] const std::vector<std::int32_t>& holdrealid() const { return holdrealid_; }
  [[nodiscard]] const std::vector<Tile>& LetterButton() const { return tiles_; }

  // Empty when no tile stands there or its tile's word has been found.
  [[nodiscard]] bool IsEmpty(std::int32_t cell) const;
  // The letter shown in a cell, "" when empty.
  [[nodiscard]] std::string Letter(std::int32_t cell) const;
  // The tile standing in a cell, -1 when empty.
  [[nodiscard]] std::int32_t TileAt(std::int32_t cell) const {
    return IsEmpty(cell) ? -1 : holdrealid_[Index(cell)];
  }

  // A found word's tiles leave the grid: Buttonid -1 and their cells empty.
  void RemoveFoundTiles(std::span<const std::int32_t> cells);

  // Tiles above a found straight word fall by the word's height; the walk up a
  // column stops at the first gap. Returns the tiles that fall.
  std::vector<TileMove> DropTilesAbove(std::span<const std::int32_t> cells);

  // Slides non-empty columns left over empty ones between the outermost
  // non-empty columns of the bottom row. Returns the tiles that slide.
  std::vector<TileMove> CheckEmptyColumn();

  // True when some row (read left to right) or column (top down), forwards or
  // backwards, holds a remaining word as a run of adjacent letters.
  [[nodiscard]] bool CheckAtLeastOneWord(const std::vector<std::string>& kalanKelimeler,
                                         std::string_view language) const;

  // The saved-level string: one character per cell, '0' when empty.
  [[nodiscard]] std::string GridString() const;

  // The letters shown now, "" for empty cells (the old grid of a shuffle).
  [[nodiscard]] std::vector<std::string> ShownLetters() const;

  // Lays the tiles out again for new letters: tile i to cell i, as at the first
  // build; the tiles become selectable again.
  void Rebuild(std::vector<std::string> newLetters);

  // No tile may be selected until the next build (a shuffle rebuild is running).
  void DisableAll() { enabled_ = false; }
  // A selection may start or pass here: a letter stands here and tiles are enabled.
  [[nodiscard]] bool IsSelectable(std::int32_t cell) const { return enabled_ && !IsEmpty(cell); }

 private:
  [[nodiscard]] static std::size_t Index(std::int32_t cell) { return static_cast<std::size_t>(cell); }
  void MoveTile(std::int32_t from, std::int32_t to, std::vector<TileMove>& moves);
  void LayOut();

  std::int32_t constrow_ = 0;
  std::int32_t constcolumn_ = 0;
  std::vector<std::string> o_lettersToType_;
  std::vector<std::int32_t> holdrealid_;
  std::vector<Tile> tiles_;
  bool enabled_ = true;
};

// Where each old letter flies during a shuffle: for each old non-empty cell in
// order, the first still unclaimed new cell with the same letter (-1 if none).
struct ShuffleFlight {
  std::int32_t from = -1;
  std::int32_t to = -1;
  bool operator==(const ShuffleFlight&) const = default;
};
std::vector<ShuffleFlight> ShuffleFlights(const std::vector<std::string>& old_o_lettersToType,
                                          const std::vector<std::string>& newLetters);

}  // namespace pelorine::core

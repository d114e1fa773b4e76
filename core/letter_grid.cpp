/*
 * Keeps a grid of letter tiles consistent while found words leave it, tiles fall, columns close up
 * and letters are replaced. Cells are numbered row by row from the top left; holdrealid_ maps a
 * cell to its tile, the tile's Buttonid maps back, and a move updates both. After a find the order
 * is RemoveFoundTiles, DropTilesAbove with the same cells, then CheckEmptyColumn, since each step
 * relies on the gaps left by the one before. CheckAtLeastOneWord only reads the grid, and Rebuild
 * starts it afresh with new letters.
 */
#include "core/letter_grid.h"

#include <algorithm>
#include <stdexcept>

#include "core/utf8.h"

namespace pelorine::core {

std::vector<std::string> LettersFromGridString(std::string_view generated_set) {
  auto letters = SplitCodePoints(generated_set);
  for (auto& letter : letters) {
    if (letter == "0") letter.clear();
  }
  return letters;
}

LetterGrid::LetterGrid(std::int32_t constrow, std::int32_t constcolumn,
                       std::vector<std::string> o_lettersToType)
    : constrow_(constrow), constcolumn_(constcolumn), o_lettersToType_(std::move(o_lettersToType)) {
  // The member is measured because the parameter has already been moved from. Signs are tested
  // before the casts, which would turn a negative count into a huge one.
  if (constrow < 0 || constcolumn < 0 ||
      o_lettersToType_.size() != static_cast<std::size_t>(constrow) * static_cast<std::size_t>(constcolumn)) {
    throw std::invalid_argument("LetterGrid: letters do not match rows × columns");
  }
  tiles_.resize(o_lettersToType_.size());
  LayOut();
}

Result<LetterGrid> LetterGrid::FromGridString(std::int32_t constrow, std::int32_t constcolumn,
                                              std::string_view generated_set) {
  auto letters = LettersFromGridString(generated_set);
  if (constrow < 0 || constcolumn < 0 ||
      letters.size() != static_cast<std::size_t>(constrow) * static_cast<std::size_t>(constcolumn)) {
    return Error{"grid of " + std::to_string(letters.size()) + " cells does not fit " +
                 std::to_string(constrow) + " × " + std::to_string(constcolumn)};
  }
  return LetterGrid(constrow, constcolumn, std::move(letters));
}

void LetterGrid::LayOut() {
  enabled_ = true;
  // Starts with each cell empty, then gives a tile only to cells with a letter. Tiles of empty
  // cells get a Buttonid too, so holdrealid_ is what marks those cells empty.
  holdrealid_.assign(o_lettersToType_.size(), -1);
  for (std::int32_t cell = 0; cell < CellCount(); ++cell) {
    Tile& tile = tiles_[Index(cell)];
    tile.LetterLabel = o_lettersToType_[Index(cell)];
    tile.Buttonid = cell;
    if (!tile.LetterLabel.empty()) holdrealid_[Index(cell)] = cell;
  }
}

bool LetterGrid::IsEmpty(std::int32_t cell) const {
  const std::int32_t tile = holdrealid_[Index(cell)];
  return tile == -1 || tiles_[Index(tile)].Buttonid == -1;
}

std::string LetterGrid::Letter(std::int32_t cell) const {
  return IsEmpty(cell) ? std::string() : tiles_[Index(holdrealid_[Index(cell)])].LetterLabel;
}

void LetterGrid::RemoveFoundTiles(std::span<const std::int32_t> cells) {
  for (const std::int32_t cell : cells) {
    const std::int32_t tile = holdrealid_[Index(cell)];
    if (tile >= 0) tiles_[Index(tile)].Buttonid = -1;
    holdrealid_[Index(cell)] = -1;
  }
}

// `from` must hold a tile and `to` must be free, because whatever `to` held is overwritten
// unchecked. The letter stays behind in o_lettersToType_[from], so test emptiness with IsEmpty,
// not with that vector.
void LetterGrid::MoveTile(std::int32_t from, std::int32_t to, std::vector<TileMove>& moves) {
  const std::int32_t tile = holdrealid_[Index(from)];
  tiles_[Index(tile)].Buttonid = to;
  holdrealid_[Index(to)] = tile;
  holdrealid_[Index(from)] = -1;
  o_lettersToType_[Index(to)] = o_lettersToType_[Index(from)];
  moves.push_back({tile, from, to});
}

std::vector<TileMove> LetterGrid::DropTilesAbove(std::span<const std::int32_t> cells) {
  std::vector<TileMove> moves;
  if (cells.empty()) return moves;
  const auto [low, high] = std::minmax_element(cells.begin(), cells.end());
  const std::int32_t topRow = *low / constcolumn_;
  // With 5 columns, the vertical word 13, 18, 23, 28 has topRow 2 and height 5 - 2 + 1 = 4, so the
  // tile in cell 8 falls to 28 and the one in 3 to 23.
  const std::int32_t height = *high / constcolumn_ - topRow + 1;
  std::int32_t left = constcolumn_;
  std::int32_t right = -1;
  for (const std::int32_t cell : cells) {
    left = std::min(left, cell % constcolumn_);
    right = std::max(right, cell % constcolumn_);
  }
  for (std::int32_t column = left; column <= right; ++column) {
    // Goes upwards so that the lower tile has left its cell before the one above lands there, as
    // happens with height 1.
    for (std::int32_t row = topRow - 1; row >= 0; --row) {
      const std::int32_t cell = row * constcolumn_ + column;
      if (IsEmpty(cell)) break;  // tiles above a gap stay where they are
      MoveTile(cell, cell + height * constcolumn_, moves);
    }
  }
  return moves;
}

std::vector<TileMove> LetterGrid::CheckEmptyColumn() {
  std::vector<TileMove> moves;
  if (constrow_ == 0) return moves;
  const std::int32_t bottom = (constrow_ - 1) * constcolumn_;
  std::int32_t a = -1;
  std::int32_t e = -1;
  for (std::int32_t column = 0; column < constcolumn_; ++column) {
    if (!IsEmpty(bottom + column)) {
      if (a < 0) a = column;
      e = column;
    }
  }
  if (a < 0) return moves;
  // After a fall a column with an empty bottom cell is empty; checking every
  // cell keeps a malformed grid's floating tiles from being overwritten.
  const auto columnEmpty = [&](std::int32_t column) {
    for (std::int32_t row = 0; row < constrow_; ++row) {
      if (!IsEmpty(row * constcolumn_ + column)) return false;
    }
    return true;
  };
  std::int32_t empty = 0;
  std::int32_t filled = 0;
  for (std::int32_t column = a; column <= e; ++column) ++(columnEmpty(column) ? empty : filled);
  if (empty == 0 || filled < 2) return moves;
  // With bottom row A00DE, D and E each have two empty columns to their left and slide from
  // columns 3 and 4 to 1 and 2. Going left to right frees each target column before it is needed.
  std::int32_t emptyToTheLeft = 0;
  for (std::int32_t column = a; column <= e; ++column) {
    if (columnEmpty(column)) {
      ++emptyToTheLeft;
      continue;
    }
    if (emptyToTheLeft == 0) continue;
    for (std::int32_t row = constrow_ - 1; row >= 0; --row) {
      const std::int32_t cell = row * constcolumn_ + column;
      if (!IsEmpty(cell)) MoveTile(cell, cell - emptyToTheLeft, moves);
    }
  }
  return moves;
}

// A run of adjacent letters equals a word exactly when the word occurs, cell
// aligned, inside one gap-free stretch of a row or column; so instead of
// testing every run, each stretch is searched for every word and its reverse.
bool LetterGrid::CheckAtLeastOneWord(const std::vector<std::string>& kalanKelimeler,
                                     std::string_view language) const {
  // Counted in UTF-16 units, not cells: Ç followed by an emoji outside the BMP is 1 + 2 = 3 units
  // and passes the limit of 3 with two cells.
  const std::size_t minimum = (language == "ja" || language == "ko" || language == "th") ? 2 : 3;
  std::vector<std::string> targets;
  for (const auto& word : kalanKelimeler) {
    if (Utf16Length(word) < minimum) continue;  // runs that short are never tested
    targets.push_back(word);
    targets.push_back(ReverseCodePoints(word));
  }
  if (targets.empty()) return false;

  std::string stretch;
  std::vector<bool> boundary;  // byte offsets where a cell starts (and the end)
  const auto found = [&] {
    for (const auto& target : targets) {
      for (std::size_t at = stretch.find(target); at != std::string::npos;
           at = stretch.find(target, at + 1)) {
        // Offsets are bytes, so a match counts only if it starts and ends on cell edges.
        if (boundary[at] && boundary[at + target.size()]) return true;
      }
    }
    return false;
  };
  // Walks `count` cells from `start` by `step`, searching each stretch as it closes.
  const auto line = [&](std::int32_t start, std::int32_t step, std::int32_t count) {
    stretch.clear();
    boundary.assign(1, true);
    // The extra pass at i == count yields an empty letter, which closes a stretch that reaches the
    // edge.
    for (std::int32_t i = 0; i <= count; ++i) {
      const std::string letter = i < count ? Letter(start + i * step) : std::string();
      if (!letter.empty()) {
        stretch += letter;
        // For Ç then A the stretch is 3 bytes and the boundaries are 0, 2 and 3; offset 1, inside
        // Ç, stays false.
        boundary.resize(stretch.size() + 1, false);
        boundary[stretch.size()] = true;
        continue;
      }
      if (!stretch.empty() && found()) return true;
      stretch.clear();
      boundary.assign(1, true);
    }
    return false;
  };
  for (std::int32_t row = 0; row < constrow_; ++row) {
    if (line(row * constcolumn_, 1, constcolumn_)) return true;
  }
  for (std::int32_t column = 0; column < constcolumn_; ++column) {
    if (line(column, constcolumn_, constrow_)) return true;
  }
  return false;
}

std::string LetterGrid::GridString() const {
  std::string out;
  for (std::int32_t cell = 0; cell < CellCount(); ++cell)
    out += IsEmpty(cell) ? std::string("0") : Letter(cell);
  return out;
}

std::vector<std::string> LetterGrid::ShownLetters() const {
  std::vector<std::string> out;
  out.reserve(Index(CellCount()));
  for (std::int32_t cell = 0; cell < CellCount(); ++cell) out.push_back(Letter(cell));
  return out;
}

void LetterGrid::Rebuild(std::vector<std::string> newLetters) {
  // Keeps tiles_, which is not resized here, matching the letters; a throw leaves the grid as it
  // was.
  if (newLetters.size() != o_lettersToType_.size()) {
    throw std::invalid_argument("LetterGrid::Rebuild: letters do not match the grid");
  }
  o_lettersToType_ = std::move(newLetters);
  LayOut();
}

std::vector<ShuffleFlight> ShuffleFlights(const std::vector<std::string>& old_o_lettersToType,
                                          const std::vector<std::string>& newLetters) {
  std::vector<std::string> working = newLetters;
  std::vector<ShuffleFlight> flights;
  for (std::size_t from = 0; from < old_o_lettersToType.size(); ++from) {
    const std::string& letter = old_o_lettersToType[from];
    if (letter.empty()) continue;
    ShuffleFlight flight{static_cast<std::int32_t>(from), -1};
    for (std::size_t to = 0; to < working.size(); ++to) {
      if (working[to] == letter) {
        flight.to = static_cast<std::int32_t>(to);
        // Clearing the claimed cell in the copy gives equal letters different targets: old A's in
        // 3 and 4 with new A's in 4 and 5 fly 3 to 4 and 4 to 5.
        working[to].clear();
        break;
      }
    }
    flights.push_back(flight);
  }
  return flights;
}

}  // namespace pelorine::core

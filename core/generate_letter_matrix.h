// Lays the remaining hidden words out as a fresh grid: straight runs, every
// column stacked from the bottom, one contiguous block in the bottom row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/random_source.h"

namespace pelorine::core {

struct GeneratedMatrix {
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::vector<std::string> cells;    // row-major, top row first; "0" = free
  std::vector<std::string> missing;  // words for which no place was found
  std::vector<std::string> log;      // the developer log lines, in order

  [[nodiscard]] const std::string& At(std::int32_t row, std::int32_t column) const {
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                 static_cast<std::size_t>(column)];
  }
};

// One letter per cell for the grid state ("" for a free cell).
std::vector<std::string> MatrixToLetters(const GeneratedMatrix& matrix);

// The most words of a list that may be laid out backwards, by its length;
// lists of 16 or more words use the last entry.
std::int32_t ReversalLimit(std::size_t wordCount);

// Every word placed without chance: rows of the words too tall for the grid at
// the bottom, the rest upright in the columns, longest first, then centred.
// Empty when the words cannot all fit this way.
std::optional<GeneratedMatrix> PackWords(const std::vector<std::string>& kelimeler, std::int32_t constrow,
                                         std::int32_t constcolumn, std::string_view user_language);

// Shifts the grid toward the wider margin of its bottom block.
void CentreMatrix(GeneratedMatrix& matrix);

class GenerateLetterMatrix {
 public:
  explicit GenerateLetterMatrix(base::RandomSource& generator) : generator_(generator) {}

  // One random layout: places `kelimeler` in order in a constrow × constcolumn
  // grid, then centres it; a word may find no place (`missing`).
  GeneratedMatrix Draw(const std::vector<std::string>& kelimeler, std::int32_t constrow,
                       std::int32_t constcolumn, std::string_view user_language);

  // A layout holding every word whenever they fit: a draw, a few more when
  // one misses a word, then PackWords. `missing` only when nothing fits.
  GeneratedMatrix Generate(const std::vector<std::string>& kelimeler, std::int32_t constrow,
                           std::int32_t constcolumn, std::string_view user_language);

  std::int32_t Between(std::int32_t minimumValue, std::int32_t maximumValue);

 private:
  using Word = std::vector<std::string>;  // one code point per letter

  void CalculateHorizontal(const Word& word, int attempt);
  void CalculateVertical(const Word& word, int attempt);
  void CalculateVerticalBetween(const Word& word, std::int32_t bas, std::int32_t son, int attempt);
  void CalculateVerticalNotBetween(const Word& word, std::int32_t bas, std::int32_t son, int attempt);
  void PlaceHorizontal(std::int32_t row, std::int32_t column, const Word& word);
  void PlaceVertical(std::int32_t row, std::int32_t column, int position, const Word& word);
  void TryPlaceVerticalIfAnyFreeColumn(const Word& word);
  void PlaceFirst(const Word& word);
  void Centre();

  std::string& Cell(std::int32_t row, std::int32_t column) {
    return m_.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_.columns) +
                    static_cast<std::size_t>(column)];
  }
  [[nodiscard]] bool Occupied(std::int32_t row, std::int32_t column) const {
    return m_.At(row, column) != "0";
  }
  [[nodiscard]] bool ColumnFull(std::int32_t column) const { return Occupied(0, column); }
  [[nodiscard]] std::int32_t StackTop(std::int32_t column) const;
  [[nodiscard]] std::int32_t Bottom() const { return m_.rows - 1; }
  void ShiftColumn(std::int32_t from, std::int32_t to);

  base::RandomSource& generator_;
  GeneratedMatrix m_;
  std::string current_;  // the word being placed, as given, for the log
};

}  // namespace pelorine::core

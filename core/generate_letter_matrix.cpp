/*
 * Arranges words in a grid of letters that stand on the bottom row, with "0" marking an empty
 * cell. Generate tries random layouts first: Draw lays one word at the bottom and inserts the
 * others into the growing block, and a helper that finds no place hands the word on to another.
 * The grid and the word in hand live in m_ and current_, which Draw sets, so the placement helpers
 * rely on running inside a Draw. If words are still left out after several draws, PackWords
 * computes a layout without random numbers.
 */
#include "core/generate_letter_matrix.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/utf8.h"
#include "core/random_draws.h"
#include "core/utf8.h"

namespace pelorine::core {

namespace {
// Indexed by the number of words: 10 words allow 4 reversals, and counts above 15 use the last
// entry.
constexpr std::array<std::int32_t, 16> kReversalTable = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 5, 5};
constexpr const char* kMissingBanner = "***** BULUNMAYAN KELİME ******";
// Draws after the first before the words are packed deterministically.
constexpr int kRedraws = 4;

using Word = std::vector<std::string>;

// One row of words laid end to end from column 0, where used is the number of cells they fill. The
// pointers refer to words owned by PackWords.
struct Shelf {
  std::vector<const Word*> words;
  std::int32_t used = 0;
};

// Lays the long words as rows from the bottom up, each shelf as full as it can
// be without being wider than the one it rests on; false when they do not fit.
bool PackShelves(std::vector<const Word*> horizontal, std::int32_t rows, std::int32_t columns,
                 std::vector<Shelf>& shelves) {
  std::stable_sort(horizontal.begin(), horizontal.end(),
                   [](const Word* a, const Word* b) { return a->size() > b->size(); });
  shelves.clear();
  while (!horizontal.empty()) {
    if (static_cast<std::int32_t>(shelves.size()) >= rows) return false;
    // Limiting each shelf to the filled width of the one below keeps every letter supported.
    const auto room = static_cast<std::size_t>(shelves.empty() ? columns : shelves.back().used);
    // 0/1 knapsack on the lengths: reach[i][s] = the first i words can fill s cells.
    const std::size_t count = horizontal.size();
    std::vector<std::vector<char>> reach(count + 1, std::vector<char>(room + 1, 0));
    reach[0][0] = 1;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t n = horizontal[i]->size();
      for (std::size_t sum = 0; sum <= room; ++sum) {
        reach[i + 1][sum] = static_cast<char>(reach[i][sum] != 0 || (sum >= n && reach[i][sum - n] != 0));
      }
    }
    // Takes the widest reachable sum. With room for 7 and lengths 5, 4 and 3, that is 7 from 4 +
    // 3, and the 5 waits for the next shelf.
    std::size_t best = room;
    while (best > 0 && reach[count][best] == 0) --best;
    // No remaining word fits this room, and a further shelf could not be wider, so the packing has
    // failed.
    if (best == 0) return false;
    Shelf shelf;
    shelf.used = static_cast<std::int32_t>(best);
    std::vector<const Word*> left;
    // Walks back through the table: if the words before this one cannot reach the remaining sum
    // alone, this one is taken and its length subtracted. Inserting at the front keeps both lists
    // in their sorted order.
    for (std::size_t i = count; i-- > 0;) {
      const std::size_t n = horizontal[i]->size();
      if (reach[i][best] == 0) {  // this word is needed for the sum
        shelf.words.insert(shelf.words.begin(), horizontal[i]);
        best -= n;
      } else {
        left.insert(left.begin(), horizontal[i]);
      }
    }
    shelves.push_back(std::move(shelf));
    horizontal = std::move(left);
  }
  return true;
}

}  // namespace

// Stacks words upright in the first column with enough free cells and lays the others in rows
// beneath. It returns nullopt for an empty grid and when the method leaves a word over. As the
// choices are greedy, nullopt does not prove that no layout exists.
std::optional<GeneratedMatrix> PackWords(const std::vector<std::string>& kelimeler, std::int32_t constrow,
                                         std::int32_t constcolumn, std::string_view user_language) {
  if (constrow <= 0 || constcolumn <= 0) return std::nullopt;
  const bool rightToLeft = base::IsRightToLeftLanguage(user_language);
  std::vector<Word> words;
  for (const auto& text : kelimeler) {
    Word word = SplitCodePoints(text);
    if (word.empty()) continue;
    if (rightToLeft) std::reverse(word.begin(), word.end());
    words.push_back(std::move(word));
  }
  // Upright where the word fits the height, longest first; a word that finds
  // no column joins the rows at the bottom and the columns are filled again.
  std::vector<const Word*> horizontal;
  // Both lists point into words, which is complete by now; growing it later could move its
  // elements and leave the pointers dangling.
  std::vector<const Word*> upright;
  for (const Word& word : words) {
    const auto n = static_cast<std::int32_t>(word.size());
    if (n > constrow && n > constcolumn) return std::nullopt;
    (n > constrow ? horizontal : upright).push_back(&word);
  }
  std::stable_sort(upright.begin(), upright.end(),
                   [](const Word* a, const Word* b) { return a->size() > b->size(); });
  const auto columns = static_cast<std::size_t>(constcolumn);
  std::vector<Shelf> shelves;
  std::vector<std::vector<const Word*>> stacks;
  while (true) {
    if (!PackShelves(horizontal, constrow, constcolumn, shelves)) return std::nullopt;
    // Free cells above the shelves, per column. Shelves start at column 0 and never widen upwards,
    // so these cells form one stretch from the top row down.
    std::vector<std::int32_t> free(columns, constrow);
    for (const Shelf& shelf : shelves) {
      for (std::int32_t c = 0; c < shelf.used; ++c) --free[static_cast<std::size_t>(c)];
    }
    stacks.assign(columns, {});
    const Word* homeless = nullptr;
    for (const Word* word : upright) {
      const auto n = static_cast<std::int32_t>(word->size());
      const auto column = std::find_if(free.begin(), free.end(), [n](std::int32_t f) { return f >= n; });
      if (column == free.end()) {
        homeless = word;
        break;
      }
      *column -= n;
      stacks[static_cast<std::size_t>(column - free.begin())].push_back(word);
    }
    if (homeless == nullptr) break;
    if (static_cast<std::int32_t>(homeless->size()) > constcolumn) return std::nullopt;
    // Each retry moves one word out of upright, so the loop must end. Erasing by pointer removes
    // just this entry even if the same text occurs twice.
    horizontal.push_back(homeless);
    upright.erase(std::find(upright.begin(), upright.end(), homeless));
  }

  GeneratedMatrix out;
  out.rows = constrow;
  out.columns = constcolumn;
  out.cells.assign(static_cast<std::size_t>(constrow) * columns, "0");
  const auto set = [&out](std::int32_t r, std::int32_t c, const std::string& letter) {
    out.cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(out.columns) +
              static_cast<std::size_t>(c)] = letter;
  };
  for (std::size_t k = 0; k < shelves.size(); ++k) {
    std::int32_t c = 0;
    for (const Word* word : shelves[k].words) {
      for (const auto& letter : *word) set(constrow - 1 - static_cast<std::int32_t>(k), c++, letter);
    }
  }
  for (std::size_t c = 0; c < columns; ++c) {
    // Top begins at the highest shelf row of the column and climbs with each word. With 8 rows, 2
    // shelves and words of 3 and 2 letters, the words start at rows 3 and 1.
    std::int32_t top = constrow;
    for (const Shelf& shelf : shelves) top -= static_cast<std::size_t>(shelf.used) > c ? 1 : 0;
    for (const Word* word : stacks[c]) {
      top -= static_cast<std::int32_t>(word->size());
      for (std::size_t i = 0; i < word->size(); ++i)
        set(top + static_cast<std::int32_t>(i), static_cast<std::int32_t>(c), (*word)[i]);
    }
  }
  CentreMatrix(out);
  return out;
}

// Keeps one entry per cell in row order, so an index still gives the position in the grid.
std::vector<std::string> MatrixToLetters(const GeneratedMatrix& matrix) {
  std::vector<std::string> letters;
  letters.reserve(matrix.cells.size());
  for (const auto& cell : matrix.cells) letters.push_back(cell == "0" ? std::string() : cell);
  return letters;
}

std::int32_t ReversalLimit(std::size_t wordCount) {
  return kReversalTable[std::min(wordCount, kReversalTable.size() - 1)];
}

std::int32_t GenerateLetterMatrix::Between(std::int32_t minimumValue, std::int32_t maximumValue) {
  return core::Between(generator_, minimumValue, maximumValue);
}

// Keeps the draw with the fewest missing words, the earlier one on a tie, and stops once none is
// missing. Packing is tried only after five incomplete draws. If that fails as well, the best draw
// is returned with its missing list filled, so a caller has to look at that list.
GeneratedMatrix GenerateLetterMatrix::Generate(const std::vector<std::string>& kelimeler,
                                               std::int32_t constrow, std::int32_t constcolumn,
                                               std::string_view user_language) {
  GeneratedMatrix best = Draw(kelimeler, constrow, constcolumn, user_language);
  for (int redraw = 0; redraw < kRedraws && !best.missing.empty(); ++redraw) {
    GeneratedMatrix next = Draw(kelimeler, constrow, constcolumn, user_language);
    if (next.missing.size() < best.missing.size()) best = std::move(next);
  }
  if (best.missing.empty()) return best;
  if (auto packed = PackWords(kelimeler, constrow, constcolumn, user_language)) return std::move(*packed);
  return best;
}

GeneratedMatrix GenerateLetterMatrix::Draw(const std::vector<std::string>& kelimeler, std::int32_t constrow,
                                           std::int32_t constcolumn, std::string_view user_language) {
  m_ = GeneratedMatrix{};
  m_.rows = std::max(constrow, 0);
  m_.columns = std::max(constcolumn, 0);
  m_.cells.assign(static_cast<std::size_t>(m_.rows) * static_cast<std::size_t>(m_.columns), "0");
  // Without cells no column can be found, so each word ends up in the missing list.
  if (m_.rows == 0 || m_.columns == 0) {
    for (const auto& w : kelimeler) {
      current_ = w;
      TryPlaceVerticalIfAnyFreeColumn(SplitCodePoints(w));
    }
    return std::move(m_);
  }
  const bool rightToLeft = base::IsRightToLeftLanguage(user_language);
  const std::int32_t limit = ReversalLimit(kelimeler.size());
  std::int32_t reversed = 0;
  bool first = true;
  for (const auto& text : kelimeler) {
    current_ = text;
    Word word = SplitCodePoints(text);
    // Skipped before the first-word test, so an empty text does not use up the place in the bottom
    // row.
    if (word.empty()) continue;
    if (rightToLeft) std::reverse(word.begin(), word.end());
    if (first) {
      first = false;
      PlaceFirst(word);
      continue;
    }
    // The limit is tested first, so no number is drawn once it is reached. Changing the number or
    // order of draws changes the layouts that follow from the same random sequence.
    if (reversed < limit && Between(1, 5) == 5) {
      std::reverse(word.begin(), word.end());
      ++reversed;
    }
    if (Between(0, 1) == 1) {
      CalculateVertical(word, 0);
    } else {
      CalculateHorizontal(word, 0);
    }
  }
  Centre();
  return std::move(m_);
}

// The first word lies centred in the bottom row; one longer than the row
// stands upright in the middle column instead, so it is never cut.
void GenerateLetterMatrix::PlaceFirst(const Word& word) {
  const auto n = static_cast<std::int32_t>(word.size());
  if (n <= m_.columns) {
    // An odd remainder goes to the right: 4 letters in 7 columns start at column 1, with 1 free on
    // the left and 2 on the right.
    const std::int32_t start = (m_.columns - n) / 2;
    for (std::int32_t i = 0; i < n; ++i) Cell(Bottom(), start + i) = word[static_cast<std::size_t>(i)];
  } else if (n <= m_.rows) {
    PlaceVertical(Bottom(), (m_.columns - 1) / 2, 2, word);
  } else {
    TryPlaceVerticalIfAnyFreeColumn(word);
  }
}

// Gives the row of the highest letter, or the row count for an empty column. Because stacks have
// no gaps, this is also the number of free cells in the column.
std::int32_t GenerateLetterMatrix::StackTop(std::int32_t column) const {
  for (std::int32_t r = 0; r < m_.rows; ++r) {
    if (Occupied(r, column)) return r;
  }
  return m_.rows;
}

// Chooses a row and a start column so that each letter lies on the bottom row or on another
// letter. The attempt number stops endless hand-overs: 0 passes a failed word to CalculateVertical
// with 1, and 1 goes to the last resort.
void GenerateLetterMatrix::CalculateHorizontal(const Word& word, int attempt) {
  const auto n = static_cast<std::int32_t>(word.size());
  const std::int32_t bottom = Bottom();
  const auto fallback = [&] {
    if (attempt == 0) {
      CalculateVertical(word, 1);
    } else {
      TryPlaceVerticalIfAnyFreeColumn(word);
    }
  };
  if (n > m_.columns) return fallback();

  // Rightmost run of at least n occupied cells in a row: {first, last}, or {-1, -1}.
  const auto runIn = [&](std::int32_t r) {
    std::pair<std::int32_t, std::int32_t> found{-1, -1};
    std::int32_t start = -1;
    // Goes one step past the last column so that a run touching the right edge is closed too.
    for (std::int32_t c = 0; c <= m_.columns; ++c) {
      const bool occupied = c < m_.columns && Occupied(r, c);
      if (occupied && start < 0) start = c;
      if (!occupied && start >= 0) {
        if (c - start >= n) found = {start, c - 1};
        start = -1;
      }
    }
    return found;
  };

  std::int32_t row = bottom;
  if (m_.rows > 1) {
    // Scanning from the top finds the highest row that can carry the word. It may lie on that row
    // or be inserted anywhere lower, since gap-free stacks make the lower rows at least as full.
    for (std::int32_t r = 1; r <= bottom; ++r) {
      if (runIn(r).first >= 0) {
        row = Between(r - 1, bottom);
        break;
      }
    }
  }

  std::int32_t lowest = 0;
  std::int32_t b = 0;
  std::int32_t highest = 0;
  if (row == bottom) {
    std::int32_t L = -1;
    std::int32_t Rt = -1;
    for (std::int32_t c = 0; c < m_.columns; ++c) {
      if (Occupied(bottom, c)) {
        if (L < 0) L = c;
        Rt = c;
      }
    }
    if (L < 0) return PlaceFirst(word);
    // Starts reach up to two cells left of the block while staying in the grid. With 10 columns, a
    // block over 3 to 6 and 4 letters, lowest is 1, b is 8 and highest is 4.
    lowest = L < 2 ? 0 : std::min(L - 2, m_.columns - n);
    lowest = std::max(lowest, L - n);  // a one-letter word must still touch the block
    b = std::min(Rt + 2, m_.columns - 1);
    highest = std::max(b - n, 0);
  } else {
    // Above the bottom, the whole word must rest on the run one row below: a run over columns 2 to
    // 6 and 3 letters allow starts 2 to 4.
    const auto [first, last] = runIn(row + 1);
    lowest = first;
    b = last;
    highest = b + 1 - n;
  }
  // In the bottom row a long word's highest start can lie left of its lowest
  // one; the lowest start still touches the block and fits the row.
  if (lowest > highest && row != bottom) return fallback();

  bool anyFull = false;
  for (std::int32_t c = 0; c < m_.columns && !anyFull; ++c) anyFull = ColumnFull(c);
  if (!anyFull) return PlaceHorizontal(row, lowest > highest ? lowest : Between(lowest, highest), word);

  // A full column cannot rise, so the word has to fit between two of them. The list frames the
  // full columns with the cells just outside the range. Bounds 1, 5 and 9 with 3 letters give 5 -
  // 1 = 4 > 3, and the word starts at column 2.
  std::vector<std::int32_t> bounds{lowest - 1};
  for (std::int32_t c = lowest; c <= b; ++c) {
    if (ColumnFull(c)) bounds.push_back(c);
  }
  bounds.push_back(b + 1);
  for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
    const std::int32_t p = bounds[i];
    const std::int32_t q = bounds[i + 1];
    if (q - p > n) return PlaceHorizontal(row, Between(p + 1, q - n), word);
  }
  fallback();
}

// Inserts the word into the row, lifting the letters in and above it by one. Copying from the top
// down reads each letter before it is overwritten. The covered columns must not be full, because
// whatever stands in row 0 is lost.
void GenerateLetterMatrix::PlaceHorizontal(std::int32_t row, std::int32_t column, const Word& word) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(word.size()); ++i) {
    const std::int32_t c = column + i;
    for (std::int32_t r = 0; r < row; ++r) Cell(r, c) = m_.At(r + 1, c);  // the stack above rises by one
    Cell(row, c) = word[static_cast<std::size_t>(i)];
  }
}

void GenerateLetterMatrix::CalculateVertical(const Word& word, int attempt) {
  std::int32_t bas = -1;
  for (std::int32_t c = 0; c < m_.columns && bas < 0; ++c) {
    if (Occupied(Bottom(), c)) bas = c;
  }
  // With an empty bottom row no earlier word has found a place, so this one is laid as the first.
  if (bas < 0) return PlaceFirst(word);
  // The range from bas to son is the leftmost unbroken stretch of the bottom row.
  std::int32_t son = bas;
  while (son + 1 < m_.columns && Occupied(Bottom(), son + 1)) ++son;
  if (Between(0, 1) == 1) {
    CalculateVerticalBetween(word, bas, son, attempt);
  } else {
    CalculateVerticalNotBetween(word, bas, son, attempt);
  }
}

// Opens a new column within the block. With 8 columns and a block over 2 to 5, the word takes a
// column from 3 to 5 and the columns from there on move right. A block that reaches the right edge
// is pushed left instead. If it fills the whole width, or the word is too tall, the word goes into
// an existing stack.
void GenerateLetterMatrix::CalculateVerticalBetween(const Word& word, std::int32_t bas, std::int32_t son,
                                                    int attempt) {
  if (static_cast<std::int32_t>(word.size()) > m_.rows)
    return CalculateVerticalNotBetween(word, bas, son, attempt);
  if (son < m_.columns - 1) {
    PlaceVertical(Bottom(), Between(bas + 1, son), 1, word);
  } else if (bas >= 1) {
    PlaceVertical(Bottom(), Between(bas, son - 1), -1, word);
  } else {
    CalculateVerticalNotBetween(word, bas, son, attempt);
  }
}

// Inserts the word into a stack that has at least n free cells, trying one random column first and
// then the stretch from the left.
void GenerateLetterMatrix::CalculateVerticalNotBetween(const Word& word, std::int32_t bas, std::int32_t son,
                                                       int attempt) {
  const auto n = static_cast<std::int32_t>(word.size());
  const std::int32_t column = Between(bas, son);
  std::int32_t chosen = -1;
  if (StackTop(column) >= n) {
    chosen = column;
  } else {
    for (std::int32_t c = bas; c <= son && chosen < 0; ++c) {
      if (StackTop(c) >= n) chosen = c;
    }
  }
  // With the stack top at row 5 of 8, the last letter lands in rows 4 to 7: 4 puts the word on top
  // of the stack, 7 beneath all of it.
  if (chosen >= 0) return PlaceVertical(Between(StackTop(chosen) - 1, Bottom()), chosen, 0, word);
  if (attempt == 0) {
    CalculateHorizontal(word, 1);
  } else {
    TryPlaceVerticalIfAnyFreeColumn(word);
  }
}

// Swapping rather than copying: the column shifted out is free, and its
// contents end up in the new column, which is cleared next.
void GenerateLetterMatrix::ShiftColumn(std::int32_t from, std::int32_t to) {
  for (std::int32_t r = 0; r < m_.rows; ++r) Cell(r, to).swap(Cell(r, from));
}

// position 0: insert into the column's stack with the last letter at `row`;
// 1: open a new column there, pushing the columns right of it one step right;
// -1: open it there, pushing the columns left of it one step left;
// 2: write into the (free) column as it is. New columns are bottom-aligned.
void GenerateLetterMatrix::PlaceVertical(std::int32_t row, std::int32_t column, int position,
                                         const Word& word) {
  const auto n = static_cast<std::int32_t>(word.size());
  if (position == 0) {
    const std::int32_t top = StackTop(column);
    // Working from the top down, no letter is overwritten before it has moved. The caller has
    // checked that top is at least n, which keeps r - n from falling below 0.
    for (std::int32_t r = top; r <= row; ++r) Cell(r - n, column) = m_.At(r, column);
    for (std::int32_t i = 0; i < n; ++i) Cell(row - n + 1 + i, column) = word[static_cast<std::size_t>(i)];
    return;
  }
  if (position == 1) {
    // Starts at the outer edge so that each column moves into one already vacated; the opposite
    // order would carry a single column to the far end.
    for (std::int32_t c = m_.columns - 2; c >= column; --c) ShiftColumn(c, c + 1);
  } else if (position == -1) {
    for (std::int32_t c = 1; c <= column; ++c) ShiftColumn(c, c - 1);
  }
  for (std::int32_t r = 0; r < m_.rows; ++r) Cell(r, column).assign(1, '0');
  for (std::int32_t i = 0; i < n; ++i) Cell(Bottom() - n + 1 + i, column) = word[static_cast<std::size_t>(i)];
}

// The last resort: writes the word upright into an empty column directly beside a filled one,
// trying left neighbours first, and otherwise reports it as missing.
void GenerateLetterMatrix::TryPlaceVerticalIfAnyFreeColumn(const Word& word) {
  std::int32_t column = -1;
  if (m_.rows > 0 && static_cast<std::int32_t>(word.size()) <= m_.rows) {
    const std::int32_t bottom = Bottom();
    for (std::int32_t c = 0; c <= m_.columns - 3 && column < 0; ++c) {
      if (!Occupied(bottom, c) && Occupied(bottom, c + 1)) column = c;
    }
    for (std::int32_t c = m_.columns - 1; c >= 1 && column < 0; --c) {
      if (!Occupied(bottom, c) && Occupied(bottom, c - 1)) column = c;
    }
  }
  if (column >= 0) return PlaceVertical(Bottom(), column, 2, word);
  m_.log.emplace_back(kMissingBanner);
  m_.log.push_back(current_ + " KELİMESİ İÇİN HİÇ YER BULAMADIM");
  m_.log.emplace_back(kMissingBanner);
  // The caller's own text is reported, because the letters in word may have been reversed.
  m_.missing.push_back(current_);
}

void GenerateLetterMatrix::Centre() { CentreMatrix(m_); }

// Evens out the margins beside the block by moving all rows sideways together. Measuring the
// bottom row is enough, since each letter stands on a filled stack.
void CentreMatrix(GeneratedMatrix& m) {
  const std::int32_t bottom = m.rows - 1;
  if (bottom < 0) return;
  std::int32_t first = -1;
  std::int32_t last = -1;
  for (std::int32_t c = 0; c < m.columns; ++c) {
    if (m.At(bottom, c) != "0") {
      if (first < 0) first = c;
      last = c;
    }
  }
  if (first < 0) return;
  // Left margin minus right margin. Margins of 5 and 2 give 3 and a shift of 1, leaving 4 and 3; a
  // difference of 1 cannot be improved by whole columns.
  const std::int32_t d = first - (m.columns - 1 - last);
  if (d >= -1 && d <= 1) return;
  const std::int32_t shift = (d < 0 ? -d : d) / 2;
  std::vector<std::string> moved(m.cells.size(), "0");
  for (std::int32_t r = 0; r < m.rows; ++r) {
    for (std::int32_t c = 0; c < m.columns; ++c) {
      const std::int32_t target = d > 0 ? c - shift : c + shift;
      // The shift is at most half the wider margin, so only empty cells fall outside.
      if (target >= 0 && target < m.columns) {
        const std::int32_t cell = r * m.columns + target;
        moved[static_cast<std::size_t>(cell)] = m.At(r, c);
      }
    }
  }
  m.cells = std::move(moved);
}

}  // namespace pelorine::core

#include "core/shuffle_matrix.h"

#include <algorithm>
#include <optional>

namespace pelorine::core {
namespace {

// Layouts drawn for one shuffle before settling for one that repeats the old
// grid or has no word to swipe.
constexpr int kShuffleDraws = 8;

}  // namespace

bool AnyWordCheckable(const std::vector<std::string>& words, std::string_view language) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
    auto letters = LettersFromGridString(w);
    const auto n = static_cast<std::int32_t>(letters.size());
    return LetterGrid(1, n, std::move(letters)).CheckAtLeastOneWord({w}, language);
  });
}

ShufflePlan ShuffleMatrix(LetterGrid& grid, const std::vector<std::string>& kalanKelimeler,
                          std::string_view language, base::RandomSource& generator) {
  GenerateLetterMatrix matrixGenerator(generator);  // a new one each time, as nothing carries over
  ShufflePlan plan;
  plan.old_holdrealid = grid.holdrealid();
  plan.old_o_lettersToType = grid.ShownLetters();
  const auto playable = [&](const std::vector<std::string>& letters) {
    return LetterGrid(grid.constrow(), grid.constcolumn(), letters)
        .CheckAtLeastOneWord(kalanKelimeler, language);
  };
  // Words too short for the solvability check never make a layout unplayable.
  const bool anyTestable = AnyWordCheckable(kalanKelimeler, language);
  GeneratedMatrix matrix;
  std::optional<bool> lastPlayable;  // of the last draw, once checked
  for (int draw = 0; draw < kShuffleDraws; ++draw) {
    matrix = matrixGenerator.Generate(kalanKelimeler, grid.constrow(), grid.constcolumn(), language);
    plan.newLetters = MatrixToLetters(matrix);
    lastPlayable.reset();
    if (!matrix.missing.empty()) break;  // no draw does better than the packing
    if (plan.Changed() && (!anyTestable || *(lastPlayable = playable(plan.newLetters)))) break;
  }
  if (matrix.missing.empty() && anyTestable && !(lastPlayable ? *lastPlayable : playable(plan.newLetters))) {
    if (auto packed = PackWords(kalanKelimeler, grid.constrow(), grid.constcolumn(), language)) {
      plan.newLetters = MatrixToLetters(*packed);
    }
  }
  plan.flights = ShuffleFlights(plan.old_o_lettersToType, plan.newLetters);
  plan.log = matrix.log;
  plan.missing = matrix.missing;
  grid.DisableAll();
  return plan;
}

}  // namespace pelorine::core

#include "core/shuffle_matrix.h"

namespace pelorine::core {

ShufflePlan ShuffleMatrix(LetterGrid& grid, const std::vector<std::string>& kalanKelimeler,
                          std::string_view language, base::RandomSource& generator) {
  GenerateLetterMatrix matrixGenerator(generator);  // a new one each time, as nothing carries over
  const auto matrix = matrixGenerator.Generate(kalanKelimeler, grid.constrow(), grid.constcolumn(), language);
  ShufflePlan plan;
  plan.old_holdrealid = grid.holdrealid();
  plan.old_o_lettersToType = grid.ShownLetters();
  plan.newLetters = MatrixToLetters(matrix);
  plan.flights = ShuffleFlights(plan.old_o_lettersToType, plan.newLetters);
  plan.log = matrix.log;
  grid.DisableAll();
  return plan;
}

}  // namespace pelorine::core

// The content checks and text exports a level catalogue must pass before it
// ships. Each check walks the list in order, logs every finding to `log` and
// returns how many rules were broken (informational lines are not counted).
#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levels/core_bridge.h"

namespace pelorine::levels {

using Catalogue = std::vector<Logo>;
using Dictionary = WordList;

// Where a check writes: the developer log and the folder for report files.
struct CheckOutput {
  std::ostream& log;
  std::filesystem::path dir;
};

class CheckDatabaseErrors {
 public:
  // Grid checks. The row-column check also holds rows and columns to the
  // grid sizes the game plays (grid_limits.h).
  static std::size_t CheckGeneratedSetHaveAllWords(const Catalogue& list, std::ostream& log);
  static std::size_t CheckDatabaseRowColumnMuliplyEqualGeneratedSet(const Catalogue& list, std::ostream& log);
  static std::size_t CheckDatabaseLevelNumbers(const Catalogue& list, std::ostream& log);

  // Found-words panel checks. The five-row finder only points levels out.
  static std::size_t CheckWordsCountForFoundPanel(const Catalogue& list, std::ostream& log);
  static std::size_t findLEvelWithFoundWordsPanelFiveRow(const Catalogue& list, std::ostream& log);

  // Content and dictionary checks; these also write a report file.
  static Result<std::size_t> CheckDatabaseRules(const Catalogue& list, std::string_view user_language,
                                                const CheckOutput& out);
  static Result<std::size_t> CheckWordsAtDictionary(const Catalogue& list, const Dictionary& dictionary,
                                                    const CheckOutput& out);
  static Result<std::size_t> CheckDatabaseForSpellCheck(const Catalogue& list, std::string_view user_language,
                                                        const Dictionary& dictionary, const CheckOutput& out);

  // Checks of the derived daily list.
  static std::size_t CheckDailyPuzzleDateErrors(const Catalogue& daily, std::ostream& log);
  static std::size_t CheckDailyPuzzleLengthandEmptyChar(const Catalogue& daily, std::ostream& log);

  // Exports.
  static Status CreateTXTforDatabase(const Catalogue& list, const std::filesystem::path& dir);
  static Status CreateTXTforDailyPuzzle(const Catalogue& list, const std::filesystem::path& dir);
  static Status CreateTXTforDatabaseThai(const Catalogue& list, const std::filesystem::path& dir);
};

}  // namespace pelorine::levels

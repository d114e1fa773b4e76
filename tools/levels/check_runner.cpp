// Name-to-check dispatch for the check command.
#include "tools/levels/check_runner.h"

#include "core/daily_puzzle_list.h"

namespace pelorine::levels {

// Maps check names to the functions that carry them out and adds up their findings. A run first
// validates the names, then refuses an empty catalogue, then derives the daily list, and only then
// calls the checks in the order given. The name list serves both as the default selection for
// callers and as the test for a known name, so it and the dispatch chain must change together.
const std::vector<std::string>& CheckRunner::AllChecks() {
  static const std::vector<std::string> kNames{
      "CheckGeneratedSetHaveAllWords",
      "CheckDatabaseRowColumnMuliplyEqualGeneratedSet",
      "CheckDatabaseLevelNumbers",
      "CheckWordsCountForFoundPanel",
      "findLEvelWithFoundWordsPanelFiveRow",
      "CheckDatabaseRules",
      "CheckWordsAtDictionary",
      "CheckDatabaseForSpellCheck",
      "CheckDailyPuzzleDateErrors",
      "CheckDailyPuzzleLengthandEmptyChar",
  };
  return kNames;
}

Result<std::size_t> CheckRunner::Run(const std::vector<std::string>& names, const Catalogue& catalogue,
                                     std::string_view language, const Dictionary& dictionary,
                                     const CheckOutput& out) {
  // All names are tested before any check runs, so a misspelt last name cannot leave half a log or
  // some report files behind. It also means an unknown name is an error even when the catalogue is
  // empty.
  for (const auto& name : names) {
    bool known = false;
    for (const auto& candidate : AllChecks()) known = known || candidate == name;
    if (!known) return Error{"unknown check: " + name};
  }
  // Every check passes an empty list, yet the game cannot play one: refuse it
  // here rather than report a clean run ("the catalogue has no levels").
  if (catalogue.empty()) {
    out.log << "Katalogda hiç level yok\n";
    return std::size_t{1};
  }
  // Derived once and shared by the two daily checks; the others work on the catalogue itself.
  const auto daily = core::LoadDailyPuzzleList(catalogue);
  std::size_t broken = 0;
  for (const auto& name : names) {
    using C = CheckDatabaseErrors;
    Result<std::size_t> found = std::size_t{0};
    if (name == "CheckGeneratedSetHaveAllWords") {
      found = C::CheckGeneratedSetHaveAllWords(catalogue, out.log);
    } else if (name == "CheckDatabaseRowColumnMuliplyEqualGeneratedSet") {
      found = C::CheckDatabaseRowColumnMuliplyEqualGeneratedSet(catalogue, out.log);
    } else if (name == "CheckDatabaseLevelNumbers") {
      found = C::CheckDatabaseLevelNumbers(catalogue, out.log);
    } else if (name == "CheckWordsCountForFoundPanel") {
      found = C::CheckWordsCountForFoundPanel(catalogue, out.log);
    } else if (name == "findLEvelWithFoundWordsPanelFiveRow") {
      found = C::findLEvelWithFoundWordsPanelFiveRow(catalogue, out.log);
    } else if (name == "CheckDatabaseRules") {
      found = C::CheckDatabaseRules(catalogue, language, out);
    } else if (name == "CheckWordsAtDictionary") {
      found = C::CheckWordsAtDictionary(catalogue, dictionary, out);
    } else if (name == "CheckDatabaseForSpellCheck") {
      found = C::CheckDatabaseForSpellCheck(catalogue, language, dictionary, out);
    } else if (name == "CheckDailyPuzzleDateErrors") {
      found = C::CheckDailyPuzzleDateErrors(daily, out.log);
    } else {
      // Reached without testing the name, because the first loop lets through only names from
      // AllChecks. A name added there without a branch here would silently run this check.
      found = C::CheckDailyPuzzleLengthandEmptyChar(daily, out.log);
    }
    // An error ends the run at once: later checks are skipped and the sum so far is dropped.
    if (!found) return found.error();
    // Checks count in their own units, so one problem can add up more than once: two missing words
    // in one level give 2 from CheckWordsAtDictionary and 1 from CheckDatabaseForSpellCheck.
    broken += *found;
  }
  return broken;
}

}  // namespace pelorine::levels

// The check and export subcommands.
#include "tools/levels/catalogue_files.h"
#include "tools/levels/check_runner.h"
#include "tools/levels/commands.h"

namespace pelorine::levels {

// Runs the check and export subcommands on a catalogue file. Both load the catalogue first and
// return any failure as an Error; checking also needs a dictionary, either the named file or the
// shipped one for the language.
Result<int> RunCheck(const CheckOptions& options, std::ostream& log) {
  auto catalogue = CatalogueFiles::ReadCatalogue(options.catalogue);
  if (!catalogue) return catalogue.error();
  auto dictionary = options.dictionary.empty()
                        ? CatalogueFiles::ShippedDictionary(options.dataDir, options.language)
                        : CatalogueFiles::ReadDictionary(options.dictionary);
  if (!dictionary) return dictionary.error();
  const auto& names = options.checks.empty() ? CheckRunner::AllChecks() : options.checks;
  const CheckOutput out{log, options.outDir};
  auto broken = CheckRunner::Run(names, *catalogue, options.language, *dictionary, out);
  if (!broken) return broken.error();
  // Any number of findings becomes 1, so the result says whether rules were broken, not how many.
  return *broken == 0 ? 0 : 1;
}

Result<int> RunExport(const ExportOptions& options) {
  auto catalogue = CatalogueFiles::ReadCatalogue(options.catalogue);
  if (!catalogue) return catalogue.error();
  for (auto* exporter :
       {&CheckDatabaseErrors::CreateTXTforDatabase, &CheckDatabaseErrors::CreateTXTforDailyPuzzle,
        &CheckDatabaseErrors::CreateTXTforDatabaseThai}) {
    // The exporters run in turn and the first failure ends the loop, after the earlier ones have
    // already run.
    auto done = exporter(*catalogue, options.outDir);
    if (!done) return done.error();
  }
  return 0;
}

}  // namespace pelorine::levels

// pelorine-levels: checks, exports and builders of level catalogues.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/levels/catalogue_files.h"
#include "tools/levels/check_runner.h"
#include "tools/levels/commands.h"

namespace {

int Run(int argc, char** argv) {
  using namespace pelorine::levels;
  CLI::App app{"Checks, exports and builds level catalogues."};
  app.require_subcommand(1);

  CheckOptions check;
  auto* checkCommand = app.add_subcommand("check", "Run the catalogue checks; exit 1 when a rule is broken.");
  checkCommand->add_option("--lang", check.language, "language code of the catalogue")->required();
  checkCommand->add_option("--dict", check.dictionary,
                           "dictionary file (default: the shipped one of --lang)");
  checkCommand->add_option("--checks", check.checks, "checks to run, in this order (default: all)")
      ->delimiter(',');
  checkCommand->add_option("--out", check.outDir, "folder for the report files")->default_val(".");
  checkCommand->add_option("--data", check.dataDir, "shipped data folder")->default_val(PELORINE_DATA_DIR);
  checkCommand->add_option("CATALOGUE", check.catalogue, "catalogue JSON")->required();

  ExportOptions exportOptions;
  auto* exportCommand = app.add_subcommand("export", "Write the spreadsheet, daily and code-unit exports.");
  exportCommand->add_option("--out", exportOptions.outDir, "folder for the exports")->default_val(".");
  exportCommand->add_option("CATALOGUE", exportOptions.catalogue, "catalogue JSON")->required();

  DictOptions dict;
  auto* dictCommand = app.add_subcommand("dict", "Build a dictionary resource from word lists.");
  dictCommand->add_option("--lang", dict.language, "language code (selects the upper-casing rules)")
      ->required();
  dictCommand->add_option("--min", dict.minLength, "shortest word kept")->default_val(3);
  dictCommand->add_option("--max", dict.maxLength, "longest word kept (the largest grid side)")
      ->default_val(10);
  dictCommand->add_option("--out", dict.output, "dictionary file to write (.json or .json.gz)")->required();
  dictCommand->add_option("WORDLIST", dict.sources, "UTF-8 word lists, one word a line")->required();

  BuildOptions build;
  auto* buildCommand = app.add_subcommand("build", "Build a catalogue from quotes and a dictionary.");
  buildCommand->add_option("--lang", build.language, "language code")->required();
  buildCommand->add_option("--dict", build.dictionary, "dictionary file")->required();
  buildCommand->add_option("--quotes", build.quotes, "TSV of quote and attribution")->required();
  buildCommand->add_option("--levels", build.levels, "number of levels (default: every usable quote)");
  buildCommand->add_option("--seed", build.seed, "seed of the word choice and the grids")->default_val(1);
  buildCommand->add_option("--out", build.output, "catalogue file to write")->required();
  buildCommand->add_flag("--progress", build.progress, "progress bar on standard error");

  CLI11_PARSE(app, argc, argv);
  pelorine::Result<int> status = 0;
  if (*checkCommand) {
    status = RunCheck(check, std::cout);
  } else if (*exportCommand) {
    status = RunExport(exportOptions);
  } else if (*dictCommand) {
    status = RunDict(dict, std::cerr);
  } else {
    status = RunBuild(build, std::cout, std::cerr);
  }
  if (!status) {
    std::cerr << "pelorine-levels: " << status.error().message << '\n';
    return 2;
  }
  return *status;
}

}  // namespace

int main(int argc, char** argv) {
  // Only a programming error throws; say so rather than abort silently.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "pelorine-levels: internal error: " << e.what() << '\n';
    return 3;
  }
}

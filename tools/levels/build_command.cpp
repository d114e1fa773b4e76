// The build subcommand: quotes and a dictionary in, a checked catalogue out.
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "base/resources.h"
#include "core/generate_letter_matrix.h"
#include "tools/levels/catalogue_files.h"
#include "tools/levels/check_runner.h"
#include "tools/levels/commands.h"
#include "tools/levels/level_builder.h"

namespace pelorine::levels {
namespace {

// Turns a quotes file and a dictionary into a catalogue file in a fixed sequence: read both
// inputs, build the levels, run the full set of checks on the result in memory, and write only
// when no rule was broken. Failures to read, build or write come back as an Error, while broken
// rules give the value 1 and copy the check lines to the log. Grid making is passed to the builder
// as a callable, and progress goes to the status stream.
void DrawProgress(std::ostream& status, std::size_t done, std::size_t total) {
  constexpr std::size_t kWidth = 40;
  if (done != total && done % 25 != 0) return;
  // An empty total counts as a full bar, which also avoids dividing by zero; otherwise 25 of 100
  // fills 25 * 40 / 100 = 10 of the 40 cells.
  const std::size_t filled = total == 0 ? kWidth : done * kWidth / total;
  status << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] " << done << "/"
         << total << (done == total ? "\n" : "") << std::flush;
}

// Report files of a build's own checks go to a scratch folder, not the caller's.
class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("pelorine-levels-build-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // The overload taking an error_code reports failure instead of throwing, since an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would hold the same path, and whichever object died first would delete the folder under
  // the other.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

GridMaker CoreGridMaker(const std::string& language) {
  return [language](const std::vector<std::string>& words, std::int32_t row, std::int32_t column,
                    std::uint64_t seed) {
    // Each call seeds a fresh source, so a grid does not depend on how many were made before it.
    base::SeededRandom bytes(seed);
    core::GenerateLetterMatrix generator(bytes);
    auto matrix = generator.Generate(words, row, column, language);
    // Words that found no place make the whole grid void; the empty vector tells the caller so.
    if (!matrix.missing.empty()) return std::vector<std::string>{};
    return std::move(matrix.cells);
  };
}

Result<int> RunBuild(const BuildOptions& options, std::ostream& log, std::ostream& status) {
  auto dictionary = CatalogueFiles::ReadDictionary(options.dictionary);
  if (!dictionary) return dictionary.error();
  const auto tsv = base::ReadFile(options.quotes);
  if (!tsv) return Error{"cannot read " + options.quotes};
  auto quotes = LevelBuilder::ParseQuotes(*tsv);
  if (!quotes) return quotes.error();
  // Must come before the casts to size_t below, where -1 would turn into an enormous count.
  if (options.levels < 0) return Error{"--levels must not be negative"};

  const LevelBuilder builder(options.language, *dictionary, CoreGridMaker(options.language), options.seed);
  std::function<void(std::size_t, std::size_t)> progress;
  if (options.progress)
    progress = [&status](std::size_t done, std::size_t total) { DrawProgress(status, done, total); };
  auto catalogue = builder.Build(*quotes, static_cast<std::size_t>(options.levels), progress);
  if (!catalogue) return catalogue.error();
  if (options.levels > 0 && catalogue->size() < static_cast<std::size_t>(options.levels)) {
    return Error{"only " + std::to_string(catalogue->size()) + " usable quotes for " +
                 std::to_string(options.levels) + " levels"};
  }

  // A catalogue that breaks a rule is never written.
  const ScratchFolder scratch;
  // The check lines are held back here, so a build that passes leaves nothing of them in the
  // caller's log.
  std::ostringstream checkLog;
  auto broken = CheckRunner::Run(CheckRunner::AllChecks(), *catalogue, options.language, *dictionary,
                                 {checkLog, scratch.path()});
  if (!broken) return broken.error();
  if (*broken > 0) {
    log << checkLog.str();
    return 1;
  }
  auto written = CatalogueFiles::Write(options.output, CatalogueFiles::CatalogueJson(*catalogue));
  if (!written) return written.error();
  status << options.output << ": " << catalogue->size() << " levels\n";
  return 0;
}

}  // namespace pelorine::levels

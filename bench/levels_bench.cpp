// Speed of the level tools on the shipped English content: every check on a
// 10,000-level catalogue, and building 1,200 levels with their checks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <ostream>
#include <streambuf>

#include "tools/levels/catalogue_files.h"
#include "tools/levels/check_runner.h"
#include "tools/levels/level_builder.h"

namespace {

using namespace pelorine::levels;

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

struct Content {
  Catalogue catalogue;
  Dictionary dictionary;
};

const Content& English() {
  static const Content content = [] {
    const std::filesystem::path data = PELORINE_DATA_DIR;
    auto catalogue = CatalogueFiles::ReadCatalogue(data / "database/LogoListEN.json");
    auto dictionary = CatalogueFiles::ShippedDictionary(data, "en");
    if (!catalogue || !dictionary) std::abort();
    return Content{std::move(catalogue.value()), std::move(dictionary.value())};
  }();
  return content;
}

void BM_CheckTenThousandLevels(benchmark::State& state) {
  const auto& english = English();
  Catalogue big;
  while (big.size() < 10000) {
    for (const auto& logo : english.catalogue) {
      if (big.size() == 10000) break;
      big.push_back(logo);
      big.back().level = static_cast<std::int32_t>(big.size());
    }
  }
  const auto reports = std::filesystem::temp_directory_path() / "pelorine-levels-bench";
  std::filesystem::create_directories(reports);
  NullBuffer buffer;
  std::ostream log(&buffer);
  while (state.KeepRunning()) {
    auto broken = CheckRunner::Run(CheckRunner::AllChecks(), big, "en", english.dictionary, {log, reports});
    benchmark::DoNotOptimize(broken);
  }
  std::filesystem::remove_all(reports);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10000);
}
BENCHMARK(BM_CheckTenThousandLevels)->Unit(benchmark::kMillisecond);

void BM_BuildTwelveHundredLevels(benchmark::State& state) {
  const auto& english = English();
  std::vector<QuoteSource> quotes;
  for (const auto& logo : english.catalogue) quotes.push_back({logo.quote, logo.subject});
  const LevelBuilder builder("en", english.dictionary, CoreGridMaker("en"), 2020);
  while (state.KeepRunning()) {
    auto catalogue = builder.Build(quotes, 1200);
    benchmark::DoNotOptimize(catalogue);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1200);
}
BENCHMARK(BM_BuildTwelveHundredLevels)->Unit(benchmark::kMillisecond);

}  // namespace

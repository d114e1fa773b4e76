// pelorine-analytics: reads the analytics.jsonl the game writes and shows it
// as a table.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <string>

#include "base/resources.h"
#include "tools/analytics/summary.h"

namespace {

int Run(int argc, char** argv) {
  CLI::App app{"Summarize a Pelorine analytics.jsonl file"};
  app.require_subcommand(1);
  std::string file;
  auto* summary = app.add_subcommand("summary", "events per name and per day, levels completed, coins");
  summary->add_option("FILE", file)->required();
  CLI11_PARSE(app, argc, argv);

  const auto text = pelorine::base::ReadRegularFile(file, pelorine::base::kMaxReadFileBytes);
  if (!text) {
    fmt::print(stderr, "pelorine-analytics: {}\n", text.error().message);
    return 1;
  }
  const pelorine::tools::EventSummary result = pelorine::tools::Summarize(*text);
  fmt::print("{}", pelorine::tools::FormatSummary(result));
  for (const std::string& line : result.skipped) fmt::print(stderr, "{}:{}\n", file, line);
  return result.skipped.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    fmt::print(stderr, "pelorine-analytics: {}\n", e.what());
    return 1;
  }
}

#include "tools/analytics/summary.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <algorithm>
#include <array>

namespace pelorine::tools {
namespace {

// The daily puzzle's month milestones and the coins each pays.
constexpr std::array<std::pair<std::string_view, int>, 4> kMilestoneCoins{{
    {"DAILY_PUZZLE_2GUN", 25},
    {"DAILY_PUZZLE_10GUN", 50},
    {"DAILY_PUZZLE_20GUN", 100},
    {"DAILY_PUZZLE_30GUN", 500},
}};

std::int64_t CoinsOf(std::string_view name) {
  for (const auto& [event, coins] : kMilestoneCoins) {
    if (event == name) return coins;
  }
  return 0;
}

}  // namespace

EventSummary Summarize(std::string_view jsonLines) {
  EventSummary summary;
  simdjson::dom::parser parser;
  int number = 0;
  while (!jsonLines.empty()) {
    const auto end = jsonLines.find('\n');
    const std::string_view line = jsonLines.substr(0, end);
    jsonLines.remove_prefix(end == std::string_view::npos ? jsonLines.size() : end + 1);
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    const auto skip = [&](std::string_view why) {
      summary.skipped.push_back(fmt::format("{}: {}", number, why));
    };
    simdjson::dom::element root;
    if (parser.parse(line.data(), line.size()).get(root) != simdjson::SUCCESS) {
      skip("not JSON");
      continue;
    }
    std::string_view name;
    std::string_view kind = "analytics";
    if (root["name"].get_string().get(name) != simdjson::SUCCESS || name.empty()) {
      skip("no event name");
      continue;
    }
    if (root["kind"].get_string().get(kind) != simdjson::SUCCESS) kind = "analytics";
    std::string_view time;
    std::string day = "(no time)";
    if (root["time"].get_string().get(time) == simdjson::SUCCESS && time.size() >= 10)
      day = std::string(time.substr(0, 10));
    DaySummary& today = summary.perDay[day];
    ++summary.events;
    ++today.events;
    ++summary.perName[kind == "attribution" ? fmt::format("attribution: {}", name) : std::string(name)];
    if (kind != "analytics") continue;
    if (name == "level_up") {
      ++summary.levelsCompleted;
      ++today.levelsCompleted;
      std::int64_t level = 0;
      if (root["parameters"]["level"].get_int64().get(level) == simdjson::SUCCESS)
        summary.highestLevel = std::max(summary.highestLevel, level);
    }
    const std::int64_t coins = CoinsOf(name);
    summary.coinsEarned += coins;
    today.coinsEarned += coins;
  }
  return summary;
}

std::string FormatSummary(const EventSummary& summary) {
  std::size_t width = 5;
  for (const auto& [name, count] : summary.perName) width = std::max(width, name.size());
  std::string out =
      fmt::format("{} events, {} levels completed (highest level {}), {} coins earned\n\n", summary.events,
                  summary.levelsCompleted, summary.highestLevel, summary.coinsEarned);
  out += fmt::format("{:<{}}  {:>6}\n", "event", width, "count");
  for (const auto& [name, count] : summary.perName) out += fmt::format("{:<{}}  {:>6}\n", name, width, count);
  out += fmt::format("\n{:<10}  {:>6}  {:>16}  {:>12}  {:>11}\n", "day", "events", "levels completed",
                     "coins earned", "coins spent");
  for (const auto& [day, d] : summary.perDay) {
    out += fmt::format("{:<10}  {:>6}  {:>16}  {:>12}  {:>11}\n", day, d.events, d.levelsCompleted,
                       d.coinsEarned, "-");
  }
  out += fmt::format("{:<10}  {:>6}  {:>16}  {:>12}  {:>11}\n", "all", summary.events,
                     summary.levelsCompleted, summary.coinsEarned, "-");
  out +=
      "\nCoins earned counts the daily milestones, the only events that name coins; no event reports\n"
      "coins spent, so that column stays empty.\n";
  if (!summary.skipped.empty())
    out += fmt::format("{} lines skipped (not events).\n", summary.skipped.size());
  return out;
}

}  // namespace pelorine::tools

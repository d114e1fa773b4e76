// What a player or a developer wants to know from an analytics.jsonl file,
// as a table: events per name and per day, levels completed, coins earned
// and spent.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelorine::tools {

struct DaySummary {
  int events = 0;
  int levelsCompleted = 0;
  std::int64_t coinsEarned = 0;
};

struct EventSummary {
  std::map<std::string, int> perName;        // "attribution: …" for attribution events
  std::map<std::string, DaySummary> perDay;  // "yyyy-MM-dd", or "(no time)"
  int events = 0;
  int levelsCompleted = 0;           // "level_up" events
  std::int64_t highestLevel = 0;     // the highest "level" of those
  std::int64_t coinsEarned = 0;      // the coins the events name (daily milestones)
  std::vector<std::string> skipped;  // "LINE: why" for lines that are no event
};

// Reads JSON lines; a line that is not an event is skipped and named, the
// rest still counts.
[[nodiscard]] EventSummary Summarize(std::string_view jsonLines);
[[nodiscard]] std::string FormatSummary(const EventSummary& summary);

}  // namespace pelorine::tools

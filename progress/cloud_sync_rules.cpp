#include "progress/cloud_sync_rules.h"

#include <array>
#include <charconv>

namespace pelorine::progress {

namespace {

std::optional<std::int32_t> ParseInt(std::string_view text) {
  std::int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Three non-negative decimal integers joined by "x", as the save keeps it.
bool IsRevenueText(std::string_view text) {
  int parts = 0;
  for (std::size_t start = 0;; ++parts) {
    const auto x = text.find('x', start);
    const auto part = text.substr(start, x == std::string_view::npos ? std::string_view::npos : x - start);
    const auto value = ParseInt(part);
    if (!value || *value < 0) return false;
    if (x == std::string_view::npos) return parts == 2;
    start = x + 1;
  }
}

}  // namespace

std::string FormatCloudRow(const CloudRow& row) {
  return std::to_string(row.level) + "," + std::to_string(row.coin) + "," + std::to_string(row.freeSearch) +
         "," + std::to_string(row.freeShuffle) + "," + std::to_string(row.freeHint);
}

std::optional<CloudRow> ParseCloudRow(std::string_view text) {
  std::array<std::int32_t, 5> values{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto comma = text.find(',', start);
    const bool last = i + 1 == values.size();
    if (last != (comma == std::string_view::npos)) return std::nullopt;
    const auto value = ParseInt(text.substr(start, last ? std::string_view::npos : comma - start));
    if (!value) return std::nullopt;
    values[i] = *value;
    start = comma + 1;
  }
  return CloudRow{values[0], values[1], values[2], values[3], values[4]};
}

bool IsCloudUploadLevel(int completedLevel) {
  const int next = completedLevel + 1;
  if (completedLevel <= 100) return completedLevel > 0 && next % 10 == 0;
  return completedLevel >= 103 && next % 50 == 0;
}

CloudDecision DecideOnCloudData(const CloudValues& data, std::string_view language, std::int32_t localLevel) {
  const auto entry = data.find(language);
  if (entry == data.end()) return {CloudDecision::Kind::kUpload, {}, {}};
  const auto row = ParseCloudRow(entry->second);
  if (!row) return {CloudDecision::Kind::kUnreadable, {}, {}};
  if (localLevel >= row->level) return {CloudDecision::Kind::kNothing, *row, {}};
  const auto revenue = data.find(kCloudRevenueKey);
  // A revenue text the save could not read back counts as none.
  std::string text =
      revenue != data.end() && IsRevenueText(revenue->second) ? revenue->second : std::string(kNewRevenue);
  return {CloudDecision::Kind::kOffer, *row, std::move(text)};
}

}  // namespace pelorine::progress

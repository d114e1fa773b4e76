// What travels to the cloud and back: a language's row as five numbers, the
// revenue text, the levels whose completion uploads, and what an answer of
// the cloud means for the device.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pelorine::progress {

inline constexpr std::string_view kCloudRevenueKey = "revenue";
inline constexpr std::string_view kNewRevenue = "0x0x0";

// level, coin, free_search, free_shuffle, free_hint.
struct CloudRow {
  std::int32_t level = 0, coin = 0, freeSearch = 0, freeShuffle = 0, freeHint = 0;
  bool operator==(const CloudRow&) const = default;
};

// "57,1240,3,2,2".
std::string FormatCloudRow(const CloudRow& row);
// Five 32-bit decimal integers joined by ","; nullopt for anything else.
std::optional<CloudRow> ParseCloudRow(std::string_view text);

// Completing main-sequence level n uploads at 9, 19, …, 99 and 149, 199, ….
bool IsCloudUploadLevel(int completedLevel);

// What the device does with the cloud's data for one language.
struct CloudDecision {
  enum class Kind {
    kUpload,     // the cloud has no entry for the language: send the device's
    kNothing,    // the device is as far or further
    kOffer,      // the cloud is further: show the choice
    kUnreadable  // the entry is not five numbers: leave both alone
  };
  Kind kind = Kind::kNothing;
  CloudRow cloud;
  std::string revenue;  // for kOffer
};

using CloudValues = std::map<std::string, std::string, std::less<>>;
CloudDecision DecideOnCloudData(const CloudValues& data, std::string_view language, std::int32_t localLevel);

}  // namespace pelorine::progress

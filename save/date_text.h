// The save record's date texts and the civil arithmetic on them.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/local_clock.h"

namespace pelorine::save {

// "yyyy-MM-dd".
std::string FormatDate(const base::LocalDateTime& t);
// "yyMMddHHmm" (two-digit year of the 2000s).
std::string FormatMinuteStamp(const base::LocalDateTime& t);
// Strict "yyyy-MM-dd" of a real calendar day.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text);
// Strict "yyMMddHHmm" of a real time; the minutes since the civil epoch.
std::optional<int64_t> ParseMinuteStamp(std::string_view text);
// Minutes since the civil epoch, seconds dropped (local time, no zone shifts).
int64_t MinuteOf(const base::LocalDateTime& t);
std::chrono::sys_days DayOf(const base::LocalDateTime& t);

}  // namespace pelorine::save

// Texts of the game's own keys (text_keys::kGameKeys below), kept out of the three
// tables so that those stay exactly as given.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pelorine::texts {

// Keys of our own, beside text_keys (whose list matches the tables exactly).
namespace text_keys {
inline constexpr std::string_view kNoLevels = "no_levels";  // home, when a language's levels fail to load
// the daily calendar, when the language's daily list has no puzzle for the day
inline constexpr std::string_view kDailyNoPuzzle = "daily_no_puzzle";
// settings: the entry that shows where the game's data comes from and its licences
inline constexpr std::string_view kAboutLicences = "about_licences";
inline constexpr std::array kGameKeys{kNoLevels, kDailyNoPuzzle, kAboutLicences};
}  // namespace text_keys

// The text of one of our own keys in each language with a table; any other
// language reads English. nullopt for any key not in kGameKeys.
[[nodiscard]] std::optional<std::string_view> GameText(std::string_view key,
                                                       std::string_view language) noexcept;

}  // namespace pelorine::texts

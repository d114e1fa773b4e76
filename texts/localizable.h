// The one text lookup of the game: picks the table of the interface language
// and falls back for languages that have none.
#pragma once

#include <string>
#include <string_view>

namespace pelorine::texts {

// Stateless; each controller holds one (lclz).
class Localizable {
 public:
  // What every text reads in a language without an interface translation.
  static constexpr std::string_view kNoTranslation = "error :(";

  // "tr", "en" and "ru" answer from their tables; any other language gets the
  // coin amounts (they are numbers, not words) and kNoTranslation for the rest.
  // The game's own keys (game_texts.h) answer in every language.
  // The view points into static storage; the lookup allocates nothing.
  [[nodiscard]] std::string_view getString(std::string_view key, std::string_view language) const noexcept;
};

// The retention gift message. Its text names the old economy's 100 coins; the
// optimized economy pays 25, so every "100" reads "25" there.
[[nodiscard]] std::string RetentionGiftText(const Localizable& lclz, std::string_view language,
                                            bool optimizedEconomy);

}  // namespace pelorine::texts

// The base text table: Turkish interface texts plus the rows every language
// shares (language names, consent texts, coin amounts).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "texts/text_table.h"

namespace pelorine::texts {

class StringsTR {
 public:
  // What every table answers for a key the game does not have.
  static constexpr std::string_view kUnknownKey = "error";

  // The key's text, or kUnknownKey.
  [[nodiscard]] static std::string_view getString(std::string_view key) noexcept;

  // The decimal text of a coin amount or price key; nullopt for any other key.
  [[nodiscard]] static std::optional<std::string_view> CoinAmount(std::string_view key) noexcept;

  // Every row in written order.
  [[nodiscard]] static std::span<const TextEntry> Rows() noexcept;
  [[nodiscard]] static std::span<const TextEntry> CoinAmountRows() noexcept;
};

}  // namespace pelorine::texts

// The Russian text table: translations of the interface texts and the month
// names after a day number, over the base table.
#pragma once

#include <span>
#include <string_view>

#include "texts/text_table.h"

namespace pelorine::texts {

class StringsRU {
 public:
  // The Russian text, else the base table's, else "error".
  [[nodiscard]] static std::string_view getString(std::string_view key) noexcept;

  // Only the rows this table holds itself, in written order: the translations,
  // then the keys no other table has.
  [[nodiscard]] static std::span<const TextEntry> OwnRows() noexcept;
};

}  // namespace pelorine::texts

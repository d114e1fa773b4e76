// Lookups in the base text table.
#include "texts/strings_tr.h"

#include "texts/strings_tr_rows.h"

namespace pelorine::texts {
namespace {

constexpr TextTable kTable{base_rows::kAll};
constexpr TextTable kCoinTable{base_rows::kCoinAmounts};

}  // namespace

std::string_view StringsTR::getString(std::string_view key) noexcept {
  const TextEntry* row = kTable.Find(key);
  return row != nullptr ? row->text : kUnknownKey;
}

std::optional<std::string_view> StringsTR::CoinAmount(std::string_view key) noexcept {
  const TextEntry* row = kCoinTable.Find(key);
  if (row == nullptr) return std::nullopt;
  return row->text;
}

std::span<const TextEntry> StringsTR::Rows() noexcept { return kTable.Rows(); }

std::span<const TextEntry> StringsTR::CoinAmountRows() noexcept { return kCoinTable.Rows(); }

}  // namespace pelorine::texts

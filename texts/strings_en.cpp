// English texts. The lookup table is the base table with the English rows
// laid over it, so a fallback costs no second lookup.
#include "texts/strings_en.h"

#include "texts/strings_en_rows.h"
#include "texts/strings_tr.h"

namespace pelorine::texts {
namespace {

constexpr TextTable kTable{en_rows::kOverBase};

}  // namespace

std::string_view StringsEN::getString(std::string_view key) noexcept {
  const TextEntry* row = kTable.Find(key);
  return row != nullptr ? row->text : StringsTR::kUnknownKey;
}

std::span<const TextEntry> StringsEN::OwnRows() noexcept { return en_rows::kTranslated; }

}  // namespace pelorine::texts

#include "shell/language_list.h"

namespace pelorine::shell {

namespace {

bool InList(int index) { return index >= 0 && index < static_cast<int>(kLanguageButtonCodes.size()); }

}  // namespace

std::string_view LanguageCodeForButton(int index) {
  return InList(index) ? kLanguageButtonCodes[static_cast<std::size_t>(index)] : std::string_view("en");
}

std::string_view LanguageButtonLabel(const texts::Localizable& lclz, int index) {
  if (!InList(index)) return {};
  return lclz.getString(texts::text_keys::kLanguageLabels[static_cast<std::size_t>(index)], "tr");
}

}  // namespace pelorine::shell

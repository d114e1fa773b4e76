// The 33 buttons of the language list: which content language each selects
// and what its label reads.
#pragma once

#include <array>
#include <string_view>

#include "texts/localizable.h"
#include "texts/text_keys.h"

namespace pelorine::shell {

inline constexpr std::array<std::string_view, 33> kLanguageButtonCodes{
    "tr", "es", "en", "ja", "ru", "it", "fr", "de", "nl", "pt", "hu", "ar", "id", "pl", "cs", "uk", "no",
    "sv", "el", "fi", "da", "ko", "ro", "he", "ms", "th", "sk", "sl", "fa", "bg", "lt", "ky", "sr"};
static_assert(kLanguageButtonCodes.size() == texts::text_keys::kLanguageLabels.size());

// The code of button `index`; "en" for an index outside the list.
std::string_view LanguageCodeForButton(int index);

// The label of button `index`. Every language name reads the same in every
// interface language, so it is looked up in the base table: a player whose
// language has no interface texts still sees real names, not "error :(".
// Right-to-left labels stay in logical order; the text renderer lays them out.
std::string_view LanguageButtonLabel(const texts::Localizable& lclz, int index);

}  // namespace pelorine::shell

/*
 * Maps a language code to the two resource paths it loads, from one fixed table. Callers walk the
 * whole table as a span or look up a single code, which scans the same entries. Nothing here opens
 * the paths or checks that they exist.
 */
#include "core/language_resources.h"

#include <array>

namespace pelorine::core {

namespace {
// Paths are written out because they do not always follow from the code: "sr" gives LogoListHR.
// The array size must grow with the list.
constexpr std::array<LanguageResources, 33> kTable = {{
    {"ar", "database/LogoListAR", "wordlists/ar"}, {"bg", "database/LogoListBG", "wordlists/bg"},
    {"cs", "database/LogoListCS", "wordlists/cs"}, {"da", "database/LogoListDA", "wordlists/da"},
    {"de", "database/LogoListDE", "wordlists/de"}, {"el", "database/LogoListEL", "wordlists/el"},
    {"en", "database/LogoListEN", "wordlists/en"}, {"es", "database/LogoListES", "wordlists/es"},
    {"fa", "database/LogoListFA", "wordlists/fa"}, {"fi", "database/LogoListFI", "wordlists/fi"},
    {"fr", "database/LogoListFR", "wordlists/fr"}, {"he", "database/LogoListHE", "wordlists/he"},
    {"hu", "database/LogoListHU", "wordlists/hu"}, {"id", "database/LogoListID", "wordlists/id"},
    {"it", "database/LogoListIT", "wordlists/it"}, {"ja", "database/LogoListJA", "wordlists/ja"},
    {"ko", "database/LogoListKO", "wordlists/ko"}, {"ky", "database/LogoListAZ", "wordlists/az"},
    {"lt", "database/LogoListLT", "wordlists/lt"}, {"ms", "database/LogoListMS", "wordlists/ms"},
    {"nl", "database/LogoListNL", "wordlists/nl"}, {"no", "database/LogoListNO", "wordlists/no"},
    {"pl", "database/LogoListPL", "wordlists/pl"}, {"pt", "database/LogoListPT", "wordlists/pt"},
    {"ro", "database/LogoListRO", "wordlists/ro"}, {"ru", "database/LogoListRU", "wordlists/ru"},
    {"sk", "database/LogoListSK", "wordlists/sk"}, {"sl", "database/LogoListSL", "wordlists/sl"},
    {"sr", "database/LogoListHR", "wordlists/hr"}, {"sv", "database/LogoListSV", "wordlists/sv"},
    {"th", "database/LogoListTH", "wordlists/th"}, {"tr", "database/LogoListTR", "wordlists/tr"},
    {"uk", "database/LogoListUK", "wordlists/uk"},
}};
}  // namespace

std::span<const LanguageResources> ContentLanguages() { return kTable; }

// Compares exactly, so "EN" or "en-US" gives nullopt. The entry is copied, but its views point at
// string literals and stay valid for the whole run.
std::optional<LanguageResources> ResourcesForLanguage(std::string_view code) {
  for (const auto& entry : kTable) {
    if (entry.code == code) return entry;
  }
  return std::nullopt;
}

}  // namespace pelorine::core

// The 33 content languages and the catalogue and dictionary each one loads.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pelorine::core {

// Resource paths without extension; "ky" and "sr" borrow the AZ and HR content.
struct LanguageResources {
  std::string_view code;
  std::string_view catalogue;   // "database/LogoList" + upper-case code
  std::string_view dictionary;  // "wordlists/" + lower-case code
};

// The table in order; paths are only ever taken from here, never built from input.
std::span<const LanguageResources> ContentLanguages();

// Resources of a code; nullopt for a code outside the table.
std::optional<LanguageResources> ResourcesForLanguage(std::string_view code);

}  // namespace pelorine::core

// The home panel's line for a language whose levels could not be loaded.
#pragma once

#include <string_view>

namespace pelorine::core {

// Turkish, English and Russian have it; other interface languages read English.
constexpr std::string_view NoLevelsText(std::string_view language) {
  if (language == "tr") return "Bu dilde henüz bölüm yok.";
  if (language == "ru") return "На этом языке пока нет уровней.";
  return "This language has no levels yet.";
}

}  // namespace pelorine::core

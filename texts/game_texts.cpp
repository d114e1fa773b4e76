#include "texts/game_texts.h"

namespace pelorine::texts {

std::optional<std::string_view> GameText(std::string_view key, std::string_view language) noexcept {
  if (key == text_keys::kNoLevels) {
    if (language == "tr") return "Bu dilde henüz bölüm yok.";
    if (language == "ru") return "На этом языке пока нет уровней.";
    return "This language has no levels yet.";
  }
  return std::nullopt;
}

}  // namespace pelorine::texts

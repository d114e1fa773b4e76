// Language dispatch over the three text tables.
#include "texts/localizable.h"

#include "texts/game_texts.h"
#include "texts/strings_en.h"
#include "texts/strings_ru.h"
#include "texts/strings_tr.h"
#include "texts/text_keys.h"

namespace pelorine::texts {

std::string_view Localizable::getString(std::string_view key, std::string_view language) const noexcept {
  if (const auto own = GameText(key, language)) return *own;
  if (language == "tr") return StringsTR::getString(key);
  if (language == "en") return StringsEN::getString(key);
  if (language == "ru") return StringsRU::getString(key);
  return StringsTR::CoinAmount(key).value_or(kNoTranslation);
}

std::string RetentionGiftText(const Localizable& lclz, std::string_view language, bool optimizedEconomy) {
  std::string text{lclz.getString(text_keys::kRetentionGift, language)};
  if (!optimizedEconomy) return text;
  constexpr std::string_view kOld = "100";
  constexpr std::string_view kNew = "25";
  for (std::size_t at = text.find(kOld); at != std::string::npos; at = text.find(kOld, at + kNew.size())) {
    text.replace(at, kOld.size(), kNew);
  }
  return text;
}

}  // namespace pelorine::texts

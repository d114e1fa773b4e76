// The lookups every part of the game scene shares, answered by GamePage.
#include "game/game_part.h"

#include <charconv>

#include "game/game_page.h"

namespace pelorine::game {

// The page caches misses as well, so a null answer is repeated without a new search.
engine::Node* GamePart::W(std::string_view name) const { return page_.Widget(name); }
std::string GamePart::Text(std::string_view key) const { return page_.Text(key); }
int GamePart::Amount(std::string_view key) const {
  const std::string text = Text(key);
  int value = 0;
  // Parsing stops at the first non-digit, so "1,000" gives 1; no leading number, or one too big
  // for int, leaves 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
const std::string& GamePart::Language() const { return page_.Flow().user_language; }
// Channels 0 and 5 follow the music setting, the others the sound setting.
void GamePart::PlaySound(int channel, std::string_view clip) const { page_.PlaySound(channel, clip); }
void GamePart::Logged(const Status& status) const { page_.Logged(status); }

}  // namespace pelorine::game

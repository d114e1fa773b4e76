// The boosters of GamePage: finder, shuffle, the bonus-word bucket and its
// payout, the free-count badges and the idle nudge of the finder.
#include <charconv>
#include <random>

#include "core/random_draws.h"
#include "game/game_page.h"
#include "progress/booster_rules.h"
#include "texts/text_keys.h"

namespace pelorine::game {
namespace {

// Carries out the booster presses on the game page itself. Prices come from text entries, which
// ParseAmount turns into numbers: it reads a leading number and gives 0 when there is none, so
// "120" gives 120. A finder or shuffle press checks input and means first, changes the grid, then
// pays with a free use or coins and redraws the badges. The finder keeps its target in boosters_
// between presses, and the bucket's opening and closing work on the same kova widgets.
int ParseAmount(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// Read from the texts at each call, so a change of iapOptimized_ reaches the next badge refresh
// and the next payment.
int GamePage::SearchPrice() const { return ParseAmount(Text(progress::SearchLetterPriceKey(iapOptimized_))); }
int GamePage::ShufflePrice() const { return ParseAmount(Text(progress::ShufflePriceKey(iapOptimized_))); }

// A free count of one or more shows the badge; none shows the price.
void GamePage::SetBoosterBadges() {
  // The two panel conditions are exact opposites, so one panel shows and the other hides. Both
  // texts are written either way, and a missing widget is skipped.
  const auto badge = [this](const char* freePanel, const char* freeText, const char* pricePanel,
                            const char* priceText, int count, int price) {
    if (engine::Node* panel = W(freePanel)) panel->SetActive(count > 0);
    if (engine::Node* text = W(freeText)) text->SetText(std::to_string(count));
    if (engine::Node* panel = W(pricePanel)) panel->SetActive(count <= 0);
    if (engine::Node* text = W(priceText)) text->SetText(std::to_string(price));
  };
  badge("searchLetterFreePanel", "searchLetterFreeText", "searchLetterPricePanel", "searchLetterCoinText",
        boosters_.freesearchcount, SearchPrice());
  badge("shuffleFreePanel", "shuffleFreeText", "shufflePricePanel", "shuffleCoinText",
        boosters_.freeshufflecount, ShufflePrice());
}

void GamePage::SearchLetterButtonClick() {
  if (!ReadyForSwipe()) return;
  PlaySound(1, "sounds/buttonSound");
  auto& save = context_.saveManager;
  // Tested before a target is looked for, so a refused press leaves the marks and the index as
  // they were.
  if (!progress::CanAfford(boosters_.freesearchcount, save.getUserCoin(flow_.user_language), SearchPrice())) {
    showWarning(Text(texts::text_keys::kNocoins), 3);
    OpenShop();
    return;
  }
  auto& target = boosters_.buldumkelimebuttonid;
  auto& index = boosters_.buldumkelimebuttonidindex;
  // A new search happens only at index 0; later presses walk along the stored tiles until all are
  // marked, and then return before paying.
  if (index == 0) {
    target = progress::FindFinderTarget(gridView_.grid, words_.kalanKelimeler, flow_.user_language);
    if (target.empty()) return;
  } else if (static_cast<std::size_t>(index) >= target.size()) {
    return;
  }
  gridView_.LetterButton[static_cast<std::size_t>(target[static_cast<std::size_t>(index)])]->image.sprite =
      "images/tile_orange";
  // index is a reference into boosters_, so the progress lasts until the next press.
  ++index;
  SearchLetterButtonUcretAl();
}

// Pays for one finder use. A failed save is logged and the screen shows what
// the record in memory holds; false tells the caller the file did not follow.
bool GamePage::SearchLetterButtonUcretAl() {
  auto& save = context_.saveManager;
  const std::string& language = flow_.user_language;
  save::Status saved;
  // With a free count of 2 the use leaves 1 and the coins untouched; with 0 the price is taken off
  // the coins and the coin text is refreshed.
  if (boosters_.freesearchcount <= 0) {
    saved = save.updateUserCoin(-SearchPrice(), language);
    SetCoinText();
  } else {
    saved = save.updateUserFreeSearch(-1, language);
    boosters_.freesearchcount = save.getUserFreeSearch(language);
  }
  SetBoosterBadges();
  const bool ok = saved.ok();
  Logged(saved);
  return ok;
}

void GamePage::ShuffleButtonClick() {
  if (!ReadyForSwipe()) return;
  PlaySound(1, "sounds/buttonSound");
  auto& save = context_.saveManager;
  const std::string& language = flow_.user_language;
  if (!progress::CanAfford(boosters_.freeshufflecount, save.getUserCoin(language), ShufflePrice())) {
    showWarning(Text(texts::text_keys::kNocoins), 3);
    OpenShop();
    return;
  }
  for (const std::int32_t tile : boosters_.buldumkelimebuttonid) {
    gridView_.LetterButton[static_cast<std::size_t>(tile)]->image.sprite = "images/tile_blue";
  }
  if (engine::Node* button = W("shuffleButton")) button->interactable = false;
  // One draw from random_ seeds a local generator, so random_ moves on by a single draw here
  // however many words remain. The words are reordered before ShuffleMatrix lays out the grid.
  std::mt19937 rng(random_->NextU32());
  core::Shuffle(words_.kalanKelimeler, rng);
  ShuffleMatrix();
  if (boosters_.freeshufflecount <= 0) {
    Logged(save.updateUserCoin(-ShufflePrice(), language));
    SetCoinText();
  } else {
    Logged(save.updateUserFreeShuffle(-1, language));
    boosters_.freeshufflecount = save.getUserFreeShuffle(language);
  }
  SetBoosterBadges();
}

void GamePage::HintBucketButtonClick() {
  // Levels 1 to 3 ignore the press, without even a sound.
  if (flow_.userlevelno < 4) return;
  PlaySound(1, "sounds/buttonSound");
  // CloseKova unlocks the same three names; the two lists have to change together, or a button
  // stays locked after the bucket closes.
  for (const char* name : {"backButton", "settingsButton", "shopButton"}) {
    if (engine::Node* node = W(name)) node->interactable = false;
  }
  const auto& bonus = words_.bulunan_kelimelerList;
  if (engine::Node* counter = W("kovaBucketText")) counter->SetText(std::to_string(bonus.size()));
  if (engine::Node* panel = W("kovaPanel")) panel->SetActive(true);
  // The column is i / 5 + 1, so i = 7 lands in column 2. The limit of 15 matches the three columns
  // that CloseKova empties.
  for (std::size_t i = 0; i < bonus.size() && i < 15; ++i) {
    engine::Node* column = W("kovaColumn" + std::to_string(i / 5 + 1));
    if (column == nullptr) break;
    auto line = GetEngine().Instantiate("bonusWordLine", *column);
    if (!line) break;
    (*line)->SetText(bonus[i]);
  }
}

void GamePage::CloseKova() {
  if (engine::Node* panel = W("kovaPanel")) panel->SetActive(false);
  for (const char* name : {"backButton", "settingsButton", "shopButton"}) {
    if (engine::Node* node = W(name)) node->interactable = true;
  }
  for (int c = 1; c <= 3; ++c) {
    engine::Node* column = W("kovaColumn" + std::to_string(c));
    if (column == nullptr) continue;
    while (!column->Children().empty()) GetEngine().Destroy(*column->Children().back());
  }
}

// Nodes found before the wait are used again after it, so they have to outlive that half second.
engine::Task GamePage::BucketReward() {
  engine::Node* icon = W("bucketPunchImage");
  engine::Node* counter = W("hintBucketText");
  if (engine::Node* back = W("letterPanelBack")) FadeTo(*back, 0, 0.5f);
  const auto count = static_cast<int>(words_.bulunan_kelimelerList.size());
  if (icon != nullptr) ShakeScale(*icon, 0.1f, 0.5f, 5, 10, true);
  co_await engine::Wait(0.5);
  Logged(context_.saveManager.updateUserCoin(count, flow_.user_language));
  // Keeps the amount just paid, one coin per bonus word, in the completion state.
  completion_.bonusPaid = count;
  if (counter != nullptr) {
    const engine::Color colour = counter->Text().color;
    counter->SetText("+" + std::to_string(count));
    counter->TextColor() = {255, 255, 255, 255};
    ScaleTo(*counter, 4, 0.3f);
    FadeTo(*counter, 0, 0.3f).SetDelay(0.8f).OnComplete([this, counter, colour] {
      counter->TextColor() = colour;
      counter->groupOpacity = 1;
      if (engine::Node* hints = W("hintPanel")) hints->SetActive(false);
    });
  }
  if (icon != nullptr) CollectCoins(count, *icon);
  // Timed from the end of the wait, so the sound comes about one second after the payout began.
  DelayedCall(0.5f, [this] { PlaySound(3, "sounds/collectSound"); });
}

// Every other 30 s without a found word the finder button shakes sideways.
void GamePage::IdleNudge() {
  // Flipped even when the finder widget is missing, so the rhythm of every second call holds. No
  // time is measured here; the interval comes from the caller.
  boosters_.nudgeToggle = !boosters_.nudgeToggle;
  if (boosters_.nudgeToggle) {
    if (engine::Node* finder = W("searchLetterButton"))
      ShakePosition(*finder, engine::Vec2{30, 0}, 1, 15, 0, true);
  }
}

}  // namespace pelorine::game

// The boosters' screen: the buttons, the payments and what they show.
#include "game/booster_part.h"

#include "game/game_page.h"
#include "game/tile_look.h"
#include "progress/booster_rules.h"
#include "texts/text_keys.h"

namespace pelorine::game {

// Runs the helpers of a level: the finder marks one target tile per press, the shuffle lays the
// grid out anew, and the bucket lists bonus words and later pays coins for them. Finder and
// shuffle check that the page accepts input and that the player has the means, then act, then take
// a free use or, with none left, coins. state_ holds copies of the saved free counts, so
// LoadFreeCounts has to run before badges and payments go by them. Grid, words and shop are
// reached through Page().
void BoosterPart::RegisterHandlers(shell::ButtonBinder& binder) {
  binder.Add("SearchLetterButtonClick", [this] { SearchLetterButtonClick(); });
  binder.Add("ShuffleButtonClick", [this] { ShuffleButtonClick(); });
  binder.Add("HintBucketButtonClick", [this] { HintBucketButtonClick(); });
  binder.Add("CloseKova", [this] { CloseKova(); });
}

// Drops the finder's target without repainting: its numbers index LetterButton, and kept ones
// would point into the new level's grid.
void BoosterPart::OnLevelStart() {
  ClearMarks();
  state_.shuffling = false;
}

// Takes the key only while the bucket is open, and closes through CloseKova so that the top bar is
// unlocked too.
bool BoosterPart::OnBackKey() {
  engine::Node* kova = W("kovaPanel");
  if (kova == nullptr || !kova->Active()) return false;
  CloseKova();
  return true;
}

void BoosterPart::AddState(engine::JsonObjectWriter& json) const {
  json.Add("marked", state_.buldumkelimebuttonidindex);
}

void BoosterPart::LoadFreeCounts() {
  state_.freesearchcount = Save().getUserFreeSearch(Language());
  state_.freeshufflecount = Save().getUserFreeShuffle(Language());
  SetBoosterBadges();
}

// Repaints just the tiles already revealed: with target {7, 8, 12} and index 2, tiles 7 and 8 are
// marked and 12 is left alone.
void BoosterPart::ShowMarks() const {
  const auto& tiles = Page().GridView().LetterButton;
  for (std::int32_t i = 0; i < state_.buldumkelimebuttonidindex; ++i) {
    const auto tile = static_cast<std::size_t>(state_.buldumkelimebuttonid[static_cast<std::size_t>(i)]);
    SetTileLook(*tiles[tile], TileLook::Marked);
  }
}

void BoosterPart::UnmarkTiles() {
  const auto& tiles = Page().GridView().LetterButton;
  for (const std::int32_t tile : state_.buldumkelimebuttonid) {
    SetTileLook(*tiles[static_cast<std::size_t>(tile)], TileLook::Normal);
  }
  ClearMarks();
}

// List and index are reset together: index 0 makes the next press look for a new target, while a
// higher index with an empty list would make SearchLetterButtonClick return at its size check.
void BoosterPart::ClearMarks() {
  state_.buldumkelimebuttonid.clear();
  state_.buldumkelimebuttonidindex = 0;
}

int BoosterPart::SearchPrice() const { return Amount(progress::SearchLetterPriceKey(Page().iapOptimized())); }
int BoosterPart::ShufflePrice() const { return Amount(progress::ShufflePriceKey(Page().iapOptimized())); }

// A free count of one or more shows the badge; none shows the price.
void BoosterPart::SetBoosterBadges() {
  const auto badge = [this](const char* freePanel, const char* freeText, const char* pricePanel,
                            const char* priceText, int count, int price) {
    if (engine::Node* panel = W(freePanel)) panel->SetActive(count > 0);
    if (engine::Node* text = W(freeText)) text->SetText(std::to_string(count));
    if (engine::Node* panel = W(pricePanel)) panel->SetActive(count <= 0);
    if (engine::Node* text = W(priceText)) text->SetText(std::to_string(price));
  };
  badge("searchLetterFreePanel", "searchLetterFreeText", "searchLetterPricePanel", "searchLetterCoinText",
        state_.freesearchcount, SearchPrice());
  badge("shuffleFreePanel", "shuffleFreeText", "shufflePricePanel", "shuffleCoinText",
        state_.freeshufflecount, ShufflePrice());
}

void BoosterPart::SearchLetterButtonClick() {
  if (!Page().ReadyForSwipe()) return;
  PlaySound(1, "sounds/buttonSound");
  auto& save = Save();
  if (!progress::CanAfford(state_.freesearchcount, save.getUserCoin(Language()), SearchPrice())) {
    Page().showWarning(Text(texts::text_keys::kNocoins), 3);
    Page().OpenShop();
    return;
  }
  auto& target = state_.buldumkelimebuttonid;
  auto& index = state_.buldumkelimebuttonidindex;
  // The target is chosen on the first press and kept for the next ones. With {7, 8, 12}, three
  // presses raise index to 3; a fourth finds 3 >= 3 and returns unpaid, as does an empty search
  // result.
  if (index == 0) {
    target = progress::FindFinderTarget(Page().GridView().grid, Page().Words().kalanKelimeler, Language());
    if (target.empty()) return;
  } else if (static_cast<std::size_t>(index) >= target.size()) {
    return;
  }
  SetTileLook(
      *Page().GridView().LetterButton[static_cast<std::size_t>(target[static_cast<std::size_t>(index)])],
      TileLook::Marked);
  ++index;
  SearchLetterButtonUcretAl();
}

// Pays for one finder use. A failed save is logged and the screen shows what
// the record in memory holds; false tells the caller the file did not follow.
bool BoosterPart::SearchLetterButtonUcretAl() {
  auto& save = Save();
  const std::string& language = Language();
  Status saved;
  // A free use goes before coins. The count is read back from the save object instead of being
  // lowered here, so the copy follows the record.
  if (state_.freesearchcount <= 0) {
    saved = save.updateUserCoin(-SearchPrice(), language);
    Page().SetCoinText();
  } else {
    saved = save.updateUserFreeSearch(-1, language);
    state_.freesearchcount = save.getUserFreeSearch(language);
  }
  SetBoosterBadges();
  const bool ok = saved.ok();
  Logged(saved);
  return ok;
}

void BoosterPart::ShuffleButtonClick() {
  if (!Page().ReadyForSwipe()) return;
  PlaySound(1, "sounds/buttonSound");
  auto& save = Save();
  const std::string& language = Language();
  if (!progress::CanAfford(state_.freeshufflecount, save.getUserCoin(language), ShufflePrice())) {
    Page().showWarning(Text(texts::text_keys::kNocoins), 3);
    Page().OpenShop();
    return;
  }
  for (const std::int32_t tile : state_.buldumkelimebuttonid) {
    SetTileLook(*Page().GridView().LetterButton[static_cast<std::size_t>(tile)], TileLook::Normal);
  }
  if (engine::Node* button = W("shuffleButton")) button->interactable = false;
  // A shuffle that could only lay the grid out as it was costs nothing.
  if (!Page().ShuffleGrid()) return;
  // Reached only when ShuffleGrid returned true, so the charge follows the shuffle.
  if (state_.freeshufflecount <= 0) {
    Logged(save.updateUserCoin(-ShufflePrice(), language));
    Page().SetCoinText();
  } else {
    Logged(save.updateUserFreeShuffle(-1, language));
    state_.freeshufflecount = save.getUserFreeShuffle(language);
  }
  SetBoosterBadges();
}

void BoosterPart::HintBucketButtonClick() {
  if (Page().Flow().userlevelno < 4) return;
  PlaySound(1, "sounds/buttonSound");
  for (const char* name : {"backButton", "settingsButton", "shopButton"}) {
    if (engine::Node* node = W(name)) node->interactable = false;
  }
  const auto& bonus = Page().Words().bulunan_kelimelerList;
  if (engine::Node* counter = W("kovaBucketText")) counter->SetText(std::to_string(bonus.size()));
  if (engine::Node* panel = W("kovaPanel")) panel->SetActive(true);
  // Five words fill a column and at most 15 are listed: i = 4 gives column 1, i = 5 column 2, i =
  // 14 column 3. Further words still count in the number above.
  for (std::size_t i = 0; i < bonus.size() && i < 15; ++i) {
    engine::Node* column = W("kovaColumn" + std::to_string(i / 5 + 1));
    if (column == nullptr) break;
    auto line = Engine().Instantiate("bonusWordLine", *column);
    if (!line) break;
    (*line)->SetText(bonus[i]);
  }
}

void BoosterPart::CloseKova() {
  if (engine::Node* panel = W("kovaPanel")) panel->SetActive(false);
  for (const char* name : {"backButton", "settingsButton", "shopButton"}) {
    if (engine::Node* node = W(name)) node->interactable = true;
  }
  // The lines are made anew at each opening, so leaving them would list words twice. The inner
  // loop ends only because Destroy takes the child out of Children() at once.
  for (int c = 1; c <= 3; ++c) {
    engine::Node* column = W("kovaColumn" + std::to_string(c));
    if (column == nullptr) continue;
    while (!column->Children().empty()) Engine().Destroy(*column->Children().back());
  }
}

engine::Task BoosterPart::BucketReward() {
  engine::Node* icon = W("bucketPunchImage");
  engine::Node* counter = W("hintBucketText");
  if (engine::Node* back = W("letterPanelBack")) FadeTo(*back, 0, 0.5f);
  // Counted before the wait, so the payment, the text and the flying coins share one number: six
  // words give 6 coins and "+6".
  const auto count = static_cast<int>(Page().Words().bulunan_kelimelerList.size());
  if (icon != nullptr) ShakeScale(*icon, 0.1f, 0.5f, 5, 10, true);
  co_await engine::Wait(0.5);
  Logged(Save().updateUserCoin(count, Language()));
  if (counter != nullptr) {
    // Saved before the text turns white, so the callback can put it back after the 0.8 s delay and
    // 0.3 s fade.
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
  if (icon != nullptr) Page().CollectCoins(count, *icon);
  DelayedCall(0.5f, [this] { PlaySound(3, "sounds/collectSound"); });
}

// Every other 30 s without a found word the finder button shakes sideways.
void BoosterPart::IdleNudge() {
  // The flag starts false, so the first call shakes, the second does not, and the third does
  // again.
  state_.nudgeToggle = !state_.nudgeToggle;
  if (state_.nudgeToggle) {
    if (engine::Node* finder = W("searchLetterButton"))
      ShakePosition(*finder, engine::Vec2{30, 0}, 1, 15, 0, true);
  }
}

}  // namespace pelorine::game

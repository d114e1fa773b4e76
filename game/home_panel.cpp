// A minimal home panel around the game screen (play button, level, coins) and
// the back key, until the full home screen takes its place.
#include "game/game_page.h"
#include "texts/game_texts.h"
#include "texts/text_keys.h"

namespace pelorine::game {
namespace {

constexpr const char* kStartSprite = "images/button_green";
constexpr const char* kDisabledSprite = "images/button_gray";

}  // namespace

void GamePage::LoadHomePage() {
  flow_.stateback = 0;
  ClearGrid();
  gridView_.selection.reset();
  DestroyQuoteSlots();
  words_ = {};
  for (const char* name : {"gamePanel", "successPanel", "shopPage", "kovaPanel", "giftPanel", "rateUsPanel",
                           "whatsappSharePanel", "wellcomePanel", "dailyUnlockPanel", "oneTimeOfferPanel"}) {
    if (engine::Node* node = W(name)) node->SetActive(false);
  }
  if (engine::Node* home = W("homePanel")) home->SetActive(true);
  const bool playable = flow_.HasContent();
  if (engine::Node* panel = W("noLevelsPanel")) panel->SetActive(!playable);
  if (engine::Node* line = W("noLevelsText")) {
    line->SetActive(!playable);
    line->SetText(Text(texts::text_keys::kNoLevels));
  }
  if (engine::Node* label = W("startButtonText")) label->SetText(Text(texts::text_keys::kStart));
  if (engine::Node* level = W("homeLevelText")) {
    level->SetText(Text(texts::text_keys::kLevel) + " " +
                   std::to_string(context_.saveManager.getUserLevel(flow_.user_language)));
  }
  SetCoinText();
  for (shell::ScenePart* part : levelParts_) part->OnHome();
  nav_->OnHome();
  // After navigation, which enables the home buttons: without levels they stay off.
  // and look it: grey, not the green that asks for a tap.
  for (const char* name : {"startButton", "dailyPuzzleButton"}) {
    if (engine::Node* button = W(name)) button->interactable = playable;
  }
  if (engine::Node* start = W("startButton")) start->image.sprite = playable ? kStartSprite : kDisabledSprite;
}

// The back button: a panel of the level, else navigation.
void GamePage::HandleBackPress() {
  if (!PanelTookBack()) nav_->HandleBackPress();
}

}  // namespace pelorine::game

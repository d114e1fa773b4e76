// A minimal home panel around the game screen (play button, level, coins) and
// the back key, until the full home screen takes its place.
#include "game/game_page.h"
#include "texts/game_texts.h"
#include "texts/text_keys.h"

namespace pelorine::game {

void GamePage::LoadHomePage() {
  flow_.stateback = 0;
  completion_.dialogOpen = false;
  DestroyTiles();
  gridView_.grid = core::LetterGrid();
  gridView_.selection.reset();
  DestroyQuoteSlots();
  words_ = {};
  for (const char* name : {"gamePanel", "successPanel", "shopPage", "kovaPanel", "giftPanel", "rateUsPanel",
                           "whatsappSharePanel", "wellcomePanel", "dailyUnlockPanel", "oneTimeOfferPanel"}) {
    if (engine::Node* node = W(name)) node->SetActive(false);
  }
  if (engine::Node* home = W("homePanel")) home->SetActive(true);
  const bool playable = flow_.HasContent();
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
  nav_->LoadHomePage();
  // After navigation, which enables the home buttons: without levels they stay off.
  for (const char* name : {"startButton", "dailyPuzzleButton"}) {
    if (engine::Node* button = W(name)) button->interactable = playable;
  }
}

// Home and navigation borrow the level flow through a host made of callbacks.
void GamePage::CreateNavigation() {
  navHost_ = std::make_unique<shell::FunctionNavigationHost>(flow_.stateback);
  navHost_->loadGamePage = [this](int level, std::string_view type) {
    if (flow_.HasContent()) LoadGamePage(level, type);
  };
  navHost_->loadHomePage = [this] { LoadHomePage(); };
  navHost_->setLevelText = [this](std::string_view type, int level) { SetLevelText(type, level); };
  navHost_->destroyLetterTiles = [this] { DestroyTiles(); };
  // Retention gifts come later; a player on level 1 goes straight into it.
  navHost_->retentionCheck = [this] {
    if (flow_.HasContent() && context_.saveManager.getUserLevel(flow_.user_language) == 1) {
      LoadGamePage(-1, "normal");
    } else {
      LoadHomePage();
    }
  };
  navHost_->playingDaily = [this] { return flow_.loadPlayType == "daily"; };
  navHost_->loadLevel = [this] { return flow_.loadlevel; };
  nav_ = std::make_unique<shell::HomeNavigation>(*this, GetEngine(), *navHost_);
}

void GamePage::HandleBackPress() {
  engine::Node* kova = W("kovaPanel");
  engine::Node* shop = W("shopPage");
  if (kova != nullptr && kova->Active()) {
    CloseKova();
  } else if (shop != nullptr && shop->Active()) {
    CloseShop();
  } else {
    nav_->HandleBackPress();
  }
}

}  // namespace pelorine::game

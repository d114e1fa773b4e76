// The game scene's one controller. It holds one object per part (boosters,
// completion dialog, shop, home and navigation; each a ScenePart that owns
// its state), forwards to them and keeps the names other parts and the scene
// call. The level flow, grid, swipes, quote and flights are still its own
// methods, in the file of the behaviour they belong to (level_flow.cpp,
// grid_view.cpp, touch_input.cpp, quote_view.cpp, coin_flights.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/word_judge.h"
#include "engine/engine.h"
#include "engine/script_host.h"
#include "game/ads_part.h"
#include "game/booster_part.h"
#include "game/cloud_part.h"
#include "game/completion_part.h"
#include "game/daily_puzzle_part.h"
#include "game/game_context.h"
#include "game/gift_part.h"
#include "game/grid_view.h"
#include "game/keyboard_part.h"
#include "game/level_flow.h"
#include "game/levels_map_part.h"
#include "game/notify.h"
#include "game/offer_part.h"
#include "game/quote_view.h"
#include "game/shop_part.h"
#include "game/store_part.h"
#include "game/tutorial_part.h"
#include "save/save_hooks.h"
#include "shell/home_navigation.h"

namespace pelorine::game {

class GamePage final : public engine::SceneController, public engine::ScriptHost, public save::WarningBanner {
 public:
  GamePage(engine::Engine& engine, GameContext context);
  ~GamePage() override;

  void Start() override;
  void Update() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override { nav_->OnFocus(focused); }

  [[nodiscard]] std::string StateJson() override;
  [[nodiscard]] std::optional<engine::Vec2> CellPosition(int cell) override;

  // Widgets the level flow, grid, swipes, quote, flights and texts look up
  // (the parts keep their own tables).
  static constexpr std::string_view kWidgets[] = {
      // home and the top bar
      "Canvas", "backgroundImage", "homePanel", "startButton", "startButtonText", "dailyPuzzleButton",
      "dailyPuzzleButtonText", "noLevelsText", "homeLevelText", "topBarPanel", "backButton", "settingsButton",
      "shopButton", "levelText", "coinIconImage", "coinText", "warningPanel", "warningText",
      // the level: quote, grid, swipes and praise
      "gamePanel", "foundWordsPanel", "subjectText", "foundWordRow1Panel", "foundWordRow2Panel",
      "foundWordRow3Panel", "hintSubjectPanel", "mainSubjectPanel", "mainSubjectPanelText", "wordFieldButton",
      "wordFieldText", "letterPanel", "letterPanelBack", "hintPanel", "hintBucketText", "bucketPunchImage",
      "shuffleButton", "harikaPanel", "harikaText",
      // coin flights
      "earnCoinPanel", "earnCoinImage0", "earnCoinImage6",
      // panels opened and closed with a level, and fixed texts
      "successPanel", "successSonPanel", "kovaPanel", "shopPage", "giftPanel", "rateUsPanel",
      "whatsappSharePanel", "wellcomePanel", "dailyUnlockPanel", "oneTimeOfferPanel", "congratsText",
      "completeNextText", "claimCollectText", "claimCollectx2Text", "completeRestartText", "completeHomeText",
      "kovaTitleText", "shopTitleText"};

  // Level flow.
  void LoadGamePage(std::int32_t levelno, std::string_view playType);
  void SetLevelText(std::string_view _playtype, std::int32_t _level);
  void LoadHomePage();
  void HandleBackPress();
  // Flies a copy of `source` to `target` under `parent` (the daily star); returns the copy.
  engine::Node* FlyImage(engine::Node& source, engine::Node& target, engine::Node& parent);

  // Boosters, the completion dialog and the shop, by the names the parts call.
  void SearchLetterButtonClick() { boosters_->SearchLetterButtonClick(); }
  void ShuffleButtonClick() { boosters_->ShuffleButtonClick(); }
  engine::Task BucketReward() { return boosters_->BucketReward(); }
  engine::Task DialogSuccess(float delaytime) { return completion_->DialogSuccess(delaytime); }
  engine::Task DialogSuccessDailyPuzzle(float delaytime) {
    return completion_->DialogSuccessDailyPuzzle(delaytime);
  }
  void OpenShop() { shop_->OpenShop(); }
  // The daily calendar.
  [[nodiscard]] DailyPuzzlePart& Daily() const { return *daily_; }
  // The levels map.
  [[nodiscard]] LevelsMapPart& LevelsMap() const { return *levelsMap_; }

  // The store and the limited-time offers.
  [[nodiscard]] StoreIAP& Store() const { return *store_; }
  void CheckOffer() { offers_->CheckOffer(); }
  void GetShopPageOffers() { offers_->GetShopPageOffers(); }
  void showOneTimeOffer() { offers_->showOneTimeOffer(); }

  // Gifts: the surprise gift, the retention and welcome gifts, the shared payout helpers.
  void showGift() { gifts_->showGift(); }
  void ShowWellcomePanel() { gifts_->ShowWellcomePanel(); }
  void checkRetentionGold() { gifts_->checkRetentionGold(); }
  void CollectCoinSound(float delay) { gifts_->CollectCoinSound(delay); }
  engine::Task DelayedLoadGamePage(float delay_time) { return gifts_->DelayedLoadGamePage(delay_time); }
  [[nodiscard]] GiftPart& Gifts() const { return *gifts_; }

  // Tutorial: the first levels' overlay and hand.
  void CheckTutorial() { tutorial_->CheckTutorial(); }
  void HideTutorial() { tutorial_->HideTutorial(); }
  engine::Task DelayedHideTutorial() { return tutorial_->DelayedHideTutorial(); }
  [[nodiscard]] const TutorialState& Tutorial() const { return tutorial_->State(); }

  // Ads: rewarded videos by purpose, and the banner's height.
  [[nodiscard]] AdsPart& Ads() const { return *ads_; }
  // The cloud save manager and its choice panel.
  [[nodiscard]] CloudPart& CloudSave() const { return *cloud_; }
  // An interstitial has closed: the next frame goes on to the completion dialog.
  void AdClosed() { flow_.isAdClosed = 1; }

  // What the parts share: the grid after a level, a shuffle of the remaining
  // words, the coin counter and its flights, the widget and text lookups.
  void ClearGrid();
  bool ShuffleGrid();  // false when the grid could only stay as it was
  void SetCoinText();
  void CollectCoins(int amount, engine::Node& from);
  [[nodiscard]] engine::Node* Widget(std::string_view name) const { return W(name); }
  [[nodiscard]] std::string Text(std::string_view key) const;
  void PlaySound(int channel, std::string_view clip);
  // Every save of the game screen goes through here: a failure is logged.
  void Logged(const Status& status) const;
  [[nodiscard]] bool iapOptimized() const { return iapOptimized_; }

  // Keyboard play steers the same selection as the pointer and ends it on
  // the same path (touch_input.cpp); cells as in the grid.
  [[nodiscard]] bool GridTakesInput() const;
  bool KeySelectionDown(std::int32_t cell);  // false when no selection started
  void KeySelectionHeld(std::int32_t cell);  // as a finger over the cell
  void KeySelectionUp();                     // as lifting the finger: judged
  void KeySelectionCancel();                 // dropped unjudged
  [[nodiscard]] bool KeySelecting() const;

  // Home, settings, languages and the back key.
  [[nodiscard]] shell::HomeNavigation* Navigation() const { return nav_.get(); }
  // Every part, for the sweeps of tests.
  [[nodiscard]] std::array<const shell::ScenePart*, 13> Parts() const {
    return {keyboard_.get(), boosters_.get(), completion_.get(), shop_.get(),  ads_.get(),
            nav_.get(),      store_.get(),    offers_.get(),     daily_.get(), levelsMap_.get(),
            gifts_.get(),    tutorial_.get(), cloud_.get()};
  }
  // Every button of the scene, bound once by the naming rule at start.
  [[nodiscard]] const shell::ButtonBinder::Outcome& Bindings() const { return bindings_; }

  // Warning under the top bar; also the save file's full-disk banner.
  void showWarning(std::string_view warning, float delay);
  void showWarning(std::string_view text, int seconds) override {
    showWarning(text, static_cast<float>(seconds));
  }

  // What tests and the bot read.
  [[nodiscard]] const LevelFlowState& Flow() const { return flow_; }
  [[nodiscard]] const GridViewState& GridView() const { return gridView_; }
  [[nodiscard]] const core::LevelWords& Words() const { return words_; }
  [[nodiscard]] const game::BoosterState& Boosters() const { return boosters_->State(); }
  [[nodiscard]] const game::CompletionState& Completion() const { return completion_->State(); }
  [[nodiscard]] std::string user_language() const { return flow_.user_language; }
  // The level is built, nothing is animating and a swipe would be taken.
  [[nodiscard]] bool ReadyForSwipe() const;

 private:
  // game_page.cpp
  class NavigationBridge;
  void RegisterHandlers();
  void SetTexts();
  void LoadContent();
  // Waits for the dictionary the worker loads; false when the content cannot be played.
  bool JoinWordList();
  [[nodiscard]] engine::Node* W(std::string_view name) const;
  // A panel of the level (bucket, shop) took the back key.
  bool PanelTookBack();

  // level_flow.cpp
  engine::Task ResetGamePage();
  engine::Task PreparePage();
  engine::Task SaveLevel();
  void CheckLevelSolved();
  void OnFallFinished();

  // grid_view.cpp
  engine::Task GetGrid(float time);
  void LayOutTiles();
  void AnimateMoves(const std::vector<core::TileMove>& moves, bool setsMovebitti);
  void CheckAtLeastOneWord();
  bool ShuffleMatrix();
  engine::Task ShuffleRebuild();
  void DestroyTiles();
  void ApplyCellSizing();

  // touch_input.cpp
  void ControlTouchInput();
  void ReleaseSelection();
  void ApplySelectionChange(const core::SelectionChange& change);
  void JudgeWord(const core::EnteredWord& entered);
  void FoundWord(const core::Judgement& judgement, const core::EnteredWord& entered);
  void IncorrectAll(std::span<const std::int32_t> cells);
  void ShakeTiles(std::span<const std::int32_t> cells);
  void ShowPraise(std::string_view key);
  void RefreshWordField();

  // quote_view.cpp
  engine::Task AddWordFoundWordPanel(std::string word, core::SlotKind type);
  void RevealQuoteWord(std::int32_t slot, std::string_view shown);
  void FitQuoteToPanel();
  void DestroyQuoteSlots();

  // coin_flights.cpp
  void FlyLettersToQuote(std::span<const std::int32_t> cells, std::int32_t slot, const std::string& shown);
  void FlyLettersToTarget(std::span<const std::int32_t> cells, engine::Node& target);
  engine::Task BurstTiles(std::vector<engine::Vec2> centres);

  void showInterstitial() { ads_->showInterstitial(); }
  void RequestRewardedVideo() { ads_->RequestRewardedVideo(); }
  void GetUserData() { cloud_->GetUserData(flow_.user_language); }
  void SaveUserData() { cloud_->SaveUserData(flow_.user_language); }

  GameContext context_;
  std::unique_ptr<base::RandomSource> random_;
  // The letter generator's own stream, seeded from random_: seeded runs' grids
  // depend on it staying a separate stream.
  std::unique_ptr<base::RandomSource> generatorBytes_;
  LevelFlowState flow_;
  GridViewState gridView_;
  QuoteViewState quoteView_;
  core::LevelWords words_;
  std::future<Result<core::WordList>> pendingWordList_;
  mutable std::map<std::string, engine::Node*, std::less<>> widgets_;
  std::string warningText_;
  int warningGeneration_ = 0;
  bool paused_ = false;
  bool iapOptimized_ = false;
  shell::ButtonBinder binder_;
  shell::ButtonBinder::Outcome bindings_;
  std::unique_ptr<NavigationBridge> navHost_;
  std::unique_ptr<shell::HomeNavigation> nav_;
  std::unique_ptr<BoosterPart> boosters_;
  std::unique_ptr<CompletionPart> completion_;
  std::unique_ptr<ShopPart> shop_;
  std::unique_ptr<KeyboardPart> keyboard_;
  std::unique_ptr<AdsPart> ads_;
  std::unique_ptr<Notify> notify_;
  std::unique_ptr<StoreIAP> store_;
  std::unique_ptr<OfferIAP> offers_;
  std::unique_ptr<DailyPuzzlePart> daily_;
  std::unique_ptr<LevelsMapPart> levelsMap_;
  std::unique_ptr<GiftPart> gifts_;
  std::unique_ptr<TutorialPart> tutorial_;
  std::unique_ptr<CloudPart> cloud_;
  // The parts of the level, in the order they are asked for the back key and
  // told of a level or home; navigation comes after them.
  std::array<shell::ScenePart*, 12> levelParts_{};
};

}  // namespace pelorine::game

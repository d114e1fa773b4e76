// The game scene's one controller: the home panel, the level in play, the
// boosters and the completion dialog. Its methods live in the file of the
// behaviour they belong to (level_flow.cpp, grid_view.cpp, touch_input.cpp,
// quote_view.cpp, progress/boosters.cpp, progress/completion.cpp,
// progress/coin_flights.cpp); state each one owns sits in a struct beside it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/random_bytes.h"
#include "core/word_judge.h"
#include "engine/engine.h"
#include "engine/script_host.h"
#include "game/boosters.h"
#include "game/completion.h"
#include "game/game_context.h"
#include "game/grid_view.h"
#include "game/level_flow.h"
#include "game/quote_view.h"
#include "shell/function_navigation_host.h"
#include "shell/home_navigation.h"

namespace pelorine::game {

class GamePage final : public engine::SceneController, public engine::ScriptHost {
 public:
  GamePage(engine::Engine& engine, GameContext context);
  ~GamePage() override;

  void Start() override;
  void Update() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override { nav_->OnFocus(focused); }

  [[nodiscard]] std::string StateJson() override;
  [[nodiscard]] std::optional<engine::Vec2> CellPosition(int cell) override;

  // Level flow.
  void LoadGamePage(std::int32_t levelno, std::string_view playType);
  void SetLevelText(std::string_view _playtype, std::int32_t _level);
  void LoadHomePage();
  void HandleBackPress();
  // Flies a copy of `source` to `target` under `parent` (the daily star); returns the copy.
  engine::Node* FlyImage(engine::Node& source, engine::Node& target, engine::Node& parent);

  // Home, settings, languages and the back key.
  [[nodiscard]] shell::HomeNavigation* Navigation() const { return nav_.get(); }
  // Every button of the scene, bound once by the naming rule at start.
  [[nodiscard]] const shell::ButtonBinder::Outcome& Bindings() const { return bindings_; }

  // Warning under the top bar; also the save file's full-disk banner.
  void showWarning(std::string_view warning, float delay);

  // What tests and the bot read.
  [[nodiscard]] const LevelFlowState& Flow() const { return flow_; }
  [[nodiscard]] const GridViewState& GridView() const { return gridView_; }
  [[nodiscard]] const core::LevelWords& Words() const { return words_; }
  [[nodiscard]] const game::BoosterState& Boosters() const { return boosters_; }
  [[nodiscard]] const game::CompletionState& Completion() const { return completion_; }
  [[nodiscard]] std::string user_language() const { return flow_.user_language; }
  // The level is built, nothing is animating and a swipe would be taken.
  [[nodiscard]] bool ReadyForSwipe() const;

 private:
  // game_page.cpp
  void RegisterHandlers();
  void SetTexts();
  void LoadContent();
  void PlaySound(int channel, std::string_view clip);
  // Every save of the game screen goes through here: a failure is logged.
  void Logged(const save::Status& status) const;
  [[nodiscard]] std::string Text(std::string_view key) const;
  [[nodiscard]] engine::Node* W(std::string_view name) const;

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
  void ShuffleMatrix();
  engine::Task ShuffleRebuild();
  void DestroyTiles();
  void ApplyCellSizing();

  // touch_input.cpp
  void ControlTouchInput();
  void ApplySelectionChange(const core::SelectionChange& change);
  void JudgeWord(const core::EnteredWord& entered);
  void FoundWord(const core::Judgement& judgement, const core::EnteredWord& entered);
  void IncorrectAll(std::span<const std::int32_t> cells);
  void ShowPraise(std::string_view key);
  void RefreshWordField();

  // quote_view.cpp
  engine::Task AddWordFoundWordPanel(std::string word, core::SlotKind type);
  void RevealQuoteWord(std::int32_t slot, std::string_view shown);
  void DestroyQuoteSlots();

  // progress/boosters.cpp
  void SearchLetterButtonClick();
  bool SearchLetterButtonUcretAl();
  void ShuffleButtonClick();
  void HintBucketButtonClick();
  void CloseKova();
  engine::Task BucketReward();
  void SetBoosterBadges();
  void IdleNudge();
  [[nodiscard]] int SearchPrice() const;
  [[nodiscard]] int ShufflePrice() const;
  // The shop stands in as a page over home or the level, with the top bar of an overlay.
  void ShopButtonClick();
  void OpenShop();
  void CloseShop();

  // progress/completion.cpp
  engine::Task DialogSuccess(float delaytime);
  engine::Task DialogSuccessSon(std::int32_t where);
  engine::Task DialogSuccessDailyPuzzle(float delaytime);
  void ClaimCollectButtonClick();
  void ClaimCollectx2ButtonClick();
  void completeNextButtonClick();
  void completeRestartButtonClick();
  void completeHomeButtonClick();
  void NextChainPanel(std::string_view panel);
  void ClosePlaceholderPanel();

  // progress/coin_flights.cpp
  void CollectCoins(int amount, engine::Node& from);
  void FlyLettersToQuote(std::span<const std::int32_t> cells, std::int32_t slot, const std::string& shown);
  void FlyLettersToTarget(std::span<const std::int32_t> cells, engine::Node& target);
  void SetCoinText();

  // Hooks for the parts that come later (interstitials, rewarded videos,
  // offers, cloud upload, tutorial, home screen): they do nothing yet.
  void RequestInterstitial() {}
  void showInterstitial();
  void RequestRewardedVideo() {}
  void CheckTutorial() {}
  void showOneTimeOffer() { NextChainPanel("oneTimeOfferPanel"); }
  void showGift() { NextChainPanel("giftPanel"); }
  void showRateUs() { NextChainPanel("rateUsPanel"); }
  void showWhatsappShare() { NextChainPanel("whatsappSharePanel"); }
  void ShowWellcomePanel() { NextChainPanel("wellcomePanel"); }
  void showDailyPuzzleUnlockPanel() { NextChainPanel("dailyUnlockPanel"); }
  [[nodiscard]] bool CheckIfAppInstalled() const { return false; }
  void HideTutorial() {}
  void GetUserData() {}
  void SaveUserData() {}

  GameContext context_;
  std::unique_ptr<engine::RandomSource> random_;
  std::unique_ptr<core::RandomByteSource> generatorBytes_;
  LevelFlowState flow_;
  GridViewState gridView_;
  QuoteViewState quoteView_;
  core::LevelWords words_;
  game::BoosterState boosters_;
  game::CompletionState completion_;
  // Where the dialog's reward widgets sit before they fly to the large-coin anchors.
  std::vector<std::pair<engine::Node*, engine::Vec2>> rewardHomes_;
  mutable std::map<std::string, engine::Node*, std::less<>> widgets_;
  std::string warningText_;
  int warningGeneration_ = 0;
  std::string placeholderReturn_;
  bool paused_ = false;
  bool iapOptimized_ = false;
  shell::ButtonBinder binder_;
  shell::ButtonBinder::Outcome bindings_;
  std::unique_ptr<shell::FunctionNavigationHost> navHost_;
  std::unique_ptr<shell::HomeNavigation> nav_;
  void CreateNavigation();
};

}  // namespace pelorine::game

// The completion dialog's buttons, the Next chain and the end-of-content and daily dialogs.
#include "game/completion_part.h"

#include <algorithm>
#include <array>

#include "analytics/check_analytics.h"
#include "core/city_list.h"
#include "game/game_page.h"
#include "game/node_helpers.h"
#include "texts/text_keys.h"

namespace pelorine::game {
namespace {

// Runs the completion dialog from the claim to whatever follows it. A claim pays coins or changes
// the city background and uncovers the Next button; Next then opens a one-off panel picked by
// level number, or loads the next level. A finished rewarded video can arm a doubled claim
// beforehand through `state_`, which the claim, the chain and the closing dialogs share and which
// a level start resets. Two coroutines handle the end of the content and a solved daily puzzle,
// the second handing control to the daily part. Each panel of the chain lowers `dialogOpen` as it
// takes over.
constexpr std::array<std::int32_t, 2> gift_array{7, 19};
constexpr std::int32_t rateuslevel = 16;
constexpr std::int32_t whatsappsharelevel = 25;
constexpr std::int32_t wellcomelevel = 13;
constexpr std::int32_t dailyUnlockLevel = 8;
constexpr std::array<std::int32_t, 4> onetimeoffer_array{51, 211, 451, 1201};

}  // namespace

// The callbacks capture `this`, so the part has to outlive the binder and the ads part that hold
// them.
void CompletionPart::RegisterHandlers(shell::ButtonBinder& binder) {
  binder.Add("ClaimCollectButtonClick", [this] { ClaimCollectButtonClick(); });
  binder.Add("completeNextButtonClick", [this] { completeNextButtonClick(); });
  binder.Add("completeRestartButtonClick", [this] { completeRestartButtonClick(); });
  binder.Add("completeHomeButtonClick", [this] { completeHomeButtonClick(); });
  binder.Add("PlaceholderContinueButtonClick", [this] { ClosePlaceholderPanel(); });
  // The doubled claim is a rewarded video: a finished one doubles the claim
  // the player then collects; one closed early leaves the single claim.
  Page().Ads().SetReward(AdsPart::kClaimVideo, {.paid = [this] { ArmDoubledClaim(); },
                                                .closedEarly = [this] { ShowPlainClaimAtMidpoint(); }});
}

// Undoes what the previous claim left behind: a coin claim makes both buttons non-interactable,
// and either kind of claim shrinks claimPanel to zero. Without this the next dialog would open
// with an invisible panel.
void CompletionPart::OnLevelStart() {
  for (const char* name : {"claimCollectButton", "claimCollectx2Button", "claimPanel"}) {
    if (engine::Node* node = W(name)) {
      node->interactable = true;
      node->scale = {1, 1};
    }
  }
  // Clears `claimed` and puts the claim type back to "claim", so a doubled claim that was armed
  // but not collected does not carry over. claimMidpointY_ lives outside the state and survives.
  state_ = {};
}

void CompletionPart::ClaimCollectButtonClick() {
  // The flag is set before anything is paid, so a second click while the panel is still shrinking
  // cannot pay again.
  if (state_.claimed) return;
  state_.claimed = true;
  PlaySound(1, "sounds/buttonSound");
  if (engine::Node* halo = W("RotationBackImage")) ScaleTo(*halo, 0, 0.1f).SetDelay(0.6f);
  // Next is activated at zero scale and starts growing after 0.7 s, in step with the bars in
  // FinishClaim and after the claim panel's 0.2 s shrink is over.
  if (engine::Node* next = W("completeNextButton")) {
    next->SetActive(true);
    next->scale = {0, 0};
    ScaleTo(*next, 1, 0.5f).SetDelay(0.7f);
  }
  if (engine::Node* panel = W("claimPanel")) ScaleTo(*panel, 0, 0.2f);
  const std::int32_t L = Page().Flow().userlevelno;
  // Every tenth level pays coins and the others reveal a picture: level 30 takes this branch,
  // level 31 the one below.
  if (L % 10 == 0) {
    for (const char* name : {"claimCollectButton", "claimCollectx2Button"}) {
      if (engine::Node* node = W(name)) node->interactable = false;
    }
    // The type is read before it is set back to "claim". ArmDoubledClaim asks ClaimAmount with the
    // same arguments, so the amount it displayed is the amount booked here.
    const bool doubled = state_.claimButtonType == "claimx2";
    const int amount = progress::ClaimAmount(doubled, Page().iapOptimized());
    if (doubled) state_.claimButtonType = "claim";
    // The coins are booked in the save first; CollectCoins then shows them, and is skipped if its
    // panel is missing without affecting the payment.
    Logged(Save().updateUserCoin(amount, Language()));
    if (engine::Node* coins = W("earnCoinPanel")) Page().CollectCoins(amount, *coins);
    FinishClaim({"goldCoinImage", "coinAmountText"},
                {"goldBarBack", "goldBarFill", "goldBarText", "pictureBarPanel"}, "goldBarText");
    DelayedCall(0.5f, [this] { PlaySound(3, "sounds/collectSound"); });
  } else {
    // The overlay is deactivated once its fade ends; doing so at once would cut the fade off.
    if (engine::Node* overlay = W("overlayBackgroundImage")) {
      FadeTo(*overlay, 0, 2).OnComplete([overlay] { overlay->SetActive(false); });
    }
    FinishClaim({"pictureThumbImage"}, {"pictureBarBack", "pictureBarFill", "pictureBarText", "goldBarPanel"},
                "pictureBarText");
    // The background follows the level stored in the save for this language, not the level just
    // played in `L`.
    const std::int32_t saved = Save().getUserLevel(Language());
    if (engine::Node* back = W("backgroundImage"))
      back->image.sprite = "city/" + core::CityList::getCityImage(saved);
    PlaySound(1, "sounds/changeBackgroundSound");
  }
}

// The reward that flew above the claim shrinks away, the bars it folded
// come back, and the finished bar says so, centred.
void CompletionPart::FinishClaim(std::initializer_list<const char*> reward,
                                 std::initializer_list<const char*> bar, const char* label) {
  // The reward starts to shrink at 0.6 s and the bars start to grow at 0.7 s, so the two movements
  // overlap. The caller's bar list also names the other bar's whole panel, which brings both bars
  // back.
  for (const char* name : reward) {
    if (engine::Node* node = W(name)) ScaleTo(*node, 0, 0.5f).SetDelay(0.6f);
  }
  for (const char* name : bar) {
    if (engine::Node* node = W(name)) ScaleTo(*node, 1, 0.5f).SetDelay(0.7f);
  }
  if (engine::Node* text = W(label)) {
    text->SetText(Text(texts::text_keys::kCompletelower));
    text->anchoredPosition.x = 0;
  }
}

// Pays nothing itself: it marks the claim as doubled and updates the label, and the coins are
// booked when the player presses the claim button.
void CompletionPart::ArmDoubledClaim() {
  state_.claimButtonType = "claimx2";
  const int doubled = progress::ClaimAmount(true, Page().iapOptimized());
  if (engine::Node* amount = W("coinAmountText")) amount->SetText("+" + std::to_string(doubled));
  ShowPlainClaimAtMidpoint();
}

// The plain claim, opaque, halfway between where the two claim buttons stand.
void CompletionPart::ShowPlainClaimAtMidpoint() {
  engine::Node* plain = W("claimCollectButton");
  engine::Node* doubled = W("claimCollectx2Button");
  if (plain == nullptr) return;
  plain->groupOpacity = 1;
  if (doubled == nullptr) return;
  // Worked out once and kept, because the plain button is then moved there. With buttons at y 100
  // and 200 the midpoint is 150; taking it again from 150 and 200 would give 175, and the button
  // would drift.
  if (!claimMidpointY_) claimMidpointY_ = (plain->anchoredPosition.y + doubled->anchoredPosition.y) / 2;
  AnchorMoveTo(*plain, {plain->anchoredPosition.x, *claimMidpointY_}, 0.2f);
}

void CompletionPart::completeNextButtonClick() {
  PlaySound(1, "sounds/buttonSound");
  const std::int32_t L = Page().Flow().userlevelno;
  // True when loadlevel is -1, the value this chain also passes to LoadGamePage to go on. The
  // one-off panels and the recurring gift need it.
  const bool current = Page().Flow().loadlevel == -1;
  // Counts the panels opened below. Any count above zero keeps the next level from loading
  // underneath, since the open panel then decides when play goes on. The level numbers tested do
  // not overlap, so at most one panel opens.
  int k = 0;
  if (current && std::find(gift_array.begin(), gift_array.end(), L) != gift_array.end()) {
    showGift();
    ++k;
  }
  if (current && L == rateuslevel) {
    showRateUs();
    ++k;
  }
  if (current && L == whatsappsharelevel && CheckIfAppInstalled()) {
    showWhatsappShare();
    ++k;
  }
  if (current && L == wellcomelevel && Page().iapOptimized()) {
    ShowWellcomePanel();
    ++k;
  }
  if (current && L == dailyUnlockLevel) {
    showDailyPuzzleUnlockPanel();
    ++k;
  }
  Page().Ads().AfterLevelNext(L, current, Page().Flow().arareklam);
  // Tested before the recurring gift, so level 451 gets the offer although 451 % 32 is 3 as well.
  // Unlike the checks above, this one does not look at `current`.
  if (std::find(onetimeoffer_array.begin(), onetimeoffer_array.end(), L) != onetimeoffer_array.end()) {
    showOneTimeOffer();
  } else if (k == 0) {
    // The recurring gift falls on levels 35, 67, 99 and so on. The lower bound keeps out level 3,
    // which has the same remainder.
    if (L > 20 && L % 32 == 3 && current) {
      showGift();
    } else {
      Page().LoadGamePage(-1, "normal");
    }
  }
}

void CompletionPart::showOneTimeOffer() {
  state_.dialogOpen = false;
  Page().showOneTimeOffer();
}

// After level 8: the daily puzzle is open now. Home shows its button;
// Continue (bound to the one-time offer's close) opens the next level.
void CompletionPart::showDailyPuzzleUnlockPanel() {
  state_.dialogOpen = false;
  for (const char* name : {"successPanel", "settingsButton", "shopButton", "backButton"}) {
    if (engine::Node* node = W(name)) node->SetActive(false);
  }
  namespace keys = texts::text_keys;
  const std::pair<const char*, std::string_view> texts[] = {{"dailyUnlockTitleText", keys::kDailypuzzlesmall},
                                                            {"dailyUnlockInfoText", keys::kDailypuzzleunlock},
                                                            {"dailyUnlockHomeText", keys::kAnasayfa},
                                                            {"dailyUnlockContinueText", keys::kNext}};
  for (const auto& [name, key] : texts) {
    if (engine::Node* node = W(name)) node->SetText(Text(key));
  }
  if (engine::Node* panel = W("dailyUnlockPanel")) panel->SetActive(true);
}

// The gifts are their own part; the dialog closes as for any panel of the chain.
void CompletionPart::showGift() {
  state_.dialogOpen = false;
  Page().showGift();
}

void CompletionPart::ShowWellcomePanel() {
  state_.dialogOpen = false;
  Page().ShowWellcomePanel();
}

// Panels of later features stand in as a title and a button that goes on.
void CompletionPart::NextChainPanel(std::string_view panel) {
  Show(W("successPanel"), false);
  state_.dialogOpen = false;
  Show(W(panel), true);
}

void CompletionPart::ClosePlaceholderPanel() {
  for (const char* name : {"giftPanel", "rateUsPanel", "whatsappSharePanel", "wellcomePanel",
                           "dailyUnlockPanel", "oneTimeOfferPanel"}) {
    Show(W(name), false);
  }
  Page().LoadGamePage(-1, "normal");
}

engine::Task CompletionPart::DialogSuccessSon(std::int32_t where) {
  // Raised before the wait so that State() already reports the dialog as open during the delay.
  state_.dialogOpen = true;
  co_await engine::Wait(1.2);
  // `where` decides just whether the level is reported to analytics; the dialog is the same for
  // other values.
  if (where == 1 && Services().analytics) {
    analytics::CheckAnalytics(*Services().analytics)
        .CheckAnalyticsLevel(Language(), Save().getUserLevel(Language()));
  }
  Page().ClearGrid();
  Show(W("successPanel"), true);
  // successPanel is shown with its frame, Next button and claim hidden, since there is no further
  // level to go on to; successSonPanel takes their place.
  Show(W("successFramePanel"), false);
  Show(W("completeNextButton"), false);
  Show(W("claimPanel"), false);
  if (engine::Node* info = W("sonInfoText")) info->SetText(Text(texts::text_keys::kSonboluminfo));
  if (engine::Node* son = W("successSonPanel")) {
    son->SetActive(true);
    son->scale = {0, 0};
    ScaleTo(*son, 1, 0.5f);
  }
  Show(W("hintPanel"), false);
  Show(W("backButton"), false);
  if (engine::Node* back = W("letterPanelBack")) FadeTo(*back, 0, 0.5f);
  state_.outcome = "end";
  if (Save().getUserMusic() == 1) {
    auto& audio = Engine().Audio();
    // The game music on 5 is stopped, started again and faded up to 1, while the closing sound
    // plays on 1.
    audio.Stop(5);
    audio.Play(5, "sounds/gameMusic", true, 0);
    audio.FadeVolume(5, 1, 15);
    audio.Play(1, "sounds/successLastSound");
  }
}

// The solve is already booked; the calendar shows it with its congratulation panel.
engine::Task CompletionPart::DialogSuccessDailyPuzzle(float delaytime) {
  state_.dialogOpen = true;
  co_await engine::Wait(delaytime);
  state_.outcome = "daily";
  // Lowered before the hand-over, because from here the daily part owns the screen.
  state_.dialogOpen = false;
  Page().Daily().DialogSuccessDailyPuzzle();
}

// The click, and the game music giving way to the home music.
void CompletionPart::ClickToHome() {
  PlaySound(1, "sounds/buttonSound");
  if (Save().getUserMusic() == 1) {
    Engine().Audio().Stop(5);
    PlaySound(0, "sounds/homeMusic");
    Engine().Audio().Stop(1);
  }
}

void CompletionPart::completeRestartButtonClick() {
  ClickToHome();
  // The reset comes before the label, which reads the level back from the save and would otherwise
  // show the old one.
  Logged(Save().resetTables(Language()));
  Page().SetLevelText("normal", Save().getUserLevel(Language()));
  Page().LoadHomePage();
}

void CompletionPart::completeHomeButtonClick() {
  ClickToHome();
  Page().LoadHomePage();
}

}  // namespace pelorine::game

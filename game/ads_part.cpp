// When ads are loaded and shown, and what rewarded videos pay.
#include "game/ads_part.h"

#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "game/game_page.h"
#include "game/node_helpers.h"
#include "progress/ads_rules.h"
#include "services/build_settings.h"
#include "shell/splash_screen.h"
#include "texts/text_keys.h"

namespace pelorine::game {

namespace {

namespace units = services::build_settings;
// One unit serves all video purposes; state_.videopage, not the unit, decides which reward is
// paid.
constexpr std::string_view kRewardedUnit = units::kRewardedAdUnitId;

// Widgets of this part from shared templates unless the scene has its own;
// the card, banner and loading panel last, so they cover the rest.
constexpr shell::TemplateAddition kAdditions[] = {
    {"adsGameVideo", "gamePageWatchVideoButton", "gamePanel"},
    {"adsGameVideoCoins", "gamePageVideoCoinPanel", "gamePanel"},
    {"adsShopVideo", "watchVideoPanel", "shopPage"},
    {"adsBanner", "houseAdBanner", ""},
    {"adsLoading", "splashPanel", ""},
    {"adsCard", "houseAdCard", ""},
};

}  // namespace

// The ad service reports loads, closings and rewards to this part from here on; the destructor
// takes the listener away so that no callback reaches a destroyed part.
AdsPart::AdsPart(PartContext context) : GamePart(context) {
  if (services::AdService* ads = Service()) ads->SetListener(this);
}

AdsPart::~AdsPart() {
  if (services::AdService* ads = Service()) ads->SetListener(nullptr);
}

services::AdService* AdsPart::Service() const { return Services().ads.get(); }

void AdsPart::Log(const std::string& line) const {
  if (Services().log) Services().log->Info(line);
}

// True also implies that Service() is not null, so callers use it without a check of their own. A
// scene without a splash controller counts as not initialised.
bool AdsPart::AdServiceInitialized() const {
  const auto* splash = Engine().FindController<shell::SplashScreen>();
  return Service() != nullptr && splash != nullptr && splash->isAdServiceInitialized == 1;
}

bool AdsPart::IsTablet() const { return AdServiceInitialized() && Service()->IsTablet(); }

bool AdsPart::Premium() const { return Save().getPurchasePremium() == 1; }

void AdsPart::CreateWidgets() {
  shell::AddMissingWidgets(Engine(), kAdditions, Services().log.get());
  if (engine::Node* offer = W("watchVideoText")) offer->SetText(Text(texts::text_keys::kWatchVideo));
  if (engine::Node* watch = W("shopPagewatchVideoText")) watch->SetText(Text(texts::text_keys::kWatch));
}

void AdsPart::RegisterHandlers(shell::ButtonBinder& binder) {
  // Before the scene's buttons are bound, so the added ones are bound too.
  CreateWidgets();
  admob_yukseklik_ = Page().Navigation()->State().admob_yukseklik;
  binder.AddIndexed("watchVideoButtonClick", [this](int purpose) { watchVideoButtonClick(purpose); });
  binder.Add("HouseAdCloseButtonClick", [this] { HouseAdCloseButtonClick(); });
  // The coin videos are this part's own: the shop's offer and the game screen's button.
  SetReward(kShopVideo, {.paid = [this] { PayCoinVideo(kShopVideo); },
                         .closedEarly = [this] { Page().HandleBackPress(); }});
  SetReward(kGameVideo, {.paid = [this] { PayCoinVideo(kGameVideo); },
                         .closedEarly =
                             [this] {
                               if (engine::Node* next = W("completeNextButton")) next->groupOpacity = 1;
                             }});
}

// Each video purpose has exactly one owner. emplace leaves an existing entry alone and reports
// false, so a second registration throws instead of replacing the first payout.
void AdsPart::SetReward(int videopage, Reward reward) {
  if (!rewards_.emplace(videopage, std::move(reward)).second) {
    throw std::logic_error("two owners for the reward of video purpose " + std::to_string(videopage));
  }
}

// Hidden at every level start; OfferVideoButton brings the watch button back once a video is ready
// and the offer rules allow it.
void AdsPart::OnLevelStart() {
  Show(W("gamePageWatchVideoButton"), false);
  Show(W("gamePageVideoCoinPanel"), false);
}

void AdsPart::SetBannerSpace(float height, float bottomOffset) {
  admob_yukseklik_ = height;
  for (const char* name : {"kovaPanel", "successPanel"}) {
    engine::Node* panel = W(name);
    if (panel == nullptr) continue;
    // The first call stores the panel's original size and position, and later calls start from
    // those. Repeated calls therefore do not add up, and an offset of 0 restores the original
    // layout.
    const auto [home, inserted] = panelHomes_.try_emplace(name, panel->Size(), panel->anchoredPosition);
    const auto [size, position] = home->second;
    // The bottom edge moves up, the top stays.
    panel->SetSize({size.x, size.y - bottomOffset});
    // A panel 1000 tall at y 0 with pivot 0.5 and an offset of 100 becomes 900 tall at y 50: the
    // top stays at 500 while the bottom rises from -500 to -400.
    panel->anchoredPosition = {position.x, position.y + bottomOffset * (1 - panel->pivot.y)};
  }
}

// ---- Loading ----

void AdsPart::RequestBanner() {
  // Checks only that a service exists; Update tests initialisation before it calls this.
  services::AdService* ads = Service();
  if (ads == nullptr) return;
  ++state_.bannerRequests;
  const int refresh = Page().Navigation()->State().remote.bannerRefresh;
  ads->SetBannerExtraParameter(units::kBannerAdUnitId, "ad_refresh_seconds", std::to_string(refresh));
  ads->CreateBanner(units::kBannerAdUnitId, services::BannerPosition::kBottomCenter);
}

void AdsPart::RequestInterstitial() {
  if (!AdServiceInitialized()) return;
  // Counted after the check, so the figure in the state line covers only requests that reached the
  // service.
  ++state_.interstitialRequests;
  Service()->LoadInterstitial(units::kInterstitialAdUnitId);
}

// The app-open ad is loaded and shown through the interstitial calls under its own unit id. Its
// callbacks therefore arrive in the interstitial handlers, where only the unit id tells the two
// apart.
void AdsPart::RequestInterstitialAppOpen() {
  if (!AdServiceInitialized()) return;
  ++state_.appOpenRequests;
  Service()->LoadInterstitial(units::kAppOpenAdUnitId);
}

void AdsPart::RequestRewardedVideo() {
  if (AdServiceInitialized()) LoadRewardedAd();
}

// Without the initialisation check: a video that failed to show is asked for again at once.
void AdsPart::LoadRewardedAd() {
  if (services::AdService* ads = Service()) {
    ++state_.rewardedRequests;
    ads->LoadRewarded(kRewardedUnit);
  }
}

// One delayed reload of a kind at a time: `pending` marks it.
engine::Task AdsPart::LoadDelayed(bool& pending, void (AdsPart::*request)()) {
  // Further failures during the wait start no second timer. `pending` refers to a field of state_,
  // so it stays valid across the wait as long as this part lives.
  if (pending) co_return;
  pending = true;
  // The request made after the wait tests initialisation again, so nothing is loaded if the
  // service is not ready for it by then.
  co_await engine::Wait(progress::kReloadDelaySeconds);
  (this->*request)();
  pending = false;
}

engine::Task AdsPart::LoadInterstitialDelayed() {
  return LoadDelayed(state_.isRequestingInterstitialDelayed, &AdsPart::RequestInterstitial);
}

// Has its own flag, so a waiting interstitial reload does not hold back a rewarded one.
engine::Task AdsPart::LoadRewardedDelayed() {
  return LoadDelayed(state_.isRequestingRewardedDelayed, &AdsPart::RequestRewardedVideo);
}

// Both interstitial units share this: a failed app-open load comes back as a regular one.
void AdsPart::OnInterstitialLoadFailed(std::string_view /*unitId*/, const services::AdError& /*error*/) {
  StartTask(LoadInterstitialDelayed());
}

void AdsPart::OnRewardedLoadFailed(std::string_view /*unitId*/, const services::AdError& /*error*/) {
  StartTask(LoadRewardedDelayed());
}

void AdsPart::HideBanner() {
  if (services::AdService* ads = Service()) ads->HideBanner(units::kBannerAdUnitId);
  // Clearing the mark lets the next OnBannerLoaded show the banner again; while it is set, further
  // loads leave the banner alone.
  state_.isBannerShowing = 0;
}

void AdsPart::OnBannerLoaded(std::string_view /*unitId*/, const services::AdInfo& /*info*/) {
  Log("Banner ad loaded");
  // Only a banner this scene asked for: one asked for just before a language
  // change reloads the scene may load in a scene without ads.
  if (state_.isBannerShowing != 0 || Page().Navigation()->State().bannershow != 1) return;
  if (services::AdService* ads = Service()) ads->ShowBanner(units::kBannerAdUnitId);
  state_.isBannerShowing = 1;
}

// ---- Each frame: the banner and first loads, the video button's check ----

void AdsPart::Update() {
  const std::int32_t level = Page().Flow().userlevelno;
  int& bannershow = Page().Navigation()->State().bannershow;
  // bannershow makes this block run once: the conditions are tried each frame until ads are on and
  // the service is initialised, then the flag is set and the first loads go out together.
  if (bannershow == 0 && progress::AdsOn(Premium(), level) && AdServiceInitialized()) {
    bannershow = 1;
    RequestBanner();
    RequestInterstitial();
    RequestRewardedVideo();
    // Level 21 is the first to set the mark here. LevelStartAds hands it to the rule that decides
    // whether another interstitial is requested.
    if (level > 20) state_.weHaveInters = 1;
  }
  videoCheckTime_ += Engine().DeltaTime();
  if (videoCheckTime_ >= 0.2f) {
    // Reset to zero rather than reduced by 0.2, so one long frame leads to a single check and not
    // to several in a row.
    videoCheckTime_ = 0;
    CheckVideoButton();
  }
  DrawHouseAds();
}

// Only ever hides the button, when no video is ready any more; showing it is left to
// OfferVideoButton. While one of the listed panels is open the check is skipped.
void AdsPart::CheckVideoButton() {
  for (const char* panel : {"settingsPanel", "shopPage", "homePanel", "dailyPuzzlePanel"}) {
    if (const engine::Node* node = W(panel); node != nullptr && node->ActiveInHierarchy()) return;
  }
  if (Page().Flow().userlevelno > 3 && AdServiceInitialized() && !RewardedVideoReady())
    Show(W("gamePageWatchVideoButton"), false);
}

// ---- A level opens ----

void AdsPart::LevelStartAds() {
  const LevelFlowState& flow = Page().Flow();
  // Premium turns off only the interstitial part; the rewarded video below is prepared for premium
  // players too.
  if (!Premium()) {
    const auto start = progress::InterstitialAtLevelStart(flow.userlevelno, flow.loadPlayType == "daily",
                                                          state_.weHaveInters);
    // The rule returns the new mark together with its decision, so the mark is stored whether or
    // not a request follows.
    state_.weHaveInters = start.weHaveInters;
    if (start.request) RequestInterstitial();
  }
  if (flow.userlevelno > 3 && AdServiceInitialized()) {
    state_.watchedRewardedCount = Save().getUserWatchedRewardedCount();
    // Without a ready video the offer waits for OnRewardedLoaded. With one already loaded no such
    // callback is due, so the button is offered right here.
    if (!RewardedVideoReady()) {
      RequestRewardedVideo();
    } else if (!Page().iapOptimized()) {
      OfferVideoButton();
    }
  }
}

void AdsPart::OnRewardedLoaded(std::string_view /*unitId*/, const services::AdInfo& /*info*/) {
  // Read again because the load may finish long after the level started, when the saved count can
  // have changed.
  state_.watchedRewardedCount = Save().getUserWatchedRewardedCount();
  // The same limits as in LevelStartAds: level 3 gets no offer, level 4 does.
  if (Page().Flow().userlevelno < 4 || Page().iapOptimized()) return;
  OfferVideoButton();
}

void AdsPart::OfferVideoButton() {
  const progress::VideoButtonOffer offer =
      progress::OfferVideoButton(Language(), state_.watchedRewardedCount);
  if (!offer.offered) return;
  engine::Node* button = W("gamePageWatchVideoButton");
  if (button == nullptr) return;
  // A button that is already shown keeps its running shine; only a newly shown one starts a
  // rotation, so repeated offers do not stack them. The coins and the counter are refreshed either
  // way.
  if (!button->Active()) {
    button->SetActive(true);
    if (engine::Node* shine = W("gamePageWatchVideoShine")) RotateBy(*shine, 1800, 100).SetLoops(50);
  }
  state_.coinwillearn = Amount(texts::text_keys::kShopVideoCoin);
  Show(W("gamePageWatchVideoCounterPanel"), offer.counter);
  if (engine::Node* counter = W("gamePageWatchVideoCounterText")) counter->SetText(offer.counterText);
}

// ---- The end of a level ----

void AdsPart::showInterstitial() { StartTask(ShowInterstitialAfterWait()); }

// After the wait either an interstitial is shown or the success dialog is started directly. In the
// first case InterstitialEnded carries the game on through AdClosed, both when the ad closes and
// when it fails to display.
engine::Task AdsPart::ShowInterstitialAfterWait() {
  co_await engine::Wait(1.2);
  float delay = 1.2f;
  if (AdServiceInitialized()) {
    if (Service()->IsInterstitialReady(units::kInterstitialAdUnitId)) {
      Service()->ShowInterstitial(units::kInterstitialAdUnitId);
      co_return;  // the game goes on when it closes
    }
    // The service is running but has no ad ready, so the daily dialog follows at once. Without an
    // initialised service it keeps the 1.2 second delay; the regular dialog gets 0 in both cases.
    delay = 0;
  }
  if (Page().Flow().loadPlayType == "daily") {
    StartTask(Page().DialogSuccessDailyPuzzle(delay));
  } else {
    StartTask(Page().DialogSuccess(0));
  }
}

// Can only set the mark, never clear it; InterstitialEnded clears it.
void AdsPart::AfterLevelNext(std::int32_t level, bool currentLevel, int arareklam) {
  if (progress::KeepsInterstitialForNext(level, currentLevel, arareklam)) state_.weHaveInters = 1;
}

void AdsPart::OnInterstitialHidden(std::string_view unitId, const services::AdInfo& /*info*/) {
  InterstitialEnded(unitId, true);
}

void AdsPart::OnInterstitialDisplayFailed(std::string_view unitId, const services::AdError& error,
                                          const services::AdInfo& /*info*/) {
  Log("Interstitial failed to display with error code: " +
      std::string(services::AdErrorCodeName(error.code)));
  InterstitialEnded(unitId, false);
}

// Called for closed and for failed ads, so that a failure cannot leave the player waiting for a
// dialog. An app-open ad over a running level does not call AdClosed: once closed, it just resets
// its flag and loads the next one.
void AdsPart::InterstitialEnded(std::string_view unitId, bool closed) {
  const engine::Node* success = W("successPanel");
  const bool dialogShown = success != nullptr && success->ActiveInHierarchy();
  // An empty list of remaining words means the daily puzzle is solved, even if its success panel
  // is not on screen yet.
  const bool dailySolved = Page().Flow().loadPlayType == "daily" && Page().Words().kalanKelimeler.empty();
  // The flag marks the app-open ad on screen; a regular interstitial goes on to
  // the dialog even when an app-open ad that failed to show left the flag set.
  const bool appOpen = state_.intersforapplicationpause == 1 && unitId == units::kAppOpenAdUnitId;
  if (!appOpen || dialogShown || dailySolved) {
    Page().AdClosed();
  } else if (closed) {
    state_.intersforapplicationpause = 0;
    RequestInterstitialAppOpen();
  }
  // Cleared on every path, after app-open ads too.
  state_.weHaveInters = 0;
}

// ---- Background and foreground ----

void AdsPart::OnApplicationPause(bool paused) {
  // The remote setting switches both directions: without it no time is recorded and no app-open ad
  // is requested or shown.
  if (Page().Navigation()->State().remote.entersForegroundInters != 1) return;
  if (paused) {
    Log("game enters background");
    state_.backgroundtTime = Engine().Clock().UtcNow();
    // Requested on the way out, so the time in the background can be used for loading; the return
    // only tests whether the ad is ready.
    RequestInterstitialAppOpen();
    return;
  }
  Log("game enters foreground");
  // A return without a recorded pause counts as 0 seconds away.
  const double away =
      state_.backgroundtTime
          ? std::chrono::duration<double>(Engine().Clock().UtcNow() - *state_.backgroundtTime).count()
          : 0;
  // remoteFlag can be a constant because any other value has already returned above.
  // Initialisation is tested before readiness since Service() may be null.
  const progress::AppReturn back{
      .remoteFlag = 1,
      .userlevelno = Page().Flow().userlevelno,
      .awaySeconds = away,
      .premium = Premium(),
      .initialized = AdServiceInitialized(),
      .ready = AdServiceInitialized() && Service()->IsInterstitialReady(units::kAppOpenAdUnitId)};
  if (progress::ShowsAppOpen(back)) StartTask(ShowAppOpenAfterLoading());
}

// Borrows the splash panel as a loading screen whose bar fills in the same 1.2 seconds as the
// wait. Start it only after the checks in OnApplicationPause, as it uses Service() without a test.
engine::Task AdsPart::ShowAppOpenAfterLoading() {
  engine::Node* panel = W("splashPanel");
  engine::Node* fill = W("splashPanelFill");
  Show(panel, true);
  if (fill != nullptr) {
    fill->image.fillAmount = 0;
    FillTo(*fill, 1, 1.2f);
  }
  co_await engine::Wait(1.2);
  Show(panel, false);
  // Set before the ad is shown, so that a callback arriving during the call already finds the flag
  // and is treated as an app-open one.
  state_.intersforapplicationpause = 1;
  Service()->ShowInterstitial(units::kAppOpenAdUnitId);
}

// ---- Rewarded videos ----

bool AdsPart::RewardedVideoReady() const {
  const services::AdService* ads = Service();
  return ads != nullptr && ads->IsRewardedReady(kRewardedUnit);
}

void AdsPart::watchVideoButtonClick(int videopage) {
  PlaySound(1, "sounds/buttonSound");
  // Must be set before the video starts: the reward and close callbacks look up the owner by this
  // purpose.
  state_.videopage = videopage;
  ShowRewardedAd();
  // The doubling buttons give way while the video runs.
  const char* doubling = videopage == kClaimVideo  ? "claimCollectx2Button"
                         : videopage == kGiftVideo ? "giftCollectx2Button"
                                                   : nullptr;
  if (engine::Node* button = doubling != nullptr ? W(doubling) : nullptr) {
    // Switched off as well as shrunk, so a second tap during the 0.2 second animation does
    // nothing.
    button->interactable = false;
    ScaleTo(*button, 0, 0.2f);
  }
}

void AdsPart::ShowRewardedAd() {
  if (RewardedVideoReady()) Service()->ShowRewarded(kRewardedUnit);
  HideVideoButtons();
  // 1 stands for a video without a reward so far, and OnRewardedReceivedReward raises it to 2.
  // OnRewardedHidden treats any value but 2 as closed early.
  state_.adLeaveCheck = 1;
}

void AdsPart::HideVideoButtons() {
  for (const char* name : {"gamePageWatchVideoButton", "dailyPuzzleWatchButton"}) Show(W(name), false);
}

void AdsPart::OnRewardedDisplayed(std::string_view /*unitId*/, const services::AdInfo& /*info*/) {
  Log("Rewarded ad displayed");
}

// The payout happens here and not when the video closes. The amount reported by the ad service is
// ignored; the owner registered for the purpose decides what is paid, and a purpose without an
// owner pays nothing.
void AdsPart::OnRewardedReceivedReward(std::string_view /*unitId*/, const services::AdReward& /*reward*/,
                                       const services::AdInfo& /*info*/) {
  state_.adLeaveCheck = 2;
  Log("OnRewardedVideoShownEvent");
  Show(W("watchVideoCloseButton"), false);
  // For the game screen's coin video, PayCoinVideo shows this button again when its panel has
  // shrunk away.
  Show(W("backButton"), false);
  if (const auto it = rewards_.find(state_.videopage); it != rewards_.end() && it->second.paid)
    it->second.paid();
  Log("Video watched successfully");
  RequestRewardedVideo();
}

// The shop's offer and the game screen's button pay `coinwillearn` coins.
void AdsPart::PayCoinVideo(int videopage) {
  // Still 0 when no offer has set the amount, as can happen with a video started from the shop; it
  // is then read from the same text key that the offer uses.
  if (state_.coinwillearn == 0) state_.coinwillearn = Amount(texts::text_keys::kShopVideoCoin);
  const int coins = state_.coinwillearn;
  // The coins are saved at once and only the animation is delayed, so the balance does not depend
  // on the delayed calls running.
  Logged(Save().updateUserCoin(coins, Language()));
  engine::Node* from = W(videopage == kShopVideo ? "shopPagewatchVideoButton" : "gamePageVideoCoinPanel");
  DelayedCall(0.5f, [this, coins, from] {
    if (from != nullptr) Page().CollectCoins(coins, *from);
    PlaySound(3, "sounds/coinSound");
  });
  if (videopage == kShopVideo) {
    Show(W("shopPagewatchVideoButton"), false);
    // Leaves the shop one second after the coins start to fly at 0.5 seconds.
    DelayedCall(1.5f, [this] { Page().HandleBackPress(); });
    return;
  }
  if (engine::Node* panel = W("gamePageVideoCoinPanel")) {
    if (engine::Node* text = W("gamePageVideoCoinText")) text->SetText("+" + std::to_string(coins));
    panel->SetActive(true);
    panel->scale = {0, 0};
    ScaleTo(*panel, 1, 0.1f);
    // Both animations are set up together: the panel grows for 0.1 seconds, stands until 1.5 and
    // is gone at about 2, when the back button returns.
    ScaleTo(*panel, 0, 0.5f).SetDelay(1.5f).OnComplete([this] { Show(W("backButton"), true); });
  }
  // Reached only by the game screen's video, since the shop branch has returned; shop videos do
  // not raise the watched count that OfferVideoButton works with.
  Logged(Save().updatewatchedRewardedCount());
}

void AdsPart::OnRewardedHidden(std::string_view /*unitId*/, const services::AdInfo& /*info*/) {
  // A rewarded video was already paid when the reward came in, so closing it needs nothing more
  // than the next load. Otherwise the player sees the skipped message and the owner's closedEarly
  // step restores its own screen.
  if (state_.adLeaveCheck != 2) {
    Page().showWarning(Text(texts::text_keys::kSkippedvideo), 3.0f);
    if (const auto it = rewards_.find(state_.videopage); it != rewards_.end() && it->second.closedEarly) {
      it->second.closedEarly();
    }
  }
  RequestRewardedVideo();
  Log("HandleRewardedAdClosed event received");
}

void AdsPart::OnRewardedDisplayFailed(std::string_view /*unitId*/, const services::AdError& error,
                                      const services::AdInfo& /*info*/) {
  Log("Rewarded ad failed to display with error code: " + std::string(services::AdErrorCodeName(error.code)));
  LoadRewardedAd();
}

// ---- Revenue ----

void AdsPart::OnAdRevenuePaid(services::AdFormat /*format*/, std::string_view unitId,
                              const services::AdInfo& info) {
  services::AnalyticsService* analytics = Services().analytics.get();
  if (analytics == nullptr) return;
  const services::AnalyticsParameter impression[] = {
      {"ad_platform", std::string(units::kAdPlatformName)},
      {"ad_source", info.networkName},
      {"ad_unit_name", info.adUnitId.empty() ? std::string(unitId) : info.adUnitId},
      {"ad_format", info.placement},
      {"value", info.revenueUsd},
      {"currency", std::string("USD")}};
  analytics->LogEvent("custom_ad_impression", impression);
  // These two counters go by unit id, because both kinds are interstitials to the ad service.
  // Banners and rewarded videos log only the impression above.
  if (unitId == units::kInterstitialAdUnitId) analytics->LogEvent("INTERS_REGULAR_COUNT", "count", 1);
  if (unitId == units::kAppOpenAdUnitId) analytics->LogEvent("APP_OPEN_COUNT", "count", 1);
}

// ---- The state line ----

void AdsPart::AddState(engine::JsonObjectWriter& json) const {
  // Either pointer may be null; each field then falls back to a default, so the state line has the
  // same keys with or without an ad service.
  const services::AdStage* stage = Service() != nullptr ? Service()->Stage() : nullptr;
  const services::AdCard* card = stage != nullptr ? stage->Card() : nullptr;
  std::string shown = "none";
  if (card != nullptr) {
    // Rewarded ads are recognised by format, app-open ads only by unit id; whatever remains is
    // reported as an interstitial.
    shown = card->format == services::AdFormat::kRewarded ? "rewarded"
            : card->unitId == units::kAppOpenAdUnitId     ? "app_open"
                                                          : "interstitial";
  }
  json.Add("admob_yukseklik", static_cast<int>(std::lround(admob_yukseklik_)))
      .Add("banner", stage != nullptr && stage->BannerVisible(units::kBannerAdUnitId))
      .Add("banner_refresh", stage != nullptr
                                 ? stage->BannerParameter(units::kBannerAdUnitId, "ad_refresh_seconds")
                                 : std::string())
      .Add("ad", shown)
      .Add("banner_requests", state_.bannerRequests)
      .Add("inters_requests", state_.interstitialRequests)
      .Add("app_open_requests", state_.appOpenRequests)
      .Add("rewarded_requests", state_.rewardedRequests)
      .Add("rewarded_ready", RewardedVideoReady())
      .Add("weHaveInters", state_.weHaveInters);
}

}  // namespace pelorine::game

/*
 * Drives StandInAdService with a real CallbackQueue, a log kept in memory and a listener that
 * turns notifications into lines of text. A typical test makes a service from its settings,
 * initialises it, asks for loads and shows, and then calls RunPending, because notifications wait
 * in the queue until then. The recorded lines are compared as a whole list, which checks order as
 * well as content. Services made in one test share the fixture's queue, log and listener.
 */
#include "services/stand_in_ad_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "services/build_settings.h"
#include "services/scratch_folder.h"

namespace pelorine::services {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes each notification as "event unit [detail]".
class RecordingListener final : public AdListener {
 public:
  // In order of delivery. Tests clear it to leave earlier steps out of the next comparison.
  std::vector<std::string> events;

  void OnInterstitialLoaded(std::string_view unit, const AdInfo& /*info*/) override {
    Add("inter loaded", unit);
  }
  void OnInterstitialLoadFailed(std::string_view unit, const AdError& error) override {
    Add("inter load failed", unit, AdErrorCodeName(error.code));
  }
  void OnInterstitialDisplayed(std::string_view unit, const AdInfo& /*info*/) override {
    Add("inter shown", unit);
  }
  void OnInterstitialDisplayFailed(std::string_view unit, const AdError& error,
                                   const AdInfo& /*info*/) override {
    Add("inter display failed", unit, AdErrorCodeName(error.code));
  }
  void OnInterstitialHidden(std::string_view unit, const AdInfo& /*info*/) override {
    Add("inter hidden", unit);
  }
  void OnRewardedLoaded(std::string_view unit, const AdInfo& /*info*/) override {
    Add("rewarded loaded", unit);
  }
  void OnRewardedLoadFailed(std::string_view unit, const AdError& error) override {
    Add("rewarded load failed", unit, AdErrorCodeName(error.code));
  }
  void OnRewardedDisplayed(std::string_view unit, const AdInfo& /*info*/) override {
    Add("rewarded shown", unit);
  }
  void OnRewardedDisplayFailed(std::string_view unit, const AdError& error, const AdInfo& /*info*/) override {
    Add("rewarded display failed", unit, AdErrorCodeName(error.code));
  }
  void OnRewardedHidden(std::string_view unit, const AdInfo& /*info*/) override {
    Add("rewarded hidden", unit);
  }
  void OnRewardedReceivedReward(std::string_view unit, const AdReward& /*reward*/,
                                const AdInfo& /*info*/) override {
    Add("reward", unit);
  }
  void OnBannerLoaded(std::string_view unit, const AdInfo& /*info*/) override { Add("banner loaded", unit); }
  void OnAdRevenuePaid(AdFormat /*format*/, std::string_view unit, const AdInfo& info) override {
    // std::to_string prints six decimals, so 0.5 is recorded as 0.500000 and expectations must
    // spell it that way.
    Add("revenue", unit, info.networkName + " " + info.placement + " " + std::to_string(info.revenueUsd));
  }

 private:
  // Joins the parts with single spaces. An empty detail adds nothing, not even a trailing space,
  // so "inter hidden" for unit i gives "inter hidden i".
  void Add(std::string_view what, std::string_view unit, std::string_view detail = "") {
    std::string line = std::string(what) + " " + std::string(unit);
    if (!detail.empty()) line += " " + std::string(detail);
    events.push_back(line);
  }
};

class StandInAdServiceTest : public ::testing::Test {
 protected:
  // The service gets the fixture's queue and log, and the listener is attached before any request
  // can be made. Settings are passed by value, so a test can make several services from the same
  // set.
  std::unique_ptr<StandInAdService> Make(StandInAdSettings settings = {}) {
    auto ads = std::make_unique<StandInAdService>(std::move(settings), callbacks_, log_);
    ads->SetListener(&listener_);
    return ads;
  }
  // Initialises and returns the answer the start-up screen would get.
  std::optional<AdInitResult> Initialize(StandInAdService& ads) {
    // The callback writes to this local by reference, so it must run before the function returns.
    // Use this helper only with settings that answer during the RunPending below, not with
    // kManual. An empty result means no answer came.
    std::optional<AdInitResult> result;
    ads.SetSdkKey(build_settings::kAdSdkKey);
    ads.Initialize([&](const AdInitResult& r) { result = r; });
    callbacks_.RunPending();
    return result;
  }

  CallbackQueue callbacks_;
  MemoryLog log_;
  RecordingListener listener_;
};

TEST_F(StandInAdServiceTest, ByDefaultInitialisesWithNoConsentNeeded) {
  auto ads = Make();
  const auto result = Initialize(*ads);
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->consentRulesApply);
  EXPECT_FALSE(result->hasStoredConsent);
  EXPECT_TRUE(ads->IsInitialized());
  EXPECT_EQ(ads->SdkKey().size(), 86U);
  // No screen was set, so the answer rests on the isTablet setting, which is false by default.
  EXPECT_FALSE(ads->IsTablet());
}

TEST_F(StandInAdServiceTest, InitialisationAnswersOnlyFromTheQueue) {
  auto ads = Make();
  bool answered = false;
  ads->Initialize([&](const AdInitResult& /*result*/) { answered = true; });
  EXPECT_FALSE(answered);
  callbacks_.RunPending();
  EXPECT_TRUE(answered);
}

TEST_F(StandInAdServiceTest, ManualAndNeverInitialisationWaitAsTold) {
  StandInAdSettings manual;
  manual.initialization = StandInAdSettings::Initialization::kManual;
  auto held = Make(manual);
  bool answered = false;
  held->Initialize([&](const AdInitResult& /*result*/) { answered = true; });
  // Running the queue shows that a held initialisation has nothing to deliver yet. After
  // CompleteInitialization the queue must run once more before the answer arrives.
  callbacks_.RunPending();
  EXPECT_FALSE(answered);
  EXPECT_FALSE(held->IsInitialized());
  held->CompleteInitialization();
  callbacks_.RunPending();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(held->IsInitialized());

  StandInAdSettings never;
  never.initialization = StandInAdSettings::Initialization::kNever;
  auto silent = Make(never);
  silent->Initialize([](const AdInitResult& /*result*/) { FAIL() << "never initialises"; });
  // Completing by hand must not wake a service set to kNever; the callback above fails the test if
  // it does.
  silent->CompleteInitialization();
  callbacks_.RunPending();
  EXPECT_FALSE(silent->IsInitialized());
}

TEST_F(StandInAdServiceTest, ConsentAnswerIsStoredForTheNextStart) {
  ScratchFolder folder;
  StandInAdSettings settings;
  settings.consentRulesApply = true;
  settings.consentFile = folder.path() / "ad-consent";
  {
    // This service is gone at the end of the block, so the next one can learn the answer only from
    // the file.
    auto first = Make(settings);
    const auto result = Initialize(*first);
    EXPECT_TRUE(result->consentRulesApply);
    EXPECT_FALSE(result->hasStoredConsent);
    // A refusal is the harder case: a stored false must stay distinct from no stored answer.
    first->SetHasUserConsent(false);
  }
  auto second = Make(settings);
  const auto result = Initialize(*second);
  EXPECT_TRUE(result->consentRulesApply);
  EXPECT_TRUE(result->hasStoredConsent);
  // An empty optional does not equal false, so this also fails when nothing was read.
  EXPECT_EQ(second->StoredConsent(), false);
  EXPECT_THAT(log_.Entries(), IsEmpty());

  // The temporary stream replaces the old content and closes at the end of the statement, before
  // the third service reads it. Text that is no valid answer counts as none and leaves one log
  // entry.
  std::ofstream(settings.consentFile) << "maybe";
  auto third = Make(settings);
  EXPECT_FALSE(Initialize(*third)->hasStoredConsent);
  EXPECT_EQ(log_.Entries().size(), 1U);
}

TEST_F(StandInAdServiceTest, AutomaticAdsShowCloseAndPayInOrder) {
  StandInAdSettings settings;
  settings.revenuePerImpressionUsd = 0.5;
  auto ads = Make(settings);
  Initialize(*ads);
  ads->LoadInterstitial("i");
  ads->LoadRewarded("r");
  EXPECT_THAT(listener_.events, IsEmpty());  // never from inside the request
  EXPECT_FALSE(ads->IsRewardedReady("r"));
  callbacks_.RunPending();
  EXPECT_TRUE(ads->IsInterstitialReady("i"));
  EXPECT_TRUE(ads->IsRewardedReady("r"));
  ads->ShowInterstitial("i");
  // Can follow directly because an automatic ad closes within its own show call, leaving no ad up.
  ads->ShowRewarded("r");
  // Showing uses up the ready ad at once, before the queue runs.
  EXPECT_FALSE(ads->IsRewardedReady("r"));
  callbacks_.RunPending();
  // Revenue comes between shown and hidden, and the reward comes before hidden.
  EXPECT_THAT(listener_.events,
              ElementsAre("inter loaded i", "rewarded loaded r", "inter shown i",
                          "revenue i House INTER 0.500000", "inter hidden i", "rewarded shown r",
                          "revenue r House REWARDED 0.500000", "reward r", "rewarded hidden r"));
}

TEST_F(StandInAdServiceTest, ManualAdsWaitForTheCallerToEndThem) {
  StandInAdSettings settings;
  settings.closing = StandInAdSettings::Closing::kManual;
  auto ads = Make(settings);
  Initialize(*ads);
  ads->LoadRewarded("r");
  callbacks_.RunPending();
  listener_.events.clear();

  ads->ShowRewarded("r");
  callbacks_.RunPending();
  EXPECT_TRUE(ads->IsAdShowing());
  // Revenue is reported even when the amount is zero.
  EXPECT_THAT(listener_.events, ElementsAre("rewarded shown r", "revenue r House REWARDED 0.000000"));
  listener_.events.clear();
  EXPECT_TRUE(ads->FinishAd(StandInAdService::Outcome::kClosed));
  callbacks_.RunPending();
  EXPECT_THAT(listener_.events, ElementsAre("rewarded hidden r"));  // skipped: no reward
  // The ad has already ended, so there is nothing left to finish or pay.
  EXPECT_FALSE(ads->FinishAd(StandInAdService::Outcome::kRewarded));
}

TEST_F(StandInAdServiceTest, FailuresComeAsNotificationsWithTheirCodes) {
  auto ads = Make();
  ads->LoadInterstitial("early");
  Initialize(*ads);
  ads->ShowRewarded("never-loaded");
  // The setting changes between two requests while the queue stands still. That r fails and i
  // loads shows the outcome is settled when the load is requested, not when it is delivered.
  ads->Settings().fill = false;
  ads->LoadRewarded("r");
  ads->Settings().fill = true;
  ads->LoadInterstitial("i");
  callbacks_.RunPending();
  ads->Settings().displayFails = true;
  ads->ShowInterstitial("i");
  callbacks_.RunPending();
  EXPECT_THAT(
      listener_.events,
      ElementsAre("inter load failed early NotInitialized", "rewarded display failed never-loaded AdNotReady",
                  "rewarded load failed r NoFill", "inter loaded i", "inter display failed i DisplayFailed"));
  // A failed display uses up the ad too, so it has to be loaded again.
  EXPECT_FALSE(ads->IsInterstitialReady("i"));
}

TEST_F(StandInAdServiceTest, BannerKeepsItsParametersAndVisibility) {
  auto ads = Make();
  Initialize(*ads);
  const std::string unit(build_settings::kBannerAdUnitId);
  // Parameters may come before the banner is created, and creating it keeps them.
  ads->SetBannerExtraParameter(unit, "ad_refresh_seconds", "30");
  ads->CreateBanner(unit, BannerPosition::kBottomCenter);
  EXPECT_FALSE(ads->IsBannerVisible(unit));
  callbacks_.RunPending();
  ads->ShowBanner(unit);
  ads->ShowBanner(unit);  // one impression, not two
  callbacks_.RunPending();
  EXPECT_EQ(ads->BannerParameter(unit, "ad_refresh_seconds"), "30");
  EXPECT_TRUE(ads->IsBannerVisible(unit));
  ads->HideBanner(unit);
  // Visibility changes without a run of the queue.
  EXPECT_FALSE(ads->IsBannerVisible(unit));
  EXPECT_THAT(listener_.events,
              ElementsAre("banner loaded " + unit, "revenue " + unit + " House BANNER 0.000000"));
}

TEST_F(StandInAdServiceTest, CardsCountDownAndRewardedOnesPayOnlyAtTheEnd) {
  StandInAdSettings settings;
  settings.closing = StandInAdSettings::Closing::kCard;
  auto ads = Make(settings);
  Initialize(*ads);
  AdStage* stage = ads->Stage();
  ASSERT_NE(stage, nullptr);
  ads->LoadInterstitial("i");
  ads->LoadRewarded("r");
  callbacks_.RunPending();
  listener_.events.clear();

  ads->ShowInterstitial("i");
  // The card is up as soon as the show call returns; only the notifications wait for the queue.
  ASSERT_NE(stage->Card(), nullptr);
  EXPECT_FALSE(stage->CloseCard());  // the countdown has not run out
  stage->Advance(4.9);
  EXPECT_FALSE(stage->CloseCard());
  // 4.9 and 0.2 make 5.1 seconds, past the default 5 without relying on an exact sum.
  stage->Advance(0.2);
  EXPECT_TRUE(stage->Card()->closable);
  EXPECT_TRUE(stage->CloseCard());
  EXPECT_EQ(stage->Card(), nullptr);

  // Closed before its end: hidden, unpaid.
  ads->ShowRewarded("r");
  // One second short of the default 10. Unlike the interstitial, a rewarded card can be closed
  // early, at the price of the reward.
  stage->Advance(9);
  EXPECT_TRUE(stage->CloseCard());
  callbacks_.RunPending();
  EXPECT_THAT(listener_.events,
              ElementsAre("inter shown i", "revenue i House INTER 0.000000", "inter hidden i",
                          "rewarded shown r", "revenue r House REWARDED 0.000000", "rewarded hidden r"));
  listener_.events.clear();

  // Run to its end: paid once, then closed by the player or the caller.
  ads->LoadRewarded("r");
  callbacks_.RunPending();
  ads->ShowRewarded("r");
  // Reaching exactly 10 pays. Neither the extra second nor finishing with kRewarded may pay again,
  // hence the single reward line below.
  stage->Advance(10);
  stage->Advance(1);
  EXPECT_TRUE(stage->Card()->paid);
  EXPECT_TRUE(ads->FinishAd(StandInAdService::Outcome::kRewarded));
  callbacks_.RunPending();
  EXPECT_THAT(listener_.events,
              ElementsAre("rewarded loaded r", "rewarded shown r", "revenue r House REWARDED 0.000000",
                          "reward r", "rewarded hidden r"));
}

TEST_F(StandInAdServiceTest, EveryNthLoadOfAFormatFills) {
  StandInAdSettings settings;
  // Loads are counted per format: the second interstitial and the second rewarded load fill. One
  // shared count would fill loads two and four, both rewarded.
  settings.fillEvery = 2;
  auto ads = Make(settings);
  Initialize(*ads);
  ads->LoadInterstitial("i");
  ads->LoadRewarded("r");
  ads->LoadInterstitial("i");
  ads->LoadRewarded("r");
  callbacks_.RunPending();
  EXPECT_THAT(listener_.events, ElementsAre("inter load failed i NoFill", "rewarded load failed r NoFill",
                                            "inter loaded i", "rewarded loaded r"));
}

TEST_F(StandInAdServiceTest, TabletFromTheScreensShortSide) {
  struct Case {
    int width, height;
    float dpi;
    bool tablet;
  };
  // Density-independent pixels are the short side times 160 over the dpi: 1080 * 160 / 420 is
  // about 411, and 1600 * 160 / 320 is 800. The limit of 600 is inclusive, so 599 at 160 dpi falls
  // just below it.
  const Case cases[] = {
      {1080, 2340, 420, false},                            // a phone: 411 dp
      {1600, 2560, 320, true},                             // a 10-inch tablet: 800 dp
      {600, 1024, 160, true},                              // exactly 600 dp
      {599, 1024, 160, false},  {2340, 1080, 420, false},  // landscape phone: the short side still counts
  };
  auto ads = Make();
  for (const Case& c : cases) {
    // One service takes all the screens in turn, so a tablet result must not stick when a smaller
    // screen follows.
    ads->SetScreen(c.width, c.height, c.dpi);
    EXPECT_EQ(ads->IsTablet(), c.tablet) << c.width << "x" << c.height << " at " << c.dpi;
  }
}

TEST_F(StandInAdServiceTest, WithoutAListenerAdsStillBecomeReady) {
  auto ads = Make();
  Initialize(*ads);
  // Make attached the listener, so it is removed here. Readiness must not depend on someone
  // hearing the notification.
  ads->SetListener(nullptr);
  ads->LoadRewarded("r");
  callbacks_.RunPending();
  EXPECT_TRUE(ads->IsRewardedReady("r"));
  EXPECT_THAT(listener_.events, IsEmpty());
}

TEST_F(StandInAdServiceTest, AnswersQueuedForADestroyedServiceAreDropped) {
  auto ads = Make();
  bool answered = false;
  ads->Initialize([&](const AdInitResult& /*result*/) { answered = true; });
  // The queue outlives the service and still runs below, but must not call back on its behalf.
  ads.reset();
  callbacks_.RunPending();
  EXPECT_FALSE(answered);
}

TEST(AdBuildSettingsTest, UnitIdsAndKeyHaveTheirShapes) {
  // Exactly 16 characters, all digits or lowercase a to f; an uppercase letter fails.
  const auto isHex16 = [](std::string_view id) {
    return id.size() == 16 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
  };
  for (const std::string_view unit : {build_settings::kInterstitialAdUnitId, build_settings::kAppOpenAdUnitId,
                                      build_settings::kRewardedAdUnitId, build_settings::kBannerAdUnitId}) {
    EXPECT_TRUE(isHex16(unit)) << unit;
  }
  EXPECT_EQ(build_settings::kAdSdkKey.size(), 86U);
  EXPECT_EQ(build_settings::kAdSdkKey.find_first_not_of(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"),
            std::string_view::npos);
}

}  // namespace
}  // namespace pelorine::services

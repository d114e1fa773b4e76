/*
 * Checks the desktop services as a whole, built by MakeDesktopServices over a scratch folder, and
 * then two of the pieces on their own: the in-memory cloud and the callback queue. Many answers
 * arrive as callbacks, so the tests make their calls first, run the queue and only then look at
 * the results. Building the services again in the same folder stands for a restart and shows what
 * was kept on disk.
 */
#include "services/desktop_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/file_io.h"
#include "services/remote_config_startup.h"
#include "services/scratch_folder.h"
#include "services/unavailable_facebook_sign_in.h"
#include "services/unavailable_purchase_service.h"

namespace pelorine::services {
namespace {

using ::testing::HasSubstr;

class DesktopServicesTest : public ::testing::Test {
 protected:
  // Sets the folder, seed, log, clock and environment over whatever the test passed in; its other
  // options are kept. The folder is the same on each call within a test.
  DesktopServices Make(DesktopServiceOptions options = {}) {
    auto log = std::make_unique<MemoryLog>();
    // Points into the services being built, so it may be used only while they live, and the next
    // Make redirects it.
    log_ = log.get();
    options.dataFolder = folder_.path();
    options.seed = 1;
    options.log = std::move(log);
    options.clock =
        std::make_unique<base::FixedClock>(base::LocalDateTime::FromSeconds(std::int64_t{24} * 365 * 3600));
    // Only LANG is set. Any other lookup comes back empty, so the result does not depend on the
    // machine running the tests.
    options.environment = [](std::string_view name) -> std::optional<std::string> {
      if (name == "LANG") return "ru_RU.UTF-8";
      return std::nullopt;
    };
    return MakeDesktopServices(std::move(options));
  }

  ScratchFolder folder_;
  MemoryLog* log_ = nullptr;
};

TEST_F(DesktopServicesTest, StartUpPathIsReadyAfterOneCallbackRun) {
  DesktopServices services = Make();
  ServiceContext& c = services.context;
  bool remoteReady = false;
  std::optional<AdInitResult> adResult;
  StartRemoteConfig(*c.remoteConfig, *c.log, [&] { remoteReady = true; });
  c.ads->Initialize([&](const AdInitResult& result) { adResult = result; });
  // A single run has to be enough: an answer that needed a second one would leave a check below
  // failing.
  c.callbacks->RunPending();
  EXPECT_TRUE(remoteReady);
  ASSERT_TRUE(adResult.has_value());
  EXPECT_FALSE(adResult->consentRulesApply);
  // The scratch folder holds no remote config file, so this is the value used without one.
  EXPECT_EQ(ReadRemoteConfigValues(*c.remoteConfig).bannerRefresh, 30);
  // The language part of LANG, "ru_RU.UTF-8" in the fixture.
  EXPECT_EQ(c.device->DeviceLanguage(), "ru");
  EXPECT_TRUE(c.device->InstalledPackages().empty());
}

TEST_F(DesktopServicesTest, StateLandsInTheDataFolder) {
  // Declared outside the block so it can be compared after the first set of services has been
  // destroyed.
  std::string id;
  {
    DesktopServices services = Make();
    ServiceContext& c = services.context;
    id = c.device->DeviceId();
    c.analytics->LogEvent("LEVEL_1", "count", 1);
    c.attribution->SendEvent(kAchievementUnlockedEvent, {{std::string(kDescriptionKey), "Level_50"}});
    c.ads->SetHasUserConsent(true);
    c.crashReporter->Report("save could not be written");
    // Compares the whole log, so an unexpected warning from any of the calls above fails the test
    // too.
    EXPECT_EQ(log_->Lines(), std::vector<std::string>{"Crash report: save could not be written"});
  }
  EXPECT_EQ(ReadWholeFile(folder_.path() / "device-id").value(), id + "\n");
  const std::string events = ReadWholeFile(folder_.path() / "analytics.jsonl").value();
  // Both kinds are looked for in the same text because the two sinks share one file.
  EXPECT_THAT(events, HasSubstr("\"kind\":\"analytics\",\"name\":\"LEVEL_1\""));
  EXPECT_THAT(events, HasSubstr("\"kind\":\"attribution\""));

  DesktopServices again = Make();
  EXPECT_EQ(again.context.device->DeviceId(), id);
  // No consent file was named in the options, so this also shows that the default one in the data
  // folder is written and read back.
  EXPECT_EQ(again.ads->StoredConsent(), true);
}

TEST_F(DesktopServicesTest, ExplicitRemoteConfigFileIsUsed) {
  // Not the default name, so the value below can only come from the path given in the options.
  const auto file = folder_.path() / "qa.json";
  ASSERT_TRUE(WriteFileAtomically(file, R"({"force_update": 1})"));
  DesktopServiceOptions options;
  options.remoteConfigFile = file;
  DesktopServices services = Make(std::move(options));
  // Has to come before the values are read.
  StartRemoteConfig(*services.context.remoteConfig, *services.context.log, [] {});
  EXPECT_EQ(ReadRemoteConfigValues(*services.context.remoteConfig).forceUpdate, 1);
}

TEST_F(DesktopServicesTest, SignInStoreAndCloudAnswerNotAvailable) {
  DesktopServices services = Make();
  ServiceContext& c = services.context;

  std::string signInError;
  EXPECT_FALSE(c.facebook->IsSignedIn());
  c.facebook->SignIn([&](const FacebookSignInResult& result) { signInError = result.error; });
  EXPECT_TRUE(c.facebook->AccessToken().empty());

  // The callbacks that would mean a working store fail the test; only the reason for the failed
  // start is kept.
  struct Listener final : PurchaseListener {
    std::optional<PurchaseInitFailure> failure;
    void OnInitialized() override { ADD_FAILURE() << "no store on the desktop"; }
    void OnInitializeFailed(PurchaseInitFailure reason) override { failure = reason; }
    PurchaseProcessingResult ProcessPurchase(const ProductInfo& /*product*/) override {
      ADD_FAILURE() << "nothing can be bought";
      return PurchaseProcessingResult::kComplete;
    }
    void OnPurchaseFailed(const ProductInfo& /*product*/, PurchaseFailure /*reason*/) override {}
    void OnDeferredPurchase(const ProductInfo& /*product*/) override {}
  } store;
  const std::vector<ProductDefinition> catalogue{{"vuz.aruzazurevav.adideravozovuro.gold240"}};
  // The desktop ships the local store; a port without a store uses this one.
  UnavailablePurchaseService purchases(*c.callbacks);
  // Uses the context's queue, so the one RunPending below delivers this answer together with those
  // for sign-in and cloud.
  purchases.Initialize(catalogue, store);
  EXPECT_FALSE(purchases.FindProduct(catalogue[0].id).has_value());

  std::optional<CloudError> cloudError;
  // cloudReachable is false by default, so the in-memory cloud has to answer with an error and
  // never with an id.
  c.cloud->LoginWithDeviceId(
      c.device->DeviceId(), true, [](const std::string& /*id*/) { ADD_FAILURE(); },
      [&](const CloudError& error) { cloudError = error; });

  c.callbacks->RunPending();
  EXPECT_EQ(signInError, UnavailableFacebookSignIn::kNotAvailable);
  EXPECT_EQ(store.failure, PurchaseInitFailure::kPurchasingUnavailable);
  ASSERT_TRUE(cloudError.has_value());
  EXPECT_EQ(cloudError->code, kCloudServiceUnavailable);
  EXPECT_FALSE(c.cloud->IsClientLoggedIn());
}

TEST(InMemoryCloudPlayerDataTest, ReachableCloudKeepsOtherKeysOnWrite) {
  CallbackQueue callbacks;
  InMemoryCloudPlayerData cloud(callbacks, true);
  // The player id follows from the device id, so data can be put in place before that device has
  // logged in.
  const std::string player = InMemoryCloudPlayerData::PlayerIdForDevice("0123456789abcdef");
  cloud.PlayerData(player) = {{"en", "57,1240,3,2,2"}, {"revenue", "0x0x0"}};

  std::optional<CloudError> error;
  const auto onError = [&](const CloudError& e) { error = e; };
  // A device the cloud does not know, with false passed, has to get an error and not a new
  // account.
  cloud.LoginWithDeviceId(
      "ffffffffffffffff", false, [](const std::string& /*id*/) { ADD_FAILURE(); }, onError);
  callbacks.RunPending();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, kCloudAccountNotFound);

  std::string loggedIn;
  cloud.LoginWithDeviceId(
      "0123456789abcdef", true, [&](const std::string& id) { loggedIn = id; }, onError);
  // Login, write and read are all requested before the queue runs once, so the read must see the
  // write that was asked for before it.
  cloud.SetData(
      {{"de", "3,200,2,2,2"}, {"revenue", "1x2x3"}}, [] {}, onError);
  CloudData read;
  cloud.GetData(
      player, [&](const CloudData& data) { read = data; }, onError);
  callbacks.RunPending();
  EXPECT_EQ(loggedIn, player);
  // "de" is added, "revenue" is replaced and "en", which the write did not mention, stays as it
  // was.
  EXPECT_EQ(read, (CloudData{{"de", "3,200,2,2,2"}, {"en", "57,1240,3,2,2"}, {"revenue", "1x2x3"}}));
}

// RunPending runs just what was queued when it began and returns how many that was. Otherwise a
// callback that posts itself again would keep one run going forever.
TEST(CallbackQueueTest, CallbacksPostedWhileRunningWaitForTheNextRun) {
  CallbackQueue queue;
  std::vector<int> ran;
  queue.Post([&] {
    ran.push_back(1);
    // Posted during the first run, behind the callback that adds 2, so it is left for the second
    // run.
    queue.Post([&] { ran.push_back(3); });
  });
  queue.Post([&] { ran.push_back(2); });
  EXPECT_EQ(queue.RunPending(), 2U);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.RunPending(), 1U);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace pelorine::services

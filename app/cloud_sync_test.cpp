// Cloud sync played through the real service on loopback: the game's HTTP
// client, pelorine-cloud's server and a SQLite file.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/headless_game.h"
#include "cloud/cloud_server.h"
#include "cloud/credentials.h"
#include "cloud/sqlite_store.h"
#include "progress/cloud_sync_rules.h"
#include "services/http_cloud_player_data.h"

namespace pelorine::app {
namespace {

using Json = nlohmann::json;

class CloudSync : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = cloud::SqliteStore::Open(folder_.path() / "cloud.db");
    ASSERT_TRUE(opened) << opened.error().message;
    store_ = std::move(*opened);
    cloud::ServerSettings settings;
    settings.port = 0;
    settings.rateLimit = 0;
    server_ = std::make_unique<cloud::CloudServer>(*store_, settings, nullptr);
    const auto port = server_->Bind();
    ASSERT_TRUE(port) << port.error().message;
    port_ = *port;
    thread_ = std::thread([this] { server_->Run(); });
  }

  void TearDown() override {
    game_.reset();
    server_->Stop();
    thread_.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // A game whose record stands at `level` of `language`, not booted yet.
  HeadlessGame& MakeGame(int level, std::string language = "en", std::string url = "",
                         std::string token = "") {
    HeadlessGame::Options options;
    options.language = std::move(language);
    options.savedLevel = level;
    if (options.language == "en")
      options.resourceRoots.emplace_back(PELORINE_SOURCE_DIR "/game/tests/fixture");
    options.seed = 3;
    options.cloudUrl = url.empty() ? Url() : std::move(url);
    options.signInToken = std::move(token);
    options.handOverServiceAnswers = false;  // Deliver counts the cloud's answers
    game_ = std::make_unique<HeadlessGame>(std::move(options));
    storeAnswered_ = false;
    EXPECT_TRUE(game_->Loaded().ok());
    return *game_;
  }

  // The account this game's device would log in to, made beforehand the way
  // another device would have, holding `data`; the game gets its secret.
  void CloudHolds(HeadlessGame& game, const Json& data) {
    const std::string device = game.Services().device->DeviceId();
    httplib::Client client("127.0.0.1", port_);
    const auto login =
        client.Post("/v1/login", Json{{"device_id", device}, {"create", true}}.dump(), "application/json");
    ASSERT_TRUE(login && login->status == 200);
    const Json answer = Json::parse(login->body);
    secret_ = answer["secret"];
    std::ofstream(game.Folder() / services::kCloudSecretFileName) << device << " " << secret_ << " -\n";
    const auto put = client.Put("/v1/players/" + answer["player_id"].get<std::string>() + "/data",
                                httplib::Headers{{"Authorization", "Device " + device + " " + secret_}},
                                Json{{"data", data}}.dump(), "application/json");
    ASSERT_TRUE(put && put->status == 200);
  }

  // What the service holds for this game's device ({} without an account).
  cloud::Values CloudData(HeadlessGame& game) {
    const auto account = store_->FindLogin("device:" + game.Services().device->DeviceId());
    if (!account || !*account) return {};
    return store_->Read((*account)->playerId).value();
  }

  // Frames, handing over the service's answers as start-up's ServicesInit
  // does, until `deliveries` answers arrived (or 5 s of wall time passed).
  void Deliver(HeadlessGame& game, std::size_t deliveries) {
    // The store's answer to its initialisation, posted as the scene starts,
    // comes first in the first delivery.
    if (!storeAnswered_) deliveries += 1;
    storeAnswered_ = true;
    std::size_t delivered = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (delivered < deliveries && std::chrono::steady_clock::now() < deadline) {
      delivered += game.Services().callbacks->RunPending();
      if (delivered < deliveries) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(delivered, deliveries) << "the service's answers did not arrive";
  }

  static std::string RowOf(HeadlessGame& game, const std::string& language) {
    const auto& save = game.Save();
    return progress::FormatCloudRow({save.getUserLevel(language), save.getUserCoin(language),
                                     save.getUserFreeSearch(language), save.getUserFreeShuffle(language),
                                     save.getUserFreeHint(language)});
  }

  void Play(HeadlessGame& game, std::string_view script) {
    const auto ran = game.Play(script);
    ASSERT_TRUE(ran) << ran.error().message;
  }

  services::ScratchFolder folder_;
  std::unique_ptr<cloud::Store> store_;
  std::unique_ptr<cloud::CloudServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::string secret_;
  std::unique_ptr<HeadlessGame> game_;
  bool storeAnswered_ = false;
};

// A fresh install meets progress made elsewhere: the panel shows both, 3 s
// after the level opened, and taking the cloud copies its five numbers.
TEST_F(CloudSync, AFreshInstallTakesTheCloudAt57) {
  HeadlessGame& game = MakeGame(1);
  CloudHolds(game, {{"en", "57,1240,3,2,2"}, {"revenue", "1x2x3"}});
  ASSERT_TRUE(game.Boot());  // level 1 opens by itself
  Play(game, "frames 1\nexpect gamePanel shown\n");
  Deliver(game, 2);  // login, then the data
  Play(game,
       "wait 2.8\nexpect cloudSavePanel hidden\nwait 0.3\nexpect cloudSavePanel shown\n"
       "expect firstCloudSavePanel shown\nexpect cloudSaveWarningPanel hidden\n"
       "expect cloudLevelText text 57\nexpect cloudGoldText text 1240\nexpect localLevelText text 1\n"
       "expect levelText text CLOUD\n");
  const std::string localCoins = game.Engine().FindNode("localGoldText")->Text().text;
  EXPECT_EQ(localCoins, std::to_string(game.Save().getUserCoin("en")));

  Play(game, "tap cloudSaveCloudButton\nframes 2\n");
  const auto& save = game.Save();
  EXPECT_EQ(save.getUserLevel("en"), 57);
  EXPECT_EQ(save.getUserCoin("en"), 1240);
  EXPECT_EQ(save.getUserFreeSearch("en"), 3);
  EXPECT_EQ(save.getUserFreeShuffle("en"), 2);
  EXPECT_EQ(save.getUserFreeHint("en"), 2);
  EXPECT_EQ(save.getUserRevenueString(), "1x2x3");
  Play(game, "expect cloudSavePanel hidden\nexpect homePanel shown\n");  // the scene was reloaded
}

// Keep local asks first; no goes back unchanged, yes uploads the device's
// row over the cloud's and reloads at once.
TEST_F(CloudSync, KeepingLocalAsksThenUploadsTheDevice) {
  HeadlessGame& game = MakeGame(5);
  CloudHolds(game, {{"en", "57,1240,3,2,2"}});
  ASSERT_TRUE(game.Boot());
  game.Page().CloudSave().GetUserData("en");  // from the home screen: no wait
  Deliver(game, 2);
  Play(game,
       // No way out but the choices: the back key leaves the panel up.
       "frames 1\nexpect homePanel shown\nkey back\nframes 1\nexpect cloudSavePanel shown\n"
       "tap cloudSaveLocalButton\nframes 1\n"
       "expect cloudSaveWarningPanel shown\nexpect firstCloudSavePanel hidden\n"
       "tap cloudSaveWarningNoButton\nframes 1\nexpect firstCloudSavePanel shown\n"
       "expect cloudSaveWarningPanel hidden\n");
  EXPECT_EQ(game.Save().getUserLevel("en"), 5);
  EXPECT_EQ(CloudData(game).at("en"), "57,1240,3,2,2");

  Play(game,
       "tap cloudSaveLocalButton\nframes 1\ntap cloudSaveWarningYesButton\nframes 2\n"
       "expect cloudSavePanel hidden\n");
  Deliver(game, 2);  // the reloaded scene's store answer, then the upload's
  EXPECT_EQ(CloudData(game).at("en"), RowOf(game, "en")) << "the device's row";
  EXPECT_EQ(game.Save().getUserLevel("en"), 5);
}

// The cloud no further than the device: nothing shown, nothing sent.
TEST_F(CloudSync, EqualLevelsShowAndSendNothing) {
  HeadlessGame& game = MakeGame(8);
  CloudHolds(game, {{"en", "8,9,9,9,9"}});
  ASSERT_TRUE(game.Boot());
  game.Page().CloudSave().GetUserData("en");
  Deliver(game, 2);
  Play(game, "wait 3.5\nexpect cloudSavePanel hidden\n");
  EXPECT_TRUE(game.Services().callbacks->Empty());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(game.Services().callbacks->RunPending(), 0U) << "something was sent";
  EXPECT_EQ(CloudData(game).at("en"), "8,9,9,9,9");
}

// A German game finds only English progress in the cloud: it uploads its own.
TEST_F(CloudSync, AMissingLanguageIsUploaded) {
  HeadlessGame& game = MakeGame(1, "de");
  CloudHolds(game, {{"en", "57,1240,3,2,2"}, {"revenue", "0x0x0"}});
  ASSERT_TRUE(game.Boot());
  Play(game, "frames 1\n");
  Deliver(game, 3);  // login, data, upload
  const auto data = CloudData(game);
  EXPECT_EQ(data.at("de"), RowOf(game, "de"));
  EXPECT_EQ(data.at("en"), "57,1240,3,2,2") << "other languages stay";
  EXPECT_EQ(data.at("revenue"), game.Save().getUserRevenueString());
}

// Completing level 9 uploads (logging in first); completing level 10 does not.
TEST_F(CloudSync, CompletingAnUploadLevelSendsTheRow) {
  const struct {
    int level;
    bool uploads;
  } cases[] = {{10, false}, {9, true}};  // one device id: the account comes with the upload
  for (const auto& c : cases) {
    HeadlessGame& game = MakeGame(c.level);
    ASSERT_TRUE(game.Boot());
    Play(game, "wait 0.2\ntap startButton\nwait 4.5\nswipe 3 5\nwait 1\nswipe 6 8\nwait 1\n");
    ASSERT_EQ(game.Save().getUserLevel("en"), c.level + 1);
    if (c.uploads) {
      Deliver(game, 2);  // login (the account is made), upload
      EXPECT_EQ(CloudData(game).at("en").substr(0, 3), "10,");
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      EXPECT_EQ(game.Services().callbacks->RunPending(), 1U) << "only the store's answer to its start";
      EXPECT_TRUE(CloudData(game).empty());
    }
  }
}

// Someone else's device id is not enough: without its secret the login is
// refused, the local save stays and no panel opens.
TEST_F(CloudSync, ADeviceWithoutTheSecretGetsNothing) {
  HeadlessGame& game = MakeGame(1);
  CloudHolds(game, {{"en", "57,1240,3,2,2"}});
  std::ofstream(game.Folder() / services::kCloudSecretFileName)
      << game.Services().device->DeviceId() << " " << std::string(64, '0') << " -\n";
  ASSERT_TRUE(game.Boot());
  Deliver(game, 1);
  Play(game, "wait 3.5\nexpect cloudSavePanel hidden\n");
  EXPECT_EQ(game.Save().getUserLevel("en"), 1);
  bool logged = false;
  for (const auto& entry : game.Log().Entries()) {
    logged = logged || entry.line.find("wrong or missing secret") != std::string::npos;
    EXPECT_EQ(entry.line.find(secret_), std::string::npos) << entry.line;
  }
  EXPECT_TRUE(logged);
}

// Signed in to Facebook, the game logs in with the token and its progress
// lands on the token's account, not on a device account.
TEST_F(CloudSync, ASignedInPlayerSyncsThroughTheToken) {
  HeadlessGame& first = MakeGame(1, "en", "", "test-token-7");
  ASSERT_TRUE(first.Boot());
  Deliver(first, 3);  // token login, data (none), upload
  const auto account = store_->FindLogin("token:" + cloud::Sha256Hex("test-token-7"));
  ASSERT_TRUE(account && *account);
  EXPECT_EQ(store_->Read((*account)->playerId).value().at("en"), RowOf(first, "en"));
  EXPECT_TRUE(CloudData(first).empty()) << "no device account was made";
}

// The device's first login reached the service but its answer was lost
// (a timeout): the next run asks again with the claim it kept and gets in.
TEST_F(CloudSync, ALostFirstAnswerIsAskedForAgain) {
  HeadlessGame& game = MakeGame(1);
  const std::string device = game.Services().device->DeviceId();
  const std::string claim(64, 'e');
  httplib::Client client("127.0.0.1", port_);
  const auto login =
      client.Post("/v1/login", Json{{"device_id", device}, {"claim", claim}, {"create", true}}.dump(),
                  "application/json");
  ASSERT_TRUE(login && login->status == 200);
  std::ofstream(game.Folder() / services::kCloudSecretFileName) << device << " - " << claim << "\n";
  ASSERT_TRUE(game.Boot());
  Deliver(game, 3);  // login (a new secret), data (none), upload
  EXPECT_EQ(CloudData(game).at("en"), RowOf(game, "en"));
  std::ifstream kept(game.Folder() / services::kCloudSecretFileName);
  std::string keptDevice, keptSecret;
  kept >> keptDevice >> keptSecret;
  EXPECT_EQ(keptDevice, device);
  EXPECT_EQ(keptSecret.size(), 64U);
}

// No service at the address: the request fails quietly and the game goes on.
TEST_F(CloudSync, ADeadServiceIsOnlyLogged) {
  HeadlessGame& game = MakeGame(1, "en", "http://127.0.0.1:1");
  ASSERT_TRUE(game.Boot());
  Play(game, "frames 1\n");
  Deliver(game, 1);
  Play(game, "wait 4.5\nexpect cloudSavePanel hidden\nexpect gamePanel shown\n");
  EXPECT_EQ(game.Save().getUserLevel("en"), 1);
}

}  // namespace
}  // namespace pelorine::app

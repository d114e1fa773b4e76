#include "cloud/cloud_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "cloud/postgres_store.h"
#include "cloud/sqlite_store.h"

namespace pelorine::cloud {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// The PostgreSQL server the test run started (tools/cloud/postgres-for-tests),
// or why there is none.
struct PostgresForTests {
  std::string url, whyNot;
};

PostgresForTests FindPostgres() {
  const char* dir = std::getenv("PELORINE_TEST_POSTGRES_DIR");
  if (dir == nullptr) return {"", "PELORINE_TEST_POSTGRES_DIR is not set (run through ctest)"};
  std::ifstream url(fs::path(dir) / "url");
  std::string line;
  if (url && std::getline(url, line) && !line.empty()) return {line, ""};
  std::ifstream why(fs::path(dir) / "skipped");
  std::string reason = "no PostgreSQL server was started";
  if (why) std::getline(why, reason);
  return {"", reason};
}

// The service on a free loopback port over a fresh store, serving on its own thread.
class CloudService : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pelorine-cloud-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    if (GetParam() == "postgres") {
      const auto pg = FindPostgres();
      if (pg.url.empty()) GTEST_SKIP() << "PostgreSQL: " << pg.whyNot;
      // The server is shared by the run: each test gets a schema of its own.
      adminUrl_ = pg.url;
      schema_ = "t" + std::to_string(getpid());
      Sql("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE; CREATE SCHEMA " + schema_);
      auto opened = PostgresStore::Open(pg.url + " options='-csearch_path=" + schema_ + "'", 4);
      ASSERT_TRUE(opened) << opened.error().message;
      store_ = std::move(*opened);
    } else {
      auto opened = SqliteStore::Open(folder_ / "cloud.db");
      ASSERT_TRUE(opened) << opened.error().message;
      store_ = std::move(*opened);
    }
    Start(settings_);
  }

  void TearDown() override {
    StopServer();
    store_.reset();
    if (!schema_.empty()) Sql("DROP SCHEMA " + schema_ + " CASCADE");
    fs::remove_all(folder_);
  }

  void Start(ServerSettings settings) {
    settings.port = 0;
    server_ = std::make_unique<CloudServer>(*store_, settings, [this](std::string_view line) {
      const std::lock_guard lock(logMutex_);
      log_.emplace_back(line);
    });
    const auto port = server_->Bind();
    ASSERT_TRUE(port) << port.error().message;
    port_ = *port;
    thread_ = std::thread([this] { server_->Run(); });
  }

  void StopServer() {
    if (server_) server_->Stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
  }

  void Sql(const std::string& sql) const {
    PGconn* conn = PQconnectdb(adminUrl_.c_str());
    PGresult* done = PQexec(conn, sql.c_str());
    EXPECT_EQ(PQresultStatus(done), PGRES_COMMAND_OK) << PQerrorMessage(conn);
    PQclear(done);
    PQfinish(conn);
  }

  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(2, 0);
    client.set_read_timeout(5, 0);
    return client;
  }

  httplib::Result Login(const Json& body) {
    return Client().Post("/v1/login", body.dump(), "application/json");
  }

  // A new device account: its player id and secret.
  std::pair<std::string, std::string> NewDevice(const std::string& deviceId) {
    auto res = Login({{"device_id", deviceId}, {"create", true}});
    EXPECT_TRUE(res && res->status == 200);
    if (!res || res->status != 200) return {};
    const Json answer = Json::parse(res->body);
    return {answer["player_id"], answer["secret"]};
  }

  static httplib::Headers Device(const std::string& id, const std::string& secret) {
    return {{"Authorization", "Device " + id + " " + secret}};
  }

  httplib::Result Put(const std::string& player, const httplib::Headers& auth, const std::string& body) {
    return Client().Put("/v1/players/" + player + "/data", auth, body, "application/json");
  }

  // The player's data as the service reads it back, or the status it refused with.
  Json Read(const std::string& player, const httplib::Headers& auth) {
    auto res = Client().Get("/v1/players/" + player + "/data", auth);
    if (!res) return "no answer";
    if (res->status != 200) return res->status;
    return Json::parse(res->body)["data"];
  }

  std::vector<std::string> Log() {
    const std::lock_guard lock(logMutex_);
    return log_;
  }

  fs::path folder_;
  std::string adminUrl_, schema_;
  ServerSettings settings_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<CloudServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

TEST_P(CloudService, DeviceLoginIssuesASecretOnceAndRefusesWithoutIt) {
  const auto [player, secret] = NewDevice("0123456789abcdef");
  EXPECT_EQ(player.size(), 32U);
  EXPECT_EQ(secret.size(), 64U);

  const std::string wrong(64, 'a');
  struct Case {
    Json body;
    int status;
  };
  const Case cases[] = {
      {{{"device_id", "0123456789abcdef"}, {"create", true}}, 401},                     // no secret
      {{{"device_id", "0123456789abcdef"}, {"secret", wrong}, {"create", true}}, 401},  // wrong secret
      {{{"device_id", "0123456789abcdef"}, {"secret", secret.substr(1)}}, 400},         // not a secret at all
      {{{"device_id", "fedcba9876543210"}, {"create", false}}, 404},                    // unknown device
      {{{"device_id", "bad id!"}, {"create", true}}, 400},
      {{{"create", true}}, 400},
  };
  for (const auto& c : cases) {
    const auto res = Login(c.body);
    ASSERT_TRUE(res) << c.body.dump();
    EXPECT_EQ(res->status, c.status) << c.body.dump();
    EXPECT_EQ(res->body.find("player_id"), std::string::npos) << c.body.dump();
  }
  const auto unknown = Login({{"device_id", "fedcba9876543210"}});
  EXPECT_EQ(Json::parse(unknown->body)["code"], kNoAccount);

  const auto again = Login({{"device_id", "0123456789abcdef"}, {"secret", secret}, {"create", true}});
  ASSERT_TRUE(again);
  ASSERT_EQ(again->status, 200);
  const Json answer = Json::parse(again->body);
  EXPECT_EQ(answer["player_id"], player);
  EXPECT_FALSE(answer.contains("secret")) << "the secret is handed out only when the account is made";
}

// The answer that carried the secret was lost: the device asks again with the
// claim it kept and gets a new secret, until it has used one.
TEST_P(CloudService, AClaimRecoversALostSecretUntilTheSecretIsUsed) {
  const std::string claim(64, 'c');
  const auto first = Login({{"device_id", "1111111111111111"}, {"claim", claim}, {"create", true}});
  ASSERT_TRUE(first && first->status == 200);
  const std::string lost = Json::parse(first->body)["secret"];

  EXPECT_EQ(Login({{"device_id", "1111111111111111"}, {"claim", std::string(64, 'd')}})->status, 401);
  const auto again = Login({{"device_id", "1111111111111111"}, {"claim", claim}, {"create", true}});
  ASSERT_TRUE(again && again->status == 200);
  const Json answer = Json::parse(again->body);
  EXPECT_EQ(answer["player_id"], Json::parse(first->body)["player_id"]);
  const std::string secret = answer["secret"];
  EXPECT_NE(secret, lost);
  EXPECT_EQ(Login({{"device_id", "1111111111111111"}, {"secret", lost}})->status, 401)
      << "the lost one is void";

  ASSERT_EQ(Login({{"device_id", "1111111111111111"}, {"secret", secret}})->status, 200);
  EXPECT_EQ(Login({{"device_id", "1111111111111111"}, {"claim", claim}})->status, 401)
      << "once the secret was used, the claim opens nothing";
  EXPECT_EQ(Login({{"device_id", "1111111111111111"}, {"secret", secret}})->status, 200);
}

TEST_P(CloudService, WritesKeepOtherKeysAndOnlyTheOwnerReadsOrWrites) {
  const auto [player, secret] = NewDevice("aaaaaaaaaaaaaaaa");
  const auto [other, otherSecret] = NewDevice("bbbbbbbbbbbbbbbb");
  const auto mine = Device("aaaaaaaaaaaaaaaa", secret);

  EXPECT_EQ(Read(player, mine), Json::object());
  ASSERT_EQ(Put(player, mine, R"({"data": {"en": "57,1240,3,2,2", "revenue": "0x0x0"}})")->status, 200);
  ASSERT_EQ(Put(player, mine, R"({"data": {"de": "4,300,1,0,0", "revenue": "1x2x3"}})")->status, 200);
  EXPECT_EQ(Read(player, mine), (Json{{"en", "57,1240,3,2,2"}, {"de", "4,300,1,0,0"}, {"revenue", "1x2x3"}}));

  struct Case {
    std::string who;
    httplib::Headers auth;
    int status;
  };
  const Case cases[] = {
      {"no credentials", {}, 401},
      {"wrong secret", Device("aaaaaaaaaaaaaaaa", std::string(64, '0')), 401},
      {"another player's secret", Device("aaaaaaaaaaaaaaaa", otherSecret), 401},
      {"another player's account", Device("bbbbbbbbbbbbbbbb", otherSecret), 403},
      {"a token nobody signed in with", {{"Authorization", "Token nobody"}}, 401},
      {"an unknown scheme", {{"Authorization", "Basic eDp5"}}, 401},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(player, c.auth), c.status) << c.who;
    const auto res = Put(player, c.auth, R"({"data": {"en": "1,0,0,0,0"}})");
    ASSERT_TRUE(res) << c.who;
    EXPECT_EQ(res->status, c.status) << c.who;
  }
  EXPECT_EQ(Read(player, mine)["en"], "57,1240,3,2,2") << "a refused write changed the data";
  EXPECT_EQ(Read(other, Device("bbbbbbbbbbbbbbbb", otherSecret)), Json::object());
}

TEST_P(CloudService, MalformedOrOversizedWritesAreRefusedAndWriteNothing) {
  const auto [player, secret] = NewDevice("cccccccccccccccc");
  const auto auth = Device("cccccccccccccccc", secret);
  ASSERT_EQ(Put(player, auth, R"({"data": {"en": "9,10,0,0,0"}})")->status, 200);

  Json tooMany = Json::object();
  for (int i = 0; i < 40; ++i) tooMany["k" + std::to_string(i)] = "1";
  Json overLimit = Json::object();
  for (int i = 0; i < 30; ++i) overLimit["a" + std::to_string(i)] = "1";
  const std::string invalidUtf8 = "{\"data\": {\"en\": \"\xff\xfe\", \"de\": \"1\"}}";
  struct Case {
    std::string what, body;
    int status;
  };
  const Case cases[] = {
      {"not JSON", "{\"data\": ", 400},
      {"no data", R"({"en": "1"})", 400},
      {"data not an object", R"({"data": ["en", "1"]})", 400},
      {"empty data", R"({"data": {}})", 400},
      {"bad key", R"({"data": {"EN!": "1", "de": "1"}})", 400},
      {"empty key", R"({"data": {"": "1", "de": "1"}})", 400},
      {"number value", R"({"data": {"en": 57, "de": "1"}})", 400},
      {"value too long", Json{{"data", {{"de", "1"}, {"en", std::string(1025, '7')}}}}.dump(), 400},
      {"invalid UTF-8", invalidUtf8, 400},
      {"too many keys in one write", Json{{"data", tooMany}}.dump(), 400},
      {"body over 64 KiB", Json{{"data", {{"en", std::string(70000, '7')}}}}.dump(), 413},
  };
  for (const auto& c : cases) {
    const auto res = Put(player, auth, c.body);
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, c.status) << c.what;
    EXPECT_FALSE(Json::parse(res->body, nullptr, false).value("message", "").empty()) << c.what;
  }
  // 1 + 30 + 30 keys stored; 4 more would pass the 64-key limit.
  ASSERT_EQ(Put(player, auth, Json{{"data", overLimit}}.dump())->status, 200);
  Json second = Json::object();
  for (int i = 0; i < 30; ++i) second["b" + std::to_string(i)] = "2";
  ASSERT_EQ(Put(player, auth, Json{{"data", second}}.dump())->status, 200);
  const Json batch{{"en", "99,0,0,0,0"}, {"a0", "3"}, {"c0", "1"}, {"c1", "1"}, {"c2", "1"}, {"c3", "1"}};
  const auto over = Put(player, auth, Json{{"data", batch}}.dump());
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 400);

  const Json data = Read(player, auth);
  EXPECT_EQ(data["en"], "9,10,0,0,0") << "a refused write left something behind";
  EXPECT_EQ(data["a0"], "1");
  EXPECT_FALSE(data.contains("de"));
  EXPECT_FALSE(data.contains("c0"));
}

TEST_P(CloudService, TokenLoginFindsTheSameAccountEachTime) {
  const auto first = Login({{"token", "test-token-1"}, {"create", true}});
  ASSERT_TRUE(first && first->status == 200);
  const std::string player = Json::parse(first->body)["player_id"];
  const auto second = Login({{"token", "test-token-1"}, {"create", true}});
  EXPECT_EQ(Json::parse(second->body)["player_id"], player);
  EXPECT_EQ(Login({{"token", "test-token-2"}})->status, 404);
  EXPECT_EQ(Login({{"token", "has space"}, {"create", true}})->status, 400);

  const httplib::Headers auth{{"Authorization", "Token test-token-1"}};
  ASSERT_EQ(Put(player, auth, R"({"data": {"tr": "3,0,0,0,0"}})")->status, 200);
  EXPECT_EQ(Read(player, auth), (Json{{"tr", "3,0,0,0,0"}}));
}

TEST_P(CloudService, TheLogHoldsNeitherSecretsNorDataNorPlayerIds) {
  const auto [player, secret] = NewDevice("dddddddddddddddd");
  const auto auth = Device("dddddddddddddddd", secret);
  ASSERT_EQ(Put(player, auth, R"({"data": {"en": "31337,42424,0,0,0"}})")->status, 200);
  Read(player, auth);
  Login({{"token", "token-in-the-log"}, {"create", true}});
  ASSERT_EQ(Client().Get("/health")->status, 200);
  StopServer();  // every line is written

  const auto log = Log();
  ASSERT_GE(log.size(), 5U);
  EXPECT_EQ(log[1].substr(0, 24), "PUT /v1/players/*/data 2");
  for (const auto& line : log) {
    for (const std::string& leak : {secret, player, std::string("31337"), std::string("token-in-the-log")}) {
      EXPECT_EQ(line.find(leak), std::string::npos) << line;
    }
    EXPECT_NE(line.find(" ms"), std::string::npos) << line;
  }
}

TEST_P(CloudService, AClientOverItsRateIsToldToWait) {
  StopServer();
  ServerSettings slow;
  slow.rateLimit = 5;
  Start(slow);
  int refused = 0;
  for (int i = 0; i < 20; ++i) {
    const auto res = Login({{"device_id", "eeeeeeeeeeeeeeee"}});
    ASSERT_TRUE(res);
    if (res->status == 429) ++refused;
  }
  EXPECT_GE(refused, 5) << "a burst of 10 is allowed, the rest wait";
  EXPECT_EQ(Client().Get("/health")->status, 200) << "health checks are not limited";
}

INSTANTIATE_TEST_SUITE_P(Stores, CloudService, ::testing::Values("sqlite", "postgres"),
                         [](const auto& p) { return p.param; });

// What the SQLite file holds survives a restart of the service.
TEST(SqliteStore, KeepsAccountsAndDataAcrossReopening) {
  const fs::path file =
      fs::temp_directory_path() / ("pelorine-cloud-reopen-" + std::to_string(getpid()) + ".db");
  {
    auto store = SqliteStore::Open(file);
    ASSERT_TRUE(store);
    ASSERT_TRUE((*store)->CreateAccount("device:x", Account{"p1", "h", ""}).value());
    EXPECT_FALSE((*store)->CreateAccount("device:x", Account{"p2", "h2", ""}).value());
    ASSERT_TRUE((*store)->Write("p1", Values{{"en", "5,0,0,0,0"}}, 64));
  }
  auto store = SqliteStore::Open(file);
  ASSERT_TRUE(store);
  EXPECT_EQ((*store)->FindLogin("device:x").value()->playerId, "p1");
  EXPECT_EQ((*store)->Read("p1").value(), (Values{{"en", "5,0,0,0,0"}}));
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

TEST(SqliteStore, AFileThatIsNotADatabaseIsAClearError) {
  const fs::path file =
      fs::temp_directory_path() / ("pelorine-cloud-bad-" + std::to_string(getpid()) + ".db");
  std::ofstream(file) << "this is not a database, just some text that is long enough to look like a header";
  const auto store = SqliteStore::Open(file);
  ASSERT_FALSE(store);
  EXPECT_NE(store.error().message.find(file.string()), std::string::npos) << store.error().message;
  fs::remove(file);
}

}  // namespace
}  // namespace pelorine::cloud

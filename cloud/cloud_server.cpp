#include "cloud/cloud_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <unordered_map>

#include "base/printable.h"
#include "base/utf8.h"
#include "cloud/credentials.h"

namespace pelorine::cloud {

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kSecretBytes = 32, kPlayerIdBytes = 16;
constexpr std::size_t kMaxDeviceId = 64, kMaxToken = 2048, kMaxKey = 32;

bool IsDeviceId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxDeviceId && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

bool IsHex(std::string_view text, std::size_t size) {
  return text.size() == size && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

bool IsToken(std::string_view token) {
  return !token.empty() && token.size() <= kMaxToken &&
         std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

bool IsKey(std::string_view key) {
  return !key.empty() && key.size() <= kMaxKey && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

std::string DeviceLogin(std::string_view deviceId) { return "device:" + std::string(deviceId); }
std::string TokenLogin(std::string_view token) { return "token:" + Sha256Hex(token); }

void Answer(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void Refuse(httplib::Response& res, int status, std::string_view message, int code = 0) {
  Answer(res, status, Json{{"code", code != 0 ? code : status}, {"message", message}});
}

// The path as logged: player ids masked, outside bytes made printable.
std::string LoggedPath(const std::string& path) {
  static constexpr std::string_view kPlayers = "/v1/players/";
  if (path.starts_with(kPlayers)) {
    const auto slash = path.find('/', kPlayers.size());
    return std::string(kPlayers) + "*" +
           (slash == std::string::npos ? "" : base::Printable(path.substr(slash), 60));
  }
  return base::Printable(path, 80);
}

// A token bucket per client address.
class RateLimiter {
 public:
  explicit RateLimiter(double perSecond) : rate_(perSecond), burst_(perSecond * 2) {}

  bool Allow(const std::string& client) {
    if (rate_ <= 0) return true;
    const auto now = Clock::now();
    const std::lock_guard lock(mutex_);
    if (buckets_.size() > kMaxClients) Prune(now);
    auto [it, fresh] = buckets_.try_emplace(client, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
      b.tokens = std::min(burst_, b.tokens + rate_ * std::chrono::duration<double>(now - b.last).count());
      b.last = now;
    }
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
  }

 private:
  struct Bucket {
    double tokens;
    Clock::time_point last;
  };
  static constexpr std::size_t kMaxClients = 100000;

  // Buckets that would be full again say nothing; drop them.
  void Prune(Clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& entry) {
      return entry.second.tokens + rate_ * std::chrono::duration<double>(now - entry.second.last).count() >=
             burst_;
    });
  }

  double rate_, burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

thread_local std::optional<Clock::time_point> requestStart;

}  // namespace

struct CloudServer::Impl {
  Impl(Store& s, ServerSettings st, RequestLog l)
      : store(s), settings(std::move(st)), log(std::move(l)), limiter(settings.rateLimit) {}

  Store& store;
  ServerSettings settings;
  RequestLog log;
  RateLimiter limiter;
  std::unique_ptr<httplib::Server> http;
  std::mutex runMutex;
  bool stopAsked = false, started = false, ended = false;

  void Routes();
  void Login(const httplib::Request& req, httplib::Response& res);
  // The account the request's credentials open, or the refusal already answered.
  std::optional<Account> Authorize(const httplib::Request& req, httplib::Response& res);
  void Read(const httplib::Request& req, httplib::Response& res);
  void Write(const httplib::Request& req, httplib::Response& res);
  void StoreFailed(httplib::Response& res, const Error& error) const {
    if (log) log("store error: " + base::Printable(error.message));
    Refuse(res, 503, "the store is not available");
  }
};

CloudServer::CloudServer(Store& store, ServerSettings settings, RequestLog log)
    : impl_(std::make_unique<Impl>(store, std::move(settings), std::move(log))) {
  const ServerSettings& s = impl_->settings;
  if (!s.certFile.empty() && !s.keyFile.empty()) {
    impl_->http = std::make_unique<httplib::SSLServer>(s.certFile.c_str(), s.keyFile.c_str());
  } else {
    impl_->http = std::make_unique<httplib::Server>();
  }
  impl_->Routes();
}

CloudServer::~CloudServer() = default;

Result<int> CloudServer::Bind() {
  httplib::Server& http = *impl_->http;
  if (!http.is_valid()) return Fail("cannot load the certificate or key");
  const ServerSettings& s = impl_->settings;
  const int port =
      s.port == 0 ? http.bind_to_any_port(s.host) : (http.bind_to_port(s.host, s.port) ? s.port : -1);
  if (port < 0) return Fail("cannot listen on " + s.host + ":" + std::to_string(s.port));
  return port;
}

void CloudServer::Run() {
  {
    const std::lock_guard lock(impl_->runMutex);
    if (impl_->stopAsked) return;
    impl_->started = true;
  }
  impl_->http->listen_after_bind();
  const std::lock_guard lock(impl_->runMutex);
  impl_->ended = true;
}

// Stopping a server that has not started listening yet does nothing in
// httplib, so wait for it to listen first; stop it once only.
void CloudServer::Stop() {
  {
    const std::lock_guard lock(impl_->runMutex);
    impl_->stopAsked = true;
    if (!impl_->started || impl_->ended) return;
  }
  auto ended = [this] {
    const std::lock_guard lock(impl_->runMutex);
    return impl_->ended;
  };
  while (!impl_->http->is_running() && !ended()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!ended()) impl_->http->stop();
}

void CloudServer::Impl::Routes() {
  const int threads = std::max(1, settings.threads);
  http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  http->set_payload_max_length(settings.maxBodyBytes);
  http->set_read_timeout(5, 0);
  http->set_write_timeout(5, 0);
  http->set_keep_alive_max_count(1000);
  http->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    requestStart = Clock::now();
    if (req.path != "/health" && !limiter.Allow(req.remote_addr)) {
      Refuse(res, 429, "too many requests");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    if (!log) return;
    char ms[32] = "-";
    if (requestStart) {
      std::snprintf(ms, sizeof ms, "%.1f",
                    std::chrono::duration<double, std::milli>(Clock::now() - *requestStart).count());
    }
    requestStart.reset();
    log(base::Printable(req.method, 10) + " " + LoggedPath(req.path) + " " + std::to_string(res.status) +
        " " + ms + " ms");
  });
  http->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    Refuse(res, res.status, res.status == 413 ? "request too large" : "request refused");
  });

  http->Get("/health", [this](const httplib::Request&, httplib::Response& res) {
    if (store.Ping()) {
      res.set_content("ok\n", "text/plain");
    } else {
      res.status = 503;
      res.set_content("store unreachable\n", "text/plain");
    }
  });
  http->Post("/v1/login", [this](const httplib::Request& req, httplib::Response& res) { Login(req, res); });
  http->Get(R"(/v1/players/([0-9a-f]{32})/data)",
            [this](const httplib::Request& req, httplib::Response& res) { Read(req, res); });
  http->Put(R"(/v1/players/([0-9a-f]{32})/data)",
            [this](const httplib::Request& req, httplib::Response& res) { Write(req, res); });
}

void CloudServer::Impl::Login(const httplib::Request& req, httplib::Response& res) {
  const Json body = Json::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return Refuse(res, 400, "the body is not a JSON object");
  const bool create = body.contains("create") && body["create"].is_boolean() && body["create"].get<bool>();

  if (body.contains("token")) {
    if (!body["token"].is_string() || !IsToken(body["token"].get_ref<const std::string&>())) {
      return Refuse(res, 400, "bad token");
    }
    const std::string key = TokenLogin(body["token"].get_ref<const std::string&>());
    auto found = store.FindLogin(key);
    if (!found) return StoreFailed(res, found.error());
    if (*found) return Answer(res, 200, Json{{"player_id", (*found)->playerId}});
    if (!create) return Refuse(res, 404, "no account", kNoAccount);
    auto id = RandomHex(kPlayerIdBytes);
    if (!id) return StoreFailed(res, id.error());
    auto made = store.CreateAccount(key, Account{*id, "", ""});
    if (!made) return StoreFailed(res, made.error());
    if (!*made) {  // created meanwhile by the same token
      found = store.FindLogin(key);
      if (!found || !*found) return StoreFailed(res, found ? Fail("account vanished") : found.error());
      return Answer(res, 200, Json{{"player_id", (*found)->playerId}});
    }
    return Answer(res, 200, Json{{"player_id", *id}});
  }

  if (!body.contains("device_id") || !body["device_id"].is_string() ||
      !IsDeviceId(body["device_id"].get_ref<const std::string&>())) {
    return Refuse(res, 400, "bad or missing device_id");
  }
  // The secret, once the device has it; before that, the claim the device
  // made up and kept before it first asked, so that a retry after a lost
  // answer gets a secret again instead of being locked out.
  std::string secret, claim;
  for (const auto& [field, value] : {std::pair{"secret", &secret}, std::pair{"claim", &claim}}) {
    if (!body.contains(field)) continue;
    if (!body[field].is_string() || !IsHex(body[field].get_ref<const std::string&>(), kSecretBytes * 2)) {
      return Refuse(res, 400, std::string("bad ") + field);
    }
    *value = body[field].get<std::string>();
  }
  const std::string key = DeviceLogin(body["device_id"].get_ref<const std::string&>());
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto found = store.FindLogin(key);
    if (!found) return StoreFailed(res, found.error());
    if (*found) {
      const Account& account = **found;
      if (!secret.empty() && ConstantTimeEqual(Sha256Hex(secret), account.secretHash)) {
        // The device has its secret: the claim has done its work.
        if (!account.claimHash.empty()) {
          if (auto done = store.UpdateSecret(key, account.secretHash, ""); !done)
            return StoreFailed(res, done.error());
        }
        return Answer(res, 200, Json{{"player_id", account.playerId}});
      }
      if (secret.empty() && !claim.empty() && !account.claimHash.empty() &&
          ConstantTimeEqual(Sha256Hex(claim), account.claimHash)) {
        auto fresh = RandomHex(kSecretBytes);
        if (!fresh) return StoreFailed(res, fresh.error());
        if (auto done = store.UpdateSecret(key, Sha256Hex(*fresh), account.claimHash); !done) {
          return StoreFailed(res, done.error());
        }
        return Answer(res, 200, Json{{"player_id", account.playerId}, {"secret", *fresh}});
      }
      return Refuse(res, 401, "wrong or missing secret");
    }
    if (!create) return Refuse(res, 404, "no account", kNoAccount);
    auto fresh = RandomHex(kSecretBytes);
    auto id = RandomHex(kPlayerIdBytes);
    if (!fresh || !id) return StoreFailed(res, !fresh ? fresh.error() : id.error());
    const auto made =
        store.CreateAccount(key, Account{*id, Sha256Hex(*fresh), claim.empty() ? "" : Sha256Hex(claim)});
    if (!made) return StoreFailed(res, made.error());
    if (*made) return Answer(res, 200, Json{{"player_id", *id}, {"secret", *fresh}});
    // Another request made it first: look again (its claim may be ours).
  }
  Refuse(res, 401, "wrong or missing secret");
}

std::optional<Account> CloudServer::Impl::Authorize(const httplib::Request& req, httplib::Response& res) {
  const std::string header = req.get_header_value("Authorization");
  std::string_view auth = header;
  std::optional<Account> account;
  if (auth.starts_with("Token ")) {
    const std::string_view token = auth.substr(6);
    if (!IsToken(token)) {
      Refuse(res, 401, "bad credentials");
      return std::nullopt;
    }
    auto found = store.FindLogin(TokenLogin(token));
    if (!found) {
      StoreFailed(res, found.error());
      return std::nullopt;
    }
    account = *found;
  } else if (auth.starts_with("Device ")) {
    auth.remove_prefix(7);
    const auto space = auth.find(' ');
    const std::string_view id = auth.substr(0, space);
    const std::string_view secret =
        space == std::string_view::npos ? std::string_view() : auth.substr(space + 1);
    if (!IsDeviceId(id) || !IsHex(secret, kSecretBytes * 2)) {
      Refuse(res, 401, "bad credentials");
      return std::nullopt;
    }
    auto found = store.FindLogin(DeviceLogin(id));
    if (!found) {
      StoreFailed(res, found.error());
      return std::nullopt;
    }
    if (*found && ConstantTimeEqual(Sha256Hex(secret), (*found)->secretHash)) account = *found;
  } else {
    Refuse(res, 401, "credentials missing");
    return std::nullopt;
  }
  if (!account) {
    Refuse(res, 401, "wrong credentials");
    return std::nullopt;
  }
  if (account->playerId != req.matches[1].str()) {
    Refuse(res, 403, "not this player's data");
    return std::nullopt;
  }
  return account;
}

void CloudServer::Impl::Read(const httplib::Request& req, httplib::Response& res) {
  const auto account = Authorize(req, res);
  if (!account) return;
  const auto values = store.Read(account->playerId);
  if (!values) return StoreFailed(res, values.error());
  Json data = Json::object();
  for (const auto& [key, value] : *values) data[key] = value;
  Answer(res, 200, Json{{"data", std::move(data)}});
}

void CloudServer::Impl::Write(const httplib::Request& req, httplib::Response& res) {
  const auto account = Authorize(req, res);
  if (!account) return;
  const Json body = Json::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object() || !body.contains("data") || !body["data"].is_object()) {
    return Refuse(res, 400, "the body must be {\"data\": {key: text, ...}}");
  }
  const Json& data = body["data"];
  if (data.empty() || data.size() > settings.maxKeysPerWrite) {
    return Refuse(res, 400, "a write holds 1 to " + std::to_string(settings.maxKeysPerWrite) + " keys");
  }
  Values values;
  for (const auto& [key, value] : data.items()) {
    if (!IsKey(key)) return Refuse(res, 400, "bad key name");
    if (!value.is_string()) return Refuse(res, 400, "values are texts");
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > settings.maxValueBytes || !base::IsValidUtf8(text) ||
        text.find('\0') != std::string::npos) {
      return Refuse(res, 400, "a value is too long or not UTF-8 text");
    }
    values.emplace(key, text);
  }
  const auto written = store.Write(account->playerId, values, settings.maxKeysPerPlayer);
  if (!written) {
    if (written.error().code == kTooManyKeys) return Refuse(res, 400, "too many keys for one player");
    return StoreFailed(res, written.error());
  }
  Answer(res, 200, Json{{"written", values.size()}});
}

}  // namespace pelorine::cloud

/*
 * Splits each cloud call into two halves: a request that uses the HTTP client on the worker
 * thread, and an answer that runs later from the callback queue. Make checks the address and sets
 * up the client before the constructor starts the worker; Enqueue then fills jobs_, which Work
 * empties in order. mutex_ guards jobs_ and stopping_, while authorization_ and playerId_ are kept
 * off the worker, which gets copies instead. A successful login sets those two, and SetData
 * answers with an error while there is no authorization. The destructor has to end the worker
 * before the members it uses go away.
 */
#include "services/http_cloud_player_data.h"

#include <httplib.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "base/printable.h"
#include "base/random_source.h"
#include "services/file_io.h"

namespace pelorine::services {

namespace {

using Json = nlohmann::json;

// Status 0 marks a request that got no answer, with the library's error text as the failure; once
// there is an answer, whatever its status, the failure stays empty.
HttpCloudPlayerData::Reply ToReply(const httplib::Result& result) {
  if (!result) return {0, "", httplib::to_string(result.error())};
  return {result->status, result->body, ""};
}

CloudError ErrorOf(const HttpCloudPlayerData::Reply& reply) {
  if (reply.status == 0) {
    return CloudError{kCloudServiceUnavailable, "The cloud service cannot be reached",
                      "cloud: no answer (" + reply.failure + ")"};
  }
  // With exceptions turned off, a body that is not JSON parses to a discarded value. That is not
  // an object, so the defaults stand: a 502 with an HTML page gives code 502 and "HTTP 502".
  const Json body = Json::parse(reply.body, nullptr, false);
  int code = reply.status;
  std::string message = "HTTP " + std::to_string(reply.status);
  if (body.is_object()) {
    // The service's own code replaces the HTTP status when it is an integer, so a 404 carrying
    // {"code":7,"message":"gone"} is reported as code 7, "gone". Either field may be missing or of
    // another type without affecting the other.
    if (body.contains("code") && body["code"].is_number_integer()) code = body["code"].get<int>();
    if (body.contains("message") && body["message"].is_string()) message = body["message"].get<std::string>();
  }
  message = base::Printable(message, 120);
  return CloudError{code, message, "cloud: HTTP " + std::to_string(reply.status) + ": " + message};
}

CloudError Malformed() {
  return CloudError{kCloudServiceUnavailable, "The cloud service answered something unexpected",
                    "cloud: malformed answer"};
}

// What the secret file holds for this device: "DEVICE-ID SECRET CLAIM", the
// secret "-" until the service issued one. The claim is made up before the
// first login and proves, should that login's answer be lost, that a retry
// comes from the device that asked first.
struct Credentials {
  std::string secret, claim;
};

// A missing file, fewer than three fields or another device's id all give empty credentials, which
// Login treats as a device without a secret. The line "dev1 - abc" read for dev1 gives an empty
// secret and the claim "abc".
Credentials ReadCredentials(const std::filesystem::path& file, std::string_view deviceId) {
  const auto text = ReadWholeFile(file);
  if (!text) return {};
  std::istringstream in(*text);
  std::string device, secret, claim;
  if (!(in >> device >> secret >> claim) || device != deviceId) return {};
  auto known = [](std::string& field) { return field == "-" ? std::string() : std::move(field); };
  return {known(secret), known(claim)};
}

Status WriteCredentials(const std::filesystem::path& file, std::string_view deviceId, const Credentials& c) {
  // An empty field is written as "-" because the reader splits on whitespace: a blank would shift
  // the claim into the secret's place.
  auto shown = [](const std::string& field) { return field.empty() ? std::string("-") : field; };
  return WriteFileAtomically(file,
                             std::string(deviceId) + " " + shown(c.secret) + " " + shown(c.claim) + "\n");
}

}  // namespace

Status HttpCloudPlayerData::CheckUrl(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    return Fail("the cloud address must be http://HOST:PORT or https://HOST:PORT, not " +
                base::Printable(url, 100));
  }
  std::string_view rest = url.substr(url.find("//") + 2);
  while (rest.ends_with('/')) rest.remove_suffix(1);
  if (rest.empty() || rest.find('/') != std::string_view::npos) {
    return Fail("the cloud address takes a host and port and no path: " + base::Printable(url, 100));
  }
  return Ok();
}

Result<std::unique_ptr<HttpCloudPlayerData>> HttpCloudPlayerData::Make(Settings settings,
                                                                       CallbackQueue& callbacks, Log& log) {
  if (auto usable = CheckUrl(settings.url); !usable) return usable.error();
  std::string base = settings.url;
  while (base.ends_with('/')) base.pop_back();
  // The same trailing slashes CheckUrl tolerates are gone from the base by now, as the request
  // paths bring their own leading slash.
  auto client = std::make_unique<httplib::Client>(base);
  if (!client->is_valid()) return Fail("cannot use the cloud address " + base::Printable(settings.url, 100));
  client->set_connection_timeout(settings.connectTimeout);
  client->set_read_timeout(settings.requestTimeout);
  client->set_write_timeout(settings.requestTimeout);
  client->set_keep_alive(true);
  // The constructor is private, so std::make_unique cannot reach it.
  return std::unique_ptr<HttpCloudPlayerData>(
      new HttpCloudPlayerData(std::move(settings), callbacks, log, std::move(client)));
}

HttpCloudPlayerData::HttpCloudPlayerData(Settings settings, CallbackQueue& callbacks, Log& log,
                                         std::unique_ptr<httplib::Client> client)
    : settings_(std::move(settings)), callbacks_(callbacks), log_(log), client_(std::move(client)) {
  // Started in the body, when all members exist, because Work uses the mutex, the condition
  // variable and the job list at once.
  worker_ = std::thread([this] { Work(); });
}

HttpCloudPlayerData::~HttpCloudPlayerData() {
  *alive_ = false;
  {
    // The flag changes under the mutex so that the worker cannot miss it between testing its
    // condition and going to sleep. Requests still queued are dropped, and neither of their
    // handlers runs.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_one();
  // Comes before the join, which would otherwise wait for the running request to finish or time
  // out.
  client_->stop();  // cuts a request in flight short
  worker_.join();
}

void HttpCloudPlayerData::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Stopping wins over queued work, so the worker leaves even if jobs remain.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs without the lock, so a slow request does not block Enqueue or the destructor. The next
    // job is taken only after this one returns, which keeps requests in call order.
    job();
  }
}

void HttpCloudPlayerData::Enqueue(std::function<Reply(httplib::Client&)> request,
                                  std::function<void(const Reply&)> answer) {
  {
    const std::lock_guard lock(mutex_);
    // The job takes a weak reference to the flag, not a share in it. Once this object is destroyed
    // the lock fails or the flag reads false, and the answer, which may use the object, is
    // skipped.
    jobs_.emplace_back([this, request = std::move(request), answer = std::move(answer),
                        alive = std::weak_ptr<bool>(alive_)]() mutable {
      Reply reply = request(*client_);
      // The flag is tested when the callback runs, not here on the worker, because the object can
      // go away while the answer waits in the queue.
      callbacks_.PostFromAnyThread([alive, answer = std::move(answer), reply = std::move(reply)] {
        const auto token = alive.lock();
        if (token && *token) answer(reply);
      });
    });
  }
  wake_.notify_one();
}

void HttpCloudPlayerData::Login(std::string body, std::string authorization, std::string deviceId,
                                std::function<void(const std::string&)> onLoggedIn,
                                CloudErrorHandler onError) {
  // The worker fills in the secret (read from, or newly written to, the file).
  auto credentials = std::make_shared<std::string>(std::move(authorization));
  // Both strings are shared by the two halves below: the worker writes them before it posts the
  // reply, and the answer reads them afterwards, so they need no lock.
  auto secretNotKept = std::make_shared<std::string>();
  const std::filesystem::path secretFile = settings_.secretFile;
  Enqueue(
      [body = std::move(body), deviceId = std::move(deviceId), credentials, secretNotKept,
       secretFile](httplib::Client& client) mutable {
        Credentials kept;
        // Token logins pass an empty device id and skip the secret file; their body goes out as it
        // came, and the authorization given by the caller stands.
        if (!deviceId.empty()) {
          kept = ReadCredentials(secretFile, deviceId);
          Json request = Json::parse(body);
          if (!kept.secret.empty()) {
            // A known secret is enough to log in, so no claim is sent with it.
            request["secret"] = kept.secret;
          } else {
            // Kept before asking, so a lost answer can be asked for again.
            if (kept.claim.empty()) {
              // No claim when the system has no randomness: the login goes on without one.
              if (auto claim = base::RandomHex(32)) kept.claim = std::move(*claim);
            }
            // Must happen before the request goes out: if the answer is lost, the next login reads
            // the same claim back and sends it again. A failed write is only noted for the answer
            // to log, and the login still proceeds.
            if (auto written = WriteCredentials(secretFile, deviceId, kept); !written) {
              *secretNotKept = written.error().message;
            }
            if (!kept.claim.empty()) request["claim"] = kept.claim;
          }
          // Compact output with invalid UTF-8 replaced; the default handler would throw on it.
          body = request.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
        Reply reply = ToReply(client.Post("/v1/login", body, "application/json"));
        // A refused or unanswered login leaves the shared credentials alone, since the answer half
        // reads them only for status 200.
        if (reply.status != 200 || deviceId.empty()) return reply;
        const Json answer = Json::parse(reply.body, nullptr, false);
        // A secret in the answer replaces the one read from the file and is saved at once; without
        // one, the kept secret goes into the authorization.
        if (answer.is_object() && answer.contains("secret") && answer["secret"].is_string()) {
          kept.secret = answer["secret"].get<std::string>();
          if (auto written = WriteCredentials(secretFile, deviceId, kept); !written) {
            *secretNotKept = written.error().message;
          }
        }
        *credentials = "Device " + deviceId + " " + kept.secret;
        return reply;
      },
      [this, credentials, secretNotKept, onLoggedIn = std::move(onLoggedIn),
       onError = std::move(onError)](const Reply& reply) {
        // Logged whatever the login's outcome, because the write before the request can fail even
        // when the request does too.
        if (!secretNotKept->empty())
          log_.Error("cloud: the account's secret could not be kept: " + *secretNotKept);
        if (reply.status != 200) {
          if (onError) onError(ErrorOf(reply));
          return;
        }
        const Json answer = Json::parse(reply.body, nullptr, false);
        if (!answer.is_object() || !answer.contains("player_id") || !answer["player_id"].is_string()) {
          if (onError) onError(Malformed());
          return;
        }
        // Set only after the answer has been checked, so a failed login leaves an earlier one in
        // force, and set before the handler runs, so that onLoggedIn can call SetData straight
        // away.
        playerId_ = answer["player_id"].get<std::string>();
        authorization_ = *credentials;
        if (onLoggedIn) onLoggedIn(playerId_);
      });
}

void HttpCloudPlayerData::LoginWithDeviceId(std::string_view deviceId, bool createAccount,
                                            std::function<void(const std::string& playerId)> onLoggedIn,
                                            CloudErrorHandler onError) {
  const Json body{{"device_id", deviceId}, {"create", createAccount}};
  // The authorization is empty here because the worker builds it as "Device ID SECRET" once it
  // knows the secret.
  Login(body.dump(-1, ' ', false, Json::error_handler_t::replace), "", std::string(deviceId),
        std::move(onLoggedIn), std::move(onError));
}

void HttpCloudPlayerData::LoginWithFacebook(std::string_view accessToken, bool createAccount,
                                            std::function<void(const std::string& playerId)> onLoggedIn,
                                            CloudErrorHandler onError) {
  const Json body{{"token", accessToken}, {"create", createAccount}};
  // The access token itself becomes the authorization of later requests, and the empty device id
  // keeps the secret file out of it.
  Login(body.dump(-1, ' ', false, Json::error_handler_t::replace), "Token " + std::string(accessToken), "",
        std::move(onLoggedIn), std::move(onError));
}

void HttpCloudPlayerData::GetData(std::string_view playerId, std::function<void(const CloudData&)> onData,
                                  CloudErrorHandler onError) {
  const std::string path = "/v1/players/" + std::string(playerId) + "/data";
  // The authorization is copied when the call is made: the worker never reads the member, and a
  // login that completes later does not change a request already queued.
  Enqueue(
      [path, auth = authorization_](httplib::Client& client) {
        return ToReply(client.Get(path, httplib::Headers{{"Authorization", auth}}));
      },
      [onData = std::move(onData), onError = std::move(onError)](const Reply& reply) {
        if (reply.status != 200) {
          if (onError) onError(ErrorOf(reply));
          return;
        }
        const Json answer = Json::parse(reply.body, nullptr, false);
        if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object()) {
          if (onError) onError(Malformed());
          return;
        }
        CloudData data;
        // Values that are not strings are skipped rather than failing the whole answer:
        // {"a":"1","b":2} yields only a.
        for (const auto& [key, value] : answer["data"].items()) {
          if (value.is_string()) data.emplace(key, value.get<std::string>());
        }
        if (onData) onData(data);
      });
}

void HttpCloudPlayerData::SetData(const CloudData& data, std::function<void()> onSent,
                                  CloudErrorHandler onError) {
  if (authorization_.empty()) {
    callbacks_.Post([onError = std::move(onError)] {
      if (onError) onError(CloudError{kCloudServiceUnavailable, "Not logged in", "cloud: log in first"});
    });
    return;
  }
  // Starts as an object, not null, so that empty data is sent as {"data":{}}.
  Json values = Json::object();
  for (const auto& [key, value] : data) values[key] = value;
  const std::string body = Json{{"data", values}}.dump(-1, ' ', false, Json::error_handler_t::replace);
  const std::string path = "/v1/players/" + playerId_ + "/data";
  Enqueue(
      [path, body, auth = authorization_](httplib::Client& client) {
        return ToReply(client.Put(path, httplib::Headers{{"Authorization", auth}}, body, "application/json"));
      },
      [onSent = std::move(onSent), onError = std::move(onError)](const Reply& reply) {
        if (reply.status != 200) {
          if (onError) onError(ErrorOf(reply));
          return;
        }
        if (onSent) onSent();
      });
}

}  // namespace pelorine::services

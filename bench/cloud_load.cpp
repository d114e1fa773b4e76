// Load on pelorine-cloud: N clients, each its own account, write for a while
// over keep-alive connections; afterwards every acknowledged write is read
// back. Prints requests per second and latency percentiles, and exits 1 when
// an acknowledged write is missing. Failed requests (the service restarting)
// are retried and are not acknowledged.
//
//   pelorine_cloud_load --url http://127.0.0.1:8080 --clients 200 --seconds 30
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Writes rotate over this many keys, k0 to k3, so each key is overwritten again and again during a
// run.
constexpr int kKeys = 4;

// During the load one thread alone touches each Client, and the main thread reads them after the
// join, so the fields need no lock.
struct Client {
  std::string device, secret, player;
  // Per key: the last value the service acknowledged, and the one in flight
  // when the run ended unacknowledged (it may or may not have landed).
  std::vector<long> acked = std::vector<long>(kKeys, 0);
  // In both vectors 0 stands for none, which works because write numbers start at 1.
  std::vector<long> unsure = std::vector<long>(kKeys, 0);
  std::vector<double> latenciesMs;
  long failures = 0;
};

// Tries up to 100 times with a pause of 100 ms after each failure, so a service that is restarting
// gets about ten seconds or more to come back. A secret already held is sent along, and it is
// replaced only when the answer carries a new one.
bool Login(httplib::Client& http, Client& c) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    Json body{{"device_id", c.device}, {"create", true}};
    if (!c.secret.empty()) body["secret"] = c.secret;
    const auto res = http.Post("/v1/login", body.dump(), "application/json");
    if (res && res->status == 200) {
      const Json answer = Json::parse(res->body);
      c.player = answer["player_id"];
      if (answer.contains("secret")) c.secret = answer["secret"];
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

int Run(int argc, char** argv) {
  CLI::App app{"Load on pelorine-cloud, then every acknowledged write read back"};
  std::string url = "http://127.0.0.1:8080", tag = "load";
  int clients = 200;
  double seconds = 30;
  app.add_option("--url", url, "the service")->capture_default_str();
  app.add_option("--clients", clients, "concurrent clients")->capture_default_str();
  app.add_option("--seconds", seconds, "how long they write")->capture_default_str();
  app.add_option("--tag", tag, "prefix of the device ids (one per run)")->capture_default_str();
  // On --help or a bad option this macro returns from Run with the parser's exit code.
  CLI11_PARSE(app, argc, argv);

  // Sized in full before a thread starts: the threads hold references to the elements, which a
  // later resize would break.
  std::vector<Client> all(static_cast<std::size_t>(clients));
  for (int i = 0; i < clients; ++i) all[static_cast<std::size_t>(i)].device = tag + "-" + std::to_string(i);
  std::atomic<bool> loginFailed = false;
  const auto start = Clock::now();
  // One deadline for all clients, fixed before they start, so time spent logging in is taken from
  // the writing time. The cast allows fractions of a second.
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> threads;
  threads.reserve(all.size());
  for (auto& c : all) {
    threads.emplace_back([&c, &url, end, &loginFailed] {
      httplib::Client http(url);
      http.set_connection_timeout(2, 0);
      http.set_read_timeout(10, 0);
      http.set_keep_alive(true);
      if (!Login(http, c)) {
        loginFailed = true;
        return;
      }
      long next = 1;
      while (Clock::now() < end) {
        // Writes 1, 2, 3, 4, 5 go to k1, k2, k3, k0, k1, so write 5 replaces write 1, and a key's
        // values only grow.
        const int key = static_cast<int>(next % kKeys);
        const Json body{{"data", {{"k" + std::to_string(key), std::to_string(next)}}}};
        const auto t0 = Clock::now();
        const auto res = http.Put("/v1/players/" + c.player + "/data",
                                  httplib::Headers{{"Authorization", "Device " + c.device + " " + c.secret}},
                                  body.dump(), "application/json");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (res && res->status == 200) {
          c.acked[static_cast<std::size_t>(key)] = next;
          // The newer acknowledged value settles the key, so an earlier doubtful write no longer
          // counts as an acceptable result.
          c.unsure[static_cast<std::size_t>(key)] = 0;
          c.latenciesMs.push_back(ms);
          ++next;
        } else {
          // Not acknowledged: it may still have landed; the next write of
          // this key supersedes it.
          c.unsure[static_cast<std::size_t>(key)] = next;
          // The number is used up even by a failure, so a stored value always points to one
          // particular attempt.
          ++next;
          ++c.failures;
          // Keeps a client from spinning while connections are refused at once.
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
      }
    });
  }
  // The join also makes everything the threads wrote visible to the reads below.
  for (auto& t : threads) t.join();
  // Includes the logins and the requests still running at the deadline, so it can exceed the
  // seconds asked for.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  if (loginFailed) {
    std::fprintf(stderr, "cloud_load: some clients could not log in\n");
    return 1;
  }

  // Read back every acknowledged write, after the load (and any restart).
  long lost = 0, checked = 0;
  httplib::Client http(url);
  http.set_read_timeout(10, 0);
  for (auto& c : all) {
    std::string body;
    // An empty body means not read yet, so the loop ends on the first 200 answer that has content.
    for (int attempt = 0; attempt < 100 && body.empty(); ++attempt) {
      const auto res = http.Get("/v1/players/" + c.player + "/data",
                                httplib::Headers{{"Authorization", "Device " + c.device + " " + c.secret}});
      if (res && res->status == 200) {
        body = res->body;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
    // An account that stays unreadable fails the whole run, since its writes cannot be checked.
    if (body.empty()) {
      std::fprintf(stderr, "cloud_load: cannot read back %s\n", c.device.c_str());
      return 1;
    }
    const Json data = Json::parse(body)["data"];
    for (int k = 0; k < kKeys; ++k) {
      const long acked = c.acked[static_cast<std::size_t>(k)];
      // No write of this key was acknowledged, so nothing was promised, even if an unanswered one
      // landed.
      if (acked == 0) continue;
      ++checked;
      const std::string key = "k" + std::to_string(k);
      // A missing key reads as 0, which matches no write number and is therefore counted as lost.
      const long stored = data.contains(key) ? std::stol(data[key].get<std::string>()) : 0;
      const long unsure = c.unsure[static_cast<std::size_t>(k)];
      // With write 5 of k1 acknowledged and write 9 unanswered, a stored 5 or 9 is accepted, while
      // an older 1 is a loss.
      if (stored != acked && !(unsure != 0 && stored == unsure)) ++lost;
    }
  }

  std::vector<double> latencies;
  long failures = 0;
  for (auto& c : all) {
    latencies.insert(latencies.end(), c.latenciesMs.begin(), c.latenciesMs.end());
    failures += c.failures;
  }
  // The percentiles pick by position and the maximum is the last element, so both depend on this
  // order.
  std::sort(latencies.begin(), latencies.end());
  auto pct = [&](double p) {
    // The empty case comes first because size() - 1 would wrap around. The position is rounded
    // down: with 200 latencies, p99 is 0.99 × 199 = 197.01, so index 197.
    return latencies.empty()
               ? 0.0
               : latencies[static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1))];
  };
  std::printf(
      "clients %d, %.1f s: %zu acknowledged writes, %.0f writes/s, p50 %.2f ms, p99 %.2f ms, max %.2f ms; "
      "%ld failed (retried); read back %ld keys: %ld lost\n",
      clients, elapsed, latencies.size(), static_cast<double>(latencies.size()) / elapsed, pct(0.50),
      pct(0.99), latencies.empty() ? 0.0 : latencies.back(), failures, checked, lost);
  return lost == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Exceptions on this thread, such as a read-back body that is not JSON, end in a message and
  // exit code 1, the same code as a lost write.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cloud_load: %s\n", e.what());
    return 1;
  }
}

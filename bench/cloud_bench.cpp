// The game's frames while the cloud is stopped or slow: a level in play at
// 60 frames a second of wall time, a cloud request every half second, each
// frame's wall time measured. With the service stopped the requests fail at
// once; behind a proxy that holds every request 5 s they pile up in flight.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "app/headless_game.h"
#include "cloud/cloud_server.h"
#include "cloud/sqlite_store.h"
#include "services/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using pelorine::app::HeadlessGame;

constexpr int kFrames = 600;  // 10 s

// The real service on loopback with a SQLite file.
struct Service {
  pelorine::services::ScratchFolder folder;
  std::unique_ptr<pelorine::cloud::Store> store;
  std::unique_ptr<pelorine::cloud::CloudServer> server;
  std::thread thread;
  int port = 0;

  Service() {
    store = std::move(*pelorine::cloud::SqliteStore::Open(folder.path() / "cloud.db"));
    pelorine::cloud::ServerSettings settings;
    settings.port = 0;
    server = std::make_unique<pelorine::cloud::CloudServer>(*store, settings, nullptr);
    port = *server->Bind();
    thread = std::thread([this] { server->Run(); });
  }
  ~Service() {
    server->Stop();
    thread.join();
  }
};

// Holds every request `delay` before passing it on.
struct DelayingProxy {
  httplib::Server http;
  std::thread thread;
  int port = 0;

  DelayingProxy(int target, std::chrono::seconds delay) {
    auto forward = [target, delay](const httplib::Request& req, httplib::Response& res) {
      std::this_thread::sleep_for(delay);
      httplib::Client client("127.0.0.1", target);
      httplib::Headers headers;
      if (req.has_header("Authorization"))
        headers.emplace("Authorization", req.get_header_value("Authorization"));
      const auto answer = req.method == "GET" ? client.Get(req.path, headers)
                          : req.method == "PUT"
                              ? client.Put(req.path, headers, req.body, "application/json")
                              : client.Post(req.path, headers, req.body, "application/json");
      if (!answer) {
        res.status = 502;
        return;
      }
      res.status = answer->status;
      res.set_content(answer->body, "application/json");
    };
    http.Get(".*", forward);
    http.Put(".*", forward);
    http.Post(".*", forward);
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~DelayingProxy() {
    http.stop();
    thread.join();
  }
};

void PlayFrames(benchmark::State& state, const std::string& url) {
  HeadlessGame::Options options;
  options.savedLevel = 1;  // level 1 opens at once and asks the cloud
  options.resourceRoots.emplace_back(PELORINE_SOURCE_DIR "/game/tests/fixture");
  options.cloudUrl = url;
  HeadlessGame game(options);
  if (!game.Boot()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  std::vector<double> ms;
  ms.reserve(kFrames);
  std::size_t answers = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
    auto next = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      const auto t0 = Clock::now();
      if (frame % 30 == 0) {
        auto& cloud = game.Page().CloudSave();
        if (frame % 60 == 0) {
          cloud.GetUserData("en");
        } else {
          cloud.SaveUserData("en");
        }
      }
      answers += game.Services().callbacks->RunPending();
      game.Engine().RunFrame();
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
  state.counters["over_16.7ms"] =
      static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > 16.667; }));
  state.counters["answers"] = static_cast<double>(answers);
}

void BM_FramesWithTheCloudStopped(benchmark::State& state) {
  // Nothing listens on port 1: every request is refused.
  PlayFrames(state, "http://127.0.0.1:1");
}
BENCHMARK(BM_FramesWithTheCloudStopped)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FramesWithTheCloudSlow(benchmark::State& state) {
  const Service service;
  const DelayingProxy proxy(service.port, std::chrono::seconds(5));
  PlayFrames(state, "http://127.0.0.1:" + std::to_string(proxy.port));
}
BENCHMARK(BM_FramesWithTheCloudSlow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FramesWithTheCloudUp(benchmark::State& state) {
  const Service service;
  PlayFrames(state, "http://127.0.0.1:" + std::to_string(service.port));
}
BENCHMARK(BM_FramesWithTheCloudUp)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

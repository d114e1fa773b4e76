// pelorine-cloud: the player-data service, on SQLite or PostgreSQL.
#include <pthread.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <thread>

#include "cloud/cloud_server.h"
#include "cloud/postgres_store.h"
#include "cloud/sqlite_store.h"

namespace {

// Held for one whole line, so lines from different threads do not mix.
std::mutex logMutex;

// A string_view need not end in NUL, so the precision tells fprintf where to stop.
void LogLine(std::string_view line) {
  const std::lock_guard lock(logMutex);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// Returns the exit code: 2 for a bad --listen or an unpaired --cert or --key, 1 when the store or
// the port cannot be opened, 0 after the server has run.
int Serve(int argc, char** argv) {
  using namespace pelorine::cloud;
  CLI::App app{"pelorine-cloud: keeps players' progress so it can move between devices"};
  std::string listen = "127.0.0.1:8080", db = "pelorine-cloud.db", postgres;
  ServerSettings settings;
  int connections = 8;
  app.add_option("--listen", listen, "HOST:PORT to listen on (port 0: any free port)")->capture_default_str();
  app.add_option("--db", db, "SQLite file (created when missing)")->capture_default_str();
  app.add_option("--postgres", postgres,
                 "PostgreSQL connection string of the primary, instead of SQLite (keep the password in "
                 "~/.pgpass or PGPASSFILE, not here)");
  app.add_option("--connections", connections, "PostgreSQL connections")->capture_default_str();
  app.add_option("--cert", settings.certFile, "PEM certificate: serve HTTPS (with --key)");
  app.add_option("--key", settings.keyFile, "PEM private key of --cert");
  app.add_option("--rate-limit", settings.rateLimit, "requests per second per client address, 0 for none")
      ->capture_default_str();
  app.add_option("--threads", settings.threads, "request threads")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  const auto colon = listen.rfind(':');
  if (colon == std::string::npos) {
    std::cerr << "pelorine-cloud: --listen wants HOST:PORT, got " << listen << "\n";
    return 2;
  }
  settings.host = listen.substr(0, colon);
  try {
    settings.port = std::stoi(listen.substr(colon + 1));
  } catch (const std::exception&) {
    // stoi throws on an empty, non-numeric or overflowing port; -1 sends those to the range
    // message below.
    settings.port = -1;
  }
  if (settings.port < 0 || settings.port > 65535) {
    std::cerr << "pelorine-cloud: bad port in --listen " << listen << "\n";
    return 2;
  }
  if (settings.certFile.empty() != settings.keyFile.empty()) {
    std::cerr << "pelorine-cloud: --cert and --key go together\n";
    return 2;
  }

  // Declared before the server, which refers to it, and so destroyed after it.
  std::unique_ptr<Store> store;
  std::string what;
  if (!postgres.empty()) {
    // At least one connection: with --connections 0 the pool would be empty and Open would wait
    // forever for an idle one.
    auto opened = PostgresStore::Open(postgres, std::max(1, connections));
    if (!opened) {
      std::cerr << "pelorine-cloud: " << opened.error().message << "\n";
      return 1;
    }
    store = std::move(*opened);
    // The connection string stays out of the log line, as it can carry a password.
    what = "postgres";
  } else {
    auto opened = SqliteStore::Open(db);
    if (!opened) {
      std::cerr << "pelorine-cloud: " << opened.error().message << "\n";
      return 1;
    }
    store = std::move(*opened);
    what = "sqlite " + db;
  }

  // Termination signals go to one thread, which stops the server.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Must come before the server and the stopper exist: new threads inherit this mask, and a thread
  // without it could take the signal and end the process.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A peer that closes early then makes a write fail instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);

  CloudServer server(*store, settings, LogLine);
  const auto port = server.Bind();
  if (!port) {
    std::cerr << "pelorine-cloud: " << port.error().message << "\n";
    return 1;
  }
  // Logs the port Bind returned, since --listen may have asked for port 0.
  LogLine("pelorine-cloud: listening on " + settings.host + ":" + std::to_string(*port) + " (" + what + ")");
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
  });
  server.Run();
  // Run() also ends when listening fails; wake the stopper then (the signal
  // is blocked everywhere but in its sigwait).
  kill(getpid(), SIGTERM);
  // After a stop by signal the stopper has already left sigwait; the extra SIGTERM just stays
  // pending, as it is blocked here too.
  stopper.join();
  LogLine("pelorine-cloud: stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Serve(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "pelorine-cloud: " << e.what() << "\n";
    return 1;
  }
}

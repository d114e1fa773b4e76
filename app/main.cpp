// The game binary: a window by default, or a headless scripted run for
// tests and QA (docs/scripting.md).
#include <simdjson.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>

#include "app/autoplay.h"
#include "app/demo_splash.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/users_db_owner.h"
#include "core/game_page.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "services/desktop_services.h"

namespace {

using namespace pelorine;

int Fail(const std::string& message) {
  std::fprintf(stderr, "pelorine: %s\n", message.c_str());
  return 1;
}

// The shipped data: beside an installed binary (../share/pelorine), else the
// source tree it was built from.
std::filesystem::path ShippedData() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto installed = exe.parent_path().parent_path() / "share/pelorine";
    if (std::filesystem::is_regular_file(installed / "scenes/build.json", ec)) return installed;
  }
  return PELORINE_DATA_DIR;
}

engine::Result<std::map<std::string, std::string, std::less<>>> ReadRemoteConfig(const std::string& file) {
  const auto text = engine::ReadFile(file);
  if (!text) return engine::Error{"--remote-config " + file + ": cannot read the file"};
  simdjson::dom::parser parser;
  simdjson::dom::object obj;
  if (parser.parse(*text).get(obj) != simdjson::SUCCESS) {
    return engine::Error{"--remote-config " + file + ": not a JSON object"};
  }
  std::map<std::string, std::string, std::less<>> values;
  for (const auto [key, value] : obj) {
    std::string_view s;
    if (value.get_string().get(s) == simdjson::SUCCESS) {
      values[std::string(key)] = std::string(s);
    } else if (value.is_number() || value.is_bool()) {
      values[std::string(key)] = simdjson::minify(value);
    } else {
      return engine::Error{"--remote-config " + file + ": \"" + std::string(key) +
                           "\" must be a string, number or bool"};
    }
  }
  return values;
}

engine::Result<std::string> ReadScript(const std::string& file) {
  if (file == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  auto text = engine::ReadFile(file);
  if (!text) return engine::Error{"--script " + file + ": cannot read the file"};
  return std::move(*text);
}

int Run(int argc, char** argv) {
  CLI::App cli{"Pelorine, a word puzzle game"};
  bool headless = false;
  std::string scriptFile, dataDir, resourcesDir, remoteConfigFile, language;
  std::optional<std::uint64_t> seed;
  int autoplay = 0;
  cli.add_flag("--headless", headless, "Run without a window (needs --script)");
  cli.add_option("--script", scriptFile, "Play a script (FILE, or - for standard input)");
  cli.add_option("--data-dir", dataDir, "Folder for the save (default $XDG_DATA_HOME/pelorine)");
  cli.add_option("--resources", resourcesDir, "Folder searched for resources before the shipped data")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", seed, "Fix every random source");
  cli.add_option("--remote-config", remoteConfigFile, "JSON object of remote configuration values")
      ->check(CLI::ExistingFile);
  cli.add_option("--lang", language, "Device language for a first run (two letters)");
  cli.add_option("--autoplay", autoplay, "Play N levels by themselves")->check(CLI::NonNegativeNumber);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (headless && scriptFile.empty() && autoplay == 0)
    return Fail("--headless needs --script FILE or --autoplay N");
  if (!language.empty() && (language.size() != 2 || !std::islower(static_cast<unsigned char>(language[0])) ||
                            !std::islower(static_cast<unsigned char>(language[1])))) {
    return Fail("--lang wants a two-letter lower-case code, not \"" + language + "\"");
  }

  engine::EngineConfig config;
  if (!resourcesDir.empty()) config.resourceRoots.emplace_back(resourcesDir);
  config.resourceRoots.push_back(ShippedData());
  auto folder = engine::ResolveDataFolder(dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) return Fail(folder.error());
  config.dataFolder = *folder;
  config.seed = seed ? *seed : std::random_device{}();
  if (!language.empty()) config.deviceLanguage = language;
  config.autoplay = autoplay;
  if (!remoteConfigFile.empty()) {
    auto values = ReadRemoteConfig(remoteConfigFile);
    if (!values) return Fail(values.error());
    config.remoteConfig = std::move(*values);
  }

  std::vector<app::ScriptCommand> script;
  if (!scriptFile.empty()) {
    auto text = ReadScript(scriptFile);
    if (!text) return Fail(text.error());
    auto parsed = app::ParseScript(*text);
    if (!parsed) return Fail(parsed.error());
    script = std::move(*parsed);
  }

  const engine::ResourceLocator locator(config.resourceRoots);
  std::unique_ptr<engine::Backend> backend;
  if (headless) {
    backend = std::make_unique<engine::HeadlessBackend>();
  } else {
    engine::SdlBackendOptions options;
    options.resources = &locator;
    std::string error;
    backend = engine::CreateSdlBackend(options, error);
    if (!backend) return Fail(error);
  }

  // Scripted runs get a clock the script can set; windowed play the real one.
  engine::VirtualClock virtualClock;
  engine::SystemClock systemClock;
  const bool scripted = !scriptFile.empty();
  engine::DeviceClock& clock =
      scripted || headless ? static_cast<engine::DeviceClock&>(virtualClock) : systemClock;

  services::DesktopServiceOptions serviceOptions;
  serviceOptions.dataFolder = config.dataFolder;
  serviceOptions.seed = config.seed;
  if (!remoteConfigFile.empty()) serviceOptions.remoteConfigFile = remoteConfigFile;
  services::DesktopServices services = services::MakeDesktopServices(std::move(serviceOptions));

  // The record's owner needs the engine, and the game screen needs the owner.
  std::unique_ptr<app::UsersDbOwner> owner;
  engine::ControllerRegistry controllers;
  controllers.Add("DemoSplash", [](engine::Engine& e) { return std::make_unique<app::DemoSplash>(e); });
  controllers.Add("GamePage", [&owner, &services](engine::Engine& e) {
    return std::make_unique<core::GamePage>(
        e, core::GameContext{services.context, owner->Manager(), owner->lclz()});
  });

  const std::string deviceLanguage = config.deviceLanguage;
  engine::Engine engine(*backend, clock, controllers, std::move(config));
  owner = std::make_unique<app::UsersDbOwner>(engine, *services.context.log);
  if (auto loaded = owner->Load(deviceLanguage); !loaded) return Fail(loaded.error().message);
  if (autoplay > 0) return app::RunAutoplay(engine, *owner, autoplay, std::cout);
  if (auto booted = engine.Boot(0); !booted) return Fail(booted.error());

  if (scripted) {
    app::ScriptRunner runner(engine, &virtualClock, std::cout);
    if (auto result = runner.Run(script); !result) return Fail(result.error());
    return 0;
  }
  while (!engine.QuitRequested()) engine.RunFrame();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Expected failures are values; an exception here is a bug, reported in one line.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    return Fail(std::string("internal error: ") + e.what());
  }
}

// The game binary: a window by default, or a headless scripted run for
// tests and QA (docs/scripting.md).

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>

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
#include "shell/shell_controllers.h"
#include "shell/splash_screen.h"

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
  std::string adsReady = "0";
  bool adsConsentRules = false;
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
  cli.add_option("--ads-ready", adsReady, "Seconds until the ad stand-in is ready, or \"never\"");
  cli.add_flag("--ads-consent-rules", adsConsentRules, "Consent rules apply to this player (ad stand-in)");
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
  config.seed = seed ? *seed : base::SeedFromOperatingSystem();
  config.autoplay = autoplay;
  std::optional<double> adsDelay;
  if (adsReady != "never") {
    char* end = nullptr;
    const double seconds = std::strtod(adsReady.c_str(), &end);
    if (adsReady.empty() || *end != '\0' || !(seconds >= 0)) {
      return Fail("--ads-ready wants seconds or \"never\", not \"" + adsReady + "\"");
    }
    adsDelay = seconds;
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

  // Scripted runs get a clock the script can set, starting at a set moment so
  // their records repeat; windowed play the real one (the services' default).
  const bool scripted = !scriptFile.empty();
  std::unique_ptr<base::VirtualClock> ownVirtualClock;
  base::VirtualClock* virtualClock = nullptr;
  if (scripted || headless) {
    ownVirtualClock = std::make_unique<base::VirtualClock>(base::LocalDateTime{2026, 1, 1, 12, 0, 0});
    virtualClock = ownVirtualClock.get();
  }

  // The outside services, built before the engine and destroyed after it.
  services::DesktopServiceOptions serviceOptions;
  serviceOptions.dataFolder = config.dataFolder;
  if (!remoteConfigFile.empty()) serviceOptions.remoteConfigFile = remoteConfigFile;
  serviceOptions.seed = config.seed;
  serviceOptions.ads.consentRulesApply = adsConsentRules;
  using AdInit = services::StandInAdSettings::Initialization;
  serviceOptions.ads.initialization = !adsDelay       ? AdInit::kNever
                                      : *adsDelay > 0 ? AdInit::kManual
                                                      : AdInit::kImmediate;
  serviceOptions.clock = std::move(ownVirtualClock);
  auto services = services::MakeDesktopServices(std::move(serviceOptions));
  // One clock for the frames, the save record and the services.
  base::LocalClock& clock = *services.context.clock;
  // --lang wins over the locale; the guess is made only on a first run.
  config.deviceLanguage = !language.empty() ? language : services.context.device->DeviceLanguage();

  engine::ControllerRegistry controllers;
  shell::AddShellControllers(controllers, services.context);
  controllers.Add("DemoSplash", [](engine::Engine& e) { return std::make_unique<app::DemoSplash>(e); });
  // The game screen works on the record the start-up screen holds; the
  // autoplay bot still brings its own record holder, which it checks against.
  std::unique_ptr<app::UsersDbOwner> owner;
  controllers.Add("GamePage",
                  [&services, &owner](engine::Engine& e) -> std::unique_ptr<engine::SceneController> {
                    if (owner) {
                      return std::make_unique<core::GamePage>(
                          e, core::GameContext{services.context, owner->Manager(), owner->lclz()});
                    }
                    auto* splash = e.FindController<shell::SplashScreen>();
                    if (splash == nullptr)
                      throw std::logic_error("the game scene opened without the start-up screen");
                    return std::make_unique<core::GamePage>(
                        e, core::GameContext{services.context, splash->savemanager(), splash->lclz});
                  });

  engine::Engine engine(*backend, clock, controllers, std::move(config));
  if (autoplay > 0) {
    owner = std::make_unique<app::UsersDbOwner>(engine, *services.context.log);
    if (auto loaded = owner->Load(engine.Config().deviceLanguage); !loaded)
      return Fail(loaded.error().message);
    return app::RunAutoplay(engine, *owner, autoplay, std::cout);
  }
  if (auto booted = engine.Boot(0); !booted) return Fail(booted.error());
  if (adsDelay && *adsDelay > 0) {
    engine.Tweens().DelayedCall(nullptr, static_cast<float>(*adsDelay),
                                [ads = services.ads] { ads->CompleteInitialization(); });
  }

  if (scripted) {
    app::ScriptRunner runner(engine, virtualClock, std::cout);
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

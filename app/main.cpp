// The game binary: a window by default, or a headless scripted run for
// tests and QA (docs/scripting.md).

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>

#include "analytics/catalogued_services.h"
#include "app/autoplay.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/users_db_owner.h"
#include "base/local_clock.h"
#include "base/random_source.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "game/game_controllers.h"
#include "game/game_page.h"
#include "services/desktop_services.h"
#include "services/http_cloud_player_data.h"
#include "shell/shell_controllers.h"
#include "shell/splash_screen.h"

namespace {

using namespace pelorine;

int Quit(const std::string& message) {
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

Result<std::string> ReadScript(const std::string& file) {
  if (file == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  auto text = base::ReadFile(file);
  if (!text) return Error{"--script " + file + ": cannot read the file"};
  return std::move(*text);
}

// What the command line asked for, checked.
struct Options {
  bool headless = false;
  std::string scriptFile, dataDir, resourcesDir, remoteConfigFile, storeFile, language;
  std::string cloudUrl;  // off when empty
  std::string signInToken;
  std::optional<std::uint64_t> seed;
  int autoplay = 0;
  int autoplayFrom = 1;            // the saved level the bot starts from
  std::optional<double> adsDelay;  // seconds until the ad stand-in is ready; none: never
  bool adsConsentRules = false;
  bool adsFill = true;  // --ads-fill
  int adsFillEvery = 0;
  bool adsDisplayFail = false;
  int windowWidth = 540, windowHeight = 1170;  // the window's first size (QA: narrow and wide)
};

// nullopt with `exitCode` set when the run ends here (--help, a bad option).
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
  CLI::App cli{"Pelorine, a word puzzle game"};
  Options o;
  std::string adsReady = "0";
  cli.add_flag("--headless", o.headless, "Run without a window (needs --script)");
  cli.add_option("--script", o.scriptFile, "Play a script (FILE, or - for standard input)");
  cli.add_option("--data-dir", o.dataDir, "Folder for the save (default $XDG_DATA_HOME/pelorine)");
  cli.add_option("--resources", o.resourcesDir, "Folder searched for resources before the shipped data")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", o.seed, "Fix every random source");
  cli.add_option("--remote-config", o.remoteConfigFile, "JSON object of remote configuration values")
      ->check(CLI::ExistingFile);
  cli.add_option("--store", o.storeFile,
                 "Catalogue and prices of the local store (default: the data folder's store.json)");
  cli.add_option("--lang", o.language, "Device language for a first run (two letters)");
  cli.add_option("--autoplay", o.autoplay, "Play N levels by themselves")->check(CLI::NonNegativeNumber);
  cli.add_option("--autoplay-from", o.autoplayFrom, "Level the autoplay starts from (default 1)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--ads-ready", adsReady, "Seconds until the ad stand-in is ready, or \"never\"");
  cli.add_flag("--ads-consent-rules", o.adsConsentRules, "Consent rules apply to this player (ad stand-in)");
  cli.add_option("--cloud", o.cloudUrl, "Sync progress with pelorine-cloud at URL (http://HOST:PORT)");
  cli.add_option("--sign-in-token", o.signInToken, "Play signed in to Facebook with this test token");
  std::string adsFill = "always";
  cli.add_option("--ads-fill", adsFill, "Which ad loads succeed: always, never or every:N (ad stand-in)");
  cli.add_flag("--ads-display-fail", o.adsDisplayFail, "Ready ads fail to show (ad stand-in)");
  std::string window;
  cli.add_option("--window", window, "First window size, WIDTHxHEIGHT (default 540x1170)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    exitCode = cli.exit(e);
    return std::nullopt;
  }
  exitCode = 1;
  if (o.headless && o.scriptFile.empty() && o.autoplay == 0) {
    Quit("--headless needs --script FILE or --autoplay N");
    return std::nullopt;
  }
  const std::string& lang = o.language;
  if (!lang.empty() && (lang.size() != 2 || !std::islower(static_cast<unsigned char>(lang[0])) ||
                        !std::islower(static_cast<unsigned char>(lang[1])))) {
    Quit("--lang wants a two-letter lower-case code, not \"" + lang + "\"");
    return std::nullopt;
  }
  if (adsReady != "never") {
    char* end = nullptr;
    const double seconds = std::strtod(adsReady.c_str(), &end);
    if (adsReady.empty() || *end != '\0' || !(seconds >= 0)) {
      Quit("--ads-ready wants seconds or \"never\", not \"" + adsReady + "\"");
      return std::nullopt;
    }
    o.adsDelay = seconds;
  }
  if (!o.cloudUrl.empty()) {
    if (auto usable = services::HttpCloudPlayerData::CheckUrl(o.cloudUrl); !usable) {
      Quit("--cloud: " + usable.error().message);
      return std::nullopt;
    }
  }
  if (adsFill == "never") {
    o.adsFill = false;
  } else if (adsFill.starts_with("every:")) {
    char* end = nullptr;
    const long n = std::strtol(adsFill.c_str() + 6, &end, 10);
    if (adsFill.size() == 6 || *end != '\0' || n < 1 || n > 1000) {
      Quit("--ads-fill wants always, never or every:N (N from 1 to 1000), not \"" + adsFill + "\"");
      return std::nullopt;
    }
    o.adsFillEvery = static_cast<int>(n);
  } else if (adsFill != "always") {
    Quit("--ads-fill wants always, never or every:N, not \"" + adsFill + "\"");
    return std::nullopt;
  }
  if (!window.empty()) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 100 || h < 100 ||
        w > 8192 || h > 8192) {
      Quit("--window wants WIDTHxHEIGHT between 100 and 8192, not \"" + window + "\"");
      return std::nullopt;
    }
    o.windowWidth = w;
    o.windowHeight = h;
  }
  exitCode = 0;
  return o;
}

Result<std::unique_ptr<engine::Backend>> MakeBackend(const Options& o, const base::ResourceLocator& locator) {
  if (o.headless) return std::unique_ptr<engine::Backend>(std::make_unique<engine::HeadlessBackend>());
  engine::SdlBackendOptions options;
  options.resources = &locator;
  options.windowWidth = o.windowWidth;
  options.windowHeight = o.windowHeight;
  std::string error;
  auto backend = engine::CreateSdlBackend(options, error);
  if (!backend) return Error{error};
  return backend;
}

// `clock`: the run's clock when it is not the real one (scripted and headless runs).
services::DesktopServices MakeServices(const Options& o, const engine::EngineConfig& config,
                                       std::unique_ptr<base::LocalClock> clock) {
  services::DesktopServiceOptions serviceOptions;
  serviceOptions.dataFolder = config.dataFolder;
  if (!o.remoteConfigFile.empty()) serviceOptions.remoteConfigFile = o.remoteConfigFile;
  if (!o.storeFile.empty()) serviceOptions.storeFile = o.storeFile;
  serviceOptions.seed = config.seed;
  serviceOptions.resourceRoots = config.resourceRoots;
  serviceOptions.cloudUrl = o.cloudUrl;
  serviceOptions.signInToken = o.signInToken;
  serviceOptions.ads.consentRulesApply = o.adsConsentRules;
  serviceOptions.ads.fill = o.adsFill;
  serviceOptions.ads.fillEvery = o.adsFillEvery;
  serviceOptions.ads.displayFails = o.adsDisplayFail;
  // House ads are cards the game draws, closed by the player.
  serviceOptions.ads.closing = services::StandInAdSettings::Closing::kCard;
  using AdInit = services::StandInAdSettings::Initialization;
  serviceOptions.ads.initialization = !o.adsDelay       ? AdInit::kNever
                                      : *o.adsDelay > 0 ? AdInit::kManual
                                                        : AdInit::kImmediate;
  if (clock) serviceOptions.clock = std::move(clock);
  return services::MakeDesktopServices(std::move(serviceOptions));
}

// The start-up scene's controllers and the game screen. The game screen works
// on the record the start-up screen holds; the autoplay bot still brings its
// own record holder (`owner`), which it checks against.
void RegisterControllers(engine::ControllerRegistry& controllers, services::DesktopServices& services,
                         std::unique_ptr<app::UsersDbOwner>& owner) {
  shell::AddShellControllers(controllers, services.context);
  controllers.Add("GamePage",
                  [&services, &owner,
                   onStartupRecord = game::GamePageOnStartupRecord(services.context)](engine::Engine& e) {
                    if (!owner) return onStartupRecord(e);
                    return std::unique_ptr<engine::SceneController>(std::make_unique<game::GamePage>(
                        e, game::GameContext{services.context, owner->Manager(), owner->lclz()}));
                  });
}

int Run(int argc, char** argv) {
  int exitCode = 0;
  const std::optional<Options> options = ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  const Options& o = *options;

  engine::EngineConfig config;
  if (!o.resourcesDir.empty()) config.resourceRoots.emplace_back(o.resourcesDir);
  config.resourceRoots.push_back(ShippedData());
  auto folder = engine::ResolveDataFolder(o.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) return Quit(folder.error().message);
  config.dataFolder = *folder;
  config.seed = o.seed ? *o.seed : base::SeedFromOperatingSystem();
  config.autoplay = o.autoplay;

  std::vector<app::ScriptCommand> script;
  if (!o.scriptFile.empty()) {
    auto text = ReadScript(o.scriptFile);
    if (!text) return Quit(text.error().message);
    auto parsed = app::ParseScript(*text);
    if (!parsed) return Quit(parsed.error().message);
    script = std::move(*parsed);
  }

  const base::ResourceLocator locator(config.resourceRoots);
  auto backend = MakeBackend(o, locator);
  if (!backend) return Quit(backend.error().message);

  // Scripted and headless runs get a clock the script can set, starting at a
  // set moment so their records repeat; windowed play the real one (the
  // services' default).
  const bool scripted = !o.scriptFile.empty();
  std::unique_ptr<base::VirtualClock> ownVirtualClock;
  base::VirtualClock* virtualClock = nullptr;
  if (scripted || o.headless) {
    ownVirtualClock = std::make_unique<base::VirtualClock>(base::LocalDateTime{2026, 1, 1, 12, 0, 0});
    virtualClock = ownVirtualClock.get();
  }

  // The outside services, built before the engine and destroyed after it.
  engine::Engine* running = nullptr;
  std::unique_ptr<app::UsersDbOwner> owner;
  auto services = MakeServices(o, config, std::move(ownVirtualClock));
  // Events leave only as the catalogue has them and while the player's
  // record allows it.
  analytics::GuardEvents(services.context, [&running, &owner] {
    if (owner) return owner->Manager().getAnalyticsConsent() == 1;
    auto* splash = running != nullptr ? running->FindController<shell::SplashScreen>() : nullptr;
    return splash != nullptr && splash->savemanager().getAnalyticsConsent() == 1;
  });
  // One clock for the frames, the save record and the services.
  base::LocalClock& clock = *services.context.clock;
  // --lang wins over the locale; the guess is made only on a first run.
  config.deviceLanguage = !o.language.empty() ? o.language : services.context.device->DeviceLanguage();

  engine::ControllerRegistry controllers;
  RegisterControllers(controllers, services, owner);

  engine::Engine engine(**backend, clock, controllers, std::move(config));
  running = &engine;
  const engine::ScreenInfo screen = engine.Screen();
  services.ads->SetScreen(screen.width, screen.height, screen.dpi);
  if (o.autoplay > 0) {
    owner = std::make_unique<app::UsersDbOwner>(engine, *services.context.log);
    if (auto loaded = owner->Load(engine.Config().deviceLanguage); !loaded)
      return Quit(loaded.error().message);
    if (auto started = app::StartAutoplayAt(*owner, engine.Config().deviceLanguage, o.autoplayFrom); !started)
      return Quit(started.error().message);
    return app::RunAutoplay(engine, *owner, o.autoplay, std::cout);
  }
  if (auto booted = engine.Boot(0); !booted) return Quit(booted.error().message);
  // Reminders come due while the game is in the background too.
  engine.SetBackgroundWork([notifications = services.notifications] { notifications->DeliverDue(); });
  if (o.adsDelay && *o.adsDelay > 0) {
    engine.Tweens().DelayedCall(nullptr, static_cast<float>(*o.adsDelay),
                                [ads = services.ads] { ads->CompleteInitialization(); });
  }

  if (scripted) {
    app::ScriptRunner runner(engine, virtualClock, std::cout);
    if (auto result = runner.Run(script); !result) return Quit(result.error().message);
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
    return Quit(std::string("internal error: ") + e.what());
  }
}

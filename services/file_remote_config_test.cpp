/*
 * Checks the file-backed configuration together with the start-up sequence, using real files in a
 * scratch folder. The fixture writes a file, Start builds a fresh configuration and runs the
 * start-up on it, and the tests then compare the log lines and the values read back. The clock is
 * fixed so that the fetch time in the log can be matched exactly. The last test swaps in a stub to
 * cover the path where no fetch happens.
 */
#include "services/file_remote_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>

#include "services/remote_config_startup.h"
#include "services/scratch_folder.h"

namespace pelorine::services {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// 2026-12-23 00:56:18 UTC
constexpr std::chrono::seconds kNow{1797987378};

class RemoteConfigTest : public ::testing::Test {
 protected:
  void WriteConfig(const std::string& text) {
    std::ofstream(folder_.path() / "remote-config.json", std::ios::binary) << text;
  }

  // Runs the start-up fetch against the data folder; returns whether it
  // reported completion.
  bool Start(FileRemoteConfig::Source source) {
    // A new object for each start, so nothing fetched or activated earlier carries over.
    config_.emplace(std::move(source), log_, clock_);
    bool completed = false;
    // The callback writes to a local variable, so the start-up has to finish before this call
    // returns. That holds because Fetch answers at once.
    StartRemoteConfig(*config_, log_, [&] { completed = true; });
    return completed;
  }
  bool StartInDataFolder() { return Start(FileRemoteConfig::InDataFolder(folder_.path())); }

  ScratchFolder folder_;
  MemoryLog log_;
  base::FixedClock clock_{base::LocalDateTime::FromSeconds(kNow.count())};
  // Declared last so that it is destroyed first: it keeps references to log_ and clock_.
  std::optional<FileRemoteConfig> config_;
};

// The time in the last line is kNow written out, so the two must change together.
std::vector<std::string> SuccessLines() {
  return {"Fetching data...", "Fetch completed successfully!",
          "Remote data loaded and ready (last fetch time 2026-12-23 00:56:18 UTC)."};
}

// With no file the fetch yields an empty set and still succeeds, so the log is the same as for a
// valid file. The 30 comes from the defaults.
TEST_F(RemoteConfigTest, AbsentFileCompletesWithTheDefaults) {
  EXPECT_TRUE(StartInDataFolder());
  EXPECT_EQ(log_.Lines(), SuccessLines());
  const RemoteConfigValues values = ReadRemoteConfigValues(*config_);
  EXPECT_EQ(values.forceUpdate, 0);
  EXPECT_EQ(values.bannerRefresh, 30);
  EXPECT_EQ(values.iapOptimized, 0);
  EXPECT_EQ(values.entersForegroundInters, 0);
}

// Only top-level keys count: the 7 inside "nested" must not replace the 1 outside it.
TEST_F(RemoteConfigTest, ValidFileOverridesOnlyItsKeysAndIgnoresUnknownOnes) {
  WriteConfig(R"({"force_update": 1, "iap_optimized": 1, "banner_refresh": 45,
                  "something_new": "text", "nested": {"force_update": 7}})");
  EXPECT_TRUE(StartInDataFolder());
  EXPECT_EQ(log_.Lines(), SuccessLines());
  const RemoteConfigValues values = ReadRemoteConfigValues(*config_);
  EXPECT_EQ(values.forceUpdate, 1);
  EXPECT_EQ(values.bannerRefresh, 45);
  EXPECT_EQ(values.iapOptimized, 1);
  EXPECT_EQ(values.entersForegroundInters, 0);
  // The parser drops unknown keys and they have no default, so the lookup falls through to 0 even
  // though the file holds text there.
  EXPECT_EQ(config_->GetInt("something_new"), 0);
}

// Makes the calls by hand instead of through StartRemoteConfig, to look at the value between the
// fetch and the activation.
TEST_F(RemoteConfigTest, ValuesStayDefaultUntilActivated) {
  WriteConfig(R"({"banner_refresh": 45})");
  FileRemoteConfig config(FileRemoteConfig::InDataFolder(folder_.path()), log_, clock_);
  config.SetDefaults(kRemoteConfigDefaults);
  config.Fetch(std::chrono::seconds{0},
               [](FetchOutcome outcome) { EXPECT_EQ(outcome, FetchOutcome::kCompleted); });
  EXPECT_EQ(config.GetInt(kBannerRefreshKey), 30);
  config.FetchAndActivate();
  EXPECT_EQ(config.GetInt(kBannerRefreshKey), 45);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The reason is matched only as the start of the message that follows the path.
struct BadFile {
  const char* name;
  const char* text;
  const char* reason;
};

class MalformedRemoteConfigTest : public RemoteConfigTest, public ::testing::WithParamInterface<BadFile> {};

// ElementsAre accepts exactly these four lines, so an extra or missing log line fails the test
// too.
TEST_P(MalformedRemoteConfigTest, FailsTheFetchWithTheFixedLinesAndKeepsDefaults) {
  WriteConfig(GetParam().text);
  EXPECT_FALSE(StartInDataFolder());
  const std::string path = (folder_.path() / "remote-config.json").string();
  // The parser's own wording after "not valid JSON (" is its business.
  EXPECT_THAT(
      log_.Lines(),
      ElementsAre("Fetching data...", StartsWith("Remote configuration: " + path + ": " + GetParam().reason),
                  "Fetch encountered an error.", "Fetch failed for unknown reason"));
  // Entry 0 is "Fetching data..."; entry 1 is the line Fetch itself logs.
  EXPECT_EQ(log_.Entries()[1].level, LogLevel::kError);
  EXPECT_EQ(config_->Info().lastFetchStatus, LastFetchStatus::kFailure);
  EXPECT_EQ(ReadRemoteConfigValues(*config_).bannerRefresh, 30);
}

// The last two cases fail at different checks: 4294967296 fits in 64 signed bits and reaches the
// range check, while 18446744073709551615 does not fit and already stops at the type check.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedRemoteConfigTest,
    ::testing::Values(
        BadFile{"Truncated", R"({"force_update": 1)", "not valid JSON ("},
        BadFile{"Empty", "", "not valid JSON ("},
        BadFile{"TrailingGarbage", R"({"force_update": 1} x)", "not valid JSON ("},
        BadFile{"TopLevelArray", "[1, 2]", "the top level is not a JSON object"},
        BadFile{"StringValue", R"({"banner_refresh": "30"})", "\"banner_refresh\" is not an integer"},
        BadFile{"FractionValue", R"({"iap_optimized": 1.5})", "\"iap_optimized\" is not an integer"},
        BadFile{"BoolValue", R"({"force_update": true})", "\"force_update\" is not an integer"},
        BadFile{"NullValue", R"({"enters_foreground_inters": null})",
                "\"enters_foreground_inters\" is not an integer"},
        BadFile{"TooLarge", R"({"banner_refresh": 4294967296})", "\"banner_refresh\" is out of range"},
        BadFile{"HugeUnsigned", R"({"banner_refresh": 18446744073709551615})",
                "\"banner_refresh\" is not an integer"}),
    [](const auto& test) { return std::string(test.param.name); });

// Whatever sits at the name, the start-up reads at most 64 KiB of a regular
// file and never waits: anything else fails the fetch with one line.
TEST_F(RemoteConfigTest, WhatIsNoSmallFileIsRefusedWithoutWaiting) {
  struct Shape {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  };
  // Both texts are valid JSON padded with spaces, so size alone decides. The start is 18 bytes:
  // 65517 spaces and the brace make 65536, exactly the limit, and one more space makes 65537.
  const std::string start = R"({"force_update": 1)";
  const std::string atLimit = start + std::string(kMaxRemoteConfigBytes - start.size() - 1, ' ') + "}";
  const std::string overLimit = start + std::string(kMaxRemoteConfigBytes - start.size(), ' ') + "}";
  const Shape shapes[] = {
      {"FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
      {"endless device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "is not a regular file"},
      {"random device", [](const auto& p) { std::filesystem::create_symlink("/dev/urandom", p); },
       "is not a regular file"},
      {"folder", [](const auto& p) { std::filesystem::create_directory(p); }, "is a folder"},
      {"link loop", [](const auto& p) { std::filesystem::create_symlink(p.filename(), p); },
       "cannot be opened"},
      {"one byte too many", [&](const auto& p) { std::ofstream(p, std::ios::binary) << overLimit; },
       "is larger than 65536 bytes"},
      {"sparse 4 GiB",
       [](const auto& p) {
         std::ofstream(p) << "{";
         // Only sets the length; the gap is not written out, so the file costs next to no disk
         // space where the file system supports holes.
         std::filesystem::resize_file(p, std::uintmax_t{4} << 30);
       },
       "is larger than 65536 bytes"},
  };
  ::alarm(20);  // a blocking open fails the test instead of hanging it
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const auto path = folder_.path() / "remote-config.json";
    // Clears the shape of the round before, since mkfifo and the link and folder calls need a free
    // name. A link is removed itself, not followed to its device.
    std::filesystem::remove_all(path);
    shape.make(path);
    // Each round must match its own four lines only.
    log_.Clear();
    EXPECT_FALSE(StartInDataFolder());
    EXPECT_THAT(log_.Lines(),
                ElementsAre("Fetching data...",
                            StartsWith("Remote configuration: " + path.string() + ": " + shape.reason),
                            "Fetch encountered an error.", "Fetch failed for unknown reason"));
    // The file one byte too long says 1, so a 0 here shows that none of it was used.
    EXPECT_EQ(ReadRemoteConfigValues(*config_).forceUpdate, 0);
  }
  ::alarm(0);
  // At the limit the file is read.
  const auto path = folder_.path() / "remote-config.json";
  // The sparse file from the last round is still there.
  std::filesystem::remove_all(path);
  std::ofstream(path, std::ios::binary) << atLimit;
  EXPECT_TRUE(StartInDataFolder());
  EXPECT_EQ(ReadRemoteConfigValues(*config_).forceUpdate, 1);
}

// The same absence that succeeds in the data folder fails here, because Explicit sets mustExist.
TEST_F(RemoteConfigTest, ExplicitFileMustExist) {
  const auto missing = folder_.path() / "elsewhere.json";
  EXPECT_FALSE(Start(FileRemoteConfig::Explicit(missing)));
  EXPECT_EQ(log_.Lines().at(1), "Remote configuration: " + missing.string() + ": no such file");
}

// The 0 shows that the data folder's 1 was not read, but it is also the default. The 1 for
// enters_foreground_inters is what proves the other file was used.
TEST_F(RemoteConfigTest, ExplicitFileWinsOverTheDataFolder) {
  WriteConfig(R"({"force_update": 1})");
  const auto other = folder_.path() / "other.json";
  std::ofstream(other) << R"({"force_update": 0, "enters_foreground_inters": 1})";
  EXPECT_TRUE(Start(FileRemoteConfig::Explicit(other)));
  EXPECT_EQ(ReadRemoteConfigValues(*config_).forceUpdate, 0);
  EXPECT_EQ(ReadRemoteConfigValues(*config_).entersForegroundInters, 1);
}

// A service whose dependencies are missing: only the error line, no fetch.
class MissingDependencies final : public RemoteConfig {
 public:
  void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override {
    onChecked(DependencyStatus::kUnavailableMissing);
  }
  void SetDefaults(std::span<const RemoteConfigDefault> /*defaults*/) override {}
  void Fetch(std::chrono::seconds /*age*/, std::function<void(FetchOutcome)> /*onDone*/) override {
    // Counts the call and drops the callback, so a fetch made by mistake shows up in the count.
    ++fetches;
  }
  void FetchAndActivate() override {}
  [[nodiscard]] RemoteConfigInfo Info() const override { return {}; }
  [[nodiscard]] std::int64_t GetInt(std::string_view /*key*/) const override { return 0; }
  int fetches = 0;
};

TEST(RemoteConfigStartupTest, UnavailableDependenciesLogTheStatusAndSkipTheFetch) {
  MissingDependencies config;
  MemoryLog log;
  // This callback would report a completed fetch, so running it at all is the failure.
  StartRemoteConfig(config, log, [] { FAIL() << "no fetch may complete"; });
  EXPECT_EQ(config.fetches, 0);
  // Exactly one entry is allowed, and both its level and its text must match.
  EXPECT_THAT(
      log.Entries(),
      ElementsAre(MemoryLog::Entry{
          LogLevel::kError, "Could not resolve all remote configuration dependencies: UnavailableMissing"}));
}

}  // namespace
}  // namespace pelorine::services

#include "services/desktop_device_facilities.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "services/file_io.h"
#include "services/scratch_folder.h"
#include "services/web_address.h"

namespace pelorine::services {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class RecordingLauncher final : public ProcessLauncher {
 public:
  explicit RecordingLauncher(std::vector<std::vector<std::string>>& calls) : calls_(calls) {}
  Result<void> Launch(std::span<const std::string> argv) override {
    calls_.emplace_back(argv.begin(), argv.end());
    return Ok();
  }

 private:
  std::vector<std::vector<std::string>>& calls_;
};

class DeviceFacilitiesTest : public ::testing::Test {
 protected:
  DesktopDeviceFacilities Make(std::map<std::string, std::string, std::less<>> env = {}) {
    return DesktopDeviceFacilities(
        {folder_.path(), "https://play.example/store?id=pelorine"}, log_, random_,
        std::make_unique<RecordingLauncher>(launches_),
        [env = std::move(env)](std::string_view name) -> std::optional<std::string> {
          const auto it = env.find(name);
          if (it == env.end()) return std::nullopt;
          return it->second;
        });
  }
  std::filesystem::path IdFile() const { return folder_.path() / "device-id"; }

  ScratchFolder folder_;
  MemoryLog log_;
  base::SeededRandom random_{42};
  std::vector<std::vector<std::string>> launches_;
};

TEST_F(DeviceFacilitiesTest, DeviceIdIsMadeOnceAndKeptAcrossRuns) {
  const std::string first = Make().DeviceId();
  EXPECT_TRUE(DeviceIdStore::IsValid(first)) << first;
  EXPECT_EQ(ReadWholeFile(IdFile()).value(), first + "\n");
  base::SeededRandom otherSeed{7};
  DesktopDeviceFacilities again({folder_.path(), ""}, log_, otherSeed,
                                std::make_unique<PosixProcessLauncher>(),
                                DesktopDeviceFacilities::ProcessEnvironment());
  EXPECT_EQ(again.DeviceId(), first);
  EXPECT_EQ(again.DeviceId(), first);
  EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(DeviceFacilitiesTest, CorruptIdFilesAreReplacedAndLogged) {
  for (const char* corrupt : {"", "xyz", "0123456789ABCDEF", "0123456789abcdef0", "0123456789abcde\n\n"}) {
    std::ofstream(IdFile(), std::ios::binary | std::ios::trunc) << corrupt;
    log_.Clear();
    const std::string id = Make().DeviceId();
    EXPECT_TRUE(DeviceIdStore::IsValid(id)) << corrupt;
    EXPECT_EQ(ReadWholeFile(IdFile()).value(), id + "\n") << corrupt;
    ASSERT_EQ(log_.Entries().size(), 1U) << corrupt;
    EXPECT_EQ(log_.Entries()[0].level, LogLevel::kWarning);
    EXPECT_THAT(log_.Entries()[0].line, HasSubstr("corrupt"));
  }
}

TEST_F(DeviceFacilitiesTest, UnstorableIdStillHoldsForTheRun) {
  std::filesystem::create_directories(IdFile() / "keep");  // a folder where the file belongs
  auto device = Make();
  const std::string id = device.DeviceId();
  EXPECT_TRUE(DeviceIdStore::IsValid(id));
  EXPECT_EQ(device.DeviceId(), id);
  EXPECT_TRUE(std::filesystem::exists(IdFile() / "keep"));
  ASSERT_EQ(log_.Entries().size(), 2U);
  EXPECT_THAT(log_.Entries()[0].line, HasSubstr("unreadable"));
  EXPECT_EQ(log_.Entries()[1].level, LogLevel::kError);
}

TEST_F(DeviceFacilitiesTest, LanguageComesFromTheFirstLocaleVariableSet) {
  struct Case {
    std::map<std::string, std::string, std::less<>> env;
    std::string language;
  };
  const std::vector<Case> cases{
      {{{"LANG", "tr_TR.UTF-8"}}, "tr"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}}, "ru"},
      {{{"LANGUAGE", "ru:en"}, {"LC_ALL", "tr_TR.UTF-8"}}, "ru"},
      {{{"LANGUAGE", ""}, {"LANG", "de_DE@euro"}}, "de"},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
      {{{"LANG", "fil_PH"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Make(c.env).DeviceLanguage(), c.language);
}

TEST_F(DeviceFacilitiesTest, NothingToShareTo) {
  auto device = Make();
  EXPECT_TRUE(device.InstalledPackages().empty());
  EXPECT_FALSE(device.SharePlainText("message", "com.whatsapp", "Pelorine"));
}

TEST_F(DeviceFacilitiesTest, PagesOpenThroughXdgOpenWithTheAddressAsOneArgument) {
  auto device = Make();
  const std::string odd = "https://example.com/a?q=x;rm%20-rf&$(id)'";
  EXPECT_TRUE(device.OpenWebPage(odd));
  EXPECT_TRUE(device.OpenStorePage());
  EXPECT_THAT(launches_, ElementsAre(ElementsAre("xdg-open", odd),
                                     ElementsAre("xdg-open", "https://play.example/store?id=pelorine")));
}

TEST_F(DeviceFacilitiesTest, RefusedAddressesNeverReachTheLauncher) {
  auto device = Make();
  EXPECT_FALSE(device.OpenWebPage("file:///etc/passwd"));
  EXPECT_TRUE(launches_.empty());
  ASSERT_EQ(log_.Entries().size(), 1U);
  EXPECT_THAT(log_.Entries()[0].line, HasSubstr("not an http or https address"));
}

TEST(WebAddressTest, AcceptsOnlyPlainHttpAndHttps) {
  for (const char* good : {"https://example.com", "http://example.com/",
                           "HTTPS://Example.com/Path?a=1&b=%2F#top", "https://example.com:8443/x",
                           "https://[::1]:80/", "https://play.google.com/store/apps/details?id=a.b.c"}) {
    EXPECT_TRUE(CheckWebAddress(good)) << good;
  }
  const std::string tooLong = "https://example.com/" + std::string(2100, 'a');
  for (const std::string& bad : {std::string(""),
                                 std::string("example.com"),
                                 std::string("file:///etc/passwd"),
                                 std::string("javascript:alert(1)"),
                                 std::string("market://details?id=x"),
                                 std::string("ftp://example.com"),
                                 std::string("--help"),
                                 std::string("https://"),
                                 std::string("https:///path"),
                                 std::string("https://:80/"),
                                 std::string("https://user@evil.example"),
                                 std::string("https://good.example:pass@evil.example/"),
                                 std::string("https://example.com/a b"),
                                 std::string("https://example.com/\n--new-window"),
                                 std::string("https://example.com/\"quoted\""),
                                 std::string("https://example.com/`id`"),
                                 std::string("https://example.com/%zz"),
                                 std::string("https://example.com/%4"),
                                 std::string("https://exämple.com"),
                                 std::string("https://example.com:80a/"),
                                 std::string("https://example.com:/"),
                                 std::string("https://[::1/"),
                                 std::string("https://example.com\\x"),
                                 std::string("https://example.com/\0x", 22),
                                 tooLong}) {
    EXPECT_FALSE(CheckWebAddress(bad)) << bad;
  }
}

TEST(PosixProcessLauncherTest, PassesEachArgumentVerbatimWithoutAShell) {
  ScratchFolder folder;
  const auto target = folder.path() / "a file; touch injected $(echo x)";
  PosixProcessLauncher launcher;
  const std::array<std::string, 2> argv{"touch", target.string()};
  ASSERT_TRUE(launcher.Launch(argv));
  // The program runs detached; give it a moment to finish.
  for (int i = 0; i < 500 && !std::filesystem::exists(target); ++i) ::usleep(10000);
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists("injected"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(PosixProcessLauncherTest, TheProgramInheritsNoOpenFilesOfTheGame) {
  ScratchFolder folder;
  const auto held = folder.path() / "held";
  const auto listing = folder.path() / "fds";
  // Well above what ls itself opens, so its own descriptors cannot match.
  const int opened = ::open(held.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(opened, 3);
  const int fd = ::fcntl(opened, F_DUPFD, 100);
  ::close(opened);
  ASSERT_GE(fd, 100);
  PosixProcessLauncher launcher;
  const std::array<std::string, 3> argv{"sh", "-c",
                                        "ls /proc/self/fd > '" + listing.string() + ".tmp' && mv '" +
                                            listing.string() + ".tmp' '" + listing.string() + "'"};
  ASSERT_TRUE(launcher.Launch(argv));
  for (int i = 0; i < 500 && !std::filesystem::exists(listing); ++i) ::usleep(10000);
  ::close(fd);
  const auto fds = ReadWholeFile(listing);
  ASSERT_TRUE(fds);
  EXPECT_THAT(fds.value(), Not(HasSubstr(std::to_string(fd) + "\n")));
}

TEST(PosixProcessLauncherTest, ReportsProgramsThatCannotStart) {
  PosixProcessLauncher launcher;
  const std::array<std::string, 1> missing{"pelorine-no-such-program"};
  const auto result = launcher.Launch(missing);
  ASSERT_FALSE(result);
  EXPECT_THAT(result.error().message, HasSubstr("not found"));
  const std::array<std::string, 1> notExecutable{"/etc/hostname"};
  EXPECT_FALSE(launcher.Launch(notExecutable));
  EXPECT_FALSE(launcher.Launch({}));
}

}  // namespace
}  // namespace pelorine::services

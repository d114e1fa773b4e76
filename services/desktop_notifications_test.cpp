/*
 * Runs the reminder schedule against a real file in a scratch folder, with a clock the tests move
 * by hand. Building a second DesktopNotifications over the same file stands for a new run of the
 * game, and the fixture's list of shown texts outlives each of them. The tests follow reminders
 * from scheduling through delivery to the next start, then cover a desktop without a notification
 * service, damaged files and a file that cannot be written. What is on disk is checked by parsing
 * it with FromJson, the same code Load uses.
 */
#include "services/desktop_notifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "services/file_io.h"
#include "services/libnotify_poster.h"
#include "services/scratch_folder.h"

namespace pelorine::services {
namespace {

using std::chrono::minutes;
using ::testing::HasSubstr;

// Keeps what it was asked to show; `fail` plays a desktop without the service.
class RecordingPoster final : public NotificationPoster {
 public:
  explicit RecordingPoster(std::vector<std::string>& shown) : shown_(shown) {}
  Result<void> Post(const NotificationRequest& request) override {
    shown_.push_back(request.text);
    return Ok();
  }

 private:
  // Owned by the fixture, because the poster itself is moved into DesktopNotifications and is
  // destroyed with it.
  std::vector<std::string>& shown_;
};

NotificationRequest Reminder(int id, std::string text, int delay, std::optional<int> repeat = std::nullopt) {
  NotificationRequest r;
  r.id = id;
  r.title = "Pelorine: Tamsket";
  r.ticker = r.title;
  r.text = std::move(text);
  r.delay = minutes(delay);
  if (repeat) r.repeatEvery = minutes(*repeat);
  r.lightColour = {1, 0, 1, 1};
  r.smallIcon = "star";
  // Fractions such as 1/255 have no exact binary form, so comparing reminders read from the file
  // also shows that colours survive the trip through text unchanged.
  r.smallIconColour = {1.0F / 255, 172.0F / 255, 213.0F / 255, 1};
  r.largeIcon = "app_icon";
  return r;
}

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  // Each call loads the file as a fresh start of the game would, while the clock, log and shown
  // list carry over.
  std::unique_ptr<DesktopNotifications> Make() {
    return std::make_unique<DesktopNotifications>(File(), clock_, log_,
                                                  std::make_unique<RecordingPoster>(shown_));
  }
  [[nodiscard]] std::filesystem::path File() const { return folder_.path() / kNotificationsFileName; }
  DesktopNotifications::Parsed ReadFile() const {
    auto text = ReadWholeFile(File());
    EXPECT_TRUE(text.ok());
    // A missing or bad file is recorded as a failure and gives an empty schedule, so the calling
    // test can go on without touching an absent value.
    auto parsed = DesktopNotifications::FromJson(text ? *text : "");
    EXPECT_TRUE(parsed.ok()) << (parsed ? "" : parsed.error().message);
    return parsed ? *parsed : DesktopNotifications::Parsed{};
  }
  // DesktopNotifications holds a reference to clock_, so an object already built sees the new time
  // at its next call.
  void Later(int minutesOn) {
    now_ = base::LocalDateTime::FromSeconds(now_.ToSeconds() + std::int64_t{minutesOn} * 60);
    clock_.Set(now_);
  }

  ScratchFolder folder_;
  base::LocalDateTime now_{2026, 1, 1, 10, 0, 0};
  // Initialised from now_, which therefore has to be declared first.
  base::FixedClock clock_{now_};
  MemoryLog log_;
  std::vector<std::string> shown_;
};

TEST_F(DesktopNotificationsTest, TheScheduleIsKeptInTheFileAndOutlastsTheRun) {
  {
    auto n = Make();
    n->Schedule(Reminder(n->NewId(), "How about solving some new puzzles?", 2130));
    n->Schedule(Reminder(n->NewId(), "Here are your 100 coins.", 3570, 1440));
    const auto file = ReadFile();
    ASSERT_EQ(file.pending.size(), 2U);
    // Compares every field, so a field lost or changed by ToJson or FromJson shows up here.
    EXPECT_EQ(file.pending, n->PendingReminders());
    EXPECT_EQ(file.pending[0].request.delay, minutes(2130));
    EXPECT_FALSE(file.pending[0].request.repeatEvery.has_value());
    EXPECT_EQ(file.pending[1].request.repeatEvery, minutes(1440));
    EXPECT_EQ(file.pending[1].request.text, "Here are your 100 coins.");
    EXPECT_EQ(file.pending[1].scheduledAt, now_.ToSeconds());
    // Readable by eye and by scripts as well.
    EXPECT_THAT(*ReadWholeFile(File()), HasSubstr(R"("delayMinutes":2130,"repeatMinutes":null)"));
  }
  {
    auto n = Make();
    ASSERT_EQ(n->PendingReminders().size(), 2U);
    EXPECT_EQ(n->PendingReminders()[0].request.text, "How about solving some new puzzles?");
    // The ids 1 and 2 were used by the first run; the counter comes back from the file, so the
    // next is 3.
    EXPECT_GT(n->NewId(), 2);  // ids of pending reminders are not handed out again
    n->CancelAll();
    EXPECT_TRUE(ReadFile().pending.empty());
  }
  EXPECT_TRUE(Make()->PendingReminders().empty());
  // Starting without a file is not worth a warning.
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(DesktopNotificationsTest, DueRemindersAreShownOnceAndTheDailyOneMovesOn) {
  auto n = Make();
  n->Schedule(Reminder(1, "first", 10));
  n->Schedule(Reminder(2, "daily", 20, 1440));
  Later(9);
  n->DeliverDue();
  EXPECT_TRUE(shown_.empty());
  // Minute 10 exactly: a reminder is due at its time, not only after it. The second DeliverDue
  // finds it already gone.
  Later(1);
  n->DeliverDue();
  n->DeliverDue();
  EXPECT_EQ(shown_, (std::vector<std::string>{"first"}));
  EXPECT_EQ(ReadFile().pending.size(), 1U);  // the one-off is gone from the file too
  Later(10);
  n->DeliverDue();
  EXPECT_EQ(shown_, (std::vector<std::string>{"first", "daily"}));
  // Three days without a look: the daily one is shown once, not three times.
  Later(3 * 1440 + 5);
  n->DeliverDue();
  EXPECT_EQ(shown_, (std::vector<std::string>{"first", "daily", "daily"}));
  ASSERT_EQ(ReadFile().pending.size(), 1U);
  // The clock is at minute 4345 and the first due time was minute 20, so slots 20, 1460, 2900 and
  // 4340 have passed. The count is 4 although the reminder was posted only twice.
  EXPECT_EQ(ReadFile().pending[0].shown, 4);
  // A new run reads how far it got and shows nothing again.
  shown_.clear();
  Make()->DeliverDue();
  EXPECT_TRUE(shown_.empty());
  // Minute 5785, just past the next slot at 20 + 4 * 1440 = 5780.
  Later(1440);
  Make()->DeliverDue();
  EXPECT_EQ(shown_, (std::vector<std::string>{"daily"}));
}

TEST_F(DesktopNotificationsTest, RemindersDueWhileTheGameWasClosedAreShownOnTheNextStart) {
  {
    auto n = Make();
    n->Schedule(Reminder(1, "first", 2130));
    n->Schedule(Reminder(2, "daily", 3570, 1440));
  }
  // Minute 2190 lies after the first reminder's 2130 and before the daily one's 3570, so just one
  // is due.
  Later(2130 + 60);
  auto n = Make();
  n->DeliverDue();
  EXPECT_EQ(shown_, (std::vector<std::string>{"first"}));
  ASSERT_EQ(n->PendingReminders().size(), 1U);
  EXPECT_EQ(n->PendingReminders()[0].request.text, "daily");
}

// No D-Bus session, as in tests and CI: the real poster says so without
// reaching for a bus, the run logs it once, and the schedule moves on.
TEST_F(DesktopNotificationsTest, WithoutANotificationServiceOneLogLineAndNothingElse) {
  const LibnotifyPoster::Environment none = [](std::string_view) -> std::optional<std::string> {
    return std::nullopt;
  };
  EXPECT_FALSE(LibnotifyPoster::HasSessionBus(none));
  DesktopNotifications n(
      File(), clock_, log_,
      std::make_unique<LibnotifyPoster>("Pelorine", none, std::vector<std::filesystem::path>{}));
  n.Schedule(Reminder(1, "first", 10));
  n.Schedule(Reminder(2, "daily", 20, 1440));
  // The first step finds both reminders due and the other three only the daily one. That makes
  // five failed posts but a single log line.
  for (int step = 0; step < 4; ++step) {
    Later(1440);
    n.DeliverDue();
  }
  EXPECT_THAT(log_.Lines(),
              ::testing::ElementsAre("Reminders are not shown: no notification service (no D-Bus "
                                     "session bus)"));
  // The one-off is dropped although it could not be displayed, and the daily one still counts its
  // slots.
  ASSERT_EQ(n.PendingReminders().size(), 1U);
  EXPECT_GT(n.PendingReminders()[0].shown, 0);
}

TEST_F(DesktopNotificationsTest, AnUnreadableFileIsReplacedByAnEmptySchedule) {
  const std::string good = DesktopNotifications::ToJson(
      {DesktopNotifications::Pending{Reminder(1, "first", 2130), now_.ToSeconds(), 0}}, 1);
  // Makes a copy of the good file with one spot changed, so each such case is wrong in one way
  // only. The check names the text when ToJson no longer writes it that way.
  const auto with = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // Covers broken JSON, wrong shapes, wrong types and values out of range. A repeat of 0 is
  // refused where null is allowed, and the last entry, 2 MiB of spaces, is over the 1 MiB read
  // limit.
  const std::string cases[] = {
      "",
      "not json at all",
      good.substr(0, good.size() / 2),
      R"({"lastId":1})",
      R"({"lastId":1,"reminders":{}})",
      R"({"lastId":-1,"reminders":[]})",
      R"({"lastId":1,"reminders":[7]})",
      with(R"("delayMinutes":2130)", R"("delayMinutes":-5)"),
      with(R"("delayMinutes":2130)", R"("delayMinutes":99999999999999)"),
      with(R"("repeatMinutes":null)", R"("repeatMinutes":0)"),
      with(R"("title":"Pelorine: Tamsket")", R"("title":3)"),
      with(R"("lightColour":[1.0)", R"("lightColour":[7.0)"),
      with("2026-01-01T10:00:00", "2026-13-01T10:00:00"),
      with(R"("exactTiming":true)", R"("exactTiming":"yes")"),
      std::string(2U << 20U, ' '),
  };
  for (const std::string& contents : cases) {
    ASSERT_TRUE(WriteFileAtomically(File(), contents));
    log_.Clear();
    auto n = Make();
    EXPECT_TRUE(n->PendingReminders().empty()) << contents;
    ASSERT_EQ(log_.Lines().size(), 1U) << contents;
    EXPECT_THAT(log_.Lines()[0], HasSubstr("notifications.json: unreadable, replaced by an empty schedule"));
    EXPECT_TRUE(ReadFile().pending.empty()) << contents;
    // The object stays usable after the replacement, and its file can be written and read again.
    n->Schedule(Reminder(n->NewId(), "after", 5));
    EXPECT_EQ(ReadFile().pending.size(), 1U) << contents;
  }
  // A pipe in its place is not waited on.
  std::filesystem::remove(File());
  // Opening a pipe for reading normally blocks until someone writes to it, so a plain open would
  // hang the start of the game here.
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  auto n = Make();
  EXPECT_TRUE(n->PendingReminders().empty());
  // The empty schedule has taken the place of the pipe.
  EXPECT_TRUE(std::filesystem::is_regular_file(File()));
  // The good file itself reads back.
  ASSERT_TRUE(WriteFileAtomically(File(), good));
  // The control for the cases above: unchanged, the same text is accepted.
  EXPECT_EQ(Make()->PendingReminders().size(), 1U);
}

// A folder where the file goes cannot be replaced: the reminders stay for the run.
TEST_F(DesktopNotificationsTest, AScheduleThatCannotBeWrittenStaysForTheRun) {
  // The inner folder keeps the directory from being empty, so a file cannot simply be renamed over
  // it.
  std::filesystem::create_directories(File() / "in-the-way");
  auto n = Make();
  n->Schedule(Reminder(1, "first", 10));
  EXPECT_EQ(n->PendingReminders().size(), 1U);
  EXPECT_THAT(log_.Lines().back(), HasSubstr("stay pending for this run only"));
  Later(10);
  // Delivery works from the list in memory and does not need the file.
  n->DeliverDue();
  EXPECT_EQ(shown_, (std::vector<std::string>{"first"}));
}

}  // namespace
}  // namespace pelorine::services

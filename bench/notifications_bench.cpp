// The desktop reminders' costs: the due check the frame loop makes every
// frame (paused or not) with the game's two reminders pending, and the
// cancel and two schedules of a trip to the background (three atomic writes).
#include <benchmark/benchmark.h>

#include "services/desktop_notifications.h"
#include "services/scratch_folder.h"

namespace {

using namespace pelorine;

class NoPoster final : public services::NotificationPoster {
 public:
  Result<void> Post(const services::NotificationRequest& /*request*/) override { return Ok(); }
};

services::NotificationRequest Reminder(int id, int delay, std::optional<int> repeat) {
  services::NotificationRequest r;
  r.id = id;
  r.title = "Pelorine: Tamsket";
  r.ticker = r.title;
  r.text = "How about solving some new puzzles?";
  r.delay = std::chrono::minutes(delay);
  if (repeat) r.repeatEvery = std::chrono::minutes(*repeat);
  return r;
}

// On the machine's clock, as windowed play reads it.
void BM_DueCheckEveryFrame(benchmark::State& state) {
  services::ScratchFolder folder;
  base::SystemClock clock;
  services::MemoryLog log;
  services::DesktopNotifications n(folder.path() / services::kNotificationsFileName, clock, log,
                                   std::make_unique<NoPoster>());
  n.Schedule(Reminder(1, 2130, std::nullopt));
  n.Schedule(Reminder(2, 3570, 1440));
  for (auto _ : state) n.DeliverDue();  // NOLINT(clang-analyzer-deadcode.DeadStores)
}
BENCHMARK(BM_DueCheckEveryFrame);

void BM_TripToTheBackground(benchmark::State& state) {
  services::ScratchFolder folder;
  base::FixedClock clock({2026, 1, 5, 10, 0, 0});
  services::MemoryLog log;
  services::DesktopNotifications n(folder.path() / services::kNotificationsFileName, clock, log,
                                   std::make_unique<NoPoster>());
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    n.CancelAll();
    n.Schedule(Reminder(n.NewId(), 2130, std::nullopt));
    n.Schedule(Reminder(n.NewId(), 3570, 1440));
  }
}
BENCHMARK(BM_TripToTheBackground);

}  // namespace
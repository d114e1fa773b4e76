/*
 * Runs coroutines as cooperative sequences, one TaskEntry for each started task. Start runs a task
 * to its first wait; the wait stores in the entry where to resume and what for, and Tick resumes
 * it once that is due. Nested tasks share the entry of the task awaiting them. BeginFrame has to
 * set a higher frame number before each Tick, or tasks that waited in the current frame stay
 * asleep.
 */
#include "engine/task.h"

#include <algorithm>
#include <cassert>

namespace pelorine::engine {
namespace {

// A hair of slack so sixty steps of 1/60 s count as one second.
constexpr double kTimeEpsilon = 1e-6;

TaskEntry& EntryOf(Task::Handle h) {
  TaskEntry* entry = h.promise().entry;
  assert(entry != nullptr && "co_await Wait… only inside a started Task");
  return *entry;
}

}  // namespace

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // The exchange leaves the other task empty, so exactly one Task destroys the frame.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

// The child gets the parent's entry, so a wait inside it parks the whole chain at the innermost
// point. Returning the child's handle starts it at once without nesting another resume call.
std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
  handle_.promise().entry = parent.promise().entry;
  handle_.promise().continuation = parent;
  return handle_;
}

// A nested task passes control back to its parent. A root task has none, so it marks the entry
// finished and returns to whoever called resume; its frame stays until Sweep.
std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (h.promise().continuation) return h.promise().continuation;
  if (TaskEntry* entry = h.promise().entry) entry->finished = true;
  return std::noop_coroutine();
}

void WaitSeconds::await_suspend(Task::Handle h) const {
  TaskEntry& e = EntryOf(h);
  e.resumePoint = h;
  e.waiting = TaskEntry::Waiting::Seconds;
  e.wakeTime = e.runner->Now() + seconds;
  // Makes a wait of 0 seconds last until the next frame as well: a wait begun in frame 7 is first
  // looked at in frame 8.
  e.sinceFrame = e.runner->Frame();
}

void WaitFrame::await_suspend(Task::Handle h) const {
  TaskEntry& e = EntryOf(h);
  e.resumePoint = h;
  e.waiting = TaskEntry::Waiting::Frame;
  e.sinceFrame = e.runner->Frame();
}

void WaitCondition::await_suspend(Task::Handle h) const {
  TaskEntry& e = EntryOf(h);
  e.resumePoint = h;
  e.waiting = TaskEntry::Waiting::Condition;
  e.condition = predicate;
  e.sinceFrame = e.runner->Frame();
}

TaskRunner::~TaskRunner() { entries_.clear(); }

std::uint64_t TaskRunner::Start(const void* owner, Task task) {
  auto entry = std::make_unique<TaskEntry>();
  entry->runner = this;
  entry->owner = owner;
  entry->id = nextId_++;
  entry->root = std::move(task);
  entry->root.handle_.promise().entry = entry.get();
  entry->resumePoint = entry->root.handle_;
  // The task may start others and make entries_ grow, but the entry itself is on the heap and does
  // not move. With ticking_ raised nothing is erased either, so raw is still good after resume
  // returns.
  TaskEntry* raw = entry.get();
  entries_.push_back(std::move(entry));
  ++ticking_;
  raw->resumePoint.resume();
  --ticking_;
  return raw->id;
}

// Only marks the entry, so a task may cancel itself while it runs; it then carries on to its next
// wait and is not resumed again.
void TaskRunner::Cancel(std::uint64_t id) {
  for (auto& e : entries_) {
    if (e->id == id) e->cancelled = true;
  }
}

void TaskRunner::CancelOwner(const void* owner) {
  for (auto& e : entries_) {
    if (e->owner == owner) e->cancelled = true;
  }
}

void TaskRunner::CancelAll() {
  for (auto& e : entries_) e->cancelled = true;
}

bool TaskRunner::IsRunning(std::uint64_t id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && !e->finished && !e->cancelled; });
}

std::size_t TaskRunner::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const auto& e) { return !e->finished && !e->cancelled; }));
}

void TaskRunner::BeginFrame(double now, std::uint64_t frame) {
  now_ = now;
  frame_ = frame;
}

void TaskRunner::Tick() {
  ++ticking_;
  // Index loop: sequences started during the pass are appended and are due
  // at the earliest in the next frame, since they waited from this one.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    TaskEntry& e = *entries_[i];
    if (e.finished || e.cancelled || frame_ <= e.sinceFrame) continue;
    bool due = false;
    switch (e.waiting) {
      case TaskEntry::Waiting::Seconds:
        due = now_ + kTimeEpsilon >= e.wakeTime;
        break;
      case TaskEntry::Waiting::Frame:
        due = true;
        break;
      case TaskEntry::Waiting::Condition:
        due = e.condition && e.condition();
        break;
      case TaskEntry::Waiting::Nothing:
        break;
    }
    if (!due) continue;
    // Cleared before resuming, because the task writes its next wait into this same entry and
    // clearing afterwards would wipe it.
    e.waiting = TaskEntry::Waiting::Nothing;
    e.condition = nullptr;
    e.resumePoint.resume();
  }
  --ticking_;
  Sweep();
}

void TaskRunner::Sweep() {
  // Frames are destroyed only here, never while one of them runs.
  if (ticking_ != 0) return;
  std::erase_if(entries_, [](const auto& e) { return e->finished || e->cancelled; });
}

}  // namespace pelorine::engine

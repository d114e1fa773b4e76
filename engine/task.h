// Timed sequences as C++20 coroutines. A Task runs its first step when it is
// started, then resumes once per frame when what it awaits is due:
//   co_await Wait(3);  co_await NextFrame();  co_await WaitUntil(pred);
//   co_await OtherTask();   // runs a nested sequence to its end
// Sequences started in one frame resume in the order they were started;
// all of an owner's sequences are cancelled when the owner goes away.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pelorine::engine {

class TaskRunner;
struct TaskEntry;

class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    TaskEntry* entry = nullptr;  // the started sequence this frame belongs to
    std::coroutine_handle<> continuation;
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Task() = default;  // empty; only a coroutine returning Task makes a real one
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  // co_await on a Task runs it inside the awaiting sequence.
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class TaskRunner;
  explicit Task(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended sequence waits for.
struct WaitSeconds {
  double seconds;
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitFrame {
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitCondition {
  std::function<bool()> predicate;
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitSeconds Wait(double seconds) { return {seconds}; }
inline WaitFrame NextFrame() { return {}; }
inline WaitCondition WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

// One started sequence: its outermost coroutine and what it waits for now.
struct TaskEntry {
  enum class Waiting : std::uint8_t { Nothing, Seconds, Frame, Condition };
  TaskRunner* runner = nullptr;
  const void* owner = nullptr;
  std::uint64_t id = 0;
  Task root;
  std::coroutine_handle<> resumePoint;
  Waiting waiting = Waiting::Nothing;
  double wakeTime = 0;
  std::uint64_t sinceFrame = 0;
  std::function<bool()> condition;
  bool finished = false, cancelled = false;
};

class TaskRunner {
 public:
  TaskRunner() = default;
  ~TaskRunner();
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  // Runs `task` up to its first wait now; it belongs to `owner`. Returns an
  // id for Cancel.
  std::uint64_t Start(const void* owner, Task task);
  void Cancel(std::uint64_t id);
  void CancelOwner(const void* owner);
  void CancelAll();
  [[nodiscard]] bool IsRunning(std::uint64_t id) const;
  [[nodiscard]] std::size_t RunningCount() const;

  // Called first in every frame, so waits begun in it count from it.
  void BeginFrame(double now, std::uint64_t frame);
  // Resumes every due sequence, in start order.
  void Tick();
  [[nodiscard]] double Now() const { return now_; }
  [[nodiscard]] std::uint64_t Frame() const { return frame_; }

 private:
  void Sweep();

  std::vector<std::unique_ptr<TaskEntry>> entries_;
  std::uint64_t nextId_ = 1;
  double now_ = 0;
  std::uint64_t frame_ = 0;
  int ticking_ = 0;
};

}  // namespace pelorine::engine

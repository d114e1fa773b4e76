/*
 * Steps a task runner through simulated frames and checks when, and in what order, coroutine
 * sequences resume. The sequences write short marks into a shared log and Frame adds a bar before
 * it ticks, so one string comparison shows both the order of the steps and the frame they ran in.
 * Each test calls BeginFrame itself before the first Start, so marks from first steps stand before
 * the first bar.
 */
#include "engine/task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelorine::engine {
namespace {

class TaskTest : public ::testing::Test {
 protected:
  void Frame() {
    ++frame;
    now += 1.0 / 60;
    tasks.BeginFrame(now, frame);
    log.push_back("|");
    tasks.Tick();
  }
  std::string Log() const {
    std::string s;
    for (const auto& e : log) s += e;
    return s;
  }
  TaskRunner tasks;
  double now = 0;
  std::uint64_t frame = 0;
  std::vector<std::string> log;
};

TEST_F(TaskTest, FirstStepRunsAtOnceAndSameFrameStartsKeepTheirOrder) {
  // The closure has to stay alive while the coroutine can still resume, because captures are read
  // through it; the name is passed by value, so the coroutine frame keeps its own copy.
  auto seq = [this](std::string name) -> Task {
    log.push_back(name + "0");
    co_await NextFrame();
    log.push_back(name + "1");
    co_await NextFrame();
    log.push_back(name + "2");
  };
  tasks.BeginFrame(now, frame);
  tasks.Start(nullptr, seq("a"));
  tasks.Start(nullptr, seq("b"));
  tasks.Start(nullptr, seq("c"));
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(Log(), "a0b0c0|a1b1c1|a2b2c2|");
  EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST_F(TaskTest, SequencesStartedDuringATickWaitForTheNextFrame) {
  auto inner = [this]() -> Task {
    log.push_back("i0");
    co_await NextFrame();
    log.push_back("i1");
  };
  auto outer = [&, this]() -> Task {
    co_await NextFrame();
    // Start runs inner up to its first wait before returning, so i0 is logged ahead of o1 although
    // outer is the one being ticked.
    tasks.Start(nullptr, inner());
    log.push_back("o1");
  };
  tasks.BeginFrame(now, frame);
  tasks.Start(nullptr, outer());
  Frame();
  Frame();
  EXPECT_EQ(Log(), "|i0o1|i1");
}

TEST_F(TaskTest, WaitSecondsResumesOnTheFirstFrameAtOrPastTheTime) {
  int resumedAt = -1;
  auto seq = [&]() -> Task {
    co_await Wait(1);
    resumedAt = static_cast<int>(frame);
  };
  tasks.BeginFrame(now, frame);
  tasks.Start(nullptr, seq());
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_EQ(resumedAt, 60);  // sixty frames of 1/60 s despite rounding
}

TEST_F(TaskTest, WaitUntilAndNestedTasksRunInline) {
  bool flag = false;
  auto child = [this]() -> Task {
    log.push_back("c");
    co_await NextFrame();
    log.push_back("C");
  };
  auto parent = [&, this]() -> Task {
    co_await WaitUntil([&] { return flag; });
    log.push_back("p");
    // The child's first step runs in the same frame as p, and when the child ends the parent goes
    // on at once, which gives CP with no bar between.
    co_await child();
    log.push_back("P");
  };
  tasks.BeginFrame(now, frame);
  tasks.Start(nullptr, parent());
  Frame();
  Frame();
  flag = true;
  Frame();
  Frame();
  EXPECT_EQ(Log(), "|||pc|CP");
}

TEST_F(TaskTest, CancellingTheOwnerStopsItsSequencesOnly) {
  int ownerA = 0, ownerB = 0;
  auto seq = [this](std::string name) -> Task {
    for (;;) {
      co_await NextFrame();
      log.push_back(name);
    }
  };
  tasks.BeginFrame(now, frame);
  tasks.Start(&ownerA, seq("a"));
  const auto b = tasks.Start(&ownerB, seq("b"));
  Frame();
  tasks.CancelOwner(&ownerA);
  Frame();
  EXPECT_TRUE(tasks.IsRunning(b));
  tasks.Cancel(b);
  Frame();
  EXPECT_EQ(Log(), "|ab|b|");
  EXPECT_EQ(tasks.RunningCount(), 0u);
}

TEST_F(TaskTest, ASequenceMayCancelItselfWhileRunning) {
  int owner = 0;
  auto seq = [&, this]() -> Task {
    co_await NextFrame();
    // Cancelling does not cut the current step short: x is still logged, and the sequence stops at
    // its next co_await.
    tasks.CancelOwner(&owner);
    log.push_back("x");
    co_await NextFrame();
    log.push_back("never");
  };
  tasks.BeginFrame(now, frame);
  tasks.Start(&owner, seq());
  Frame();
  Frame();
  EXPECT_EQ(Log(), "|x|");
}

}  // namespace
}  // namespace pelorine::engine

/*
 * Exercises Result and Status from both sides: reading a success through each accessor, passing a
 * failure up through another value type, and misreading either side. Two small helpers form a call
 * chain in which the inner one fails or succeeds on demand and the outer one converts its result.
 * The other tests build their results directly from a value or an Error.
 */
#include "base/result.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pelorine {
namespace {

Result<std::string> Named(bool good) {
  if (!good) return Fail("no such name", 2);
  return std::string("tile");
}

// A failure passed up unchanged keeps its message and code across value types.
Result<int> LengthOf(bool good) {
  auto name = Named(good);
  // The Error is copied into the new Result<int>, so it outlives the local name.
  if (!name) return name.error();
  return static_cast<int>(name->size());
}

TEST(Result, SuccessGivesItsValueEveryWay) {
  auto r = Named(true);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(static_cast<bool>(r));
  EXPECT_EQ(r.value(), "tile");
  EXPECT_EQ(*r, "tile");
  EXPECT_EQ(r->size(), 4u);
  const auto& c = r;
  EXPECT_EQ(c.value(), "tile");
  r.value() += "s";  // value() is the stored object, not a copy
  EXPECT_EQ(*c, "tiles");
  // The rvalue overload moves the string out, so this has to be the last use of r.
  EXPECT_EQ(std::move(r).value(), "tiles");
}

TEST(Result, FailureKeepsMessageAndCodeWhenPassedUp) {
  auto r = LengthOf(false);
  ASSERT_FALSE(r.ok());
  EXPECT_FALSE(static_cast<bool>(r));
  EXPECT_EQ(r.error().message, "no such name");
  EXPECT_EQ(r.error().code, 2);
  EXPECT_EQ(LengthOf(true).value(), 4);

  Result<int> plain = Error{"bad"};
  EXPECT_EQ(plain.error().code, 0);
}

TEST(Result, ReadingTheWrongSideThrowsLogicError) {
  Result<std::string> failed = Fail("disk full", 28);
  Result<std::string> good = std::string("x");
  // Each misuse is wrapped in a function so that it runs inside EXPECT_THROW and not while the
  // table is built. They share one failed object, which survives the moving case because
  // CheckValue throws before anything is moved out.
  const std::vector<std::pair<const char*, std::function<void()>>> misuses = {
      {"value&", [&] { (void)failed.value(); }},
      {"value const&", [&] { (void)std::as_const(failed).value(); }},
      {"value&&", [&] { (void)std::move(failed).value(); }},
      {"operator*", [&] { (void)*failed; }},
      {"operator->", [&] { (void)failed->size(); }},
      {"error of a success", [&] { (void)good.error(); }},
      {"error of a successful Status", [&] { (void)Ok().error(); }},
  };
  for (const auto& [what, misuse] : misuses) {
    EXPECT_THROW(misuse(), std::logic_error) << what;
  }
  // The failure's own message says what went wrong where it was misread.
  try {
    (void)failed.value();
    // Reached only if value() returned instead of throwing.
    ADD_FAILURE() << "no throw";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("disk full"), std::string::npos) << e.what();
  }
}

TEST(Result, StatusSucceedsByDefaultAndCarriesAFailure) {
  Status done;
  EXPECT_TRUE(done.ok());
  EXPECT_TRUE(Ok().ok());

  Status failed = Fail("cannot rename", 13);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "cannot rename");
  EXPECT_EQ(failed.error().code, 13);

  Result<int> fromStatus = failed.error();
  EXPECT_EQ(fromStatus.error().code, 13);
}

TEST(Result, HoldsAndHandsOverAMoveOnlyValue) {
  Result<std::unique_ptr<int>> r = std::make_unique<int>(7);
  ASSERT_TRUE(r);
  // The first star opens the Result, the second follows the pointer.
  EXPECT_EQ(**r, 7);
  // Only the rvalue overload can give the pointer away; the others return references, and a
  // unique_ptr cannot be copied from one.
  std::unique_ptr<int> taken = std::move(r).value();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 7);

  Result<std::unique_ptr<int>> failed = Fail("none");
  EXPECT_THROW((void)std::move(failed).value(), std::logic_error);
}

}  // namespace
}  // namespace pelorine

#include "app/script.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace pelorine::app {
namespace {

TEST(Script, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  const auto script = ParseScript(
      "# start\n\nframes 3\nwait 0.5\ntap startButton\nswipe 0 2\npress 4\ndrag 5\nrelease\nkey back\r\n"
      "pause\nresume\nclock 2026-02-28T23:59:30\nprint coinText\nstate\nscreenshot out.png\n"
      "expect coinText text Level 12 <color=#ffaf14>x</color>\nexpect state panels [\"homePanel\"]\n"
      "expect letterPanel hidden\nexpect coinText scale 1.2\nexpect scene 1\nexpect sound 1 sounds/coin");
  ASSERT_TRUE(script) << script.error().message;
  const auto& c = *script;
  ASSERT_EQ(c.size(), 20u);
  EXPECT_EQ(c[0].op, ScriptOp::Frames);
  EXPECT_EQ(c[0].count, 3);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_DOUBLE_EQ(c[1].seconds, 0.5);
  EXPECT_EQ(c[2].name, "startButton");
  EXPECT_EQ(c[3].cellA, 0);
  EXPECT_EQ(c[3].cellB, 2);
  EXPECT_EQ(c[7].op, ScriptOp::KeyBack);  // a CRLF line still reads
  EXPECT_EQ(c[10].clock, (base::LocalDateTime{2026, 2, 28, 23, 59, 30}));
  EXPECT_EQ(c[14].expect, ExpectKind::Text);
  EXPECT_EQ(c[14].value, "Level 12 <color=#ffaf14>x</color>");  // the rest of the line, spaces kept
  EXPECT_EQ(c[15].expect, ExpectKind::State);
  EXPECT_EQ(c[15].name, "panels");
  EXPECT_EQ(c[15].value, "[\"homePanel\"]");
  EXPECT_EQ(c[16].expect, ExpectKind::Hidden);
  EXPECT_DOUBLE_EQ(c[17].number, 1.2);
  EXPECT_EQ(c[19].value, "sounds/coin");
}

// Escape is the back key; every other name is a key of keyboard play.
TEST(Script, KeyNamesReadAsTheKeysTheyName) {
  const std::pair<const char*, engine::Key> keys[] = {
      {"left", engine::Key::Left}, {"right", engine::Key::Right},        {"up", engine::Key::Up},
      {"down", engine::Key::Down}, {"space", engine::Key::Space},        {"enter", engine::Key::Enter},
      {"tab", engine::Key::Tab},   {"shift+tab", engine::Key::ShiftTab},
  };
  for (const auto& [name, key] : keys) {
    const auto script = ParseScript(std::string("key ") + name);
    ASSERT_TRUE(script) << name << ": " << script.error().message;
    EXPECT_EQ(script->front().op, ScriptOp::Key) << name;
    EXPECT_EQ(script->front().key, key) << name;
  }
  const auto escape = ParseScript("key escape");
  ASSERT_TRUE(escape);
  EXPECT_EQ(escape->front().op, ScriptOp::KeyBack);
}

TEST(Script, ErrorsNameTheLineAndTheRightForm) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"frames", "usage: frames N"},
      {"frames -1", "usage: frames N"},
      {"frames 2x", "usage: frames N"},
      {"wait soon", "usage: wait SECONDS"},
      {"tap", "usage: tap NAME"},
      {"tap a b", "usage: tap NAME"},
      {"swipe 1", "usage: swipe CELL CELL"},
      {"swipe 1 -2", "usage: swipe CELL CELL"},
      {"press x", "usage: press CELL"},
      {"release now", "release takes no arguments"},
      {"key home", "usage: key back"},
      {"key shift", "usage: key back|escape|left"},
      {"key tab tab", "usage: key back"},
      {"clock 2026-02-30T10:00", "usage: clock"},
      {"clock 2026-02-03 10:00", "usage: clock"},
      {"clock 2026-02-03T24:00", "usage: clock"},
      {"expect coinText", "usage: expect"},
      {"expect coinText glows", "usage: expect"},
      {"expect coinText opacity high", "usage: expect"},
      {"expect state coins", "usage: expect"},
      {"expect scene one", "usage: expect"},
  };
  for (const auto& c : cases) {
    const auto result = ParseScript(std::string("frames 1\n# note\n") + c.line + "\nframes 1");
    ASSERT_FALSE(result) << c.line;
    EXPECT_EQ(result.error().message.rfind("script line 3: ", 0), 0u) << result.error().message;
    EXPECT_NE(result.error().message.find(c.message), std::string::npos) << result.error().message;
  }
}

// A wait or frame count beyond a day is refused with the reason, never cast
// into an int it does not fit.
TEST(Script, WaitAndFramesAreHeldToTwentyFourHours) {
  struct Case {
    const char* line;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {"frames 0", nullptr},
      {"frames 5184000", nullptr},
      {"wait 0", nullptr},
      {"wait 0.001", nullptr},
      {"wait 86400", nullptr},
      {"frames 5184001", "frames 5184001 is out of range; usage: frames N (0 to 5184000,"},
      {"frames 99999999999", "frames 99999999999 is out of range"},
      {"frames -2147483649", "frames -2147483649 is out of range"},
      {"frames 1.5", "frames 1.5 is not a number"},
      {"wait 1e300", "wait 1e300 is out of range; usage: wait SECONDS (0 to 86400, 24 hours)"},
      {"wait 1e400", "wait 1e400 is out of range"},
      {"wait 86400.5", "wait 86400.5 is out of range"},
      {"wait -0.5", "wait -0.5 is out of range"},
      {"wait inf", "wait inf is not a finite number"},
      {"wait -inf", "wait -inf is not a finite number"},
      {"wait nan", "wait nan is not a finite number"},
      {"wait 5s", "wait 5s is not a number"},
      {"wait \x1b[2J", "wait \\x1b[2J is not a number"},
  };
  for (const auto& c : cases) {
    const auto result = ParseScript(std::string("frames 1\n# note\n") + c.line + "\nframes 1");
    if (c.message == nullptr) {
      ASSERT_TRUE(result) << c.line << ": " << result.error().message;
      EXPECT_EQ(result->size(), 3u) << c.line;
      continue;
    }
    ASSERT_FALSE(result) << c.line;
    EXPECT_EQ(result.error().message.rfind("script line 3: ", 0), 0u) << result.error().message;
    EXPECT_NE(result.error().message.find(c.message), std::string::npos) << result.error().message;
  }
  const auto longest = ParseScript("wait 86400\nframes 5184000");
  ASSERT_TRUE(longest);
  EXPECT_DOUBLE_EQ((*longest)[0].seconds, kMaxScriptWaitSeconds);
  EXPECT_EQ((*longest)[1].count, kMaxScriptFrames);
}

}  // namespace
}  // namespace pelorine::app

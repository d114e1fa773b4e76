/*
 * Turns script text into a list of commands in one pass and gives up at the first bad line, with
 * an error that carries its number. ParseScript cuts the text into lines and hands each one that
 * is not blank or a comment to a LineParser, which holds both the raw line and its words. Parse
 * chooses by the first word and checks the arguments, and expect lines go on to ParseExpect. The
 * words are views into the caller's text, so what a command keeps is copied into its own strings.
 * Whether a named object or a cell exists is left to the run.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>

#include "base/printable.h"

namespace pelorine::app {
namespace {

// Matched exactly, so "Left" is refused. "back" and "escape" are absent because Parse turns them
// into KeyBack, an op without a key. A name added here belongs in kKeyUsage too.
constexpr std::pair<std::string_view, engine::Key> kKeyNames[] = {
    {"left", engine::Key::Left}, {"right", engine::Key::Right},        {"up", engine::Key::Up},
    {"down", engine::Key::Down}, {"space", engine::Key::Space},        {"enter", engine::Key::Enter},
    {"tab", engine::Key::Tab},   {"shift+tab", engine::Key::ShiftTab},
};
constexpr const char* kKeyUsage = "key back|escape|left|right|up|down|space|enter|tab|shift+tab";

// Runs of blanks and tabs count as one gap, so no word is empty, and a blank line gives an empty
// list. The views live only as long as the text behind line.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The text after the first `skip` words, as written.
std::string_view Rest(std::string_view line, std::size_t skip) {
  // Steps over words by the same rule as Words, then over the gap after them. For "expect Title
  // text Hi  you" and a skip of 3 the result is "Hi  you", both inner blanks kept. With too few
  // words i stops at the end and the result is empty.
  std::size_t i = 0;
  for (std::size_t w = 0; w < skip; ++w) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  }
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return line.substr(i);
}

// A count or a duration read against its bounds: why it was refused, or nothing.
template <typename T>
std::optional<std::string> OutOfBounds(std::string_view s, T max, T& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // An overflowing number still has end at the last character, so it passes here and gets the
  // range message below. As an int, "99999999999" is out of range, while "12x" and "1.5" stop
  // early and are not numbers.
  if (end != s.data() + s.size() || (ec != std::errc{} && ec != std::errc::result_out_of_range)) {
    return "is not a number";
  }
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars reads "inf" and "nan".
    if (ec == std::errc{} && !std::isfinite(out)) return "is not a finite number";
  }
  // Too large for T is out of range too, not a wrapped or saturated value.
  if (ec != std::errc{} || out < 0 || out > max) return "is out of range";
  return std::nullopt;
}

// The whole word must be digits with an optional minus, and must fit an int. Negative values pass,
// so callers that need a lower bound check it themselves.
std::optional<int> Integer(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> Number(std::string_view s) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The words in w must come from text, since ParseExpect counts words in w and then cuts the raw
// remainder out of text. Parse reads w[0] at once, so w must not be empty.
struct LineParser {
  int line;
  std::string_view text;
  std::vector<std::string_view> w;

  [[nodiscard]] Error Fail(std::string_view message) const {
    return Error{"script line " + std::to_string(line) + ": " + std::string(message)};
  }
  // n leaves out the command word: "swipe 3 5" has three words and satisfies Args(2).
  [[nodiscard]] bool Args(std::size_t n) const { return w.size() == n + 1; }

  Result<ScriptCommand> Parse() {
    ScriptCommand c;
    c.line = line;
    const std::string_view op = w[0];
    const auto usage = [&](std::string_view form) { return Fail("usage: " + std::string(form)); };
    // Only the lower bound is checked here, because the size of the grid is known to the running
    // scene alone. out changes only on success.
    const auto cell = [&](std::string_view s, int& out) -> bool {
      const auto v = Integer(s);
      if (!v || *v < 0) return false;
      out = *v;
      return true;
    };
    // The refused value is echoed with the bounds, so the fault is plain.
    const auto bounded = [&](std::string_view form, auto max, auto& out) -> std::optional<Error> {
      const std::string usageText = "usage: " + std::string(op) + " " + std::string(form);
      if (!Args(1)) return Fail(usageText);
      // OutOfBounds deduces one type from max and out, so the two must agree: int for frames,
      // double for wait.
      if (const auto why = OutOfBounds(w[1], max, out)) {
        return Fail(std::string(op) + " " + base::Printable(w[1]) + " " + *why + "; " + usageText);
      }
      return std::nullopt;
    };
    if (op == "frames") {
      const auto form = "N (0 to " + std::to_string(kMaxScriptFrames) + ", 24 hours at 60 frames a second)";
      if (auto e = bounded(form, kMaxScriptFrames, c.count)) return *e;
      c.op = ScriptOp::Frames;
    } else if (op == "wait") {
      // The cast makes the usage text read 86400; to_string on the double would add six decimals.
      const auto form =
          "SECONDS (0 to " + std::to_string(static_cast<int>(kMaxScriptWaitSeconds)) + ", 24 hours)";
      if (auto e = bounded(form, kMaxScriptWaitSeconds, c.seconds)) return *e;
      c.op = ScriptOp::Wait;
    } else if (op == "tap" || op == "print") {
      if (!Args(1)) return usage(std::string(op) + " NAME");
      c.op = op == "tap" ? ScriptOp::Tap : ScriptOp::Print;
      c.name = std::string(w[1]);
    } else if (op == "swipe") {
      if (!Args(2) || !cell(w[1], c.cellA) || !cell(w[2], c.cellB))
        return usage("swipe CELL CELL (cells >= 0)");
      c.op = ScriptOp::Swipe;
    } else if (op == "press" || op == "drag") {
      if (!Args(1) || !cell(w[1], c.cellA)) return usage(std::string(op) + " CELL (cell >= 0)");
      c.op = op == "press" ? ScriptOp::Press : ScriptOp::Drag;
    } else if (op == "release" || op == "pause" || op == "resume" || op == "state") {
      if (!Args(0)) return Fail(std::string(op) + " takes no arguments");
      c.op = op == "release"  ? ScriptOp::Release
             : op == "pause"  ? ScriptOp::Pause
             : op == "resume" ? ScriptOp::Resume
                              : ScriptOp::State;
    } else if (op == "key") {
      if (!Args(1)) return usage(kKeyUsage);
      // Returns early because KeyBack carries no key, and the table lookup below would refuse both
      // words.
      if (w[1] == "back" || w[1] == "escape") {
        c.op = ScriptOp::KeyBack;
        return c;
      }
      const auto* named = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                       [&](const auto& k) { return k.first == w[1]; });
      if (named == std::end(kKeyNames)) return usage(kKeyUsage);
      c.op = ScriptOp::Key;
      c.key = named->second;
    } else if (op == "clock") {
      // Args comes first so that w[1] is not read when the line has no argument.
      const auto t = Args(1) ? base::LocalDateTime::Parse(w[1]) : std::nullopt;
      if (!t) return usage("clock YYYY-MM-DDTHH:MM[:SS] (a real date and time)");
      c.op = ScriptOp::Clock;
      c.clock = *t;
    } else if (op == "screenshot") {
      if (!Args(1)) return usage("screenshot FILE");
      c.op = ScriptOp::Screenshot;
      c.name = std::string(w[1]);
    } else if (op == "expect") {
      return ParseExpect(c);
    } else {
      return Fail("unknown command \"" + base::Printable(op) + "\"");
    }
    return c;
  }

  // The words state, scene and sound are tried before object names, so an object with one of those
  // names cannot be an expect target. c arrives with its line number already set.
  Result<ScriptCommand> ParseExpect(ScriptCommand c) {
    c.op = ScriptOp::Expect;
    const auto usage = [&] {
      return Fail(
          "usage: expect NAME active|inactive|shown|hidden|interactable|disabled, expect NAME text TEXT, "
          "expect NAME opacity|scale NUMBER, expect state KEY JSON, expect scene N, expect sound CHANNEL "
          "CLIP");
    };
    // The shortest forms, such as "expect scene 1", have three words, so w[1] and w[2] can be read
    // freely below.
    if (w.size() < 3) return usage();
    if (w[1] == "state") {
      if (w.size() < 4) return usage();
      c.expect = ExpectKind::State;
      c.name = std::string(w[2]);
      // Taken from the raw line so that JSON with blanks, such as {"a": 1}, stays whole. Its
      // syntax is not checked until the command runs.
      c.value = std::string(Rest(text, 3));
      return c;
    }
    if (w[1] == "scene") {
      const auto n = Args(2) ? Integer(w[2]) : std::nullopt;
      if (!n) return usage();
      c.expect = ExpectKind::Scene;
      // Scene and channel numbers share the double field with opacity and scale; a double holds an
      // int exactly, so the runner can cast it back.
      c.number = *n;
      return c;
    }
    if (w[1] == "sound") {
      const auto n = Args(3) ? Integer(w[2]) : std::nullopt;
      if (!n) return usage();
      c.expect = ExpectKind::Sound;
      c.number = *n;
      c.value = std::string(w[3]);
      return c;
    }
    c.name = std::string(w[1]);
    const std::string_view what = w[2];
    static constexpr std::pair<std::string_view, ExpectKind> kFlags[] = {
        {"active", ExpectKind::Active},
        {"inactive", ExpectKind::Inactive},
        {"shown", ExpectKind::Shown},
        {"hidden", ExpectKind::Hidden},
        {"interactable", ExpectKind::Interactable},
        {"disabled", ExpectKind::Disabled},
    };
    for (const auto& [word, kind] : kFlags) {
      if (what == word) {
        if (!Args(2)) return usage();
        c.expect = kind;
        return c;
      }
    }
    // There is no upper or lower word count here: "expect Title text" with nothing after it
    // expects an empty text, and trailing blanks are part of the value.
    if (what == "text") {
      c.expect = ExpectKind::Text;
      c.value = std::string(Rest(text, 3));
      return c;
    }
    if (what == "opacity" || what == "scale") {
      const auto v = Args(3) ? Number(w[3]) : std::nullopt;
      if (!v) return usage();
      c.expect = what == "opacity" ? ExpectKind::Opacity : ExpectKind::Scale;
      c.number = *v;
      return c;
    }
    return usage();
  }
};

}  // namespace

Result<std::vector<ScriptCommand>> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    // On the last line find gives npos, which min turns into the text's size, so a final newline
    // is optional.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // script.
    ++lineNumber;
    // Words splits at blanks and tabs only, so the carriage return of a CRLF file would otherwise
    // stick to the last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LineParser p{lineNumber, line, Words(line)};
    // A # opens a comment only at the start of the first word; in "expect Title text #1" it is
    // part of the text.
    if (p.w.empty() || p.w[0].starts_with('#')) {
      if (end == text.size()) break;
      continue;
    }
    auto command = p.Parse();
    if (!command) return command.error();
    commands.push_back(std::move(*command));
    if (end == text.size()) break;
  }
  return commands;
}

}  // namespace pelorine::app

// Every place in the game's sources that hands an event to a service names an
// event of the catalogue (by a literal, a literal prefix or a constant of the
// service interface) with the catalogue's parameter names. Types and built
// names are held to the catalogue again at run time (CataloguedAnalytics).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/event_catalogue.h"

namespace pelorine::analytics {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that bytes and line breaks arrive as stored. A file that can't be opened
// yields an empty string, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// kLevelUpEvent = "level_up" and the like, from the service interface.
std::map<std::string, std::string> ServiceConstants() {
  // If this header can't be read the map stays empty, and a call that names its event by a
  // constant is then reported as a problem, unless it is in a forwarding folder.
  const std::string header = ReadText(fs::path(PELORINE_SOURCE_DIR) / "services" / "analytics_service.h");
  std::map<std::string, std::string> constants;
  // Group 1 is the constant's name and group 2 its value. The \s parts also match line breaks, so
  // a definition wrapped after the equals sign is still found.
  const std::regex constant(R"re(constexpr\s+std::string_view\s+(k\w+)\s*=\s*"([^"]*)")re");
  for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
    constants[(*it)[1]] = (*it)[2];
  }
  return constants;
}

// The text between a call's parentheses, `open` just past the "(".
std::string CallArguments(const std::string& text, std::size_t open) {
  // Starts at 1 for the parenthesis already passed. In "LogEvent(F(x), 1);" with `open` at 9, the
  // inner pair takes the depth to 2 and back to 1, the last ")" brings it to 0, and the result is
  // "F(x), 1".
  int depth = 1;
  bool quoted = false;
  for (std::size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Steps over the escaped character, so that \" does not end the literal. Parentheses inside
      // a literal are not counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return text.substr(open, i - open);
    }
  }
  // The call never closes in this text, so everything after the parenthesis is returned.
  return text.substr(open);
}

// Splits at the commas of the top level.
std::vector<std::string> TopLevel(const std::string& arguments) {
  // Begins with one empty part, so the result has at least one element and CheckCall may take
  // front() even for an empty argument list.
  std::vector<std::string> parts(1);
  // Counts round, curly and square brackets together. `"A", {{"x", 1}}` gives two parts, because
  // the second comma stands at depth 2.
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const char c = arguments[i];
    if (quoted) {
      if (c == '\\' && i + 1 < arguments.size())
        parts.back() += arguments[i++];
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '(' || c == '{' || c == '[') {
      ++depth;
    } else if (c == ')' || c == '}' || c == ']') {
      --depth;
    } else if (c == ',' && depth == 0) {
      // The separating comma starts a new part and `continue` keeps it out of both neighbours.
      parts.emplace_back();
      continue;
    }
    parts.back() += c;
  }
  // Trims blanks, tabs and newlines, since calls may wrap over lines and the patterns in CheckCall
  // are anchored at the start of an argument.
  for (std::string& part : parts) {
    const auto first = part.find_first_not_of(" \t\n");
    const auto last = part.find_last_not_of(" \t\n");
    part = first == std::string::npos ? "" : part.substr(first, last - first + 1);
  }
  return parts;
}

// What is wrong with one call, "" when nothing; `forwarding` allows a name
// passed on from a parameter (the catalogue's own senders and the services).
std::string CheckCall(const std::string& function, const std::string& arguments, bool forwarding) {
  // Read from the header once, on the first call, and kept for the rest of the run.
  static const std::map<std::string, std::string> constants = ServiceConstants();
  // The function name decides the service, so a known event sent through the wrong one is reported
  // as missing from the catalogue.
  const Service service = function == "SendEvent" ? Service::kAttribution : Service::kAnalytics;
  const std::vector<std::string> args = TopLevel(arguments);
  const std::string& first = args.front();
  // A type followed by a parameter name, such as "std::string_view name": this is how a
  // declaration of LogEvent or SendEvent is told from a call.
  static const std::regex declaration(R"(^[A-Za-z_][\w:<>]*[\s&*]+[A-Za-z_]\w*$)");
  static const std::regex constantUse(R"((?:services::)?(k\w+))");
  std::smatch match;
  std::string name;
  bool prefix = false;
  // Group 2 is whatever follows the closing quote. For `"RATE_STAR_" + std::to_string(stars)` the
  // name is RATE_STAR_ and the rest is not empty, so it is treated as a prefix.
  static const std::regex literal(R"re(^"([^"]*)"\s*(.*)$)re");
  // Literals and known constants are tried before the forwarding exemption, so the senders in the
  // exempt folders are still checked whenever their event name can be read.
  if (std::regex_search(first, match, literal)) {
    name = match[1];
    prefix = !std::string(match[2]).empty();
  } else if (std::regex_search(first, match, constantUse) && constants.contains(match[1])) {
    name = constants.at(match[1]);
  } else if (std::regex_match(first, declaration) || forwarding) {
    return "";  // a declaration, or a sender passing a name on
  } else {
    return "the event name \"" + first + "\" is neither a literal nor a constant of the service";
  }
  std::vector<const EventSpec*> events;
  for (const EventSpec& event : Catalogue()) {
    if (event.service != service) continue;
    // A prefix must be continued by at least one event: RATE_STAR_ selects RATE_STAR_1 to
    // RATE_STAR_5, while RATE_STARS_ selects nothing. A complete name has to be equal.
    if (prefix ? event.name.starts_with(name) && event.name != name : event.name == name)
      events.push_back(&event);
  }
  if (events.empty()) return "\"" + name + (prefix ? "…" : "") + "\" is not an event of the catalogue";
  // Parameter names: the second argument of the one-parameter form, and
  // every {"name", …} written in the call.
  std::vector<std::string> parameters;
  static const std::regex quotedWord(R"re(^"(\w+)"$)re");
  // Three arguments are the form name, parameter, value. The middle one is taken only when it is a
  // plain quoted word; a variable or constant there is left to the run-time check.
  if (args.size() == 3 && std::regex_search(args[1], match, quotedWord)) parameters.emplace_back(match[1]);
  // Takes the first quoted word after an opening brace, so in {"value", "x"} the value is not
  // mistaken for a name. Keys given as constants don't match and are not checked here.
  static const std::regex braced(R"re(\{\s*(?:std::string\()?"(\w+)")re");
  for (std::sregex_iterator it(arguments.begin(), arguments.end(), braced), end; it != end; ++it) {
    parameters.emplace_back((*it)[1]);
  }
  // Each written name must belong to all the events selected, which matters for a prefix. Missing
  // parameters are not reported, since a call may pass a list built elsewhere.
  for (const std::string& parameter : parameters) {
    for (const EventSpec* event : events) {
      const bool known = std::any_of(event->parameters.begin(), event->parameters.end(),
                                     [&](const ParameterSpec& p) { return p.name == parameter; });
      if (!known) return "\"" + std::string(event->name) + "\" has no parameter \"" + parameter + "\"";
    }
  }
  return "";
}

// Every problem of one source text, as "file:line: why".
std::vector<std::string> CheckSource(const std::string& where, const std::string& text, bool forwarding) {
  std::vector<std::string> problems;
  static const std::regex call(R"(\b(LogEvent|SendEvent)\s*\()");
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
    // The match ends with the "(", so its end is the first character of the arguments.
    const auto open = static_cast<std::size_t>(it->position() + it->length());
    const std::string problem = CheckCall((*it)[1], CallArguments(text, open), forwarding);
    if (problem.empty()) continue;
    // One more than the newlines before the function name, so a call that spans several lines is
    // reported at its first.
    const auto line = std::count(text.begin(), text.begin() + it->position(), '\n') + 1;
    std::string located = where;
    located += ":" + std::to_string(line) + ": ";
    located += problem;
    problems.push_back(std::move(located));
  }
  return problems;
}

// Runs the checker on small snippets with forwarding off. The bad ones cover an unknown name, a
// prefix without events, a foreign parameter in either form, an event sent to the other service
// and a name that can't be read from the source.
TEST(EventCallSitesTest, TheCheckTellsGoodCallsFromBadOnes) {
  struct Case {
    const char* source;
    // True when CheckSource must report nothing for the snippet.
    bool good;
  };
  const Case cases[] = {
      {R"(analytics->LogEvent("WHATSAPP_SHARE", "count", 1);)", true},
      {R"(x.LogEvent("RATE_STAR_" + std::to_string(stars), "count", 1);)", true},
      {R"(LogEvent(services::kLevelUpEvent, parameters);)", true},
      {R"(SendEvent(kAchievementUnlockedEvent, {{std::string(kDescriptionKey), "Level_50"}});)", true},
      {"LogEvent(\"custom_ad_impression\",\n  {{\"ad_platform\", p}, {\"value\", v}, {\"currency\", usd}});",
       true},
      {R"(void LogEvent(std::string_view name, std::span<const AnalyticsParameter> p) override;)", true},
      {R"(LogEvent("LEVEL_2", "count", 1);)", false},
      {R"(LogEvent("RATE_STARS_" + n, "count", 1);)", false},
      {R"(LogEvent("WHATSAPP_SHARE", "player", 1);)", false},
      {R"(LogEvent("custom_ad_impression", {{"ad_platform", p}, {"device_id", id}});)", false},
      {R"(SendEvent("LEVEL_1", {});)", false},
      {R"(LogEvent(kAchievementUnlockedEvent, {});)", false},
      {R"(LogEvent(MakeName(level), "count", 1);)", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckSource("x.cpp", c.source, false).empty(), c.good) << c.source;
  }
}

TEST(EventCallSitesTest, EverySenderInTheSourcesFitsTheCatalogue) {
  const fs::path root(PELORINE_SOURCE_DIR);
  std::vector<std::string> problems;
  int calls = 0;
  for (const char* folder :
       {"app", "analytics", "core", "game", "progress", "save", "services", "shell", "shop"}) {
    // This iterator throws when a folder does not exist, so a renamed folder fails the test
    // instead of being skipped.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      const std::string name = path.filename().string();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      // Tests send wrong events on purpose.
      if (name.ends_with("_test.cpp") || name.ends_with("_fuzz.cpp") || name.starts_with("test_support"))
        continue;
      // The generic form uses forward slashes on every platform, which the searches on the next
      // line rely on.
      const std::string rel = fs::relative(path, root).generic_string();
      if (rel.find("/tests/") != std::string::npos || rel.find("/fuzz") != std::string::npos) continue;
      const std::string text = ReadText(path);
      static const std::regex sender(R"(\b(LogEvent|SendEvent)\s*\()");
      // Counts the matches, declarations included, so that an empty problem list can't come from a
      // pattern that no longer matches.
      calls += static_cast<int>(
          std::distance(std::sregex_iterator(text.begin(), text.end(), sender), std::sregex_iterator()));
      // Code in these two folders may pass on a name it received as a parameter; elsewhere the
      // name must be readable at the call.
      const bool forwarding = std::string(folder) == "analytics" || std::string(folder) == "services";
      for (std::string& problem : CheckSource(rel, text, forwarding)) problems.push_back(std::move(problem));
    }
  }
  EXPECT_GT(calls, 0) << "the sweep found no sender at all: has the interface been renamed?";
  EXPECT_THAT(problems, ::testing::IsEmpty());
}

}  // namespace
}  // namespace pelorine::analytics

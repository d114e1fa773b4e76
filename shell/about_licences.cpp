// Settings' "about and licences": the notices of the code and of every data
// package, one text line per line of the files, in a scroll view.
#include <string>
#include <vector>

#include "shell/home_navigation.h"
#include "texts/game_texts.h"

namespace pelorine::shell {

namespace {

// The files to show, one name a line, the index first; the full licence
// texts they refer to (GPL, LGPL, MPL) ship beside them in LICENSES/.
constexpr std::string_view kShown = "LICENSES/shown.txt";
constexpr float kLineHeight = 30;

void AppendLines(std::vector<std::string>& lines, const std::string& text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A tab would draw as nothing: indent with spaces.
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', tab))
      line.replace(tab, 1, "    ");
    lines.push_back(std::move(line));
    start = end + 1;
  }
}

}  // namespace

void HomeNavigation::AboutButtonClick() {
  Click();
  engine::Node* content = Find("aboutContent");
  if (content != nullptr && content->Children().empty()) {
    std::vector<std::string> names;
    if (auto shown = Engine().LoadText(kShown)) AppendLines(names, *shown);
    std::vector<std::string> lines;
    for (const auto& name : names) {
      if (name.empty()) continue;
      const std::string path = "LICENSES/" + name;
      if (auto text = Engine().LoadText(path)) {
        if (!lines.empty()) {
          lines.emplace_back();
          lines.push_back("==== " + path);
        }
        AppendLines(lines, *text);
      }
    }
    for (const auto& line : lines) {
      if (auto added = Engine().Instantiate("aboutLicenceLine", *content)) (*added)->SetText(line);
    }
    content->SetSize({content->Size().x, kLineHeight * static_cast<float>(lines.size()) + 16});
  }
  SetText("aboutTitleText", lclz_.getString(texts::text_keys::kAboutLicences, state_.user_language));
  Show("aboutPanel", true);
}

void HomeNavigation::AboutCloseButtonClick() {
  Click();
  Show("aboutPanel", false);
}

}  // namespace pelorine::shell

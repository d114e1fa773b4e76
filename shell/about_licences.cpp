// Settings' "about and licences": the notices of the code and of every data
// package and the full licence texts, one text line per line of the files, in
// a scroll view. Thousands of lines: only those near the view hold their text,
// so only they are drawn and rendered.
#include <string>
#include <vector>

#include "shell/home_navigation.h"
#include "texts/game_texts.h"

namespace pelorine::shell {

namespace {

// The files to show, one name a line, the index first.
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
    std::vector<std::string>& lines = aboutLines_;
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
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (auto added = Engine().Instantiate("aboutLicenceLine", *content)) aboutLineNodes_.push_back(*added);
    }
    lines.resize(aboutLineNodes_.size());
    content->SetSize({content->Size().x, kLineHeight * static_cast<float>(lines.size()) + 16});
  }
  SetText("aboutTitleText", lclz_.getString(texts::text_keys::kAboutLicences, state_.user_language));
  Show("aboutPanel", true);
  ShowAboutLinesNearView();
}

void HomeNavigation::Update() {
  if (!aboutLineNodes_.empty() && Shown("aboutPanel")) ShowAboutLinesNearView();
}

void HomeNavigation::ShowAboutLinesNearView() {
  const engine::Node* view = Find("aboutScroll");
  const engine::Node* content = Find("aboutContent");
  if (view == nullptr || content == nullptr) return;
  // A view of margin on each side: a fling never shows an empty line.
  const float height = view->RectSize().y;
  const float top = content->anchoredPosition.y - height, bottom = content->anchoredPosition.y + 2 * height;
  static const std::string kNone;
  for (std::size_t i = 0; i < aboutLineNodes_.size(); ++i) {
    // The grid lays the lines out a cell each, from the top.
    const float lineTop = kLineHeight * static_cast<float>(i);
    const bool near = lineTop + kLineHeight > top && lineTop < bottom;
    const std::string& wanted = near ? aboutLines_[i] : kNone;
    engine::Node& node = *aboutLineNodes_[i];
    if (node.Text().text != wanted) node.SetText(wanted);
  }
}

void HomeNavigation::AboutCloseButtonClick() {
  Click();
  Show("aboutPanel", false);
}

}  // namespace pelorine::shell

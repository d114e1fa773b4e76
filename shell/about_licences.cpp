// Settings' "about and licences": the notices of the code and of every data
// package and the full licence texts, one text line per line of the files, in
// a scroll view. Thousands of lines: only those near the view hold their text,
// so only they are drawn and rendered.
#include <algorithm>
#include <cmath>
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
  // The grid lays the lines out a cell each from the top, so the lines near
  // the view are one run of indices: only those entering or leaving it change.
  const float count = static_cast<float>(aboutLineNodes_.size());
  const auto line = [count](float at) { return static_cast<std::size_t>(std::clamp(at, 0.0f, count)); };
  const std::size_t from = line(std::floor(top / kLineHeight)), to = line(std::ceil(bottom / kLineHeight));
  for (std::size_t i = aboutShownFrom_; i < aboutShownTo_; ++i) {
    if (i < from || i >= to) aboutLineNodes_[i]->SetText("");
  }
  for (std::size_t i = from; i < to; ++i) {
    if (i < aboutShownFrom_ || i >= aboutShownTo_) aboutLineNodes_[i]->SetText(aboutLines_[i]);
  }
  aboutShownFrom_ = from;
  aboutShownTo_ = to;
}

void HomeNavigation::AboutCloseButtonClick() {
  Click();
  Show("aboutPanel", false);
}

}  // namespace pelorine::shell

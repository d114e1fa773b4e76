#include "shell/button_binding.h"

#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/node.h"

namespace pelorine::shell {

namespace {

struct Exception {
  std::string_view button;
  std::string_view handler;
  std::optional<int> argument;
};

constexpr std::array<Exception, 22> kExceptions{{
    {"kovaCloseButton", "CloseKova", std::nullopt},
    {"kovaBucketButton", "CloseKova", std::nullopt},
    {"dailyPuzzleUnlockHomeButton", "completeHomeButtonClick", std::nullopt},
    {"dailyPuzzleUnlockContinueButton", "OneTimeOfferCloseButtonClick", std::nullopt},
    {"dailyPuzzleWatchButton", "watchVideoButtonClick", 4},
    {"shopPagewatchVideoButton", "watchVideoButtonClick", 2},
    {"gamePageWatchVideoButton", "watchVideoButtonClick", 3},
    {"claimCollectx2Button", "watchVideoButtonClick", 5},
    {"giftCollectx2Button", "watchVideoButtonClick", 6},
    {"gift1Button", "GiftSelected", 1},
    {"gift2Button", "GiftSelected", 2},
    {"gift3Button", "GiftSelected", 3},
    {"closeSetButton", "CloseSettings", std::nullopt},
    {"closeLangButton", "CloseLanguage", std::nullopt},
    {"whatsappShareIconButton", "WhatsappShareButtonClick", std::nullopt},
    {"watchVideoCloseButton", "HandleBackPress", std::nullopt},
    {"dailyPuzzlePlayButton", "DailyPlayButtonClick", std::nullopt},
    {"dailyLevelPlayButton", "StartButtonClick", std::nullopt},
    {"cloudSaveCloudButton", "CloudSaveCloudButtoneButtonClick", std::nullopt},
    {"cloudSaveLocalButton", "CloudSaveLocalButtoneButtonClick", std::nullopt},
    {"cloudSaveWarningYesButton", "CloudSaveWarningYesButtoneButtonClick", std::nullopt},
    {"cloudSaveWarningNoButton", "CloudSaveWarningNoButtoneButtonClick", std::nullopt},
}};

constexpr std::array<std::string_view, 4> kLowerCaseHandlers{
    "completeNextButtonClick", "completeRestartButtonClick", "completeHomeButtonClick",
    "noAdsContinueButtonClick"};

struct IndexedList {
  std::string_view prefix;
  std::string_view handler;
  int count;
};
constexpr std::array<IndexedList, 2> kIndexedLists{{
    {"languageButtons", "LangSelectButtonClick", 33},
    {"rateStarButtons", "RateStarButtonClick", 5},
}};

}  // namespace

HandlerRef HandlerFor(std::string_view buttonName) {
  for (const Exception& e : kExceptions) {
    if (e.button == buttonName) return HandlerRef{std::string(e.handler), e.argument};
  }
  for (const IndexedList& list : kIndexedLists) {
    if (!buttonName.starts_with(list.prefix)) continue;
    const std::string_view digits = buttonName.substr(list.prefix.size());
    int index = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (!digits.empty() && ec == std::errc{} && end == digits.data() + digits.size() && index >= 0 &&
        index < list.count) {
      return HandlerRef{std::string(list.handler), index};
    }
  }
  std::string handler = std::string(buttonName) + "Click";
  for (std::string_view lower : kLowerCaseHandlers) {
    if (lower == handler) return HandlerRef{handler, std::nullopt};
  }
  if (!handler.empty()) handler[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(handler[0])));
  return HandlerRef{handler, std::nullopt};
}

void ButtonBinder::Add(std::string handler, std::function<void()> run) {
  if (plain_.contains(handler) || indexed_.contains(handler))
    throw std::logic_error("two handlers registered as " + handler);
  plain_.emplace(std::move(handler), std::move(run));
}

void ButtonBinder::AddIndexed(std::string handler, std::function<void(int)> run) {
  if (plain_.contains(handler) || indexed_.contains(handler))
    throw std::logic_error("two handlers registered as " + handler);
  indexed_.emplace(std::move(handler), std::move(run));
}

ButtonBinder::Outcome ButtonBinder::BindAll(engine::Node& root) const {
  Outcome outcome;
  const std::function<void(engine::Node&)> visit = [&](engine::Node& node) {
    if (node.Kind() == engine::NodeKind::Button) {
      if (node.onClick) throw std::logic_error("button " + node.Name() + " was bound before the binder ran");
      HandlerRef ref = HandlerFor(node.Name());
      std::function<void()> run;
      if (ref.argument) {
        if (const auto it = indexed_.find(ref.name); it != indexed_.end()) {
          run = [f = it->second, a = *ref.argument] { f(a); };
        }
      } else if (const auto it = plain_.find(ref.name); it != plain_.end()) {
        run = it->second;
      }
      auto& list = run ? outcome.bound : outcome.missing;
      if (run) node.onClick = std::move(run);
      list.push_back(Bound{node.Name(), std::move(ref)});
    }
    for (const auto& child : node.Children()) visit(*child);
  };
  visit(root);
  return outcome;
}

}  // namespace pelorine::shell

#include "shell/button_binding.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/node.h"

namespace pelorine::shell {
namespace {

TEST(HandlerFor, FollowsTheNamingRuleAndItsExceptions) {
  struct Case {
    std::string_view button;
    HandlerRef handler;
  };
  const Case cases[] = {
      {"startButton", {"StartButtonClick", std::nullopt}},
      {"dailyCollectStarButton", {"DailyCollectStarButtonClick", std::nullopt}},
      {"completeNextButton", {"completeNextButtonClick", std::nullopt}},
      {"noAdsContinueButton", {"noAdsContinueButtonClick", std::nullopt}},
      {"kovaBucketButton", {"CloseKova", std::nullopt}},
      {"dailyPuzzleUnlockHomeButton", {"completeHomeButtonClick", std::nullopt}},
      {"shopPagewatchVideoButton", {"watchVideoButtonClick", 2}},
      {"giftCollectx2Button", {"watchVideoButtonClick", 6}},
      {"gift3Button", {"GiftSelected", 3}},
      {"closeSetButton", {"CloseSettings", std::nullopt}},
      {"watchVideoCloseButton", {"HandleBackPress", std::nullopt}},
      {"dailyLevelPlayButton", {"StartButtonClick", std::nullopt}},
      {"cloudSaveWarningNoButton", {"CloudSaveWarningNoButtoneButtonClick", std::nullopt}},
      {"languageButtons0", {"LangSelectButtonClick", 0}},
      {"languageButtons32", {"LangSelectButtonClick", 32}},
      {"rateStarButtons4", {"RateStarButtonClick", 4}},
      // Past the end of a list, or not a number: the plain rule.
      {"languageButtons33", {"LanguageButtons33Click", std::nullopt}},
      {"rateStarButtons", {"RateStarButtonsClick", std::nullopt}},
      {"rateStarButtons-1", {"RateStarButtons-1Click", std::nullopt}},
  };
  for (const Case& c : cases) EXPECT_EQ(HandlerFor(c.button), c.handler) << c.button;
}

TEST(ButtonBinder, BindsByTheRuleAndReportsButtonsWithoutAHandler) {
  engine::Node root("root", engine::NodeKind::Panel);
  auto& start = root.AddChild(std::make_unique<engine::Node>("startButton", engine::NodeKind::Button));
  auto& lang = root.AddChild(std::make_unique<engine::Node>("languageButtons7", engine::NodeKind::Button));
  root.AddChild(std::make_unique<engine::Node>("mysteryButton", engine::NodeKind::Button));
  root.AddChild(std::make_unique<engine::Node>("startText", engine::NodeKind::Text));

  int started = 0, chosen = -1;
  ButtonBinder binder;
  binder.Add("StartButtonClick", [&] { ++started; });
  binder.AddIndexed("LangSelectButtonClick", [&](int i) { chosen = i; });
  const auto outcome = binder.BindAll(root);

  ASSERT_EQ(outcome.bound.size(), 2U);
  ASSERT_EQ(outcome.missing.size(), 1U);
  EXPECT_EQ(outcome.missing[0].button, "mysteryButton");
  EXPECT_EQ(outcome.missing[0].handler.name, "MysteryButtonClick");
  start.onClick();
  lang.onClick();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(chosen, 7);
}

// Two parts answering one button, or a button bound outside the binder, would
// leave one handler dead depending on call order: both are refused.
TEST(ButtonBinder, RefusesASecondHandlerForOneButton) {
  ButtonBinder binder;
  binder.Add("ShopButtonClick", [] {});
  EXPECT_THROW(binder.Add("ShopButtonClick", [] {}), std::logic_error);
  EXPECT_THROW(binder.AddIndexed("ShopButtonClick", [](int) {}), std::logic_error);
  binder.AddIndexed("LangSelectButtonClick", [](int) {});
  EXPECT_THROW(binder.Add("LangSelectButtonClick", [] {}), std::logic_error);

  engine::Node root("root", engine::NodeKind::Panel);
  auto& shop = root.AddChild(std::make_unique<engine::Node>("shopButton", engine::NodeKind::Button));
  shop.onClick = [] {};
  EXPECT_THROW((void)binder.BindAll(root), std::logic_error);
}

}  // namespace
}  // namespace pelorine::shell

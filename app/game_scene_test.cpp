#include <gtest/gtest.h>

#include "app/demo_splash.h"
#include "app/users_db_owner.h"
#include "core/game_page.h"
#include "engine/backends/headless/headless_backend.h"
#include "services/desktop_services.h"
#include "services/scratch_folder.h"

namespace pelorine::app {
namespace {

// Every name the game screen's code looks up is in the shipped scene and templates.
TEST(GameScene, HoldsEveryNameTheCodeLooksUp) {
  services::ScratchFolder folder;
  engine::HeadlessBackend backend;
  engine::VirtualClock clock;
  services::DesktopServiceOptions options;
  options.dataFolder = folder.path();
  options.seed = 1;
  options.log = std::make_unique<services::MemoryLog>();
  services::DesktopServices services = services::MakeDesktopServices(std::move(options));
  std::unique_ptr<UsersDbOwner> owner;
  engine::ControllerRegistry controllers;
  controllers.Add("GamePage", [&](engine::Engine& e) {
    return std::make_unique<core::GamePage>(
        e, core::GameContext{services.context, owner->Manager(), owner->lclz()});
  });
  engine::EngineConfig config;
  config.resourceRoots = {PELORINE_DATA_DIR};
  config.dataFolder = folder.path();
  engine::Engine engine(backend, clock, controllers, config);
  owner = std::make_unique<UsersDbOwner>(engine, *services.context.log);
  ASSERT_TRUE(owner->Load("en").ok());
  const auto booted = engine.Boot(1);
  ASSERT_TRUE(booted) << booted.error();
  const char* names[] = {"Canvas",
                         "backgroundImage",
                         "homePanel",
                         "playButton",
                         "playButtonText",
                         "dailyButton",
                         "noLevelsText",
                         "homeLevelText",
                         "gamePanel",
                         "topBarPanel",
                         "backButton",
                         "settingsButton",
                         "shopButton",
                         "levelText",
                         "shopCoinPanel",
                         "coinIconImage",
                         "coinText",
                         "foundWordsPanel",
                         "subjectText",
                         "foundWordRow1Panel",
                         "foundWordRow2Panel",
                         "foundWordRow3Panel",
                         "hintSubjectPanel",
                         "mainSubjectPanel",
                         "mainSubjectPanelText",
                         "wordFieldButton",
                         "wordFieldText",
                         "letterPanel",
                         "letterPanelBack",
                         "hintPanel",
                         "searchLetterButton",
                         "searchLetterFreePanel",
                         "searchLetterFreeText",
                         "searchLetterPricePanel",
                         "searchLetterCoinText",
                         "shuffleButton",
                         "shuffleFreePanel",
                         "shuffleFreeText",
                         "shufflePricePanel",
                         "shuffleCoinText",
                         "hintBucketButton",
                         "bucketPunchImage",
                         "hintBucketText",
                         "harikaPanel",
                         "harikaText",
                         "warningPanel",
                         "warningText",
                         "kovaPanel",
                         "kovaBucketText",
                         "kovaCloseButton",
                         "kovaBucketButton",
                         "kovaColumn1",
                         "kovaColumn2",
                         "kovaColumn3",
                         "earnCoinPanel",
                         "earnCoinImage0",
                         "earnCoinImage6",
                         "successPanel",
                         "overlayBackgroundImage",
                         "RotationBackImage",
                         "successFramePanel",
                         "congratsText",
                         "successQuotePanel",
                         "successQuoteText",
                         "successSubjectText",
                         "pictureBarPanel",
                         "pictureBarFill",
                         "pictureBarText",
                         "pictureThumbImage",
                         "pictureCaptionText",
                         "goldBarPanel",
                         "goldBarFill",
                         "goldBarText",
                         "claimPanel",
                         "coinRewardPanel",
                         "pictureRewardPanel",
                         "coinAmountText",
                         "claimCollectButton",
                         "claimCollectx2Button",
                         "completeNextButton",
                         "successSonPanel",
                         "sonInfoText",
                         "completeRestartButton",
                         "completeHomeButton",
                         "shopPanel",
                         "shopCloseButton",
                         "giftPanel",
                         "rateUsPanel",
                         "sharePanel",
                         "wellcomePanel",
                         "dailyUnlockPanel",
                         "oneTimeOfferPanel"};
  for (const char* name : names) EXPECT_NE(engine.FindNode(name), nullptr) << name;
  for (const char* panel :
       {"giftPanel", "rateUsPanel", "sharePanel", "wellcomePanel", "dailyUnlockPanel", "oneTimeOfferPanel"}) {
    EXPECT_NE(engine.FindNode(panel)->Find("placeholderContinueButton"), nullptr) << panel;
  }
  engine::Node& canvas = *engine.FindNode("Canvas");
  for (const char* name : {"letterTile", "quoteWordSlot", "quoteWordSlotLarge", "hiddenWordSlot",
                           "hiddenWordSlotLarge", "flyingLetter", "bonusWordLine"}) {
    auto made = engine.Instantiate(name, canvas);
    ASSERT_TRUE(made) << name;
    if (std::string_view(name).find("Slot") != std::string_view::npos) {
      EXPECT_NE((*made)->Find("slotText"), nullptr) << name;
    }
  }
  engine.RunFrame();
}

}  // namespace
}  // namespace pelorine::app

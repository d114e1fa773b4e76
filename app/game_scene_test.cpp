#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/headless_game.h"
#include "game/game_page.h"
#include "save/posix_file_system.h"

namespace pelorine::app {
namespace {

// A headless game on the fixture catalogue (or the shipped one), its record
// at a chosen level, booted into the game scene.
HeadlessGame::Options FixtureOptions(int savedLevel, bool fixtureCatalogue, save::FileSystem* files) {
  HeadlessGame::Options options;
  options.files = files;
  options.savedLevel = savedLevel;
  if (fixtureCatalogue) options.resourceRoots.emplace_back(PELORINE_SOURCE_DIR "/game/tests/fixture");
  options.seed = 3;
  return options;
}

// The real folder, with every write failing on demand (a full disk, a folder
// that cannot be written), however the test runs (root writes anywhere).
class FailingWrites final : public save::FileSystem {
 public:
  Result<save::EntryKind> Kind(const std::filesystem::path& path) override { return real_.Kind(path); }
  Result<std::string> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) override {
    return real_.ReadAll(path, maxBytes);
  }
  Status WriteDurably(const std::filesystem::path& path, std::string_view bytes) override {
    if (error != 0) return Fail("cannot write " + path.string() + ": " + std::strerror(error), error);
    return real_.WriteDurably(path, bytes);
  }
  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return real_.Rename(from, to);
  }
  Status SyncFolder(const std::filesystem::path& folder) override { return real_.SyncFolder(folder); }

  int error = 0;  // errno for every write while set

 private:
  save::PosixFileSystem real_;
};

class FixtureGame : public HeadlessGame {
 public:
  explicit FixtureGame(int savedLevel, bool fixtureCatalogue = true, save::FileSystem* files = nullptr)
      : HeadlessGame(FixtureOptions(savedLevel, fixtureCatalogue, files)) {
    EXPECT_TRUE(Loaded().ok());
    EXPECT_TRUE(Boot());
  }

  // Runs script lines (swipes, waits, taps) against the game.
  void Play(std::string_view script) {
    const auto ran = HeadlessGame::Play(script);
    ASSERT_TRUE(ran) << ran.error().message;
  }
};

// Replaying an earlier level saves nothing and leaves the saved level where it was.
TEST(GameScene, ReplayingAnEarlierLevelNeitherSavesNorAdvances) {
  FixtureGame game(12);
  game.Play("wait 4.5\n");
  game.Page().LoadGamePage(6, "normal");
  game.Play("wait 4.5\nexpect levelText text LEVEL 6\nswipe 0 2\nwait 1\n");
  EXPECT_EQ(game.Page().Words().kalanKelimeler, (std::vector<std::string>{"MOON", "STAR"}));
  EXPECT_FALSE(game.Save().checkIfLevelSaved(6, "en"));
  game.Play("swipe 4 7\nwait 1\nswipe 8 11\nwait 3\nexpect successPanel shown\n");
  EXPECT_EQ(game.Save().getUserLevel("en"), 12);
  // Next opens the player's own level again.
  game.Play("tap completeNextButton\nframes 2\nexpect levelText text LEVEL 12\n");
}

// Opening the saved level by number behaves like the play button: it saves and advances.
TEST(GameScene, OpeningTheCurrentLevelByNumberIsThePlayButton) {
  FixtureGame game(6);
  game.Play("wait 4.5\n");
  game.Page().LoadGamePage(6, "normal");
  EXPECT_EQ(game.Page().Flow().loadlevel, -1);
  game.Play("wait 4.5\nswipe 0 2\nwait 1\n");
  EXPECT_TRUE(game.Save().checkIfLevelSaved(6, "en"));
  game.Play("swipe 4 7\nwait 1\nswipe 8 11\nwait 3\n");
  EXPECT_EQ(game.Save().getUserLevel("en"), 7);
  EXPECT_FALSE(game.Save().checkIfLevelSaved(6, "en"));
}

// A daily puzzle opens the day's record of the shipped catalogue on the
// month's background, and playing it moves neither the saved level nor a save.
TEST(GameScene, ADailyPuzzleOpensTheDaysRecord) {
  FixtureGame game(20, false);
  game.Play("wait 4.5\n");
  game.Page().LoadGamePage(5, "daily");
  game.Play("wait 4.5\n");
  EXPECT_EQ(game.Page().Flow().loadPlayType, "daily");
  EXPECT_EQ(game.Page().Words().kalanKelimeler,
            (std::vector<std::string>{"REPEAT", "PRISONER", "WHATEVER", "ATTORNEY", "GENERAL", "ELSE"}));
  EXPECT_EQ(game.Engine().FindNode("backgroundImage")->image.sprite, "months/01");
  EXPECT_EQ(game.Page().GridView().grid.CellCount(), 64);
  EXPECT_EQ(game.Save().getUserLevel("en"), 20);
  EXPECT_FALSE(game.Save().checkIfLevelSaved(20, "en"));
}

// A save that fails while playing is logged, the record in memory keeps the
// change, and the next save that goes through writes it; a full disk takes
// the save protocol's own way instead (its event, and the warning on screen).
TEST(GameScene, AFailedSaveIsReportedAndTheNextOneCatchesUp) {
  struct Case {
    const char* name;
    int error;           // what every write fails with while the folder is broken
    const char* logged;  // a line that must appear
    bool warnsOfFullDisk;
  };
  const Case cases[] = {
      {"unwritable folder", EACCES, "Could not save: cannot write", false},
      {"full disk", ENOSPC, "NOT_ENOUGH_DISK_SPACE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FailingWrites files;
    FixtureGame game(4, true, &files);
    game.Play("wait 0.2\ntap startButton\nwait 4.5\n");
    files.error = c.error;
    game.Log().Clear();
    // A found word saves the grid, the shuffle its free use and the grid again.
    game.Play("swipe 0 2\nwait 1\ntap shuffleButton\nwait 4\n");
    EXPECT_EQ(game.Save().getUserFreeShuffle("en"), 1);
    const std::vector<std::string> lines = game.Log().Lines();
    const auto has = [&](std::string_view part) {
      return std::any_of(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has(c.logged));
    EXPECT_EQ(has("Could not save"), !c.warnsOfFullDisk);
    const std::string nospace(game.Owner().lclz().getString("nospace", "en"));
    EXPECT_EQ(game.Page().StateJson().find("\"warning\":\"" + nospace + "\"") != std::string::npos,
              c.warnsOfFullDisk);
    auto file = game.Owner().ReloadSaveFile();
    ASSERT_TRUE(file.ok());
    EXPECT_EQ((*file)->manager.getUserFreeShuffle("en"), 2);

    files.error = 0;
    game.Play("tap searchLetterButton\n");
    file = game.Owner().ReloadSaveFile();
    ASSERT_TRUE(file.ok());
    EXPECT_EQ((*file)->manager.getUserFreeShuffle("en"), 1);
    EXPECT_EQ((*file)->manager.getUserFreeSearch("en"), 1);
  }
}

// One image flies to a target: the source hides at once, its copy heads
// straight for the target with a slow start, lands after 0.4 s and is gone,
// and the target is back at its own scale once its punch is over.
TEST(GameScene, AnImageFlightLandsOnItsTargetAndLeavesNoCopy) {
  FixtureGame game(3);
  game.Play("wait 1\n");
  engine::Node& source = *game.Engine().FindNode("coinIconImage");
  engine::Node& target = *game.Engine().FindNode("startButton");
  engine::Node& canvas = *game.Engine().FindNode("Canvas");
  const engine::Vec2 from = source.WorldPosition();
  const engine::Vec2 to = target.WorldPosition();
  const engine::Vec2 way{to.x - from.x, to.y - from.y};
  const float length2 = way.x * way.x + way.y * way.y;
  ASSERT_GT(length2, 100 * 100);
  const auto progress = [&](const engine::Node& n) {
    const engine::Vec2 d{n.WorldPosition().x - from.x, n.WorldPosition().y - from.y};
    const float along = (d.x * way.x + d.y * way.y) / length2;
    const float across = (d.x * way.y - d.y * way.x) / length2;
    return std::pair{along, across};
  };
  engine::Node* copy = game.Page().FlyImage(source, target, canvas);
  ASSERT_NE(copy, nullptr);
  game.Play("frames 1\n");
  EXPECT_FALSE(source.Active());
  EXPECT_NEAR(progress(*copy).first, 0, 0.02);
  game.Play("wait 0.33\n");
  ASSERT_EQ(canvas.Find(copy->Name()), copy);
  const auto [along, across] = progress(*copy);
  EXPECT_GT(along, 0.2);
  EXPECT_LT(along, 0.8);
  EXPECT_NEAR(across, 0, 0.02);
  game.Play("wait 0.1\n");
  EXPECT_EQ(canvas.Find(source.Name() + "Flight"), nullptr);
  game.Play("wait 0.5\n");
  EXPECT_EQ(target.scale.x, 1);
  EXPECT_EQ(target.scale.y, 1);
}

// A full coin bar sends its coin and amount to the large-coin anchors, grown;
// the next dialog starts them from home at their own size again, with the
// folded bar back in place.
TEST(GameScene, TheCoinRewardFliesToTheLargeCoinAnchorsAndComesHomeNextTime) {
  FixtureGame game(10);
  game.Play("wait 0.2\ntap startButton\nwait 4.5\n");
  engine::Engine& engine = game.Engine();
  engine::Node& coin = *engine.FindNode("goldCoinImage");
  engine::Node& amount = *engine.FindNode("coinAmountText");
  const engine::Vec2 coinHome = coin.anchoredPosition;
  const engine::Vec2 amountHome = amount.anchoredPosition;
  game.Play("swipe 3 5\nwait 1\nswipe 6 8\nwait 3\nexpect state outcome \"coins\"\nwait 4\n");
  const auto near = [](engine::Vec2 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
  };
  // Each lands centred on its anchor, whatever its pivot.
  const auto centre = [](const engine::Node& node) {
    engine::Vec2 p = node.WorldPosition();
    p.x += (0.5f - node.pivot.x) * node.Size().x * node.scale.x;
    p.y += (0.5f - node.pivot.y) * node.Size().y * node.scale.y;
    return p;
  };
  EXPECT_TRUE(near(centre(coin), engine.FindNode("largeCoinAnchor")->WorldPosition()));
  EXPECT_TRUE(near(centre(amount), engine.FindNode("largeCoinTextAnchor")->WorldPosition()));
  EXPECT_FLOAT_EQ(coin.scale.x, 2);
  EXPECT_FLOAT_EQ(amount.scale.x, 1.6f);
  EXPECT_FLOAT_EQ(engine.FindNode("goldBarText")->scale.x, 0);
  game.Play("tap claimCollectButton\nwait 1.5\ntap completeNextButton\nwait 4.5\n");
  game.Play("swipe 3 5\nwait 1\nswipe 6 8\nwait 3\nexpect state outcome \"none\"\n");
  EXPECT_TRUE(near(coin.anchoredPosition, coinHome));
  EXPECT_TRUE(near(amount.anchoredPosition, amountHome));
  EXPECT_FLOAT_EQ(coin.scale.x, 1);
  EXPECT_FLOAT_EQ(amount.scale.x, 1);
  EXPECT_FLOAT_EQ(engine.FindNode("goldBarText")->scale.x, 1);
}

// Every 30 s without a found word the nudge flips; the finder shakes on the
// first flip, stays still on the second and shakes again on the third.
TEST(GameScene, TheIdleFinderShakesEveryOtherThirtySeconds) {
  FixtureGame game(3);
  game.Play("wait 0.2\ntap startButton\nwait 4.5\n");
  engine::Node& finder = *game.Engine().FindNode("searchLetterButton");
  const engine::Vec2 home = finder.anchoredPosition;
  const auto widestSwing = [&] {
    float widest = 0;
    for (int frame = 0; frame < 40; ++frame) {
      game.Play("frames 1\n");
      widest = std::max(widest, std::abs(finder.anchoredPosition.x - home.x));
      EXPECT_EQ(finder.anchoredPosition.y, home.y);
    }
    return widest;
  };
  game.Play("wait 25.5\n");
  EXPECT_GT(widestSwing(), 5);
  game.Play("wait 29.3\n");
  EXPECT_EQ(widestSwing(), 0);
  game.Play("wait 29.3\n");
  EXPECT_GT(widestSwing(), 5);
}

// Every name the game screen's code looks up is in the shipped scene and templates.
TEST(GameScene, HoldsEveryNameTheCodeLooksUp) {
  HeadlessGame game(HeadlessGame::Options{});
  ASSERT_TRUE(game.Loaded().ok());
  const auto booted = game.Boot();
  ASSERT_TRUE(booted) << booted.error().message;
  engine::Engine& engine = game.Engine();
  // Each part's own table, and GamePage's for the code not yet in a part.
  auto* page = engine.FindController<game::GamePage>();
  ASSERT_NE(page, nullptr);
  std::vector<std::span<const std::string_view>> tables{game::GamePage::kWidgets};
  for (const shell::ScenePart* part : page->Parts()) tables.push_back(part->WidgetNames());
  for (const auto& table : tables) {
    for (const std::string_view name : table) EXPECT_NE(engine.FindNode(name), nullptr) << name;
  }
  for (const char* panel : {"rateUsPanel", "whatsappSharePanel"}) {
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

// The dictionary loads while home shows. One that cannot be read ends on home
// with the no-levels line whether the player waits for it or taps play at once.
TEST(GameScene, ADictionaryThatFailsToLoadEndsOnHomeWithoutALevel) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "pelorine-broken-dictionary";
  std::filesystem::remove_all(root);
  std::filesystem::copy(PELORINE_SOURCE_DIR "/game/tests/fixture", root,
                        std::filesystem::copy_options::recursive);
  std::ofstream(root / "wordlists" / "en.json", std::ios::trunc) << "{\"wordsarray\": [\"MOON\", ";
  for (const bool tapAtOnce : {true, false}) {
    SCOPED_TRACE(tapAtOnce ? "play tapped at once" : "waiting on home");
    HeadlessGame::Options options = FixtureOptions(5, false, nullptr);
    options.resourceRoots = {root};
    HeadlessGame game(options);
    ASSERT_TRUE(game.Boot());
    if (tapAtOnce) {
      // What the play button runs, whether or not the worker is done by now.
      game.Page().LoadGamePage(-1, "normal");
      ASSERT_TRUE(game.Play("frames 3\n"));
    } else {
      // The worker runs in real time while the frames run in virtual time.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (game.Page().Flow().HasContent() && std::chrono::steady_clock::now() < until) {
        ASSERT_TRUE(game.Play("frames 1\n"));
      }
    }
    EXPECT_TRUE(game.Play("expect noLevelsText shown\nexpect startButton disabled\nexpect state grid []\n"));
    EXPECT_FALSE(game.Page().Flow().HasContent());
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace pelorine::app

namespace pelorine::app {
namespace {

// The hand shows at the first letter of the word, slides in a straight line
// to its last letter, and fades out there.
TEST(GameSceneTutorial, TheHandSlidesAlongTheWordFromItsFirstLetter) {
  FixtureGame game(2);
  game.Play("wait 0.2\ntap startButton\nwait 4.5\n");
  ASSERT_EQ(game.Page().Tutorial().tutorialWordButtonid, (std::vector<std::int32_t>{3, 4, 5}));
  const engine::Vec2 first = *game.Page().CellPosition(3);
  const engine::Vec2 last = *game.Page().CellPosition(5);
  engine::Node& hand = *game.Engine().FindNode("tutorialHandImage");
  std::vector<engine::Vec2> seen;
  // One slide: from the frame it shows to the frame it is hidden again.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    game.Play("frames 1\n");
    if (!hand.ActiveInHierarchy() && !seen.empty()) break;
    if (hand.ActiveInHierarchy() && hand.Opacity() > 0.5f) seen.push_back(hand.WorldPosition());
  }
  ASSERT_GT(seen.size(), 60U);
  const auto near = [](engine::Vec2 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
  };
  EXPECT_TRUE(near(seen.front(), first));
  EXPECT_TRUE(near(seen.back(), last));
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_GE(seen[i].x, seen[i - 1].x - 0.01f) << i;
    EXPECT_NEAR(seen[i].y, first.y, 1) << i;
  }
}

// A daily puzzle has no tutorial, whatever the saved level.
TEST(GameSceneTutorial, ADailyPuzzlePlayedOnLevelTwoShowsNoHand) {
  FixtureGame game(2, /*fixtureCatalogue=*/false);
  game.Play("wait 0.2\n");
  game.Page().LoadGamePage(1, "daily");
  game.Play("wait 10\n");
  ASSERT_EQ(game.Page().Flow().loadPlayType, "daily");
  ASSERT_FALSE(game.Page().Words().kalanKelimeler.empty());
  ASSERT_GT(game.Page().GridView().grid.CellCount(), 0);
  EXPECT_TRUE(game.Page().Tutorial().tutorialWordButtonid.empty());
  EXPECT_EQ(game.Page().Tutorial().handSlides, 0);
  EXPECT_FALSE(game.Engine().FindNode("tutorialHandImage")->ActiveInHierarchy());
  EXPECT_FALSE(game.Engine().FindNode("tutorialPanel")->ActiveInHierarchy());
}

// A box picked at the side slides to the middle and, once the prize shows,
// is back at its own place at its own size for the next gift.
TEST(GameSceneGifts, ASideBoxGoesBackToItsPlace) {
  FixtureGame game(7);
  engine::Node& box = *game.Engine().FindNode("gift3Button");
  const engine::Vec2 home = box.anchoredPosition;
  const engine::Vec2 middle = game.Engine().FindNode("gift2Button")->anchoredPosition;
  game.Play(
      "wait 0.2\ntap startButton\nwait 4.5\nswipe 3 5\nwait 1\nswipe 6 8\nwait 3\ntap completeNextButton\n"
      "frames 2\ntap gift3Button\nwait 0.5\n");
  EXPECT_NEAR(box.anchoredPosition.x, middle.x, 1);
  game.Play("wait 2\n");
  EXPECT_NEAR(box.anchoredPosition.x, home.x, 0.01);
  EXPECT_NEAR(box.anchoredPosition.y, home.y, 0.01);
  EXPECT_FLOAT_EQ(box.scale.x, 1);
}

}  // namespace
}  // namespace pelorine::app

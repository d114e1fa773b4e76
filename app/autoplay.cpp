/*
 * Plays the game unattended and checks its state after each move. Bot loops over the current page:
 * it taps the button that leads on from an open dialog, otherwise makes a move when the grid is
 * ready, otherwise lets one frame pass. Its input goes through short scripts run by ScriptRunner,
 * and after a move the grid and the game's values are compared with a freshly loaded save file.
 * The first error ends the run with a message giving the state or the last move, and RunAutoplay
 * turns it into exit code 1.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

#include "app/script.h"
#include "app/script_runner.h"
#include "core/grid_checks.h"
#include "game/game_page.h"
#include "shop/offer_rules.h"

namespace pelorine::app {
namespace {

constexpr int kStuckFrames = 60 * 60;  // a minute of game time without progress
// An allowance per level, used as a running total: 200 taps and moves before the first level is
// done, 400 before the second, and so on. It catches a bot that keeps acting without finishing
// levels.
constexpr int kMaxActionsPerLevel = 200;

// Cell indexes of the first and last letter, as the swipe command takes them.
struct Swipe {
  std::int32_t from = -1;
  std::int32_t to = -1;
};

// Where `word` lies in a straight line, read from `from` to `to`.
std::optional<Swipe> FindWord(const core::LetterGrid& grid, const std::string& word) {
  // An empty result means the word lies in no straight line at present; it may do so again after
  // the letters fall or are shuffled.
  const auto cells = core::FindStraightWord(grid, word);
  if (cells.empty()) return std::nullopt;
  return Swipe{cells.front(), cells.back()};
}

class Bot {
 public:
  Bot(engine::Engine& engine, UsersDbOwner& owner, std::ostream& out)
      : engine_(engine),
        owner_(owner),
        out_(out),
        runner_(engine, nullptr, sink_),
        random_(engine.NewRandom("autoplay")) {}

  Status Play(int levels);

 private:
  Status Do(const std::string& script);
  Status Frames(int count) { return Do("frames " + std::to_string(count) + "\n"); }
  [[nodiscard]] bool Shown(std::string_view name) const {
    const engine::Node* node = engine_.FindNode(name);
    // Nearly full opacity and scale are required, so a panel still fading or growing counts as not
    // shown and is not tapped too early.
    return node != nullptr && node->ActiveInHierarchy() && node->Opacity() > 0.99f && node->scale.x > 0.99f;
  }
  Status Move(game::GamePage& page);
  [[nodiscard]] bool Interactable(std::string_view name) const;
  [[nodiscard]] std::string NextTap() const;
  Status Check(game::GamePage& page, std::string_view after);

  engine::Engine& engine_;
  UsersDbOwner& owner_;
  std::ostream& out_;
  // Handed to the runner in place of out_, which keeps script output apart from the bot's own
  // report. It must stay declared before runner_, which is constructed with it.
  std::ostringstream sink_;
  ScriptRunner runner_;
  std::unique_ptr<base::RandomSource> random_;
  int moves_ = 0;
  long actions_ = 0;
  // The last script run, quoted in the error messages. While the bot waits this is "frames 1" and
  // no longer the tap or swipe before it.
  std::string last_;
};

Status Bot::Do(const std::string& script) {
  // The whole script is parsed before anything runs, so a malformed one changes nothing in the
  // game.
  auto commands = ParseScript(script);
  if (!commands) return commands.error();
  // Empties the sink before each script, so its text does not pile up over a long run.
  sink_.str({});
  last_ = script;
  return runner_.Run(*commands);
}

bool Bot::Interactable(std::string_view name) const {
  // Shown comes first because it also proves that the node exists, which the dereference after it
  // needs.
  return Shown(name) && engine_.FindNode(name)->interactable;
}

// The button that moves the flow on from a dialog or the home panel, if any.
std::string Bot::NextTap() const {
  // A house ad is closed as soon as it lets the player.
  if (Shown("houseAdCloseButton")) return "houseAdCloseButton";
  // An offer's pop-up is closed (it closes over half a second; no second tap meanwhile).
  for (const shop::OfferProduct& offer : shop::kOfferProducts) {
    const engine::Node* panel = engine_.FindNode(offer.popupPanel);
    if (panel != nullptr && panel->ActiveInHierarchy() && panel->scale.x >= 1) {
      return std::string(offer.closeButton);
    }
  }
  // The order of these checks is the priority when several panels are visible at once; the home
  // panel's start button comes last.
  if (Shown("oneTimeOfferPanel")) return "oneTimeOfferCloseButton";
  if (Shown("successSonPanel")) return "completeRestartButton";
  // The no-ads offer that opens over the no-ads level's grid.
  if (Interactable("noAdsContinueButton")) return "noAdsContinueButton";
  if (Shown("claimPanel")) {
    if (Interactable("claimCollectButton")) return "claimCollectButton";
    // While the doubling is offered the plain claim waits, transparent: the bot watches the video.
    if (Interactable("claimCollectx2Button")) return "claimCollectx2Button";
  }
  if (Shown("successPanel") && Shown("completeNextButton")) return "completeNextButton";
  // The gifts: the middle box, then the plain collect; the other collects.
  if (Shown("giftPanel")) {
    if (Interactable("gift2Button")) return "gift2Button";
    // An empty name makes the bot wait a frame for the gifts, and keeps it from tapping something
    // behind the panel.
    return Interactable("giftCollectButton") ? "giftCollectButton" : std::string();
  }
  for (const char* name : {"retentionCollectButton", "wellcomeCollectButton"}) {
    // No panel is checked for these two: the button being shown and interactable is enough.
    if (Interactable(name)) return name;
  }
  if (Shown("dailyUnlockPanel")) return "dailyPuzzleUnlockContinueButton";
  for (const char* name : {"rateUsPanel", "whatsappSharePanel"}) {
    // Builds a path through the panel's own name, for example
    // rateUsPanel/rateUsPanelWindow/placeholderContinueButton.
    if (Shown(name)) return std::string(name) + "/" + name + "Window/placeholderContinueButton";
  }
  if (Shown("homePanel") && Shown("startButton")) return "startButton";
  return {};
}

Status Bot::Play(int levels) {
  int played = 0;
  int idle = 0;
  while (played < levels) {
    // Looked up anew on each pass, since there may be no page or a different one after a tap.
    // Without a page the bot just waits.
    auto* page = engine_.FindController<game::GamePage>();
    const std::string tap = page == nullptr ? std::string() : NextTap();
    bool acted = true;
    if (!tap.empty()) {
      if (auto s = Do("tap " + tap + "\n"); !s) return s;
      // A level counts as played when its Next button is tapped, not when its last word is found.
      // The increment happens for that button alone, thanks to the order of the && operands.
      if (tap == "completeNextButton" && ++played % 50 == 0) {
        out_ << "autoplay: " << played << " levels played, now level "
             << owner_.Manager().getUserLevel(page->user_language()) << ", "
             << owner_.Manager().getUserCoin(page->user_language()) << " coins, " << moves_
             << " moves checked\n";
      }
    } else if (page != nullptr && page->ReadyForSwipe() && !Shown("iapOfferPanel")) {
      if (auto s = Move(*page); !s) return s;
    } else {
      acted = false;
    }
    if (acted) {
      // The idle count covers consecutive passes without an action, so any tap or move starts it
      // again from zero.
      idle = 0;
      // The total is compared with the levels played so far plus one, so quick levels leave their
      // unused share to later ones.
      if (++actions_ > static_cast<long>(kMaxActionsPerLevel) * (played + 1)) {
        return Error{"autoplay: too many moves for the levels played; state " +
                     (page != nullptr ? page->StateJson() : std::string()) + " after " + last_};
      }
      continue;
    }
    if (++idle > kStuckFrames) {
      return Error{"autoplay: nothing to do for a minute of game time; state " +
                   (page != nullptr ? page->StateJson() : std::string()) + " after " + last_};
    }
    if (auto s = Frames(1); !s) return s;
  }
  out_ << "autoplay: " << played << " levels played, " << moves_ << " moves, every check passed\n";
  return Ok();
}

// One move: mostly a hidden word, sometimes two stray letters, a shuffle or
// the finder; then the checks once the grid has settled.
Status Bot::Move(game::GamePage& page) {
  const core::LetterGrid& grid = page.GridView().grid;
  const auto& remaining = page.Words().kalanKelimeler;
  const std::string& language = page.Flow().user_language;
  save::SaveManager& save = owner_.Manager();
  // Picks the kind of move. Below 6 is a shuffle if it is free or can be paid for, below 10 a free
  // search, below 25 a stray swipe, the rest a hidden word. A roll whose booster is not available
  // falls to the next branch: 3 without shuffle, coins or search becomes a stray swipe.
  const int roll = random_->Below(100);
  std::string what;
  if (roll < 6 && (save.getUserFreeShuffle(language) > 0 || save.getUserCoin(language) >= 100)) {
    what = "tap shuffleButton\n";
  } else if (roll < 10 && save.getUserFreeSearch(language) > 0) {
    what = "tap searchLetterButton\n";
  } else if (roll < 25) {
    // Two neighbours of a random letter along its row: usually no word at all.
    std::vector<std::int32_t> starts;
    for (std::int32_t cell = 0; cell < grid.CellCount(); ++cell) {
      // Leaves out the last column, so that cell + 1 is in the same row. With 6 columns, cell 4
      // passes (4 + 1 < 6) and cell 5 does not.
      if (cell % grid.constcolumn() + 1 < grid.constcolumn() && !grid.IsEmpty(cell) &&
          !grid.IsEmpty(cell + 1)) {
        starts.push_back(cell);
      }
    }
    if (!starts.empty()) {
      const std::int32_t cell =
          starts[static_cast<std::size_t>(random_->Below(static_cast<int>(starts.size())))];
      what = "swipe " + std::to_string(cell) + " " + std::to_string(cell + 1) + "\n";
    }
  }
  // Also reached when the stray swipe found no two neighbouring letters. The first remaining word
  // that lies in a straight line is taken.
  if (what.empty()) {
    for (const auto& word : remaining) {
      if (const auto swipe = FindWord(grid, word)) {
        what = "swipe " + std::to_string(swipe->from) + " " + std::to_string(swipe->to) + "\n";
        break;
      }
    }
  }
  // A level that still expects a move but has no word to swipe counts as a failure of the game's
  // grid, so the run stops here.
  if (what.empty()) return Error{"autoplay: no remaining word lies in a straight line"};
  if (auto s = Do(what); !s) return s;
  // Let the fall, the close-up and the saved-level writer finish.
  for (int i = 0; i < kStuckFrames && !page.ReadyForSwipe() && !page.Completion().dialogOpen; ++i) {
    if (auto s = Frames(1); !s) return s;
  }
  if (auto s = Frames(15); !s) return s;
  ++moves_;
  // Comes after the waiting above, because the check compares with the file on disk and would
  // report a difference while a save is still pending.
  return Check(page, what);
}

Status Bot::Check(game::GamePage& page, std::string_view after) {
  const auto fail = [&](const std::string& what) {
    // The scripts passed in end with a newline, which is cut off to keep the message on one line.
    return Error{"autoplay: level " + std::to_string(page.Flow().userlevelno) + " after \"" +
                 std::string(after.substr(0, after.size() - 1)) + "\": " + what};
  };
  const core::LetterGrid& grid = page.GridView().grid;
  const auto& remaining = page.Words().kalanKelimeler;
  // An empty grid has no letters or columns to compare, so both checks are left out.
  if (grid.CellCount() > 0) {
    if (!core::LettersMatchWords(grid, remaining))
      return fail("the grid does not hold the remaining words' letters");
    if (!core::ColumnsStacked(grid)) return fail("a column is not stacked from the bottom");
  }
  // Loads the file into a separate object, so the running game is not replaced by what is on disk.
  auto reloaded = owner_.ReloadSaveFile();
  if (!reloaded) return fail("the save file does not load: " + reloaded.error().message);
  const std::string& language = page.Flow().user_language;
  save::SaveManager& live = owner_.Manager();
  const save::SaveManager& disk = (*reloaded)->manager;
  // Level, coins and both free boosters are compared after each move, whatever kind of level is
  // being played.
  if (disk.getUserLevel(language) != live.getUserLevel(language) ||
      disk.getUserCoin(language) != live.getUserCoin(language) ||
      disk.getUserFreeSearch(language) != live.getUserFreeSearch(language) ||
      disk.getUserFreeShuffle(language) != live.getUserFreeShuffle(language)) {
    return fail("the save file's level, coins or free boosters differ from the game's");
  }
  const std::int32_t level = page.Flow().userlevelno;
  // The grid comparison is limited to normal play above level 3 with no particular level loaded;
  // in other cases a difference from the file is not treated as an error.
  const bool saves = page.Flow().loadlevel == -1 && page.Flow().loadPlayType == "normal" && level > 3;
  if (saves && !remaining.empty() && grid.CellCount() > 0) {
    // Nothing saved yet: reopening starts the catalogue's grid, so that must be on screen.
    const bool stored = disk.checkIfLevelSaved(level, language);
    // With no saved grid the comparison uses the level's own starting grid and, further down, its
    // full word list.
    const std::string file =
        stored ? disk.getSavedLevelMatrix(level, language) : page.Flow().templogo.generated_set;
    if (file != grid.GridString()) {
      return fail("the grid a reload would open, " + file + ", is not the grid on screen " +
                  grid.GridString());
    }
    auto saved = stored ? disk.getSavedLevelRemainWords(level, language) : page.Flow().templogo.words;
    auto shown = remaining;
    // Sorted copies make the order of the words irrelevant, while a word that occurs twice must
    // still occur twice on both sides.
    std::sort(saved.begin(), saved.end());
    std::sort(shown.begin(), shown.end());
    if (saved != shown) return fail("the saved remaining words differ from the game's");
  }
  return Ok();
}

}  // namespace

Status StartAutoplayAt(UsersDbOwner& owner, std::string_view language, int level) {
  if (level == 1) return Ok();  // the default: the record plays on from where it is
  auto moved = owner.MoveToLevel(language, level);
  if (!moved) return Fail("autoplay: " + moved.error().message);
  return moved;
}

int RunAutoplay(engine::Engine& engine, UsersDbOwner& owner, int levels, std::ostream& out) {
  // Boot must succeed before the bot is built, because the bot takes its random source from the
  // engine in its constructor.
  if (auto booted = engine.Boot(0); !booted) {
    out << "autoplay: " << booted.error().message << "\n";
    return 1;
  }
  Bot bot(engine, owner, out);
  // Returns 0 when the requested levels were played with no failed check, and 1 after the first
  // error, whose text goes to `out`.
  if (auto played = bot.Play(levels); !played) {
    out << played.error().message << "\n";
    return 1;
  }
  return 0;
}

}  // namespace pelorine::app

// The daily puzzle calendar: building it week by week, selecting and
// playing a day, and the congratulation panel after a solve.
#include "game/daily_puzzle_part.h"

#include <algorithm>

#include "analytics/check_analytics.h"
#include "core/daily_puzzle_list.h"
#include "game/game_page.h"
#include "game/node_helpers.h"
#include "progress/daily_calendar.h"
#include "texts/game_texts.h"
#include "texts/localizable.h"
#include "texts/text_keys.h"

namespace pelorine::game {
namespace {

namespace tk = texts::text_keys;

// Builds the current month's puzzle calendar and takes the player from choosing a day to
// collecting its reward. AddMonthPanel reads the solved days and the puzzle list, then adds a week
// row at a time; a click on a cell sets `selectedDayno`, which the play button and the rewarded
// video both open. An earlier day that is not yet unlocked costs coins or a video. After a solve
// the calendar is built again beneath a congratulation panel. Building spreads over several
// frames, so `generation_` tells a waiting coroutine that its rows are gone.
constexpr std::string_view kBack = "images/daily_number_back";
constexpr std::string_view kBackActive = "images/daily_number_back_active";
constexpr std::string_view kStarFull = "images/daily_star_full";
constexpr std::string_view kStarEmpty = "images/daily_star_bos";

bool Contains(const std::vector<int>& days, int day) {
  return std::find(days.begin(), days.end(), day) != days.end();
}

}  // namespace

void DailyPuzzlePart::RegisterHandlers(shell::ButtonBinder& binder) {
  binder.Add("DailyPuzzleButtonClick", [this] { DailyPuzzleButtonClick(); });
  binder.Add("DailyPlayButtonClick", [this] { DailyPlayButtonClick(); });
  binder.Add("DailyCollectCoinButtonClick", [this] { DailyCollectCoinButtonClick(); });
  binder.Add("DailyCollectStarButtonClick", [this] { DailyCollectStarButtonClick(); });
  // A watched video unlocks the selected day and opens it; one closed early leaves it locked.
  Page().Ads().SetReward(AdsPart::kDailyVideo,
                         {.paid =
                              [this] {
                                // `selectedDayno` is read when the video finishes, not when the
                                // handler is registered, so it is the day selected at that moment.
                                // The record has the same 0 as the one bought with coins, and is
                                // made before the puzzle opens.
                                Logged(Save().addDailyPuzzleSolvedDay(selectedDayno, 0, Language()));
                                Page().LoadGamePage(selectedDayno, "daily");
                              },
                          .closedEarly = [] {}});
}

void DailyPuzzlePart::OnLevelStart() {
  // Besides removing the rows, this stops a build still waiting for its next frame, which would
  // otherwise go on adding cells during the level.
  DestroyCalendar();
  Show(W("dailyPuzzlePanel"), false);
}

// Looks in `dailyList_`, which AddMonthPanel loads, so the answer means something once a build has
// started. The month is taken from the clock at each call.
bool DailyPuzzlePart::HasPuzzle(int day) const {
  return core::FindDailyPuzzle(dailyList_, day, Engine().Clock().Now().month) != nullptr;
}

// The label on the play button and the charge both come from here, so the player pays the price
// that was shown.
int DailyPuzzlePart::Price() const { return Amount(tk::kDailyOldDayPlayCoin); }

void DailyPuzzlePart::DailyPuzzleButtonClick() {
  Enable(W("dailyPuzzleButton"), false);
  PlaySound(1, "sounds/buttonSound");
  for (const char* name : {"shopButton", "homePanel", "settingsButton", "levelsButton"}) Show(W(name), false);
  Show(W("backButton"), true);
  Show(W("dailyPuzzlePanel"), true);
  // A press on play disables the button and leaves it so when the puzzle opens, hence it is
  // enabled again on each visit.
  Enable(W("dailyPuzzlePlayButton"), true);
  Show(W("dailySuccessPanel"), false);
  // Only unlocked days carry no month: clearing them then would lose what
  // the player paid for, so a new month is told by a solved day alone.
  if (Save().getDailyPuzzleMonth(Language()) != 0) Save().checkNewMonth(Language());
  // Started after the month check, because the build reads the solved days from the save.
  StartTask(AddMonthPanel());
}

void DailyPuzzlePart::DestroyCalendar() {
  // Any coroutine that kept the earlier number finds a mismatch when it wakes and returns before
  // touching a node.
  ++generation_;
  // Cells are instantiated under their rows, so just the rows are destroyed. Both lists are then
  // cleared together, since they hold raw pointers to the nodes.
  for (engine::Node* row : monthPanelList) Engine().Destroy(*row);
  monthPanelList.clear();
  dayPanelList.clear();
}

// `days` divides both the fill and the marker places, so it must not be zero. Six solved days out
// of 30 give a fill of 0.2 and the text "6/30".
void DailyPuzzlePart::ShowProgress(int solved, int days) {
  if (engine::Node* bar = W("dailyProgressIcImage"))
    bar->image.fillAmount = static_cast<float>(solved) / days;
  SetText(W("dailyProgressText"), std::to_string(solved) + "/" + std::to_string(days));
  const auto shown = progress::MarkersShown(solved, days);
  // Day counts at which the markers stand, the last at the month's end. They pair by index with
  // the names below, whose numbers are not day counts, and with the flags in `shown`, which must
  // not outnumber them.
  const int at[] = {2, 10, 20, days};
  const char* names[] = {"dailyMarker25", "dailyMarker50", "dailyMarker100", "dailyMarker500"};
  const engine::Node* track = W("dailyProgressIcImage");
  // The width is that of the fill image's parent. If either node is missing it is 0 and the
  // markers gather at x 0.
  const float width = track != nullptr && track->Parent() != nullptr ? track->Parent()->Size().x : 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    engine::Node* marker = W(names[i]);
    if (marker == nullptr) continue;
    marker->SetActive(shown[i]);
    // Places are measured from the centre of the track. With a width of 300 and 30 days, the
    // marker for day 10 lands at -50, the one for day 20 at 50 and the last at 150, the right end.
    marker->anchoredPosition.x = width * (static_cast<float>(at[i]) / days - 0.5f);
  }
}

engine::Task DailyPuzzlePart::AddMonthPanel() {
  DestroyCalendar();
  // Taken after DestroyCalendar has raised the number, so this build holds the newest one until
  // another build or a close replaces it.
  const int generation = generation_;
  Show(W("dailyPuzzleWatchButton"), false);
  Show(W("dailyPlayButtonGoldPanel"), false);
  Show(W("dailyButtonDatePanel"), true);
  solvedPuzzleDayList = Save().getSolvedDailyPuzzleDayList(Language());
  dailyList_ = core::LoadDailyPuzzleList(Page().Flow().catalogue);

  const auto now = Engine().Clock().Now();
  const progress::MonthLayout layout = progress::LayOutMonth(now.year, now.month);
  const int today = now.day;
  // Today is preselected, so play works without a click on a cell and costs nothing.
  selectedDayno = today;
  ShowProgress(static_cast<int>(solvedPuzzleDayList.size()), layout.days);

  const bool todaySolved = Contains(solvedPuzzleDayList, today);
  // Once today is solved, the button for the normal level, labelled with the saved level number,
  // takes the place of the daily play button.
  Show(W("dailyPuzzlePlayButton"), !todaySolved);
  Show(W("dailyLevelPlayButton"), todaySolved);
  if (todaySolved) {
    SetText(W("dailyLevelPlayButtonText"),
            Text(tk::kLevel) + " " + std::to_string(Save().getUserLevel(Language())));
  } else {
    SetText(W("dailyPuzzlePlayButtonText"), Text(tk::kPlay));
  }
  // A day the language's list has no record for cannot be played; one line says so.
  const bool noPuzzle = !todaySolved && !HasPuzzle(today);
  Show(W("dailyNoPuzzleText"), noPuzzle);
  SetText(W("dailyNoPuzzleText"), Text(texts::text_keys::kDailyNoPuzzle));
  if (noPuzzle) Show(W("dailyPuzzlePlayButton"), false);  // a button that could do nothing is not shown

  engine::Node* calendar = W("dailyCalendarPanel");
  if (calendar == nullptr) co_return;
  // Returns null after logging when the row cannot be made, which ends the build instead of adding
  // cells to nothing.
  auto newRow = [&]() -> engine::Node* {
    auto made = Engine().Instantiate("dailyWeekRow", *calendar);
    if (!made) {
      if (Services().log) Services().log->Error(made.error().message);
      return nullptr;
    }
    monthPanelList.push_back(*made);
    return *made;
  };
  engine::Node* row = newRow();
  // Each row is followed by a one-frame wait, which spreads the instantiation out instead of
  // making the whole month in one frame.
  co_await engine::NextFrame();
  for (int cell = 0; cell < layout.Cells() && row != nullptr; ++cell) {
    // Also covers the wait before the loop: if the calendar was closed in that frame, `row` points
    // to a destroyed node and must not be used.
    if (generation != generation_) co_return;
    // Cells 7, 14, 21 and so on open a new row; cell 0 uses the row made before the loop.
    if (cell > 0 && cell % 7 == 0) {
      row = newRow();
      co_await engine::NextFrame();
      // Checked again straight after the wait, before the new row is filled. Returning here also
      // keeps an outdated build from writing the labels below the loop.
      if (generation != generation_ || row == nullptr) co_return;
    }
    AddDayCell(*row, layout.DayAt(cell), today);
  }
  SetText(W("dailyPlayButtonDayText"), std::to_string(today));
  SetText(W("monthText"), progress::GetMonthName(texts::Localizable{}, Language(), now.month));
  Page().SetLevelText("daily", today);
}

void DailyPuzzlePart::AddDayCell(engine::Node& row, int day, int today) {
  // Day 0 marks a filler, which keeps the real days under their weekday and gets neither child
  // nodes nor a click handler.
  auto made = Engine().Instantiate(day == 0 ? "dailyFillerCell" : "dailyDayCell", row);
  if (!made) {
    if (Services().log) Services().log->Error(made.error().message);
    return;
  }
  DayClass cell{.root = *made, .day = day};
  if (day != 0) {
    engine::Node& root = **made;
    cell.DayImage = root.Find("DayImage");
    cell.DayText = root.Find("DayText");
    cell.DayStarImage = root.Find("DayStarImage");
    cell.DayButton = root.Find("DayButton");
    const std::pair<engine::Node*, const char*> names[] = {{cell.DayButton, "dailyDayButton"},
                                                           {cell.DayStarImage, "dailyDayStar"},
                                                           {cell.DayImage, "dailyDayBack"}};
    for (const auto& [node, name] : names) {
      // The day number makes the names unique, for example "dailyDayButton14" for the 14th.
      if (node != nullptr) node->Rename(name + std::to_string(day));
    }
    const bool solved = Contains(solvedPuzzleDayList, day);
    const progress::DayCell state = progress::CellFor(day, today, solved, HasPuzzle(day));
    SetText(cell.DayText, std::to_string(day));
    if (cell.DayStarImage != nullptr) {
      cell.DayStarImage->SetActive(state.star != progress::DayStar::Hidden);
      // Every star state but Full gets the empty sprite, including Hidden, whose node has just
      // been deactivated.
      cell.DayStarImage->image.sprite = state.star == progress::DayStar::Full ? kStarFull : kStarEmpty;
    }
    if (cell.DayImage != nullptr) {
      cell.DayImage->SetActive(state.back != progress::DayBack::Hidden);
      cell.DayImage->image.sprite = state.back == progress::DayBack::Active ? kBackActive : kBack;
    }
    if (cell.DayButton != nullptr) {
      cell.DayButton->interactable = state.selectable;
      // `day` is captured by value, so each button keeps its own number after this call returns.
      cell.DayButton->onClick = [this, day] { StartTask(DayPanelButtonClick(day)); };
    }
  }
  // Fillers are stored too, so an index in this list is the cell's place in the grid; AddState
  // counts on that.
  dayPanelList.push_back(cell);
}

engine::Task DailyPuzzlePart::DayPanelButtonClick(int dayno) {
  const int generation = generation_;
  co_await engine::NextFrame();
  // The calendar may have been closed or rebuilt during the wait, in which case the click belongs
  // to cells that no longer exist.
  if (generation != generation_) co_return;
  for (const DayClass& cell : dayPanelList) {
    // Moves the highlight by swapping sprites alone; a day image that was hidden stays hidden.
    // Fillers have no DayImage and are skipped.
    if (cell.DayImage != nullptr) cell.DayImage->image.sprite = cell.day == dayno ? kBackActive : kBack;
  }
  SetText(W("dailyPlayButtonDayText"), std::to_string(dayno));
  Show(W("dailyLevelPlayButton"), false);
  Show(W("dailyPuzzlePlayButton"), true);
  Show(W("dailyNoPuzzleText"), false);
  Enable(W("dailyPuzzlePlayButton"), true);
  freePlayablePuzzleDayList = Save().getFreePlayableDailyPuzzleDayList(Language());
  Page().SetLevelText("daily", dayno);
  const int today = Engine().Clock().Now().day;
  // Today and days already unlocked show the plain play text. Other days show the price, and the
  // watch button as well if a rewarded video is ready.
  if (dayno == today || Contains(freePlayablePuzzleDayList, dayno)) {
    Show(W("dailyPlayButtonGoldPanel"), false);
    Show(W("dailyButtonDatePanel"), true);
    SetText(W("dailyPuzzlePlayButtonText"), Text(tk::kPlay));
    Show(W("dailyPuzzleWatchButton"), false);
  } else {
    Show(W("dailyPlayButtonGoldPanel"), true);
    SetText(W("dailyPlayButtonCoinText"), std::to_string(Price()));
    Show(W("dailyButtonDatePanel"), false);
    SetText(W("dailyPuzzlePlayButtonText"), "");
    const bool ready = Page().Ads().AdServiceInitialized() && Page().Ads().RewardedVideoReady();
    Show(W("dailyPuzzleWatchButton"), ready);
    SetText(W("dailyPuzzleWatchButtonText"), Text(tk::kWatch));
  }
  // Set after the frame wait and in the same step as the labels, so the day on the button and the
  // day that play opens change together.
  selectedDayno = dayno;
}

void DailyPuzzlePart::DailyPlayButtonClick() {
  engine::Node* play = W("dailyPuzzlePlayButton");
  // Disabled first so that a second press cannot charge twice; the path with too few coins enables
  // it again.
  Enable(play, false);
  PlaySound(1, "sounds/buttonSound");
  freePlayablePuzzleDayList = Save().getFreePlayableDailyPuzzleDayList(Language());
  const int day = selectedDayno;
  // The unlocked days are read from the save again at the moment of payment, so a day unlocked
  // since it was selected is not charged.
  if (day != Engine().Clock().Now().day && !Contains(freePlayablePuzzleDayList, day)) {
    const int price = Price();
    // A balance equal to the price is enough and leaves 0 coins.
    if (Save().getUserCoin(Language()) < price) {
      Page().showWarning(Text(tk::kNocoins), 3.0f);
      Enable(play, true);
      return;
    }
    Logged(Save().updateUserCoin(-price, Language()));
    Page().SetCoinText();
    // Recording the day as unlocked is what keeps a later attempt at the same day from being
    // charged again.
    Logged(Save().addDailyPuzzleSolvedDay(day, 0, Language()));
  }
  Page().LoadGamePage(day, "daily");
}

void DailyPuzzlePart::DialogSuccessDailyPuzzle() {
  if (Services().analytics)
    analytics::CheckAnalytics(*Services().analytics).DialogSuccessDailyPuzzle(Language());
  Page().ClearGrid();
  Show(W("gamePanel"), false);
  Show(W("dailyPuzzlePanel"), true);
  Enable(W("shopButton"), false);
  Show(W("settingsButton"), false);
  Show(W("levelsButton"), false);
  Show(W("backButton"), true);
  Enable(W("dailyPuzzlePlayButton"), true);
  StartTask(AddMonthPanel());  // its first step has reloaded the solved days

  const core::Logo& logo = Page().Flow().templogo;
  SetText(W("dailyCongratsText"), Text(tk::kCongs1));
  SetText(W("dailySuccessQuoteText"), logo.quote);
  SetText(W("dailySuccessSubjectText"), logo.subject);
  const auto now = Engine().Clock().Now();
  const int solved = static_cast<int>(solvedPuzzleDayList.size());
  // An empty key means that this number of solved days is no milestone. The key then selects
  // between the two rewards: coins for a milestone, a star otherwise.
  const std::string_view key = progress::MilestoneKey(solved, progress::DaysInMonth(now.year, now.month));
  const bool milestone = !key.empty();
  Show(W("dailyCoinPanel"), milestone);
  Show(W("dailyCollectCoinButton"), milestone);
  Show(W("dailyStarPanel"), !milestone);
  Show(W("dailyCollectStarButton"), !milestone);
  Show(W("dailyStarImage"), !milestone);
  SetText(W("dailyCollectCoinButtonText"), Text(tk::kCollect));
  SetText(W("dailyCollectStarButtonText"), Text(tk::kCollect));
  // Kept in a member because the collect button needs the amount later; 0 on an ordinary day.
  dailypuzzlekazanilanaltin = milestone ? Amount(key) : 0;
  if (milestone) {
    Enable(W("dailyCollectCoinButton"), true);
    if (Services().analytics) {
      analytics::CheckAnalytics(*Services().analytics)
          .DailyPuzzleReward(Language(), dailypuzzlekazanilanaltin);
    }
    SetText(W("dailyRewardCoinText"), "+" + std::to_string(dailypuzzlekazanilanaltin));
    // The coins are booked as soon as the panel opens, so leaving without pressing collect loses
    // nothing.
    Logged(Save().updateUserCoin(dailypuzzlekazanilanaltin, Language()));
  } else {
    Enable(W("dailyCollectStarButton"), true);
  }
  if (engine::Node* panel = W("dailySuccessPanel")) {
    panel->SetActive(true);
    panel->scale = {0, 0};
    ScaleTo(*panel, 1, 0.5f);
  }
}

void DailyPuzzlePart::ShrinkSuccessPanel(float delay) {
  engine::Node* panel = W("dailySuccessPanel");
  if (panel == nullptr) return;
  // The panel is deactivated when the shrink ends. The delay leaves time for the reward's flight:
  // 1.5 s for coins, 0.5 s for the star.
  ScaleTo(*panel, 0, 0.5f).SetDelay(delay).OnComplete([panel] { panel->SetActive(false); });
}

void DailyPuzzlePart::DailyCollectCoinButtonClick() {
  engine::Node* button = W("dailyCollectCoinButton");
  Enable(button, false);
  // Shows the coins that DialogSuccessDailyPuzzle has already booked; adding them to the save here
  // would pay them twice.
  if (engine::Node* coin = W("dailyCoinImage")) Page().CollectCoins(dailypuzzlekazanilanaltin, *coin);
  ShrinkSuccessPanel(1.5f);
  DelayedCall(0.5f, [this] { PlaySound(3, "sounds/collectSound"); });
}

void DailyPuzzlePart::DailyCollectStarButtonClick() {
  PlaySound(3, "sounds/coinSlideSound");
  Enable(W("dailyCollectStarButton"), false);
  engine::Node* star = W("dailyStarImage");
  engine::Node* target = W("dailyProgressStarImage");
  engine::Node* panel = W("dailySuccessPanel");
  // The flight needs all three nodes. If one is missing it is skipped, and the panel still closes.
  if (star != nullptr && target != nullptr && panel != nullptr) Page().FlyImage(*star, *target, *panel);
  ShrinkSuccessPanel(0.5f);
}

void DailyPuzzlePart::AddState(engine::JsonObjectWriter& json) const {
  int fillers = 0, leading = 0;
  for (const DayClass& cell : dayPanelList) {
    fillers += cell.day == 0 ? 1 : 0;
    // `leading` grows while it equals the cell's index, so it stops at the first real day. For the
    // days 0, 0, 1 to 30, 0, 0, 0 it ends at 2, while `fillers` ends at 5.
    if (cell.day == 0 && leading == static_cast<int>(&cell - dayPanelList.data())) ++leading;
  }
  json.Add("daily_rows", static_cast<int>(monthPanelList.size()))
      .Add("daily_fillers", fillers)
      .Add("daily_leading", leading)
      .Add("daily_selected", selectedDayno)
      .Add("daily_solved", static_cast<int>(solvedPuzzleDayList.size()));
}

}  // namespace pelorine::game

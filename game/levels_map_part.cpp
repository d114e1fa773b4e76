// The levels map: building the group rows, opening a group and a picture,
// and scrolling to a group.
#include "game/levels_map_part.h"

#include <algorithm>
#include <utility>

#include "core/logo_list.h"
#include "game/game_page.h"
#include "game/node_helpers.h"
#include "progress/levels_map.h"
#include "texts/text_keys.h"

namespace pelorine::game {
namespace {

constexpr std::string_view kLockedPicture = "images/locked_level";
constexpr std::string_view kCurrentBack = "images/level_number_back_secili";
constexpr std::string_view kLevelBack = "images/level_number_back";
constexpr engine::Color kLockedText{195, 203, 224, 255};  // light on the faded back, still readable
// kBottomRoom: the last rows can scroll clear of the centre button.
constexpr float kBottomRoom = 180, kRowGap = 20, kNameHeight = 170, kPicturesHeight = 240,
                kLevelRowHeight = 164;

std::string Range(std::int32_t first, std::int32_t last) {
  return std::to_string(first) + " - " + std::to_string(last);
}
engine::Node* Child(engine::Node& root, const std::string& name) { return root.Find(name); }

}  // namespace

void LevelsMapPart::RegisterHandlers(shell::ButtonBinder& binder) {
  binder.Add("LevelsButtonClick", [this] { LevelsButtonClick(); });
  binder.Add("CenterButtonClick", [this] { CenterButtonClick(); });
}

// Returns a reference into the navigation state, so an assignment here is seen by whoever else
// reads that state. In this class 0 means the map is open or being built, and 1 means a level has
// taken over, which makes AddCityPanel stop.
int& LevelsMapPart::levelspanelflag() const { return Page().Navigation()->State().levelspanelflag; }
std::int32_t LevelsMapPart::SavedLevel() const { return Save().getUserLevel(Language()); }
std::int32_t LevelsMapPart::TotalLevel() const { return core::totallevel(Page().Flow().catalogue.size()); }
// The saved level can lie past the last group, so the result is capped at the group count and a
// player who has finished everything gets the last group. A count of 0 would give at most 0, which
// CityButtonClick turns away with its range check.
std::int32_t LevelsMapPart::PlayerGroup() const {
  return std::min(progress::GroupOfLevel(SavedLevel()), progress::GroupCount(TotalLevel()));
}

void LevelsMapPart::OnLevelStart() {
  levelspanelflag() = 1;
  DestroyLevelsMap();
  Show(W("levelsPanel"), false);
}

void LevelsMapPart::LevelsButtonClick() {
  // Must be cleared before AddCityPanel starts below: that task tests the flag ahead of its first
  // row and would end at once if it were still 1 from the last level.
  levelspanelflag() = 0;
  PlaySound(1, "sounds/buttonSound");
  for (const char* name : {"levelsButton", "shopButton", "settingsButton"}) Show(W(name), false);
  SetText(W("levelText"), Text(texts::text_keys::kLevel));
  Show(W("backButton"), true);
  // The banner's height stays free below the map, a third of it below the list.
  const float banner = Page().Ads().admob_yukseklik();
  if (engine::Node* panel = W("levelsPanel")) {
    panel->SetActive(true);
    panel->anchoredPosition.y = banner;
    // With a banner 150 high the panel starts at y 150 and is 2010 tall, while the list moves up
    // by 50 and its size y becomes -240. Since that size is negative, SnapTo and Update take the
    // view's height from RectSize() instead of Size().
    panel->SetSize({0, 2160 - banner});
  }
  if (engine::Node* view = W("levelsScrollView")) {
    view->anchoredPosition.y = banner / 3;
    view->SetSize({view->Size().x, -190 - banner / 3});
  }
  if (engine::Node* content = W("levelsContent")) content->anchoredPosition = {0, 0};
  StartTask(AddCityPanel());
}

void LevelsMapPart::DestroyLevelsMap() {
  // Each task keeps the generation it started with and compares it after every wait. Raising it
  // here makes the tasks still waiting on the old map give up before they touch the nodes
  // destroyed below.
  ++generation_;
  // Level rows hang under a group row's CityLevelsPanel, so they go first, while their parents
  // still exist.
  DestroyLevelRows();
  for (const CityClass& city : levelsPanelList) Engine().Destroy(*city.root);  // the strip goes with its row
  levelsPanelList.clear();
  // The picture strip was a child of a group row. Clearing the pointers keeps CityButtonClick from
  // destroying the strip a second time when the next map opens its first group.
  cityImagePanel = {};
  openGroup_ = selectedPicture_ = 0;
  snapPending_ = false;
}

void LevelsMapPart::DestroyLevelRows() {
  for (const CityRow& row : cityRowPanelList) Engine().Destroy(*row.root);
  cityRowPanelList.clear();
}

engine::Task LevelsMapPart::AddCityPanel() {
  DestroyLevelsMap();
  // Read after DestroyLevelsMap, which raises the number. Read before it, the copy would already
  // be stale and the loop would stop at its first test.
  const int generation = generation_;
  const std::int32_t groups = progress::GroupCount(TotalLevel());
  for (std::int32_t c = 1; c <= groups; ++c) {
    // Runs before each row, so after each wait too: a level may have started, or the map may have
    // been closed or rebuilt, during the frame that passed.
    if (levelspanelflag() == 1 || generation != generation_) co_return;
    AddGroupRow(c);
    // Laying out after every row keeps the unfinished map in order and its scroll height right
    // while the remaining rows arrive.
    LayOutMap();
    co_await engine::NextFrame();
  }
  // The loop ends on a wait, so both conditions are tested once more before the player's own group
  // is opened.
  if (levelspanelflag() == 0 && generation == generation_) StartTask(CityButtonClick(PlayerGroup()));
}

void LevelsMapPart::AddGroupRow(std::int32_t c) {
  engine::Node* content = W("levelsContent");
  if (content == nullptr) return;
  auto made = Engine().Instantiate("levelsCityRow", *content);
  if (!made) {
    if (Services().log) Services().log->Error(made.error().message);
    return;
  }
  engine::Node& root = **made;
  // The children are looked up once, under their template names. NameandBadgePanel is renamed
  // below, so later code has to use these stored pointers rather than search for that name again.
  CityClass city{&root,
                 root.Find("CityNameText"),
                 root.Find("LevelsText"),
                 root.Find("CheckBadgeImage"),
                 root.Find("LockImage"),
                 root.Find("CityImagesPanel"),
                 root.Find("CityLevelsPanel"),
                 root.Find("NameandBadgePanel")};
  root.Rename("cityRow" + std::to_string(c));
  const std::int32_t s = SavedLevel();
  const progress::LevelRange range = progress::GroupLevels(c, TotalLevel());
  SetText(city.CityNameText, progress::GroupName(c));
  SetText(city.LevelsText, Range(range.first, range.last));
  // The threshold moves up 50 levels per group: the badge shows from saved level 16 for group 1,
  // 66 for group 2 and 116 for group 3.
  Show(city.CheckBadgeImage, s > 50 * c - 35);
  // Group 1 has no lock at any level. Other groups open as soon as the saved level equals their
  // first level. The tap target below uses the exact opposite of this condition, so change the two
  // together.
  Show(city.LockImage, c >= 2 && s < range.first);
  if (engine::Node* tap = city.NameandBadgePanel) {
    tap->Rename("cityButton" + std::to_string(c));
    tap->interactable = c == 1 || s >= range.first;
    tap->onClick = [this, c] { StartTask(CityButtonClick(c)); };
  }
  levelsPanelList.push_back(city);
}

// Opens group c in two stages. It first folds up whatever is open and waits a frame, then builds
// the picture strip and leaves the level rows to CityPanelButtonClick.
engine::Task LevelsMapPart::CityButtonClick(std::int32_t c) {
  const int generation = generation_;
  if (cityImagePanel.root != nullptr) Engine().Destroy(*cityImagePanel.root);
  cityImagePanel = {};
  DestroyLevelRows();
  // Every group's panels are hidden, not just those of the group last opened, so the layout that
  // follows gives each row its bare name height of 170.
  for (const CityClass& city : levelsPanelList) {
    Show(city.CityLevelsPanel, false);
    Show(city.CityImagesPanel, false);
  }
  LayOutMap();
  co_await engine::NextFrame();
  // The map may have been closed during the wait, and the centre button can ask for a group whose
  // row is not built yet, so both the generation and the range are checked before indexing.
  if (generation != generation_ || c < 1 || c > static_cast<std::int32_t>(levelsPanelList.size())) co_return;
  // This reference into the vector holds because the function does not wait again. A wait added
  // below would let AddCityPanel append a row and move the elements.
  const CityClass& city = levelsPanelList[static_cast<std::size_t>(c - 1)];
  if (city.CityImagesPanel == nullptr) co_return;
  auto made = Engine().Instantiate("levelsCityImages", *city.CityImagesPanel);
  if (!made) {
    if (Services().log) Services().log->Error(made.error().message);
    co_return;
  }
  cityImagePanel.root = *made;
  const std::int32_t s = SavedLevel();
  const std::int32_t total = TotalLevel();
  const std::int32_t pictures = progress::PictureCount(c, total);
  // The strip template has five slots. Slots beyond the group's picture count are hidden and get
  // no text or click handler.
  for (std::int32_t p = 1; p <= 5; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    const std::string n = std::to_string(p);
    engine::Node* button = Child(**made, "CityImagePanel" + n);
    cityImagePanel.CityImagePanels[i] = button;
    cityImagePanel.CityImages[i] = Child(**made, "CityImage" + n);
    cityImagePanel.CityTexts[i] = Child(**made, "CityText" + n);
    if (button == nullptr) continue;
    button->Rename("cityImagePanel" + n);
    button->SetActive(p <= pictures);
    if (p > pictures) continue;
    const std::int32_t first = progress::PictureFirstLevel(c, p);
    const bool locked = s < first;
    if (engine::Node* image = cityImagePanel.CityImages[i]) {
      image->image.sprite =
          locked ? std::string(kLockedPicture) : "city/thumb/" + progress::PictureName(c, p);
    }
    const std::vector<std::int32_t> rows = progress::PictureRows(c, p, total);
    // rows holds the first level of each row of five, so the last row's start plus 4 is the
    // picture's last level. A first level of 1 and a last row starting at 11 give "1 - 15".
    SetText(cityImagePanel.CityTexts[i], rows.empty() ? "" : Range(first, rows.back() + 4));
    button->interactable = !locked;
    button->onClick = [this, c, p] { StartTask(CityPanelButtonClick(c, p)); };
  }
  // Set before the task below is started, because that task compares its group with openGroup_
  // after its wait and quits if they differ.
  openGroup_ = c;
  snapPending_ = true;
  StartTask(CityPanelButtonClick(c, progress::SelectedPicture(c, s, total)));
  Show(city.CityImagesPanel, true);
  LayOutMap();
  // At this point the group is 410 tall (170 for the name, 240 for the pictures) and has no level
  // rows, so the content may still be too short to scroll far enough. snapPending_ asks for the
  // second snap.
  SnapToGroup(c);
}

// Fills the open group with the level rows of picture p. It removes the old rows at once and adds
// the new ones a frame later.
engine::Task LevelsMapPart::CityPanelButtonClick(std::int32_t c, std::int32_t p) {
  const int generation = generation_;
  DestroyLevelRows();
  co_await engine::NextFrame();
  // During the wait the map may have closed or another group may have been opened. Passing this
  // test also proves index c - 1 valid, as openGroup_ is set only after CityButtonClick has
  // checked the range.
  if (generation != generation_ || c != openGroup_ || cityImagePanel.root == nullptr) co_return;
  for (std::size_t i = 0; i < 5; ++i) {
    if (engine::Node* button = cityImagePanel.CityImagePanels[i]) {
      button->image.color.a = i + 1 == static_cast<std::size_t>(p) ? 153 : 0;  // 0.6
    }
  }
  const CityClass& city = levelsPanelList[static_cast<std::size_t>(c - 1)];
  if (city.CityLevelsPanel == nullptr) co_return;
  const std::int32_t s = SavedLevel();
  for (const std::int32_t first : progress::PictureRows(c, p, TotalLevel())) {
    auto made = Engine().Instantiate("levelsLevelRow", *city.CityLevelsPanel);
    if (!made) {
      if (Services().log) Services().log->Error(made.error().message);
      // Rows made before the failure stay, and the code after the loop still shows and lays them
      // out.
      break;
    }
    CityRow row{.root = *made};
    for (std::size_t i = 0; i < 5; ++i) {
      const std::string n = std::to_string(i + 1);
      const std::int32_t L = first + static_cast<std::int32_t>(i);
      row.LevelPanels[i] = Child(**made, "LevelPanel" + n);
      row.LevelImages[i] = Child(**made, "LevelImage" + n);
      row.LevelTexts[i] = Child(**made, "LevelText" + n);
      row.LevelCheckedImages[i] = Child(**made, "LevelCheckedImage" + n);
      SetText(row.LevelTexts[i], std::to_string(L));
      const progress::LevelState state = progress::StateOfLevel(L, s);
      // Only locked levels get a colour here; the others keep the one their template came with.
      if (engine::Node* text = row.LevelTexts[i]; text != nullptr && state == progress::LevelState::Locked) {
        text->TextColor() = kLockedText;
      }
      Show(row.LevelCheckedImages[i], state == progress::LevelState::Done);
      if (engine::Node* back = row.LevelImages[i]) {
        back->image.sprite = state == progress::LevelState::Current ? kCurrentBack : kLevelBack;
        back->image.color.a = state == progress::LevelState::Locked ? 110 : 255;  // locked levels fade
      }
      if (engine::Node* button = row.LevelPanels[i]) {
        // The name carries the real level number, not the slot: the third button of a row starting
        // at 16 becomes levelButton18.
        button->Rename("levelButton" + std::to_string(L));
        button->interactable = state != progress::LevelState::Locked;
        button->onClick = [this, L] { Page().LoadGamePage(L, "normal"); };
      }
    }
    cityRowPanelList.push_back(row);
  }
  // Set only once the rows exist, so AddState does not report a picture whose task gave up during
  // the wait.
  selectedPicture_ = p;
  Show(city.CityLevelsPanel, true);
  LayOutMap();
  // Opening a group snaps once its rows are in, so the last group's rows come into view too.
  if (std::exchange(snapPending_, false)) SnapToGroup(c);
}

void LevelsMapPart::CenterButtonClick() {
  PlaySound(1, "sounds/buttonSound");
  if (!levelsPanelList.empty()) StartTask(CityButtonClick(PlayerGroup()));
}

// Walks the rows from the top, with y as the distance already used. Take three groups with the
// second open on three level rows: the heights are 170, 902 (170 + 240 + 3 * 164) and 170, the
// tops 0, 190 and 1112, and the content ends up 1302 + 180 = 1482 tall.
void LevelsMapPart::LayOutMap() {
  engine::Node* content = W("levelsContent");
  if (content == nullptr) return;
  float y = 0;
  for (const CityClass& city : levelsPanelList) {
    float height = kNameHeight;
    if (city.CityImagesPanel != nullptr && city.CityImagesPanel->Active()) height += kPicturesHeight;
    if (city.CityLevelsPanel != nullptr && city.CityLevelsPanel->Active()) {
      const float rows = static_cast<float>(city.CityLevelsPanel->Children().size());
      // Set before the level rows are added to height, so the panel starts right under the name
      // and the pictures, at -410 when both show.
      city.CityLevelsPanel->anchoredPosition.y = -height;
      city.CityLevelsPanel->SetSize({city.CityLevelsPanel->Size().x, rows * kLevelRowHeight});
      height += rows * kLevelRowHeight;
    }
    city.root->anchoredPosition = {0, -y};
    city.root->SetSize({city.root->Size().x, height});
    y += height + kRowGap;
  }
  content->SetSize({content->Size().x, y + kBottomRoom});
  content->MarkLayoutDirty();
}

void LevelsMapPart::SnapTo(const engine::Node& target) {
  engine::Node* view = W("levelsScrollView");
  engine::Node* content = W("levelsContent");
  if (view == nullptr || content == nullptr) return;
  // The rows are placed by LayOutMap, so the target's place in the content is known now.
  const float overflow = std::max(0.0f, content->Size().y - view->RectSize().y);
  // Rows sit at negative y, so negating gives the scroll offset that brings the target to the top.
  // With content 1482 tall in a view of 1000, a row at 190 scrolls to 190 but one at 1112 stops at
  // 482. The overflow is kept at 0 or more because clamp needs its upper bound no lower than its
  // lower one.
  const float to = std::clamp(-target.anchoredPosition.y, 0.0f, overflow);
  AnchorMoveTo(*content, {content->anchoredPosition.x, to}, 0.25f).SetEase(engine::Ease::OutCubic);
}

void LevelsMapPart::Update() {
  if (levelsPanelList.empty()) return;
  const engine::Node* view = W("levelsScrollView");
  const engine::Node* content = W("levelsContent");
  if (view == nullptr || content == nullptr || !view->ActiveInHierarchy()) return;
  // Half a view of margin on each side: a glide or a snap never shows a gap.
  const float height = view->RectSize().y;
  // For a view 1000 high scrolled to 600, rows that overlap the span from 100 to 2100 stay active.
  const float top = content->anchoredPosition.y - height / 2,
              bottom = content->anchoredPosition.y + height * 1.5f;
  for (const CityClass& city : levelsPanelList) {
    const float rowTop = -city.root->anchoredPosition.y;
    const bool near = rowTop < bottom && rowTop + city.root->Size().y > top;
    if (city.root->Active() != near) city.root->SetActive(near);
  }
}

// The opened group sits just below the row before it (group 1: at the top).
void LevelsMapPart::SnapToGroup(std::int32_t c) {
  // Group 5 gives index 3, the row of group 4; groups 1 and 2 both give index 0. The list must not
  // be empty and c must be within it, as CityButtonClick has checked.
  SnapTo(*levelsPanelList[static_cast<std::size_t>(std::max(c - 1, 1) - 1)].root);
}

void LevelsMapPart::AddState(engine::JsonObjectWriter& json) const {
  std::vector<std::string> shown;
  for (const CityRow& row : cityRowPanelList) {
    std::string line;
    // Joins the labels of one row with spaces, for example "16 17 18 19 20".
    for (const engine::Node* text : row.LevelTexts) line += (line.empty() ? "" : " ") + text->Text().text;
    shown.push_back(std::move(line));
  }
  json.Add("map_groups", static_cast<int>(levelsPanelList.size()))
      .Add("map_group", openGroup_)
      .Add("map_picture", selectedPicture_)
      .Add("map_rows", shown);
}

}  // namespace pelorine::game

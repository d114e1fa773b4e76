// The levels map: the level groups ("Parts") of the main sequence in a
// vertical scroll view, one group row a frame; an opened group shows its
// pictures, a selected picture its levels in rows of five, and a level the
// player has reached opens from there.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/game_part.h"

namespace pelorine::game {

struct CityClass {
  engine::Node* root = nullptr;
  engine::Node* CityNameText = nullptr;
  engine::Node* LevelsText = nullptr;
  engine::Node* CheckBadgeImage = nullptr;
  engine::Node* LockImage = nullptr;
  engine::Node* CityImagesPanel = nullptr;
  engine::Node* CityLevelsPanel = nullptr;
  engine::Node* NameandBadgePanel = nullptr;
};

struct CityImage {
  engine::Node* root = nullptr;
  std::array<engine::Node*, 5> CityImagePanels{};
  std::array<engine::Node*, 5> CityImages{};
  std::array<engine::Node*, 5> CityTexts{};
};

struct CityRow {
  engine::Node* root = nullptr;
  std::array<engine::Node*, 5> LevelPanels{};
  std::array<engine::Node*, 5> LevelImages{};
  std::array<engine::Node*, 5> LevelTexts{};
  std::array<engine::Node*, 5> LevelCheckedImages{};
};

class LevelsMapPart final : public GamePart {
 public:
  static constexpr std::string_view kWidgets[] = {"levelsPanel",    "levelsScrollView", "levelsContent",
                                                  "centerButton",   "levelsButton",     "shopButton",
                                                  "settingsButton", "backButton",       "levelText"};

  explicit LevelsMapPart(PartContext context) : GamePart(context) {}

  void RegisterHandlers(shell::ButtonBinder& binder) override;
  void OnLevelStart() override;
  void OnHome() override { DestroyLevelsMap(); }
  // Rows far outside the view are not drawn: a long map costs a window what a short one does.
  void Update() override;
  void AddState(engine::JsonObjectWriter& json) const override;
  [[nodiscard]] std::span<const std::string_view> WidgetNames() const override { return kWidgets; }

  void LevelsButtonClick();
  engine::Task AddCityPanel();
  engine::Task CityButtonClick(std::int32_t cityno);
  engine::Task CityPanelButtonClick(std::int32_t cityno, std::int32_t panelnumber);
  void CenterButtonClick();
  void SnapTo(const engine::Node& target);
  // Closing the map: its rows go, and a build in progress stops.
  void DestroyLevelsMap();

  // What benchmarks and tests read: the group rows built, and the group open (0: none yet).
  [[nodiscard]] std::size_t GroupRowCount() const { return levelsPanelList.size(); }
  [[nodiscard]] std::int32_t OpenGroup() const { return openGroup_; }

 private:
  [[nodiscard]] int& levelspanelflag() const;
  [[nodiscard]] std::int32_t SavedLevel() const;
  [[nodiscard]] std::int32_t TotalLevel() const;
  [[nodiscard]] std::int32_t PlayerGroup() const;
  void AddGroupRow(std::int32_t c);
  void DestroyLevelRows();
  // The rows stack from the top of the content, each as tall as what it shows.
  void LayOutMap();
  void SnapToGroup(std::int32_t c);

  std::vector<CityClass> levelsPanelList;
  CityImage cityImagePanel;
  std::vector<CityRow> cityRowPanelList;
  std::int32_t openGroup_ = 0, selectedPicture_ = 0;
  bool snapPending_ = false;
  int generation_ = 0;
};

}  // namespace pelorine::game

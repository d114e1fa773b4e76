// Every level of every shipped catalogue, laid out in the quote panel with
// the font the screen draws with: no row may come out wider than the panel.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "core/logo_list.h"
#include "core/quote_fit.h"
#include "core/quote_panel.h"
#include "core/text_normalisation.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/backends/sdl/utf.h"
#include "game/quote_view.h"
#include "progress/quote_reveal.h"

namespace pelorine::game {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct SlotStyle {
  float fontSize = 0;
  bool bold = false;
  float padding = 0;
};

// A slot template's text size and weight and its box's side padding.
SlotStyle ReadTemplate(const std::string& name) {
  simdjson::dom::parser parser;
  const std::string json = ReadFile(fs::path(PELORINE_DATA_DIR) / "scenes" / "templates" / (name + ".json"));
  const simdjson::dom::element slot = parser.parse(json);
  SlotStyle style;
  const auto padding = slot["layout"]["padding"];
  if (padding.is_array()) {
    style.padding =
        static_cast<float>(padding.at(0).get_double().value() + padding.at(1).get_double().value());
  } else if (padding.is_number()) {
    style.padding = static_cast<float>(2 * padding.get_double().value());
  }
  const simdjson::dom::element text = slot["children"].at(0);
  style.fontSize = static_cast<float>(text["fontSize"].get_double().value());
  style.bold = text["bold"].is_bool() && text["bold"].get_bool().value();
  return style;
}

// The first node of the scene called `name`.
std::optional<simdjson::dom::element> FindNode(simdjson::dom::element node, std::string_view name) {
  if (node.is_object()) {
    if (auto n = node["name"]; n.is_string() && n.get_string().value() == name) return node;
    if (auto children = node["children"]; children.is_array()) {
      for (const auto child : children.get_array()) {
        if (auto found = FindNode(child, name)) return found;
      }
    }
  } else if (node.is_array()) {
    for (const auto child : node.get_array()) {
      if (auto found = FindNode(child, name)) return found;
    }
  }
  return std::nullopt;
}

TEST(QuoteFitSweep, NoRowOfAnyShippedLevelIsWiderThanThePanel) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  simdjson::dom::parser parser;
  const std::string scene = ReadFile(fs::path(PELORINE_DATA_DIR) / "scenes" / "HomePage.json");
  const simdjson::dom::element root = parser.parse(scene);
  const auto row = FindNode(root["root"], "foundWordRow1Panel");
  ASSERT_TRUE(row.has_value());
  const auto rowWidth = static_cast<float>((*row)["size"].at(0).get_double().value());
  const auto spacing = static_cast<float>((*row)["layout"]["spacing"].get_double().value());
  const SlotStyle styles[2][2] = {{ReadTemplate("quoteWordSlot"), ReadTemplate("quoteWordSlotLarge")},
                                  {ReadTemplate("hiddenWordSlot"), ReadTemplate("hiddenWordSlotLarge")}};

  auto renderer = std::make_unique<engine::sdl::TextRenderer>();
  // Measured as a 540×1170 screen draws it: half a pixel per canvas unit.
  constexpr float kPixelsPerUnit = 1170.0f / 2340.0f;
  std::string language;
  std::unordered_map<std::string, float> measured;  // as the screen's painter keeps them
  const core::QuoteMeasure measure = [&](std::string_view text, float size, bool bold) {
    std::string key(text);
    key += '\x1f' + std::to_string(std::lround(size * 4)) + (bold ? ",b," : ",r,") + language;
    if (const auto it = measured.find(key); it != measured.end()) return it->second;
    const float width =
        renderer->MeasureWidth(engine::sdl::DecodeUtf8(text), size * kPixelsPerUnit, language, bold) /
        kPixelsPerUnit;
    measured.emplace(std::move(key), width);
    return width;
  };

  int levels = 0;
  int shrunk = 0;
  int reflowed = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(PELORINE_DATA_DIR) / "database")) {
    const std::string file = entry.path().filename().string();
    if (file.rfind("LogoList", 0) != 0 || entry.path().extension() != ".json") continue;
    language = file.substr(8, 2);
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto catalogue = core::ParseLogoList(ReadFile(entry.path()), file);
    ASSERT_TRUE(catalogue.ok()) << file;
    for (const core::Logo& level : *catalogue) {
      const core::QuotePanel panel = core::FillQuotePanel(level.quote, level.words, {}, language);
      const auto pieces = core::SplitQuote(level.quote);
      std::vector<core::QuoteSlotText> slots;
      std::vector<std::int32_t> rowOf;
      for (const core::QuoteSlot& slot : panel.WordPanel()) {
        const SlotStyle& style = styles[slot.hiddenTemplate ? 1 : 0][slot.large ? 1 : 0];
        core::QuoteSlotText text{slot.text, "", style.fontSize, style.bold, style.padding};
        if (slot.kind == core::SlotKind::Empty) {
          text.revealed = progress::QuoteRevealText(
              level.quote, core::NormaliseWord(pieces[static_cast<std::size_t>(slot.index)], language),
              language);
        }
        slots.push_back(std::move(text));
        rowOf.push_back(slot.row);
      }
      const core::QuoteLayout layout =
          core::LayOutQuote(slots, rowOf, rowWidth, spacing, kMinimumQuoteFontSize, measure);
      shrunk += layout.scale < 1 ? 1 : 0;
      reflowed += layout.rowOf != rowOf ? 1 : 0;
      ++levels;
      std::vector<std::vector<core::QuoteSlotText>> rows(static_cast<std::size_t>(layout.rowCount));
      for (std::size_t i = 0; i < slots.size(); ++i) {
        rows[static_cast<std::size_t>(layout.rowOf[i] - 1)].push_back(slots[i]);
      }
      const std::string where = file + " level " + std::to_string(level.level) + ": " + level.quote;
      for (const auto& line : rows) {
        EXPECT_LE(core::QuoteRowWidth(line, layout.scale, spacing, measure), rowWidth) << where;
      }
      // The rows stack into the panel: at most five, and the letters legible.
      EXPECT_LE(layout.rowCount, kMaxQuoteRows) << where;
      EXPECT_GE(layout.scale * 44, kMinimumQuoteFontSize - 1) << where;
    }
  }
  EXPECT_GT(levels, 0);
  RecordProperty("levels", levels);
  RecordProperty("shrunk", shrunk);
  RecordProperty("reflowed", reflowed);
  std::cout << levels << " levels, " << shrunk << " with a smaller quote font, " << reflowed
            << " in rows by width\n";
  renderer.reset();  // its fonts close before the library does
  TTF_Quit();
}

}  // namespace
}  // namespace pelorine::game

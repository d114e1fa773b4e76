/*
 * Checks canvas scaling, placement, the two child layouts, draw commands, best-fit text and ray
 * casts. Each tree test builds nodes under Root, calls Layout and then reads positions, rects or
 * commands; after changing a node it must call Layout again before the results show it. A canvas
 * without SetScreen has scale 1, so its units and pixels are the same size. Tests that depend on
 * text widths install their own measure to get exact numbers.
 */
#include "engine/canvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace pelorine::engine {
namespace {

Node& Add(Node& parent, std::string name, NodeKind kind, Vec2 size = {100, 100}) {
  Node& n = parent.AddChild(std::make_unique<Node>(std::move(name), kind));
  n.SetSize(size);
  return n;
}

// Anchors at opposite corners plus a zero size make the root's rect exactly the canvas, as Layout
// expects.
std::unique_ptr<Node> Root() {
  auto root = std::make_unique<Node>("root", NodeKind::Group);
  root->anchorMin = {0, 0};
  root->anchorMax = {1, 1};
  root->SetSize({0, 0});
  return root;
}

TEST(Canvas, FitsTheNarrowerSideOfTheReferenceToTheScreen) {
  struct Case {
    int w, h;
    float scale, width, height;
  };
  // The last case, 300 × 1170: the width gives 300 / 1080 = 0.278, less than 1170 / 2340 = 0.5, so
  // the canvas is 1080 wide and 4212 high.
  for (const Case c :
       {Case{1080, 2340, 1, 1080, 2340}, Case{540, 1170, 0.5f, 1080, 2340},
        Case{1440, 2560, 2560 / 2340.0f, 1316.25f, 2340}, Case{1536, 2048, 2048 / 2340.0f, 1755, 2340},
        // Taller than 9:19.5 (a 9:21 phone, a thin window): the width sets
        // the scale and the canvas grows in height instead of losing its sides.
        Case{500, 1167, 500 / 1080.0f, 1080, 1167 * 1080 / 500.0f},
        Case{300, 1170, 300 / 1080.0f, 1080, 1170 * 1080 / 300.0f}}) {
    Canvas canvas;
    canvas.SetScreen(c.w, c.h);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas.Size().x, c.width, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas.Size().y, c.height, 0.01) << c.w << "x" << c.h;
    // The screen's corners map to the canvas's and back.
    const Vec2 topLeft = canvas.ScreenToCanvas(0, 0);
    EXPECT_NEAR(topLeft.x, 0, 0.01);
    EXPECT_NEAR(topLeft.y, c.height, 0.1);
    const Vec2 back =
        canvas.CanvasToScreen(canvas.ScreenToCanvas(static_cast<float>(c.w), static_cast<float>(c.h)));
    EXPECT_NEAR(back.x, static_cast<float>(c.w), 0.01);
    EXPECT_NEAR(back.y, static_cast<float>(c.h), 0.01);
  }
}

TEST(Canvas, AnchorsPivotAndPositionPlaceARectInPixels) {
  Canvas canvas;
  canvas.SetScreen(540, 1170);  // half scale
  auto root = Root();
  Node& corner = Add(*root, "corner", NodeKind::Panel, {200, 100});
  corner.SetAnchors({1, 0});
  corner.pivot = {1, 0};
  corner.anchoredPosition = {-20, 40};
  Node& centred = Add(*root, "centred", NodeKind::Panel, {400, 400});
  centred.anchoredPosition = {0, -1170 + 200};  // bottom edge on the screen's bottom
  canvas.Layout(*root);
  // The pivot, the corner's lower right, lies at (1060, 40), so the rect spans x 860 to 1060 and y
  // 40 to 140. At half scale the left edge is 430 and the top (2340 - 140) / 2 = 1100.
  EXPECT_EQ(canvas.ScreenRect(corner), (Rect{430, 1150 - 50, 100, 50}));
  // The pivot is at y 1170 - 970 = 200, half the rect's height, so the rect covers y 0 to 400 and
  // its top is at (2340 - 400) / 2 = 970.
  EXPECT_EQ(canvas.ScreenRect(centred), (Rect{170, 970, 200, 200}));
  EXPECT_EQ(canvas.ScreenToCanvas(270, 585), (Vec2{540, 1170}));
}

TEST(Canvas, GridLayoutFillsRowsFromTheTopLeftAndLeavesMovedChildrenAlone) {
  Canvas canvas;
  auto root = Root();
  Node& grid = Add(*root, "letterPanel", NodeKind::Group, {700, 400});
  LayoutPart& l = grid.EditLayout();
  l.kind = LayoutKind::Grid;
  l.cellSize = {200, 200};
  l.columns = 3;
  l.childAlignment = {0.5f, 0.5f};
  for (int i = 0; i < 5; ++i) Add(grid, std::to_string(i), NodeKind::Image);
  // An inactive child takes no cell, so five are laid out at first.
  Add(grid, "hidden", NodeKind::Image).SetActive(false);
  canvas.Layout(*root);
  const Vec2 c = grid.WorldPosition();
  const auto at = [&](int i) { return grid.Children()[static_cast<std::size_t>(i)]->WorldPosition() - c; };
  // Three columns make a block 600 wide in 700, starting at 50. The first cell's centre is thus
  // 150 from the left, or -200 from the grid's centre.
  EXPECT_EQ(at(0), (Vec2{-200, 100}));
  EXPECT_EQ(at(2), (Vec2{200, 100}));
  EXPECT_EQ(at(3), (Vec2{-200, -100}));
  EXPECT_EQ(grid.Children()[0]->RectSize(), (Vec2{200, 200}));

  Node& moved = *grid.Children()[1];
  moved.anchoredPosition.y += 10;  // a tween lifts a tile: the layout does not undo it
  canvas.Layout(*root);
  EXPECT_EQ(at(1), (Vec2{0, 110}));
  // The new layout also drops the tween's 10 units, so child 1 returns to y 100, and child 5 takes
  // the third cell of the second row.
  grid.Children()[5]->SetActive(true);  // a change of children lays out again
  canvas.Layout(*root);
  EXPECT_EQ(at(1), (Vec2{0, 100}));
  EXPECT_EQ(at(5), (Vec2{200, -100}));
}

TEST(Canvas, HorizontalLayoutFitsMeasuredTextAndNestedFittingGroups) {
  Canvas canvas;
  // Each byte is as wide as the font size, which keeps the expected widths whole numbers.
  canvas.SetTextMeasure([](std::string_view text, float fontSize, std::string_view, bool) {
    return static_cast<float>(text.size()) * fontSize;
  });
  auto root = Root();
  Node& row = Add(*root, "foundWordRow1Panel", NodeKind::Group, {1000, 100});
  LayoutPart& rl = row.EditLayout();
  rl.kind = LayoutKind::Horizontal;
  rl.spacingX = 10;
  rl.childAlignment = {0, 0.5f};
  rl.controlChildWidth = true;
  for (const char* word : {"ab", "<color=#ff0000>xyz</color>"}) {
    Node& slot = Add(row, "slot", NodeKind::Panel, {0, 80});
    LayoutPart& sl = slot.EditLayout();
    sl.kind = LayoutKind::Horizontal;
    sl.padLeft = sl.padRight = 5;
    sl.fitWidth = true;
    sl.controlChildWidth = true;
    Node& text = Add(slot, "text", NodeKind::Text, {0, 80});
    text.EditText().fontSize = 10;
    text.SetText(word);
  }
  canvas.Layout(*root);
  const Node& first = *row.Children()[0];
  const Node& second = *row.Children()[1];
  EXPECT_FLOAT_EQ(first.RectSize().x, 30);   // 2 letters × 10 + padding
  EXPECT_FLOAT_EQ(second.RectSize().x, 40);  // markup is not measured
  // World positions are pivots at the centres: half of 30, the gap of 10, then half of 40.
  EXPECT_FLOAT_EQ(second.WorldPosition().x - first.WorldPosition().x, 15 + 10 + 20);
  // The change is two levels below the row, yet both the slot and the row have to be laid out
  // again: the slot grows to 4 × 10 + 10 = 50 and its neighbour moves.
  row.Children()[0]->Children()[0]->SetText("abcd");  // a longer word pushes its neighbour
  canvas.Layout(*root);
  EXPECT_FLOAT_EQ(first.RectSize().x, 50);
  EXPECT_FLOAT_EQ(second.WorldPosition().x - first.WorldPosition().x, 25 + 10 + 20);
}

TEST(Canvas, DrawListHonoursActiveOpacityGroupsAndClipping) {
  Canvas canvas;
  auto root = Root();
  Node& group = Add(*root, "panel", NodeKind::Panel);
  group.hasCanvasGroup = true;
  group.groupOpacity = 0.5f;
  Node& image = Add(group, "coin", NodeKind::Image);
  image.image.sprite = "images/coin";
  image.image.color.a = 128;
  Add(group, "off", NodeKind::Panel).SetActive(false);
  Node& scroll = Add(*root, "list", NodeKind::ScrollView);
  Add(scroll, "content", NodeKind::Text).SetText("hi <color=#ffaf14>you</color>");
  canvas.Layout(*root);
  DrawList out;
  canvas.Draw(*root, out);
  // The panel, the coin, the list's own background, the clip push, the text and the clip pop; the
  // inactive panel adds nothing.
  ASSERT_EQ(out.commands.size(), 6u);
  // Full alpha at half opacity is 127.5, which rounds up to 128. The coin inherits the group's
  // half, so its 128 becomes 64.
  EXPECT_EQ(std::get<DrawRectCmd>(out.commands[0]).color.a, 128);
  EXPECT_EQ(std::get<DrawImageCmd>(out.commands[1]).color.a, 64);
  EXPECT_TRUE(std::holds_alternative<PushClipCmd>(out.commands[3]));
  EXPECT_EQ(std::get<DrawTextCmd>(out.commands[4]).text, "hi <color=#ffaf14>you</color>");
  EXPECT_TRUE(std::holds_alternative<PopClipCmd>(out.commands[5]));
}

// A best-fit label keeps its size while its line fits the box (less 5% for
// the renderer's whole pixel sizes), shrinks to fit a longer one (bold
// measured as bold), and stops at half its size.
TEST(Canvas, BestFitShrinksALabelToItsBoxDownToHalf) {
  Canvas canvas;
  canvas.SetTextMeasure([](std::string_view text, float fontSize, std::string_view, bool bold) {
    return static_cast<float>(text.size()) * fontSize * (bold ? 1.2f : 1.0f);
  });
  struct Case {
    const char* text;
    bool bold, bestFit;
    float drawn;  // font size in canvas units (the test canvas draws at scale 1)
  };
  // The box of 400 leaves 380 after the slack. The bold text of 10 bytes measures 10 × 40 × 1.2 =
  // 480, giving 40 × 380 / 480 = 380 / 12. The last text has 23 bytes and measures 920, which
  // would give about 16.5, so the floor of 20 applies.
  for (const Case& c : {Case{"LEVEL 5", false, true, 40},  // 7 × 40 = 280 fits 380
                        Case{"LEVEL 1000", true, true, 380.0f / 12}, Case{"LEVEL 1000", true, false, 40},
                        Case{"ÚROVEŇ 1000 0000 0000", false, true, 20}}) {
    auto root = Root();
    Node& label = Add(*root, "levelText", NodeKind::Text, {400, 100});
    label.EditText().fontSize = 40;
    label.EditText().bold = c.bold;
    label.EditText().bestFit = c.bestFit;
    label.SetText(c.text);
    canvas.Layout(*root);
    DrawList out;
    canvas.Draw(*root, out);
    ASSERT_EQ(out.commands.size(), 1u) << c.text;
    EXPECT_NEAR(std::get<DrawTextCmd>(out.commands[0]).fontSize / canvas.ScaleFactor(), c.drawn, 0.01)
        << c.text;
  }
}

TEST(Canvas, RayCastFindsTheTopmostColliderWithTheTag) {
  Canvas canvas;
  auto root = Root();
  Node& a = Add(*root, "a", NodeKind::Image);
  Node& b = Add(*root, "b", NodeKind::Image);
  for (Node* n : {&a, &b}) n->hasCollider = true;
  a.tag = "LetterButtonTag";
  b.anchoredPosition = {50, 0};
  canvas.Layout(*root);
  // Both images are 100 wide and b sits 50 further right, so a point 30 right of a's centre lies
  // in both. Without a tag b wins as the later sibling.
  const Vec2 overlap = a.WorldPosition() + Vec2{30, 0};
  EXPECT_EQ(canvas.RayCast(*root, overlap, ""), &b);
  EXPECT_EQ(canvas.RayCast(*root, overlap, "LetterButtonTag"), &a);
  // Zero scale leaves opacity alone, so a is still visited; it is the point test that has to
  // reject it.
  a.scale = {0, 0};
  canvas.Layout(*root);
  EXPECT_EQ(canvas.RayCast(*root, overlap, "LetterButtonTag"), nullptr);
}

}  // namespace
}  // namespace pelorine::engine

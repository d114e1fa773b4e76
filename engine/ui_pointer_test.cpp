#include "engine/ui_pointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace pelorine::engine {
namespace {

TEST(PointerInput, PressAndReleaseNeverShareAFrame) {
  PointerInput in;
  in.Push(PointerChange::Down, {10, 10});
  in.Push(PointerChange::Move, {20, 10});
  in.Push(PointerChange::Up, {30, 10});
  in.Advance();
  EXPECT_TRUE(in.WentDown() && in.IsHeld() && !in.WentUp());
  EXPECT_EQ(in.Position(), (Vec2{20, 10}));
  in.Advance();
  EXPECT_TRUE(!in.WentDown() && !in.IsHeld() && in.WentUp());
  EXPECT_EQ(in.Position(), (Vec2{30, 10}));
  in.Advance();
  EXPECT_FALSE(in.WentDown() || in.IsHeld() || in.WentUp());
  in.Push(PointerChange::Up, {0, 0});  // a release without a press is ignored
  in.PushBack();
  in.Advance();
  EXPECT_FALSE(in.WentUp());
  EXPECT_TRUE(in.BackPressed());
  in.Advance();
  EXPECT_FALSE(in.BackPressed());
}

class UiPointerTest : public ::testing::Test {
 protected:
  UiPointerTest() {
    root->anchorMin = {0, 0};
    root->anchorMax = {1, 1};
    root->SetSize({0, 0});
    button = &root->AddChild(std::make_unique<Node>("playButton", NodeKind::Button));
    button->SetSize({200, 100});
    button->onClick = [this] { ++clicks; };
    label = &button->AddChild(std::make_unique<Node>("label", NodeKind::Text));
    canvas.Layout(*root);
  }
  void Frame(std::optional<PointerChange> change, Vec2 p) {
    if (change) in.Push(*change, p);
    in.Advance();
    Node* const roots[] = {root.get()};
    ui.Update(in, canvas, roots);
  }
  // A 600 × 400 view low on the screen, its content `height` tall and hung from its top.
  Node& AddScrollView(float height) {
    Node& view = root->AddChild(std::make_unique<Node>("levelsScroll", NodeKind::ScrollView));
    view.SetSize({600, 400});
    view.anchoredPosition = {0, -800};
    Node& content = view.AddChild(std::make_unique<Node>("content", NodeKind::Group));
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.SetSize({0, height});
    return view;
  }
  void Tap(Vec2 down, Vec2 up) {
    Frame(PointerChange::Down, down);
    Frame(PointerChange::Up, up);
  }
  Canvas canvas;
  std::unique_ptr<Node> root = std::make_unique<Node>("root", NodeKind::Group);
  Node* button = nullptr;
  Node* label = nullptr;
  PointerInput in;
  UiPointer ui;
  int clicks = 0;
  Vec2 centre{540, 1170};
};

TEST_F(UiPointerTest, AClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  Tap(centre, centre + Vec2{90, 0});
  EXPECT_EQ(clicks, 1);
  Tap(centre, centre + Vec2{0, 300});  // released outside
  EXPECT_EQ(clicks, 1);
  Tap(centre + Vec2{0, 300}, centre);  // pressed outside
  EXPECT_EQ(clicks, 1);
  Frame(PointerChange::Down, centre);
  button->interactable = false;  // turned off while held
  Frame(PointerChange::Up, centre);
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  root->hasCanvasGroup = true;
  root->interactable = false;  // a canvas group switches off the buttons below it
  Tap(centre, centre);
  EXPECT_EQ(clicks, 1);
  root->interactable = true;
  Tap(centre, centre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerTest, APanelOnTopTakesThePressAndHiddenOnesDoNot) {
  Node& dialog = root->AddChild(std::make_unique<Node>("dialog", NodeKind::Panel));
  dialog.SetSize({1000, 1000});
  canvas.Layout(*root);
  Tap(centre, centre);
  EXPECT_EQ(clicks, 0);
  dialog.SetActive(false);
  Tap(centre, centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, ADestroyedButtonIsForgotten) {
  Frame(PointerChange::Down, centre);
  ASSERT_EQ(ui.PressedButton(), button);
  ui.Forget(*button);
  auto gone = button->DetachFromParent();
  gone.reset();
  Frame(PointerChange::Up, centre);
  EXPECT_EQ(clicks, 0);
}

// Keyboard play reaches what a tap reaches: the buttons it lists and the
// clicks a key press gives stop at covers, switched-off buttons and buttons
// without a handler, and a button going away takes its focus and press along.
TEST_F(UiPointerTest, KeyPressesAndFocusReachOnlyWhatATapWould) {
  Node* const roots[] = {root.get()};
  Node& idle = root->AddChild(std::make_unique<Node>("idleButton", NodeKind::Button));  // no handler
  idle.SetSize({100, 100});
  idle.anchoredPosition = {0, 600};
  Node& dialog = root->AddChild(std::make_unique<Node>("dialog", NodeKind::Panel));
  dialog.SetSize({1000, 400});
  dialog.SetActive(false);
  Node& ok = dialog.AddChild(std::make_unique<Node>("okButton", NodeKind::Button));
  ok.SetSize({200, 100});
  ok.anchoredPosition = {0, 100};
  int oks = 0;
  ok.onClick = [&oks] { ++oks; };
  canvas.Layout(*root);
  EXPECT_EQ(UiPointer::PressableButtons(canvas, roots), (std::vector<Node*>{button}));
  ui.PressByKey(*button);
  EXPECT_EQ(clicks, 0);  // not before the next update
  Frame(std::nullopt, {});
  EXPECT_EQ(clicks, 1);
  Frame(std::nullopt, {});
  EXPECT_EQ(clicks, 1);  // one press, one click

  dialog.SetActive(true);  // covers the button's centre
  canvas.Layout(*root);
  EXPECT_EQ(UiPointer::PressableButtons(canvas, roots), (std::vector<Node*>{&ok}));
  ui.PressByKey(*button);
  Frame(std::nullopt, {});
  EXPECT_EQ(clicks, 1);
  ok.interactable = false;
  EXPECT_TRUE(UiPointer::PressableButtons(canvas, roots).empty());
  ui.PressByKey(ok);
  Frame(std::nullopt, {});
  EXPECT_EQ(oks, 0);
  ok.interactable = true;

  ui.SetFocus(&ok);
  ui.PressByKey(ok);
  ui.Forget(ok);
  auto gone = ok.DetachFromParent();
  gone.reset();
  EXPECT_EQ(ui.Focused(), nullptr);
  Frame(std::nullopt, {});
  EXPECT_EQ(oks, 0);
}

TEST_F(UiPointerTest, DraggingAScrollViewScrollsWithinItsContentAndCancelsTheClick) {
  Node& view = AddScrollView(1000);
  Node& content = *view.Children().front();
  Node& row = content.AddChild(std::make_unique<Node>("levelButton", NodeKind::Button));
  row.SetSize({600, 200});
  row.onClick = [this] { ++clicks; };
  canvas.Layout(*root);
  const Vec2 inView = view.WorldPosition();
  Frame(PointerChange::Down, inView);
  Frame(PointerChange::Move, inView + Vec2{0, 250});
  Frame(PointerChange::Move, inView + Vec2{0, 900});  // past the end: held at the last row
  Frame(PointerChange::Up, inView + Vec2{0, 900});
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 600);
  EXPECT_EQ(clicks, 0);
  Frame(PointerChange::Down, inView);
  Frame(PointerChange::Move, inView + Vec2{0, -2000});
  Frame(PointerChange::Up, inView + Vec2{0, -2000});
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);
}

// A quick release glides on, slower each frame, and stops at the content's
// end; a new press stops a glide at once; the wheel scrolls the view under it.
TEST_F(UiPointerTest, AScrollViewGlidesAfterAFlingAndTakesTheWheel) {
  Node& view = AddScrollView(5000);
  Node& content = *view.Children().front();
  canvas.Layout(*root);
  const Vec2 inView = view.WorldPosition();
  Frame(PointerChange::Down, inView);
  for (int i = 1; i <= 4; ++i) Frame(PointerChange::Move, inView + Vec2{0, 30.0f * i});
  Frame(PointerChange::Up, inView + Vec2{0, 120});
  const float released = content.anchoredPosition.y;
  std::vector<float> steps;
  for (int i = 0; i < 10; ++i) {
    const float before = content.anchoredPosition.y;
    Frame(std::nullopt, {});
    steps.push_back(content.anchoredPosition.y - before);
  }
  EXPECT_GT(steps.front(), 0);
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]) << i;
  EXPECT_GT(content.anchoredPosition.y, released);
  Frame(PointerChange::Down, inView);  // a press holds it where it is
  const float held = content.anchoredPosition.y;
  Frame(std::nullopt, {});
  Frame(PointerChange::Up, inView);
  Frame(std::nullopt, {});
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, held);

  // Two notches towards the player scroll on down the list, smoothly; away, back up.
  in.PushWheel(inView, -2);
  Frame(std::nullopt, {});
  const float firstStep = content.anchoredPosition.y - held;
  for (int i = 0; i < 120; ++i) Frame(std::nullopt, {});
  EXPECT_GT(firstStep, 0);
  EXPECT_GT(content.anchoredPosition.y - held, 5 * firstStep);
  EXPECT_EQ(ui.FlingVelocity(), (Vec2{0, 0}));
  in.PushWheel(inView, 40);
  for (int i = 0; i < 240; ++i) Frame(std::nullopt, {});
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);  // stopped at the top
  EXPECT_EQ(ui.FlingVelocity(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace pelorine::engine

// The surprise, retention and welcome gifts.
#include "game/gift_part.h"

#include "game/game_page.h"
#include "game/node_helpers.h"
#include "texts/localizable.h"
#include "texts/text_keys.h"

namespace pelorine::game {
namespace {

namespace keys = texts::text_keys;

// Types other than coins and shuffle get the finder picture, just as GiftCollectButtonClick pays
// them as free searches. A new prize type needs a branch in both places.
std::string_view PrizeSprite(std::string_view type) {
  if (type == "coins") return "images/coin";
  if (type == "shuffle") return "images/icon_shuffle";
  return "images/icon_finder";
}

constexpr std::string_view kBoxes[] = {"gift1Button", "gift2Button", "gift3Button"};

}  // namespace

// A single number from the engine's "gifts" source seeds the generator GiftSelected draws with, so
// the same number gives the same run of random values.
GiftPart::GiftPart(PartContext context)
    : GamePart(context),
      rng_(static_cast<std::uint32_t>(context.scene.engine.NewRandom("gifts")->NextU32())) {}

void GiftPart::RegisterHandlers(shell::ButtonBinder& binder) {
  // Handlers are registered once the screen has read its remote values.
  state_.gift_products_array = progress::WorkingGiftList(Page().iapOptimized());
  binder.AddIndexed("GiftSelected", [this](int box) { GiftSelected(box); });
  binder.Add("GiftCollectButtonClick", [this] { GiftCollectButtonClick(); });
  binder.Add("RetentionCollectButtonClick", [this] { RetentionCollectButtonClick(); });
  binder.Add("WellcomeCollectButtonClick", [this] { WellcomeCollectButtonClick(); });
  // A finished video doubles the prize the player then collects; one closed
  // early leaves the plain prize.
  Page().Ads().SetReward(AdsPart::kGiftVideo,
                         {.paid =
                              [this] {
                                // Only the flag changes here and nothing is saved.
                                // GiftCollectButtonClick reads it and pays by the same GiftPayout
                                // call, so the new text shows the sum that will be paid.
                                state_.claimButtonType = "claimx2";
                                // One video is enough for a gift, so the button stays locked until
                                // OnLevelStart opens it again.
                                Enable(W("giftCollectx2Button"), false);
                                if (engine::Node* text = W("giftPrizeText")) {
                                  text->SetText(progress::PrizeText(progress::GiftPayout(state_.prize, true),
                                                                    Text(state_.prize.type)));
                                }
                              },
                          .closedEarly = [] {}});
  SetTexts();
}

// In the player's language, which the screen knows once its content is loaded.
void GiftPart::SetTexts() {
  // giftPrizeText is left out because GiftSelected and the video reward write it. The retention
  // message and amount both go by iapOptimized, as the payout does, so the three have to change
  // together.
  const std::pair<std::string_view, std::string> texts[] = {
      {"giftTitleText", Text(keys::kSurprisegift)},
      {"giftCongsText", Text(keys::kCongs1)},
      {"giftInstructionText", Text(keys::kPickgift)},
      {"giftCollectText", Text(keys::kCollect)},
      {"giftCollectx2Text", Text(keys::kCollect) + " x 2"},
      {"retentionTitleText", Text(keys::kRetentionTitle)},
      {"retentionMessageText",
       texts::RetentionGiftText(texts::Localizable{}, Language(), Page().iapOptimized())},
      {"retentionAmountText",
       "+" + std::to_string(progress::RetentionCoins(Page().iapOptimized())) + " " + Text(keys::kCoins)},
      {"retentionCollectText", Text(keys::kCollect)},
      {"wellcomeCongsText", Text(keys::kCongs1)},
      {"wellcomeEnjoyText", Text(keys::kEnjoygift)},
      {"wellcomeAmountText", "+" + std::to_string(progress::kWelcomeCoins)},
      {"wellcomeCollectText", Text(keys::kCollect)},
  };
  for (const auto& [name, text] : texts) {
    if (engine::Node* node = W(name)) node->SetText(text);
  }
}

// The level set-up readies the panel for the next gift.
void GiftPart::OnLevelStart() {
  Show(W("giftAfterClickPanel"), false);
  for (std::string_view name : kBoxes) {
    if (engine::Node* box = W(name)) {
      // GiftSelected locks all three boxes and the animation hides them, so both are undone here.
      // Size and place are not touched: RevealPrize has already put them back.
      box->SetActive(true);
      box->interactable = true;
    }
  }
  for (const char* name : {"giftCollectButton", "giftCollectx2Button"}) {
    if (engine::Node* button = W(name)) {
      button->interactable = true;
      button->scale = {1, 1};
      // Hidden until RevealPrize shows them, yet unlocked already, because the last collect or
      // video locked them.
      button->SetActive(false);
    }
  }
  Show(W("giftInstructionText"), true);
  // Zero lets GiftSelected accept a box again; it refuses while this holds 1 to 3.
  state_.pickedBox = 0;
  state_.collected = false;
}

void GiftPart::AddState(engine::JsonObjectWriter& json) const {
  // Empty until a box is picked, then type and amount, such as "coins 20". The amount stays the
  // plain one after a doubling video; gift_claim reads "claimx2" until the collect resets it.
  json.Add("gift", state_.pickedBox == 0 ? std::string()
                                         : state_.prize.type + " " + std::to_string(state_.prize.amount))
      .Add("gift_claim", state_.claimButtonType);
}

// Both collect buttons wait for the prize: a doubling video before a box is
// open would double nothing the player can see.
void GiftPart::showGift() {
  // Written again at each opening, so that a language learnt or changed since RegisterHandlers
  // still shows.
  SetTexts();
  Show(W("successPanel"), false);
  Show(W("giftPanel"), true);
  Show(W("giftCollectButton"), false);
  Show(W("giftCollectx2Button"), false);
  Show(W("settingsButton"), false);
  Enable(W("shopButton"), false);
}

void GiftPart::GiftSelected(int giftboxnumber) {
  if (giftboxnumber < 1 || giftboxnumber > 3 || state_.pickedBox != 0) return;
  for (std::string_view name : kBoxes) Enable(W(name), false);
  // Set before the draw and the animations, so a second tap cannot draw another prize or set
  // another box moving.
  state_.pickedBox = giftboxnumber;
  state_.prize = progress::DrawGift(state_.gift_products_array, rng_);
  Show(W("giftInstructionText"), false);
  if (engine::Node* text = W("giftPrizeText")) {
    text->SetText(progress::PrizeText(state_.prize.amount, Text(state_.prize.type)));
  }
  if (engine::Node* halo = W("giftHaloImage")) RotateBy(*halo, 1800, 100).SetLoops(15);
  if (engine::Node* prize = W("giftPrizeImage")) {
    // Shrunk to nothing so that RevealPrize can grow it to full size.
    prize->scale = {0, 0};
    prize->image.sprite = std::string(PrizeSprite(state_.prize.type));
  }
  engine::Node* box = W(kBoxes[giftboxnumber - 1]);
  engine::Node* middle = W("gift2Button");
  if (box == nullptr || middle == nullptr) return;
  for (std::string_view name : kBoxes) {
    if (name != kBoxes[giftboxnumber - 1]) Show(W(name), false);
  }
  // The slide overwrites anchoredPosition, so the old place is copied first and handed by value to
  // callbacks that run after this method has returned.
  const engine::Vec2 home = box->anchoredPosition;
  // Box 2 already stands in the middle and only grows, so its prize comes after 0.5 s. Boxes 1 and
  // 3 slide for 0.5 s first, which makes 1 s.
  if (giftboxnumber == 2) {
    ScaleTo(*box, 2, 0.5f).OnComplete([this, box, home] { RevealPrize(*box, home, false); });
    return;
  }
  AnchorMoveTo(*box, middle->anchoredPosition, 0.5f).OnComplete([this, box, home] {
    ScaleTo(*box, 2, 0.5f).OnComplete([this, box, home] { RevealPrize(*box, home, true); });
  });
}

void GiftPart::RevealPrize(engine::Node& box, engine::Vec2 home, bool moved) {
  Show(W("giftCollectButton"), true);
  Show(W("giftCollectx2Button"), true);
  box.SetActive(false);
  Show(W("giftAfterClickPanel"), true);
  engine::Node* prize = W("giftPrizeImage");
  if (prize == nullptr) return;
  engine::Node* boxPtr = &box;
  ScaleTo(*prize, 1, 1).OnComplete([boxPtr, home, moved] {
    // The box is hidden by now, so its jump back is not seen. Without it the next gift would open
    // with a double-sized box, and box 1 or 3 would lie on top of box 2.
    boxPtr->scale = {1, 1};
    if (moved) boxPtr->anchoredPosition = home;
  });
}

void GiftPart::GiftCollectButtonClick() {
  if (state_.pickedBox == 0 || state_.collected) return;
  // Raised before the payout, so a repeated call returns above and the prize is paid once.
  state_.collected = true;
  Enable(W("giftCollectButton"), false);
  Enable(W("giftCollectx2Button"), false);
  const bool doubled = state_.claimButtonType == "claimx2";
  const std::int32_t amount = progress::GiftPayout(state_.prize, doubled);
  // The doubling is used up by this payout; the next gift starts as a plain one.
  if (doubled) state_.claimButtonType = "claim";
  // Coins keep the screen up for 1.2 s while the burst and the sound play. The other prizes have
  // no burst and load the next game at once.
  if (state_.prize.type == "coins") {
    Logged(Save().updateUserCoin(amount, Language()));
    if (engine::Node* from = W("earnCoinPanel")) Page().CollectCoins(amount, *from);
    CollectCoinSound(0.5f);
    Enable(W("shopButton"), true);
    StartTask(DelayedLoadGamePage(1.2f));
    return;
  }
  if (state_.prize.type == "shuffle") {
    Logged(Save().updateUserFreeShuffle(amount, Language()));
  } else {
    Logged(Save().updateUserFreeSearch(amount, Language()));
  }
  Page().LoadGamePage(-1, "normal");
  PlaySound(3, "sounds/pickObjectSound");
}

// Leads to one of three screens, chosen from the saved date, the clock and the player's level. On
// the gift branch the home page is loaded only later, by RetentionCollectButtonClick.
void GiftPart::checkRetentionGold() {
  switch (progress::ScreenAtStart(Save().getAltinTarih(), Engine().Clock().Now(),
                                  Save().getUserLevel(Language()))) {
    case progress::StartScreen::kRetentionGift:
      ShowRetentionGold();
      break;
    case progress::StartScreen::kLevelOne:
      Page().LoadGamePage(-1, "normal");
      break;
    case progress::StartScreen::kHome:
      Page().LoadHomePage();
      break;
  }
}

void GiftPart::ShowRetentionGold() {
  SetTexts();
  Show(W("retentionPanel"), true);
  // The last collect locked this button, so each opening has to unlock it.
  Enable(W("retentionCollectButton"), true);
  for (const char* name : {"backButton", "settingsButton", "levelsButton"}) Show(W(name), false);
  Enable(W("shopButton"), false);
}

void GiftPart::RetentionCollectButtonClick() {
  // Locked first, because the panel stays up for 1.2 s after the payout and another tap would pay
  // again.
  Enable(W("retentionCollectButton"), false);
  Logged(Save().updateTarih());
  const std::int32_t amount = progress::RetentionCoins(Page().iapOptimized());
  Logged(Save().updateUserCoin(amount, Language()));
  if (engine::Node* from = W("earnCoinPanel")) Page().CollectCoins(amount, *from);
  CollectCoinSound(0.5f);
  ClosePanelAfterPayout("retentionPanel", [this] {
    Enable(W("shopButton"), true);
    Page().LoadHomePage();
  });
}

void GiftPart::ShowWellcomePanel() {
  SetTexts();
  Show(W("wellcomePanel"), true);
  Enable(W("wellcomeCollectButton"), true);
  for (const char* name : {"successPanel", "settingsButton", "shopButton"}) Show(W(name), false);
}

void GiftPart::WellcomeCollectButtonClick() {
  Enable(W("wellcomeCollectButton"), false);
  Logged(Save().updateUserCoin(progress::kWelcomeCoins, Language()));
  if (engine::Node* from = W("earnCoinPanel")) Page().CollectCoins(progress::kWelcomeCoins, *from);
  CollectCoinSound(0.5f);
  ClosePanelAfterPayout("wellcomePanel", [this] {
    // ShowWellcomePanel hides the shop button and showGift locks it, so it is both shown and
    // unlocked here.
    Show(W("shopButton"), true);
    Enable(W("shopButton"), true);
    // The waits add up: 1.2 s before the panel shrinks, 0.2 s of shrinking and 1.2 s here, about
    // 2.6 s from the tap to the next game.
    StartTask(DelayedLoadGamePage(1.2f));
  });
}

void GiftPart::ClosePanelAfterPayout(std::string_view panel, std::function<void()> then) {
  engine::Node* node = W(panel);
  if (node == nullptr) {
    // There is nothing to animate, but the follow-up must still run, or the player would stay on
    // this screen.
    then();
    return;
  }
  DelayedCall(1.2f, [this, node, then = std::move(then)] {
    ScaleTo(*node, 0, 0.2f).OnComplete([this, node, then] {
      node->SetActive(false);
      // A panel left at scale 0 would be invisible when next opened. The follow-up does not wait
      // for these 0.2 s.
      ScaleTo(*node, 1, 0.2f);
      then();
    });
  });
}

void GiftPart::CollectCoinSound(float delay) {
  // The setting is read when the payout is made, not when the sound falls due.
  if (Save().getUserSound() != 1) return;
  DelayedCall(delay, [this] { PlaySound(3, "sounds/collectSound"); });
}

engine::Task GiftPart::DelayedLoadGamePage(float delay_time) {
  co_await engine::Wait(delay_time);
  Page().LoadGamePage(-1, "normal");
}

}  // namespace pelorine::game

// House ads on the game's own screen: the service says what is up (a card
// with its countdown, the banner), this draws it from the game's own art.
#include <cmath>
#include <string>

#include "game/ads_part.h"
#include "game/game_page.h"
#include "services/build_settings.h"
#include "texts/text_keys.h"

namespace pelorine::game {

namespace {

namespace keys = texts::text_keys;

// What a house ad advertises: one of the game's own features.
struct Creative {
  const char* icon;
  const char* picture;
  std::string_view title;
};
constexpr Creative kCreatives[] = {
    {"images/icon_daily", "city/group02_2", keys::kDailypuzzle},
    {"images/icon_finder", "city/group03_2", keys::kSearch},
    {"images/icon_shuffle", "city/group04_2", keys::kShuffle},
    {"images/icon_bucket", "city/group05_2", keys::kWordBucket},
    {"images/icon_levels", "city/group06_2", keys::kLevel},
};

const Creative& CreativeFor(int index) {
  constexpr int count = static_cast<int>(std::size(kCreatives));
  return kCreatives[static_cast<std::size_t>(((index % count) + count) % count)];
}

void SetSprite(engine::Node* node, const char* sprite) {
  if (node != nullptr) node->image.sprite = sprite;
}

void SetText(engine::Node* node, const std::string& text) {
  if (node != nullptr && node->Text().text != text) node->SetText(text);
}

}  // namespace

void AdsPart::DrawHouseAds() {
  services::AdStage* stage = Service() != nullptr ? Service()->Stage() : nullptr;
  if (stage == nullptr) return;
  stage->Advance(Engine().DeltaTime());

  const std::string_view bannerUnit = services::build_settings::kBannerAdUnitId;
  if (engine::Node* banner = W("houseAdBanner")) {
    const bool shown = stage->BannerVisible(bannerUnit) && admob_yukseklik_ > 0;
    if (banner->Active() != shown) banner->SetActive(shown);
    if (shown) {
      const Creative& creative = CreativeFor(stage->BannerCreative(bannerUnit));
      if (banner->Size().y != admob_yukseklik_) banner->SetSize({banner->Size().x, admob_yukseklik_});
      SetSprite(W("houseAdBannerIcon"), creative.icon);
      SetText(W("houseAdBannerText"), Text(keys::kAppName) + " - " + Text(creative.title));
    }
    // The version label at the bottom corner stands above the strip, not on it.
    if (engine::Node* version = W("versionText")) {
      constexpr float kVersionMargin = 24;
      const float y = kVersionMargin + (shown ? admob_yukseklik_ : 0);
      if (version->anchoredPosition.y != y) version->anchoredPosition.y = y;
    }
  }

  engine::Node* cardNode = W("houseAdCard");
  if (cardNode == nullptr) return;
  const services::AdCard* card = stage->Card();
  if (cardNode->Active() != (card != nullptr)) cardNode->SetActive(card != nullptr);
  if (card == nullptr) return;
  const Creative& creative = CreativeFor(card->creative);
  const bool rewarded = card->format == services::AdFormat::kRewarded;
  SetSprite(W("houseAdPicture"), creative.picture);
  SetSprite(W("houseAdFeatureIcon"), creative.icon);
  SetText(W("houseAdAppName"), Text(keys::kAppName));
  SetText(W("houseAdFeatureText"), Text(creative.title));
  if (engine::Node* progress = W("houseAdProgress"); progress != nullptr && progress->Active() != rewarded)
    progress->SetActive(rewarded);
  if (engine::Node* fill = W("houseAdProgressFill"); fill != nullptr && card->seconds > 0)
    fill->image.fillAmount = static_cast<float>(1 - card->secondsLeft / card->seconds);
  const std::string left = std::to_string(static_cast<int>(std::ceil(card->secondsLeft)));
  std::string countdown;
  if (rewarded && card->paid) {
    countdown = Text(keys::kCompletelower);
  } else if (!card->closable || rewarded) {
    countdown = left;
  }
  SetText(W("houseAdCountdownText"), countdown);
  if (engine::Node* close = W("houseAdCloseButton"); close != nullptr && close->Active() != card->closable)
    close->SetActive(card->closable);
}

// The key only: a step back the game takes itself (the shop closing after its
// video paid) goes on under the card.
bool AdsPart::OnBackKey() {
  if (!Engine().Input().BackPressed()) return false;
  services::AdStage* stage = Service() != nullptr ? Service()->Stage() : nullptr;
  if (stage == nullptr || stage->Card() == nullptr) return false;
  stage->CloseCard();  // only once it may be closed
  return true;
}

void AdsPart::HouseAdCloseButtonClick() {
  PlaySound(1, "sounds/buttonSound");
  if (services::AdStage* stage = Service() != nullptr ? Service()->Stage() : nullptr) stage->CloseCard();
}

}  // namespace pelorine::game

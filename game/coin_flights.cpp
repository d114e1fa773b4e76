// Flights of GamePage: one image to a target (the daily star), letters to the
// quote slot or the bucket, and the seven-coin burst to the coin counter after
// a payout.
#include <array>
#include <memory>

#include "engine/particles.h"
#include "game/game_page.h"
#include "progress/quote_reveal.h"

namespace pelorine::game {
namespace {

// Animates letters, images, sparks and coins across the screen and updates the display when they
// land. Letter and image flights use temporary copies, placed relative to their parent by
// subtracting its world position and destroyed on arrival. The coin burst instead borrows seven
// nodes of the scene and puts them back afterwards. Sparks are simulated frame by frame in a
// coroutine. The balance is not changed here, just read from the save, so a payout has to be
// credited before its coins land.
constexpr int kSparksPerTile = 8;
// Extra wait before each coin's flight. The flights last equally long, so the largest value must
// stay at the end: coin 6 updates the counter and has to land last.
constexpr std::array<float, 7> kBurstDelay{0, 0.05f, 0.07f, 0.1f, 0.12f, 0.16f, 0.2f};
constexpr std::array<float, 7> kBurstSpread{-0.1f, 0.2f, 0.15f, -0.05f, 0.13f, -0.03f, 0.07f};

}  // namespace

void GamePage::SetCoinText() {
  if (engine::Node* coins = W("coinText")) {
    coins->SetText(std::to_string(context_.saveManager.getUserCoin(flow_.user_language)));
  }
}

// A copy of each swiped letter rises from its tile; the returned nodes sit on
// the canvas at the tiles' centres, in swipe order.
static std::vector<engine::Node*> MakeFlyingLetters(engine::Engine& engine, engine::Node& canvas,
                                                    const GridViewState& view,
                                                    std::span<const std::int32_t> cells) {
  std::vector<engine::Node*> letters;
  const engine::Vec2 centre = canvas.WorldPosition();
  for (const std::int32_t cell : cells) {
    const auto index = static_cast<std::size_t>(cell);
    // A negative cell becomes a huge index in the cast and is skipped here too. The result can
    // therefore be shorter than the swipe.
    if (index >= view.letterstransformx.size()) continue;
    auto letter = engine.Instantiate("flyingLetter", canvas);
    if (!letter) continue;
    const std::int32_t tile = view.grid.TileAt(cell);
    // With a negative tile index there is no tile to ask, so the letter comes from o_lettersToType
    // at the cell's own index.
    std::string text = tile >= 0 ? view.grid.Letter(cell) : view.grid.o_lettersToType()[index];
    if (engine::Node* label = (*letter)->Find("flyingLetterText")) label->SetText(text);
    (*letter)->anchoredPosition = {view.letterstransformx[index] - centre.x,
                                   view.letterstransformy[index] - centre.y};
    letters.push_back(*letter);
  }
  return letters;
}

void GamePage::FlyLettersToQuote(std::span<const std::int32_t> cells, std::int32_t slot,
                                 const std::string& shown) {
  engine::Node* canvas = W("Canvas");
  // The cast also turns a negative slot into a huge number, so it is refused here. Nothing is
  // revealed in that case.
  if (canvas == nullptr || static_cast<std::size_t>(slot) >= quoteView_.WordPanel.size()) return;
  // Worked out at launch and copied into the callbacks, so a change to the quote during the flight
  // does not alter this word.
  const std::string text = progress::QuoteRevealText(flow_.quote, shown, flow_.user_language);
  engine::Node* target = quoteView_.WordPanel[static_cast<std::size_t>(slot)];
  const engine::Vec2 centre = canvas->WorldPosition();
  const engine::Vec2 to = target->WorldPosition();
  // The slot shows the word when the letters land in it, and they punch it.
  const auto letters = MakeFlyingLetters(GetEngine(), *canvas, gridView_, cells);
  // No letter means no landing callback, so the word has to be revealed at once.
  if (letters.empty()) RevealQuoteWord(slot, text);
  // Shared by the landing callbacks, which run after this function has returned. Five letters give
  // five punches but one reveal.
  auto revealed = std::make_shared<bool>(false);
  for (engine::Node* letter : letters) {
    // Anchored positions count from the canvas centre: with the canvas at (540, 960) and the slot
    // at (740, 1460), the letters go to (200, 500).
    AnchorMoveTo(*letter, {to.x - centre.x, to.y - centre.y}, 0.5f)
        .SetEase(engine::Ease::InCirc)
        .OnComplete([this, letter, target, slot, text, revealed] {
          GetEngine().Destroy(*letter);
          if (!*revealed) {
            *revealed = true;
            RevealQuoteWord(slot, text);
          }
          // The letters' punches overlap on one node, so the scale is led back to 1 afterwards.
          PunchScale(*target, {0.2f, 0.2f}, 1.5f).OnComplete([this, target] { ScaleTo(*target, 1, 0.5f); });
        });
  }
}

// Sparks burst from each found tile and fall away, drawn as star nodes that
// follow the simulated particles until the last one has gone.
engine::Task GamePage::BurstTiles(std::vector<engine::Vec2> centres) {
  engine::Node* canvas = W("Canvas");
  if (canvas == nullptr || centres.empty()) co_return;
  // Created on first use and kept, so later bursts continue the same random sequence instead of
  // repeating it.
  if (!gridView_.sparks) gridView_.sparks = GetEngine().NewRandom("sparks");
  engine::BurstSettings settings;
  settings.count = kSparksPerTile;
  settings.size = 36;  // the spark template's side
  const engine::Vec2 origin = canvas->WorldPosition();
  std::vector<engine::ParticleBurst> bursts;
  std::vector<std::vector<engine::Node*>> nodes;
  for (const engine::Vec2 at : centres) {
    bursts.emplace_back(engine::Vec2{at.x - origin.x, at.y - origin.y}, settings, *gridView_.sparks);
    auto& own = nodes.emplace_back();
    for (std::size_t i = 0; i < bursts.back().Alive(); ++i) {
      auto spark = GetEngine().Instantiate("spark", *canvas);
      // A failed spark still takes its place as null, because particles find their node by id as
      // an index into this list.
      own.push_back(spark ? *spark : nullptr);
    }
  }
  const auto count = [&bursts] {
    std::size_t alive = 0;
    for (const auto& burst : bursts) alive += burst.Alive();
    return static_cast<std::int32_t>(alive);
  };
  std::int32_t shown = count();
  // Bursts can overlap, so the shared total is adjusted, never set. If 16 sparks drop to 13 in a
  // frame, 3 are taken off; by the end this burst has removed all it added.
  gridView_.liveParticles += shown;
  while (shown > 0) {
    for (std::size_t b = 0; b < bursts.size(); ++b) {
      // Hiding all nodes first leaves those of particles no longer listed invisible until the
      // clean-up at the end.
      for (engine::Node* node : nodes[b]) {
        if (node != nullptr) node->SetActive(false);
      }
      for (const engine::Particle& p : bursts[b].Particles()) {
        engine::Node* node = nodes[b][p.id];
        if (node == nullptr) continue;
        node->SetActive(true);
        node->anchoredPosition = p.position;
        // The node is scaled against the template's side, so a particle of size 18 is drawn at
        // 0.5.
        node->scale = {p.size / settings.size, p.size / settings.size};
        node->groupOpacity = p.opacity;
      }
    }
    co_await engine::NextFrame();
    for (auto& burst : bursts) burst.Step(GetEngine().DeltaTime());
    const std::int32_t now = count();
    gridView_.liveParticles -= shown - now;
    shown = now;
  }
  for (const auto& own : nodes) {
    for (engine::Node* node : own) {
      if (node != nullptr) GetEngine().Destroy(*node);
    }
  }
}

// The target is held by reference until its punch ends, so it must outlive the flight. Each
// landing letter punches it; with no letters nothing happens.
void GamePage::FlyLettersToTarget(std::span<const std::int32_t> cells, engine::Node& target) {
  engine::Node* canvas = W("Canvas");
  if (canvas == nullptr) return;
  const engine::Vec2 centre = canvas->WorldPosition();
  const engine::Vec2 to = target.WorldPosition();
  for (engine::Node* letter : MakeFlyingLetters(GetEngine(), *canvas, gridView_, cells)) {
    AnchorMoveTo(*letter, {to.x - centre.x, to.y - centre.y}, 0.5f)
        .SetEase(engine::Ease::InCirc)
        .OnComplete([this, letter, &target] {
          GetEngine().Destroy(*letter);
          PunchScale(target, {0.2f, 0.2f}, 0.4f).OnComplete([&target] { target.scale = {1, 1}; });
        });
  }
}

// A copy of `source` flies from the source's place to `target` under `parent`;
// the source stays hidden, the target takes a punch when the copy lands.
engine::Node* GamePage::FlyImage(engine::Node& source, engine::Node& target, engine::Node& parent) {
  auto copy = std::make_unique<engine::Node>(source.Name() + "Flight", engine::NodeKind::Image);
  copy->image = source.image;
  copy->pivot = source.pivot;
  copy->scale = source.scale;
  copy->rotation = source.rotation;
  copy->SetSize(source.RectSize());
  const engine::Vec2 from = source.WorldPosition();
  const engine::Vec2 centre = parent.WorldPosition();
  copy->anchoredPosition = {from.x - centre.x, from.y - centre.y};
  // The parent now owns the copy; the reference serves the tween until landing.
  engine::Node& flying = parent.AddChild(std::move(copy));
  source.SetActive(false);
  const engine::Vec2 to = target.WorldPosition();
  AnchorMoveTo(flying, {to.x - centre.x, to.y - centre.y}, 0.4f)
      .SetEase(engine::Ease::InCirc)
      .OnComplete([this, &flying, &target] {
        GetEngine().Destroy(flying);
        PunchScale(target, {0.2f, 0.2f}, 0.4f).OnComplete([&target] { target.scale = {1, 1}; });
      });
  // The pointer is valid until the copy lands and is destroyed, 0.4 seconds into the flight.
  return &flying;
}

// Seven coins burst from `from` (or from their panel) and fly to the coin
// counter; the last one shows the balance already credited.
void GamePage::CollectCoins(int /*amount*/, engine::Node& from) {
  engine::Node* panel = W("earnCoinPanel");
  engine::Node* shop = W("shopButton");
  engine::Node* icon = W("coinIconImage");
  // Without these nodes there is no flight, but the counter must still show the new balance.
  if (panel == nullptr || shop == nullptr || icon == nullptr) {
    SetCoinText();
    return;
  }
  panel->SetActive(true);
  // Passing earnCoinPanel itself selects the small burst in place; another node selects the wide
  // burst from that node.
  const bool bucket = &from != panel;
  const engine::Vec2 panelWorld = panel->WorldPosition();
  const engine::Vec2 shopWorld = shop->WorldPosition();
  std::array<engine::Node*, 7> coins{};
  std::array<engine::Vec2, 7> home{};
  for (std::size_t i = 0; i < coins.size(); ++i) {
    coins[i] = W("earnCoinImage" + std::to_string(i));
    if (coins[i] == nullptr) return;
    home[i] = coins[i]->anchoredPosition;
  }
  // Coin 6's home is the centre of the burst pattern, and the origin is expressed in the panel's
  // coordinates.
  const engine::Vec2 origin =
      bucket ? engine::Vec2{from.WorldPosition().x - panelWorld.x, from.WorldPosition().y - panelWorld.y}
             : home[6];
  const float m = (icon->WorldPosition().x + shopWorld.x) / 2;
  for (std::size_t i = 0; i < coins.size(); ++i) {
    engine::Node& coin = *coins[i];
    coin.anchoredPosition = origin;
    coin.groupOpacity = 1;
    // From another node the pattern is doubled around the origin: a coin whose home lies 40 right
    // of coin 6's goes 80 right. From the panel the coins simply spread to their homes.
    const engine::Vec2 burst =
        bucket ? engine::Vec2{origin.x + 2 * (home[i].x - home[6].x), origin.y + 2 * (home[i].y - home[6].y)}
               : home[i];
    const float burstTime = bucket ? 0.4f : 0.1f;
    AnchorMoveTo(coin, burst, burstTime).SetDelay(0.01f);
    // The path is in world coordinates. Its middle point lies halfway in height between coin 6's
    // home and the shop button: 400 and 1800 give 1100.
    const std::array<engine::Vec2, 2> path{
        engine::Vec2{m * (1 + kBurstSpread[i]), (shopWorld.y + panelWorld.y + home[6].y) / 2}, shopWorld};
    auto fly = Tweens().PathMoveTo(coin, path, 0.5f);
    // Starts at least 0.1 seconds after the burst move has ended, so the two do not pull on the
    // coin together. From another node coin 0 leaves at 0.51 and coin 6 at 0.71, landing at 1.21.
    fly.SetOwner(this).SetDelay(0.01f + burstTime + kBurstDelay[i] + 0.1f).SetEase(engine::Ease::InOutQuart);
    ScaleTo(coin, 0.7f, 0.5f).SetDelay(0.1f + burstTime);
    const bool last = i == 6;
    fly.OnComplete([this, &coin, last, home = home[i], panel] {
      FadeTo(coin, 0, 0.1f);
      if (last) {
        SetCoinText();
        if (engine::Node* text = W("coinText")) PunchScale(*text, {-0.2f, -0.2f}, 0.8f);
      }
      // The faded coins go home for the next burst. Coin 0 landed first, so its reset is the first
      // to hide the panel.
      DelayedCall(2, [this, &coin, home, panel] {
        coin.anchoredPosition = home;
        ScaleTo(coin, 1, 0.1f).OnComplete([panel] { panel->SetActive(false); });
        // The half-second delay keeps the coins transparent until the panel is hidden; otherwise
        // they would reappear at their homes.
        FadeTo(coin, 1, 0.1f).SetDelay(0.5f);
      });
    });
  }
}

}  // namespace pelorine::game

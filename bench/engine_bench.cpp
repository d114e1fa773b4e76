// One headless frame of a busy scene: 300 active nodes (a grid of tiles with
// labels, quote rows of slots, a few panels) and 200 running tweens.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"

namespace {

using namespace pelorine::engine;

Node& Add(Node& parent, std::string name, NodeKind kind, Vec2 size) {
  Node& n = parent.AddChild(std::make_unique<Node>(std::move(name), kind));
  n.SetSize(size);
  return n;
}

int CountActive(const Node& n) {
  int count = n.Active() ? 1 : 0;
  for (const auto& c : n.Children()) count += CountActive(*c);
  return count;
}

void BM_HeadlessFrame(benchmark::State& state) {
  HeadlessBackend backend;
  pelorine::base::VirtualClock clock{pelorine::base::LocalDateTime{2026, 1, 1, 12, 0, 0}};
  ControllerRegistry none;
  Engine engine(backend, clock, none, EngineConfig{});
  Node& canvas = engine.SceneRoot();
  Node& game = Add(canvas, "gamePanel", NodeKind::Panel, {1080, 2340});
  Node& letters = Add(game, "letterPanel", NodeKind::Group, {1000, 1000});
  LayoutPart& grid = letters.EditLayout();
  grid.kind = LayoutKind::Grid;
  grid.cellSize = {100, 100};
  grid.columns = 10;
  std::vector<Node*> tiles;
  for (int i = 0; i < 100; ++i) {
    Node& tile = Add(letters, "tile", NodeKind::Image, {100, 100});
    tile.image.sprite = "images/tile_blue";
    tile.hasCollider = true;
    tile.hasCanvasGroup = true;
    Add(tile, "letter", NodeKind::Text, {100, 100}).SetText("A");
    tiles.push_back(&tile);
  }
  Node& quote = Add(game, "foundWordsPanel", NodeKind::Group, {1000, 300});
  for (int r = 0; r < 3; ++r) {
    Node& row = Add(quote, "row", NodeKind::Group, {1000, 100});
    LayoutPart& l = row.EditLayout();
    l.kind = LayoutKind::Horizontal;
    l.controlChildWidth = true;
    l.spacingX = 10;
    for (int s = 0; s < 15; ++s) {
      Node& slot = Add(row, "slot", NodeKind::Panel, {60, 80});
      Add(slot, "word", NodeKind::Text, {60, 80}).SetText("word");
    }
  }
  while (CountActive(canvas) < 301) Add(game, "panel", NodeKind::Panel, {200, 200});  // 300 + the root
  for (int i = 0; i < 200; ++i) {
    Node& n = *tiles[static_cast<std::size_t>(i % 100)];
    if (i < 100) {
      engine.Tweens().RotateBy(n, 360, 2).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    } else {
      engine.Tweens().FadeTo(n, 0.2f, 1.5f).SetEase(Ease::InOutQuart).SetLoops(-1, LoopType::Yoyo);
    }
  }
  engine.RunFrame();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
    engine.RunFrame();
    benchmark::DoNotOptimize(engine.LastFrame().commands.size());
  }
  state.counters["nodes"] = CountActive(canvas) - 1;
  state.counters["tweens"] = static_cast<double>(engine.Tweens().RunningCount());
  state.counters["draw_cmds"] = static_cast<double>(engine.LastFrame().commands.size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

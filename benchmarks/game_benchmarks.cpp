#include <cmath>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "game/cable/cable_comp.h"
#include "game/cable/cable_renderer_comp.h"
#include "game/level/level_state.h"
#include "game/power/outlet_comps.h"
#include "platform/assets/scene_loading.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "support/game/busiest_level.h"
#include "support/log_capture.h"

namespace {

using namespace platform;
using namespace TheGame::Scripts;
using benchmark::Counter;
using Pelko::Ecs::Entity;
using test::RunningGame;

/// A frame that fails half way is quick, so a figure counts only from a level that ran cleanly to the end.
void RequireCleanRun(benchmark::State& state, const RunningGame& game, const test::LogCapture& log) {
  if (!log.errors.empty()) return state.SkipWithError(log.errors.front().c_str());
  if (game.State() != PelkoGame::States::Game) state.SkipWithError("the level is not being played");
}

/// A grid of lamps, each beside a source of its own, with all of it in view and a goal that is never reached.
std::string SceneOfLamps(int count) {
  constexpr int spacing = 5;
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  std::string pieces;
  for (int i = 0; i < count; ++i) {
    const int x = (i % columns - columns / 2) * spacing;
    const int y = (i / columns - columns / 2) * spacing;
    pieces += fmt::format(R"({0}{{ "template": "Pieces/Lamp", "position": [{1}, {2}, 0] }},
                             {{ "template": "Pieces/Source1", "position": [{3}, {4}, 0] }})",
                          i > 0 ? "," : "", x, y, x + 2, y - 2);
  }
  return fmt::format(R"({{ "template": "Board", "children": [{0}], "set": {{
                             "Settings:LevelSettingsMono.levelSettings.nMoneyNeeded": 2147483647,
                             "View:CamTargetSeeSerialized.component.size": [{1}, {1}, 0],
                             "Camera:Camera.farPlane": 10000 }} }})",
                     pieces, (columns + 2) * spacing);
}

void FrameOfCables(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  test::LogCapture log;
  RunningGame game;
  game.OpenScene(SceneOfLamps(count));
  const auto ropes = Scene::FindAll<Cable::CableSerialized>();
  const auto sockets = Scene::FindAll<Outlet::OutletSerialized>();
  const auto entityOf = [](Ref<Behaviour> part) { return part->GetObject().Get<TheGame::GameObjectEntity>()->entity; };
  std::vector<Entity> cables;
  for (int i = 0; i < count; ++i) {
    const Entity cable = cables.emplace_back(entityOf(ropes.at(i)));
    const Entity outlet = entityOf(sockets.at(i));
    cable.GetComponent<Cable::CableComp>().outletEntity = outlet;
    outlet.GetComponent<Outlet::OutletComp>().pluggedCableEntity = cable;
  }
  game.RunFrames(240);  // Past the first payout.

  for (auto _ : state) game.RunFrames();

  state.SetItemsProcessed(state.iterations() * count);
  RequireCleanRun(state, game, log);
  for (const Entity cable : cables) {
    // Only a cable that is both powered and in view shows its power.
    if (!cable.GetComponent<Cable::CableRendererComp>().powerIndicatorTransform->GetObject().Active()) {
      return state.SkipWithError("a cable is dead or out of view");
    }
  }
}

void FrameOfBusiestLevel(benchmark::State& state) {
  test::LogCapture log;
  RunningGame game;
  test::RunBusiestLevel(game);

  for (auto _ : state) game.RunFrames();

  state.counters["game_seconds"] = Counter(RunningGame::frameTime, Counter::kIsIterationInvariantRate);
  RequireCleanRun(state, game, log);
}

/// The same while the player holds the longest cable beyond its reach, its rope kept taut at every step.
void FrameOfBusiestLevelHoldingACable(benchmark::State& state) {
  test::LogCapture log;
  RunningGame game;
  test::RunBusiestLevel(game);
  Ref<Cable::CableSerialized> longest;
  for (const Ref<Cable::CableSerialized> rope : Scene::FindAll<Cable::CableSerialized>()) {
    if (!longest || rope->nSegments > longest->nSegments) longest = rope;
  }
  auto& cable = longest->GetObject().Get<TheGame::GameObjectEntity>()->entity.GetComponent<Cable::CableComp>();
  cable.Unplug();
  cable.hasTargetPos = true;
  cable.targetPos = cable.startPosTransform->Position() + Vector3(cable.Reach() + 1, 0, 0);
  game.RunFrames(60);

  for (auto _ : state) game.RunFrames();

  RequireCleanRun(state, game, log);
}

/// A frame runs between two pictures, so that the cables are uploaded anew as they are in play. Reading the pixels
/// back waits for the rasteriser's threads.
void DrawBusiestLevel(benchmark::State& state) {
  test::LogCapture log;
  RunningGame game;
  test::RunBusiestLevel(game);
  Display display({.visible = false});
  const auto draw = [&] {
    display.Draw();
    benchmark::DoNotOptimize(display.ReadPixels());
  };
  draw();  // Compiles the shaders.

  for (auto _ : state) {
    game.RunFrames();
    draw();
  }

  state.counters["triangles"] = display.TrianglesDrawn();
  RequireCleanRun(state, game, log);
}

/// Ends the level before, builds the new one and runs its first frame. A cold load is the engine's first, and has
/// every template still to read.
void LoadLevel(benchmark::State& state, bool cold) {
  test::LogCapture log;
  std::optional<RunningGame> game;
  const auto load = [&] {
    Scene::Load(fmt::format("Levels/{:02}", test::busiestLevel));
    game->RunFrames();
  };
  game.emplace();
  load();

  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      game.emplace();
      state.ResumeTiming();
    }
    load();
  }

  RequireCleanRun(state, *game, log);
}

BENCHMARK(FrameOfCables)->Name("Frame/Cables")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfBusiestLevel)->Name("Frame/BusiestLevel")->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfBusiestLevelHoldingACable)->Name("Frame/BusiestLevelHoldingACable")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawBusiestLevel)->Name("Draw/BusiestLevel")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLevel, warm, false)->Name("LoadLevel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLevel, cold, true)->Name("LoadLevel/Cold")->Unit(benchmark::kMillisecond);

}  // namespace
